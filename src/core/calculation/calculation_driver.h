#pragma once

#include "core/calculation/report_data.h"
#include "core/common/message.h"
#include "core/data/model_catalogue.h"
#include "core/data/series.h"
#include "core/thermo/balance_args.h"
#include "core/thermo/balance_outcome.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rooftop {

enum class ModeClass { Cooling, Heating, Neither };

// Exact, case-sensitive match against the mode words of every language.
ModeClass classifyMode(std::string_view modeText);

// What the Calculate command reads off a calculation screen: the texts as they
// stand in the lists and boxes.
struct CalculationRequest {
    Series series = Series::Faroven;
    std::string model;              // Combo1
    std::string refrigerant;        // Combo2
    std::string mode;               // Combo3
    std::string returnTemperature;  // Text1
    std::string returnHumidity;     // Text2
    std::string airFlow;            // Text3
    std::string outdoorShare;       // Text4; not on the Bristane screen
    std::string outdoorTemperature; // Text5
    std::string outdoorHumidity;    // Text6
    std::string distance;           // Text25
    // In cooling, the first this many of the unit's compressors run; the
    // screens run every one.
    std::optional<int> compressors;
    int languageCode = 0;
    char decimalSeparator = ','; // of the locale in use
};

// The numbers of one calculation, as read from the boxes.
struct SelectionInput {
    std::string Modello;
    std::string Refrigerante;
    std::string Tipo_calcolo;
    double T_ricircolo = 0;
    double Umidita_ricircolo = 0;
    double Portata_totale = 0;
    double Percentuale_esterna = 0;
    double T_aria_esterna = 0;
    double Umidita_esterna = 0;
    double distanza = 0;
};

// The eight result boxes, as texts for the screen.
struct SelectionResult {
    std::string Text7;  // capacity, kW
    std::string Text8;  // compressor absorbed power, kW
    std::string Text22; // COP
    std::string Text9;  // supply-air temperature, degC
    std::string Text10; // supply-air relative humidity, %
    std::string Text21; // outdoor-temperature limit, degC
    std::string Text23; // sound power, dB(A)
    std::string Text24; // sound pressure, dB(A)
};

// Which boxes the run leaves as they are.
enum class ResultUpdate {
    None,         // refused before computing: nothing on screen changes
    EmptyLimited, // limitedResultBoxes() emptied; the rest kept
    All,          // every box written
};

// The boxes a run without result empties: Text7, Text8, Text9, Text10, Text21.
std::vector<std::string> limitedResultBoxes();

// Everything the routine computed, for tools that show more than the screen.
struct OperatingPoint {
    ModeClass mode = ModeClass::Neither;
    bool routineRan = false;
    // As the routine left them, before the outdoor-limit check; cooling runs
    // leave the heat-pump-only fields at 0.
    HeatPumpBalanceArgs args;
    int outerPasses = 0;
    int bisectionSteps = 0;
    BalanceStatus status = BalanceStatus::Stopped;
    SolvedBy solvedBy = SolvedBy::Iteration; // with a converged routine
    NoBalance noBalance;                     // without one: why
};

struct CalculationOutcome {
    Messages messages;     // in the order they are shown, before the boxes are written
    Messages afterResults; // shown once the boxes hold the results
    ResultUpdate update = ResultUpdate::None;
    SelectionResult result;             // the boxes to write (only with ResultUpdate::All)
    std::optional<std::string> Label7;  // capacity caption
    std::optional<std::string> Label33; // limit caption
    std::optional<std::string> Label44; // sound-pressure caption
    std::optional<ReportData> report;   // the new record when the run wrote it
    OperatingPoint point;

    bool hasResult() const { return update == ResultUpdate::All; }

    // Every message in the order the screen shows them.
    Messages allMessages() const {
        Messages all = messages;
        all.insert(all.end(), afterResults.begin(), afterResults.end());
        return all;
    }
};

// Humidity ratio of the air leaving the coil, kg/kg: the coil-inlet ratio less
// the latent capacity in cooling, the inlet ratio itself in heating.
double coilOutletHumidityRatio(ModeClass mode, const HeatPumpBalanceArgs& args);

// The supply-air relative humidity (Text10 before rounding), %: the outlet
// ratio judged at the coil-outlet temperature T_uscita.
double supplyHumidity(ModeClass mode, const HeatPumpBalanceArgs& args);

// The highest T_max of a refrigerant in cooling, degC.
double coolingLimitCap(Refrigerant refrigerant);

// What the Calculate command says of an outdoor temperature beyond the limit.
Message outdoorLimitMessage();

// The Calculate command. `current` is the record as it stands; the outcome
// carries the new one when the run succeeds (the fields the command does not
// own are copied from `current`).
CalculationOutcome calcola(const CalculationRequest& request, const ReportData& current);

} // namespace rooftop
