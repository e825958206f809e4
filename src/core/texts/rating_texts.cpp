#include "core/texts/rating_texts.h"

namespace rooftop {

namespace {

const RatingTexts kItalian{
    "Carico parziale e prestazioni stagionali",
    "Valori calcolati dal programma con il proprio modello dell'unità: non sono dati certificati.",
    "Gradini di capacità",
    "Gradini di capacità alle condizioni di progetto",
    "Compressori",
    "Resa (kW)",
    "Potenza assorbita (kW)",
    "EER (W/W)",
    "EER (Btu/(W·h))",
    "Quota della resa piena (%)",
    "Note",
    "IEER secondo AHRI 340/360",
    "Punti a carico parziale secondo EN 14825 (unità aria-aria)",
    "Punto",
    "Temperatura esterna (°C)",
    "Carico (%)",
    "Carico (kW)",
    "Gradini usati",
    "Fattore di carico",
    "Degradazione",
    "Aria interna %1 °C a bulbo secco, %2 °C a bulbo umido (%3 %), nessuna aria esterna, "
    "portata nominale %4 m3/h",
    "IEER",
    "SEERon non calcolato: le ore per intervallo della stagione di raffreddamento di "
    "riferimento non sono nel programma.",
    "Nessun punto di funzionamento",
    "tra due gradini",
    "sotto il gradino più basso, che cicla",
    "oltre il gradino più alto",
    "Resa ed EER per gradino in funzione della temperatura esterna",
    "Resa (kW)",
    "EER (W/W)",
    "Esporta CSV...",
    "Esporta PDF...",
    "Chiudi",
};

const RatingTexts kEnglish{
    "Part load and seasonal ratings",
    "Figures calculated by the program from its own model of the unit: not certified figures.",
    "Capacity steps",
    "Capacity steps at the design conditions",
    "Compressors",
    "Capacity (kW)",
    "Absorbed power (kW)",
    "EER (W/W)",
    "EER (Btu/(W·h))",
    "Share of full capacity (%)",
    "Notes",
    "IEER per AHRI 340/360",
    "Part-load points per EN 14825 (air-to-air units)",
    "Point",
    "Outdoor temperature (°C)",
    "Load (%)",
    "Load (kW)",
    "Steps used",
    "Load factor",
    "Degradation",
    "Indoor air %1 °C dry bulb, %2 °C wet bulb (%3 %), no outdoor air, nominal air flow %4 m3/h",
    "IEER",
    "SEERon not computed: the reference cooling season's bin hours are not in the program.",
    "No operating point",
    "between two steps",
    "below the lowest step, which cycles",
    "beyond the highest step",
    "Capacity and EER of each step against outdoor temperature",
    "Capacity (kW)",
    "EER (W/W)",
    "Export CSV...",
    "Export PDF...",
    "Close",
};

} // namespace

MessageLanguage ratingLanguage(int languageCode) {
    return languageCode == 0 || languageCode == 2 ? MessageLanguage::Italian
                                                  : MessageLanguage::English;
}

const RatingTexts& ratingTexts(MessageLanguage language) {
    return language == MessageLanguage::English ? kEnglish : kItalian;
}

} // namespace rooftop
