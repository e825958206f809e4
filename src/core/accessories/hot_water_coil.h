#pragma once

#include "core/accessories/accessory_form_rules.h"
#include "core/calculation/report_data.h"
#include "core/strings/message.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The hot-water coil window, Form5: sizes the heating coil of the unit last
// calculated. The window holds its boxes' texts; every command is a call here
// that takes the boxes as they stand and rewrites those it owns.
//
// A form kept as data: its tables name the window's controls (Label3,
// Text3, ...), as the window's form has them.

namespace rooftop {

inline constexpr AccessoryCaption kHotWaterCoilTitle{"Form5", "Batteria acqua calda"};

// clang-format off
inline constexpr AccessoryWindowLayout kHotWaterCoilLayout{
    8505, 7830,       // window
    3075, 1000, 375,  // text boxes: left, width, height
    4200,             // unit captions
    360, 3600,        // row buttons
    2880, 3600,       // save button
};

inline constexpr AccessoryRow kHotWaterCoilRows[] = {
    // top  caption   Italian                       English                     box      unit    editable
    {405,  "Label1", "Porta d'aria totale",        "Total air flow",           "Text1", "m3/h", false},
    {1005, "Label2", "Temperatura ingresso",       "Inlet air temperature",    "Text2", "°C",   true},
    {1605, "Label3", "Temperatura acqua ingresso", "Inlet water temperature",  "Text3", "°C",   true},
    {2205, "Label4", "Temperatura acqua uscita",   "Outlet water temperature", "Text4", "°C",   false},
    {2805, "Label9", "Umidità in ingresso",        "Inlet moisture air",       "Text5", "%",    true},
    {4800, "Label5", "Resa termica",               "Heat capacity",            "Text6", "kW",   false},
    {5400, "Label6", "Temperatura uscita aria",    "Outlet air temperature",   "Text7", "°C",   false},
    {6000, "Label7", "Umidità uscita aria",        "Outlet moisture air",      "Text8", "%",    false},
    {6600, "Label8", "Portata acqua necessaria",   "Required water flow",      "Text9", "m3/h", false},
};

// Each button computes with its row code.
inline constexpr AccessoryOption kHotWaterCoilRowButtons[] = {
    {"R2", "2R", "2 Ranghi", "2 Rank"},
    {"R3", "3R", "3Ranghi",  "3 Rank"},
    {"R4", "4R", "4 Ranghi", "4 Rank"},
};
// clang-format on

inline constexpr AccessoryCommand kHotWaterCoilSave{"Indietro", "Salva i dati e torna indietro",
                                                    "Save data and go back to calculation"};

// The window's captions: English for language codes 1 and 3, Italian for any
// other. Its title is the same in every language.
std::vector<AccessoryCaption> hotWaterCoilCaptions(int languageCode);

// Heat output (kW) of the coil with `Ranghi` rows ("2R", "3R", "4R") in the unit
// `Modello`, air entering at `Tin` degC and water at `TinH2O` degC. Nothing for
// a model text of no known size or another row code. `ToutH2O` and
// `Portata_totale` are taken and not used, as the routine always took them.
std::optional<double> Resa_H2O(std::string_view Modello, std::string_view Ranghi, double Tin,
                               double TinH2O, double ToutH2O, double Portata_totale);

// The water flow, m3/h, that carries `heatOutput` kW from `TinH2O` down to
// `ToutH2O` degC: the mass flow of water's specific heat, as a volume at its
// density, both at the mean water temperature. Nothing for equal temperatures
// or a mean outside the range the properties are known for
// (liquid_water.h).
std::optional<double> waterVolumeFlow(double heatOutput, double TinH2O, double ToutH2O);

// The texts of the window's boxes.
struct HotWaterCoilBoxes {
    std::string Text1; // total air flow, m3/h
    std::string Text2; // inlet air temperature, degC
    std::string Text3; // inlet water temperature, degC
    std::string Text4; // outlet water temperature, degC
    std::string Text5; // inlet air relative humidity, %
    std::string Text6; // heat output, kW
    std::string Text7; // outlet air temperature, degC
    std::string Text8; // outlet air relative humidity, %
    std::string Text9; // water flow, m3/h

    friend bool operator==(const HotWaterCoilBoxes&, const HotWaterCoilBoxes&) = default;
};

// Every activation: the unit's air flow and the default entries go into Text1
// to Text5; the results stay as they are.
void activateHotWaterCoil(HotWaterCoilBoxes& boxes, const ReportData& report, char separator);

// A change of Text3: Text4 follows 20 K below it, and is empty while Text3
// holds no number (while it is being retyped, say).
void inletWaterChanged(HotWaterCoilBoxes& boxes, char separator);

// The numbers behind Text6 to Text9.
struct HotWaterCoilResult {
    double heatOutput;          // Q, kW
    double airHeatCapacityFlow; // C, kW/K
    double outletTemperature;   // degC, rounded to one decimal as Text7 shows it
    double outletHumidity;      // %, at the rounded outlet temperature
    double waterFlow;           // m3/h, as waterVolumeFlow gives it
};

// What the figures shown were computed with, besides the boxes that stay as
// they were: the row code, the inlet air humidity (%) and the unit.
struct CoilSizing {
    std::string Ranghi;
    double inletHumidity = 0;
    SizedUnit unit;
};

struct HotWaterCoilOutcome {
    Messages messages;
    std::optional<HotWaterCoilResult> result;
    std::optional<CoilSizing> sizing; // with a result

    bool computed() const { return result.has_value(); }
};

// A row button, with its row code. Reads Text2 to Text5 and the record's
// `Modello` and `Portata_totale`, and writes Text6 to Text9. Entries that are
// no number, an air flow that is not above 0, a model of no known size, equal
// water temperatures or a result out of range refuse the calculation with a
// message, and so does a mean water temperature outside the range water's
// properties are known for; Text6 to Text9 are then emptied: nothing is
// computed.
HotWaterCoilOutcome computeHotWaterCoil(HotWaterCoilBoxes& boxes, std::string_view Ranghi,
                                        const ReportData& report, char separator);

// Indietro: the shown values into the record, sized for the record's unit, or
// a refusal when no row was computed ("Select rank" for language code 1
// only), the figures shown were computed for another unit than the record now
// holds (`sizing` of the last row button), or a box holds no number.
AccessorySaveOutcome saveHotWaterCoil(const HotWaterCoilBoxes& boxes, const ReportData& current,
                                      const std::optional<CoilSizing>& sizing, int languageCode,
                                      char separator);

} // namespace rooftop
