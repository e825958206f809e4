#pragma once

#include "core/accessories/accessory_form_rules.h"
#include "core/calculation/report_data.h"
#include "core/strings/message.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The burner window, Form6: the burner that fits the unit last calculated, its
// heat outputs, fuel consumptions and supply-air temperatures. The window holds
// its boxes' texts; every command is a call here that takes the boxes as they
// stand and rewrites those it owns.
//
// A form kept as data: its tables name the window's controls (Label3,
// Text3, ...), as the window's form has them.

namespace rooftop {

inline constexpr AccessoryCaption kBurnerTitle{"Form6", "Bruciatore"};

// clang-format off
inline constexpr AccessoryWindowLayout kBurnerLayout{
    8505, 7830,       // window
    3075, 1000, 375,  // text boxes: left, width, height
    0,                // no unit captions
    360, 1920,        // fuel buttons
    3000, 1920,       // save button
};

inline constexpr AccessoryRow kBurnerRows[] = {
    // top  caption   Italian                           English                       box      unit editable
    {225,  "Label1", "Porta d'aria totale",            "Total air flow",             "Text1", "", true},
    {930,  "Label2", "Temperatura ingresso",           "Inlet air temperature",      "Text2", "", true},
    {3195, "Label3", "Potenza termica bruciatore min", "Min gas burner capacity",    "Text3", "", true},
    {3885, "Label4", "Potenza termica bruciatore max", "Max gas burner capacity",    "Text4", "", true},
    {4590, "Label5", "Consumo di combustibile min",    "Min gas burner consumption", "Text5", "", false},
    {5295, "Label8", "Consumo di combustibile max",    "Max gas burner consumption", "Text6", "", false},
    {6045, "Label6", "Temp. aria di mandata min.",     "Min outlet air temperature", "Text7", "", false},
    {6750, "Label7", "Temp. aria di mandata max.",     "Max outlet air temperature", "Text8", "", false},
};

// Each button computes with its fuel word.
inline constexpr AccessoryOption kFuelButtons[] = {
    {"Metano",  "Metano",  "Metano",  "Methane"},
    {"GPL",     "GPL",     "GPL",     "LPG"},
    {"Gasolio", "Gasolio", "Gasolio", "Oil"},
};
// clang-format on

// The Italian caption ends in a blank, as it always has.
inline constexpr AccessoryCommand kBurnerSave{"Command2", "Salva i dati e torna indietro ",
                                              "Save data and go back to calculation"};

// The window's captions: English for language code 1 only. Its title is the
// same in every language.
std::vector<AccessoryCaption> burnerCaptions(int languageCode);

// The argument list of Dati_tecnici, in its order.
struct DatiTecniciArgs {
    std::string Modello;          // in: the model text
    std::string Tipo_bruciatore;  // out: "BSD1" to "BSD4"; empty for a model of no known size
    double P_ter_min = 0;         // out: kW
    double P_ter_max = 0;         // out: kW
    double consumo_gas_min = 0;   // out: Nm3/h at P_ter_min
    double consumo_gas_max = 0;   // out: Nm3/h at P_ter_max
    double Tin = 0;               // in: air entering the burner, degC
    double Tout_min = 0;          // out: supply air at P_ter_min, degC
    double Tout_max = 0;          // out: supply air at P_ter_max, degC
    std::string gas_combustibile; // in: "Metano", "GPL" or "Gasolio"

    friend bool operator==(const DatiTecniciArgs&, const DatiTecniciArgs&) = default;
};

// The burner of the model, its data for the fuel and the supply-air
// temperatures for `airFlow` m3/h. False when the model text has no known size
// (only Tipo_bruciatore is written, empty) or the fuel is none of the three
// (the outputs stay as they were). The caller keeps `airFlow` away from 0.
bool Dati_tecnici(double airFlow, DatiTecniciArgs& args);

// The texts of the window's boxes.
struct BurnerBoxes {
    std::string Text1; // total air flow, m3/h
    std::string Text2; // inlet air temperature, degC
    std::string Text3; // minimum heat output, kW
    std::string Text4; // maximum heat output, kW
    std::string Text5; // fuel consumption at the minimum, Nm3/h
    std::string Text6; // fuel consumption at the maximum, Nm3/h
    std::string Text7; // supply air at the minimum, degC
    std::string Text8; // supply air at the maximum, degC

    friend bool operator==(const BurnerBoxes&, const BurnerBoxes&) = default;
};

// Every activation: the unit's air flow into Text1 and the default inlet
// temperature into Text2; the other boxes stay as they are.
void activateBurner(BurnerBoxes& boxes, const ReportData& report, char separator);

struct BurnerOutcome {
    Messages messages;
    std::optional<DatiTecniciArgs> result; // what Text3 to Text8 now show
    std::optional<ReportData> report;      // the record with the new burner model and fuel
    std::optional<SizedUnit> sizedFor;     // with a result: the unit it is of

    bool computed() const { return result.has_value(); }
};

// A fuel button, with its fuel word. Reads Text1 and Text2 and the record's
// `Modello`; writes Text3 to Text8 and hands over the record with
// `Tipo_bruciatore` and `gas_combustibile`. Entries that are no number or an
// air flow that is not above 0 refuse with a message before anything is
// written; a model of no known size still hands over the fuel and an empty
// burner model, with a message. Whenever nothing is computed, Text3 to Text8
// are emptied.
BurnerOutcome chooseFuel(BurnerBoxes& boxes, std::string_view fuel, const ReportData& current,
                         char separator);

// Command2: the shown values and the air flow of Text1 into the record, sized
// for the record's unit, or a refusal when no fuel was chosen ("Select gas
// burner" for language code 1 only, "Prima calcola" otherwise), the figures
// shown were computed for another unit than the record now holds
// (`computedFor`, of the last fuel choice) or a box holds no number.
AccessorySaveOutcome saveBurner(const BurnerBoxes& boxes, const ReportData& current,
                                const std::optional<SizedUnit>& computedFor, int languageCode,
                                char separator);

} // namespace rooftop
