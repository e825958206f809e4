/*
 * Holds the program's one list of messages: each row gives a key, an icon, and an Italian and an
 * English text with %1, %2 … for arguments, all as string views onto literals in a constexpr
 * array. MessageKey is TextKey over this array, and the static assertion runs keysAreUnique on the
 * keys at compile time. makeMessage turns a key into a Message with its row's icon and its text in
 * one language. messageText later finds that message's row again by its key and retells it with
 * the arguments the message kept, falling back on the stored text.
 */
#pragma once

#include "core/strings/message.h"
#include "core/strings/text_table.h"

#include <string>
#include <string_view>
#include <vector>

// The program's messages in Italian, as the screens show them, and in English.
// Kept here, below every routine that speaks (the compressor tables and the
// balance loops make messages and may not reach core/texts), so that the
// tables, the balance loops and the windows all draw on one list. The words of
// the program's own windows are the other table of the same shape
// (core/texts/own_texts.h).

namespace rooftop {

// One row of the table. Every member is a view, so a row owns no text, and its texts must outlive
// every Message that points at them, as literals in a constexpr array do. Rows are aggregates
// filled in member order (key, icon, Italian, English), so a row written with its two texts
// swapped still compiles and shows each text under the other language.
struct MessageText {
    // makeMessage copies this view into Message::key, and messageText compares it with each row's
    // key to find the row again. Message equality ignores the key, so two rows with the same icon
    // and the same text make messages that compare equal.
    std::string_view key; // stable name for programs that read the message
    // The icon makeMessage puts on the message, and one of the two things Message equality
    // compares. It is the same whichever language is chosen, since only the text depends on the
    // language.
    MessageIcon icon;
    // The language makeMessage uses when none is given. One argument list fills whichever text is
    // chosen, because messageText reuses the arguments that makeMessage stored, so the Italian and
    // the English text of a row must take the same placeholders.
    std::string_view italian; // %1, %2 ... take the arguments
    // Picked by inLanguage when English is asked for. Since both texts take one argument list, %1
    // in either language is the first argument: a translation may move a placeholder within its
    // sentence but may not renumber it.
    std::string_view english;
};

// One row per message: adding a message is adding its row. The Italian texts
// keep their spacing and spelling exactly as the screens show them.
// clang-format off
inline constexpr MessageText kMessageTexts[] = {
    // The calculation screen and its commands.
    {"select_unit_size",        MessageIcon::Error, "Selezionare la taglia macchina", "Select unit size"},
    {"calculate_first",         MessageIcon::Error, "Prima calcola valori", "Calculate first"},
    {"field_not_a_number",      MessageIcon::Error, "Il campo \"%1\" non contiene un numero valido. Scrivere solo cifre, al massimo un separatore decimale e, per un valore negativo, il segno meno all'inizio (esempio: 26%25).", "The field \"%1\" does not hold a valid number. Write only digits, at most one decimal separator and, for a negative value, the minus sign at the start (example: 26%25)."},
    {"flow_not_positive",       MessageIcon::Error, "Il campo \"Portata aria totale\" deve contenere una portata maggiore di 0 m3/h: correggere il dato e ripetere il calcolo.", "The field \"Total air flow\" must hold a flow above 0 m3/h: correct it and calculate again."},
    {"share_outside_0_100",     MessageIcon::Error, "Il campo \"Percentuale aria esterna\" deve contenere un valore compreso tra 0 e 100 %: correggere il dato e ripetere il calcolo.", "The field \"Percentage of external air\" must hold a value from 0 to 100 %: correct it and calculate again."},
    {"distance_not_positive",   MessageIcon::Error, "Il campo \"Distanza dalla macchina\" deve contenere una distanza maggiore di 0 m: correggere il dato e ripetere il calcolo.", "The field \"Noise level distance\" must hold a distance above 0 m: correct it and calculate again."},
    {"outdoor_beyond_limit",    MessageIcon::Error, "Temperatura esterna oltre i limiti", "Outdoor temperature beyond the limits"},

    // The balance routines and the compressor tables.
    {"flow_too_low",            MessageIcon::Error, "Portata aria troppo bassa", "Air flow too low"},
    {"flow_too_high",           MessageIcon::Error, "Portata aria troppo alta", "Air flow too high"},
    {"humidity_too_low",        MessageIcon::Error, "Umidità troppo bassa contattare azienda", "Humidity too low, contact the manufacturer"},
    {"coil_inlet_too_cold",     MessageIcon::Error, "Temperatura aria di mandata troppo bassa", "Supply air temperature too low"},
    {"supply_air_cold",         MessageIcon::Warning, "ATTENZIONE!!! Temperatura aria mandata troppo bassa", "WARNING!!! Supply air temperature too low"},
    {"compressors_not_fitted",  MessageIcon::Error, "Numero di compressori in funzione non valido (%1): il modello ne monta %2.", "Number of running compressors not valid (%1): the unit carries %2."},
    {"compressor_not_in_archive", MessageIcon::None, "Il modello di compressore %1 non è presente in archivio (P0compr)", "The compressor model %1 is not in the archive (P0compr)"},

    // The operating point: found by the fallback solve, or none and why. The
    // range of the evaporating temperature is "{} a {}" degC, the coil inlet
    // state "{} °C, {} %".
    {"fallback_point",          MessageIcon::Information, "Punto di funzionamento calcolato con il metodo di riserva", "Operating point found by the fallback method"},
    {"evaporating_below_range", MessageIcon::Error, "Nessun punto di funzionamento della macchina con questi dati: l'equilibrio richiederebbe una temperatura di evaporazione inferiore a %1 °C, sotto il campo dei compressori (da %2 a %3 °C). Modificare le condizioni di progetto.", "No operating point of the unit with these data: the balance would need an evaporating temperature below %1 °C, under the compressors' range (%2 to %3 °C). Change the design conditions."},
    {"evaporating_above_range", MessageIcon::Error, "Nessun punto di funzionamento della macchina con questi dati: l'equilibrio richiederebbe una temperatura di evaporazione superiore a %1 °C, sopra il campo dei compressori (da %2 a %3 °C). Modificare le condizioni di progetto.", "No operating point of the unit with these data: the balance would need an evaporating temperature above %1 °C, over the compressors' range (%2 to %3 °C). Change the design conditions."},
    {"coil_without_value",      MessageIcon::Error, "Nessun punto di funzionamento della macchina con questi dati: il modello della batteria non ha valore alle condizioni dell'aria in ingresso (%1 °C, %2 %) dove cadrebbe l'equilibrio. Modificare le condizioni di progetto.", "No operating point of the unit with these data: the coil model has no value at the coil inlet air state (%1 °C, %2 %) where the balance would lie. Change the design conditions."},
    {"passes_cycle",            MessageIcon::Error, "Nessun punto di funzionamento della macchina con questi dati: le iterazioni sulla temperatura di condensazione si ripetono in ciclo e non è stato possibile isolare una soluzione. Modificare le condizioni di progetto.", "No operating point of the unit with these data: the passes on the condensing temperature cycle and no solution could be bracketed. Change the design conditions."},
    {"figures_unrepresentable", MessageIcon::Error, "I valori del punto di funzionamento con questi dati escono dal campo dei numeri del programma. Modificare le condizioni di progetto.", "The figures of the operating point with these data are beyond the range of the program's numbers. Change the design conditions."},

    // The leave checks of the input boxes.
    {"return_temperature_missing",  MessageIcon::Error, "Inserire temperatura aria ricircolo", "Enter the return-air temperature"},
    {"air_temperature_wrong",       MessageIcon::Error, "Temperatura aria non corretta", "Air temperature not correct"},
    {"temperature_wrong",           MessageIcon::Error, "Temperatura non corretta", "Temperature not correct"},
    {"humidity_missing",            MessageIcon::Error, "Inserire l'umidità relativa", "Enter the relative humidity"},
    {"humidity_wrong",              MessageIcon::Error, "Percentuale umidità non corretta", "Humidity percentage not correct"},
    {"flow_missing",                MessageIcon::Error, "Inserire portata d'aria", "Enter the air flow"},
    {"share_wrong",                 MessageIcon::Error, "Portata d'aria non corretta", "Air flow not correct"},
    {"outdoor_temperature_missing", MessageIcon::Error, "Inserire temperatura aria esterna", "Enter the outdoor-air temperature"},
    {"outdoor_temperature_wrong",   MessageIcon::Error, "Temperatura aria esterna non corretta", "Outdoor-air temperature not correct"},
    {"outdoor_humidity_missing",    MessageIcon::Error, "Inserire percentuale umidità esterna", "Enter the outdoor-air humidity percentage"},
    {"distance_missing",            MessageIcon::Error, "Inserire la distanza dalla macchina", "Enter the distance from the unit"},
    {"not_a_number",                MessageIcon::Error, "Valore non numerico", "Not a number"},
    {"second_decimal_separator",    MessageIcon::Error, "Il numero ha già il suo separatore decimale: un numero ne ha uno solo.", "The number has its decimal separator already: a number has only one."},
    {"key_not_taken_unsigned",      MessageIcon::None, "Il carattere \"%1\" non è ammesso: scrivere cifre e, per i decimali, una virgola o un punto.", "The character \"%1\" is not taken: type digits and, for decimals, a comma or a point."},
    {"key_not_taken_signed",        MessageIcon::None, "Il carattere \"%1\" non è ammesso: scrivere cifre, il segno meno e, per i decimali, una virgola o un punto.", "The character \"%1\" is not taken: type digits, the minus sign and, for decimals, a comma or a point."},
    {"number_range_hint",           MessageIcon::Information, "Inserire un numero da %1 a %2 %3", "Enter a number from %1 to %2 %3"},
    {"number_unit_hint",            MessageIcon::Information, "Inserire un numero in %1", "Enter a number in %1"},
    {"return_temperature_22_35",    MessageIcon::Information, "Inserire temperatura: 22°C < T < 35°C", "Enter temperature: 22°C < T < 35°C"},
    {"return_temperature_22_35_c",  MessageIcon::Information, "Inserire temperature: 22°C < T < 35°C", "Enter temperature: 22°C < T < 35°C"},
    {"return_temperature_5_22",     MessageIcon::Information, "Inserire temperatura: 5°C < T < 22°C", "Enter temperature: 5°C < T < 22°C"},
    {"return_humidity_40_70",       MessageIcon::Information, " 40% < Percentuale umidità < 70%", "40% < Humidity percentage < 70%"},
    {"return_humidity_40_70_c",     MessageIcon::Information, " 40% < Percentuale umidità  < 70%", "40% < Humidity percentage < 70%"},
    {"share_0_100",                 MessageIcon::Information, "Inserire 0% < Percentuale < 100%", "Enter 0% < Percentage < 100%"},
    {"share_0_100_c",               MessageIcon::Information, "Inserire  0% < percentage < 100%", "Enter 0% < Percentage < 100%"},
    {"outdoor_temperature_20_45",   MessageIcon::Information, "Inserire 20°C < T < 45°C", "Enter 20°C < T < 45°C"},
    {"outdoor_temperature_20_52",   MessageIcon::Information, "Input 20°C < T < 52°C", "Input 20°C < T < 52°C"},
    {"outdoor_temperature_m5_20",   MessageIcon::Information, "Inserire -5°C < T < 20°C", "Enter -5°C < T < 20°C"},
    {"outdoor_temperature_m5_20_r134a", MessageIcon::Information, "Input -5°C < T < 20°C", "Input -5°C < T < 20°C"},
    {"outdoor_humidity_40_70",      MessageIcon::Information, " 40% < Percentuale umidità esterna  < 70%", "40% < Outdoor humidity percentage < 70%"},
    {"outdoor_humidity_40_70_b",    MessageIcon::Information, " 40% < Percentuale umidità esterna < 70%", "40% < Outdoor humidity percentage < 70%"},

    // The accessory windows.
    {"select_rank",             MessageIcon::Error, "Scegliere numero di ranghi", "Select rank"},
    {"select_gas_burner",       MessageIcon::Error, "Prima calcola", "Select gas burner"},
    {"accessory_for_another_unit", MessageIcon::Error, "I valori mostrati sono stati calcolati per un'altra macchina (%1) o con un'altra portata d'aria di quella calcolata ora (%2): sceglierli di nuovo per questa macchina prima di salvarli.", "The figures shown were computed for another unit (%1) or another air flow than the one calculated now (%2): choose them again for this unit before saving them."},
    {"water_temperature_outside", MessageIcon::Error, "La temperatura media dell'acqua esce dal campo da %1 a %2 °C in cui sono note la sua densità e il suo calore specifico: correggere la temperatura acqua ingresso e ripetere il comando.", "The mean water temperature lies outside the range from %1 to %2 °C in which its density and specific heat are known: correct the inlet water temperature and repeat the command."},

    // Pages and files.
    {"file_not_written",        MessageIcon::Error, "Impossibile scrivere il file %1: %2", "Cannot write the file %1: %2"},
};
// clang-format on

using MessageKey = TextKey<kMessageTexts>;
// messageText takes the first row whose key matches, so a second row with the same key could never
// be told again. As a static assertion this check runs at compile time, which needs the table and
// its keys to stay constant expressions.
static_assert(keysAreUnique<kMessageTexts>());

// The message with its row's icon, its text in `language` and the arguments in
// the places of %1, %2 ...
Message makeMessage(MessageKey key, std::vector<std::string> arguments = {},
                    MessageLanguage language = MessageLanguage::Italian);

// What `message` says in `language`; a message without a row keeps its text.
std::string messageText(const Message& message, MessageLanguage language);

} // namespace rooftop
