#pragma once

#include "core/calculation/quantities.h"
#include "core/calculation/report_data.h"
#include "core/data/model_catalogue.h"
#include "core/data/series.h"
#include "core/strings/message.h"
#include "core/texts/mode_words.h"
#include "core/thermo/balance_args.h"
#include "core/thermo/balance_outcome.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rooftop {

// What the Calculate command reads off a calculation screen: the texts as they
// stand in the lists and boxes.
struct CalculationRequest {
    Series series = Series::Faroven;
    std::string model;         // the model list
    std::string refrigerant;   // the refrigerant list
    std::string mode;          // the mode list
    ConditionTexts conditions; // the boxes; the Bristane has no outdoor share
    int languageCode = 0;
    char decimalSeparator = ','; // of the locale in use
    // In cooling, the first this many of the unit's compressors run; the
    // screens run every one.
    std::optional<int> compressors;
};

// One calculation once its boxes are read: the numbers the Calculate command
// computes with, and how its outcome speaks.
struct SelectionInput {
    Series series = Series::Faroven;
    std::string Modello;
    std::string Refrigerante;
    std::string Tipo_calcolo;
    DesignConditions conditions; // the outdoor share is 0 on the Bristane
    int languageCode = 0;
    char decimalSeparator = ',';    // of the numbers in its messages and captions
    std::optional<int> compressors; // as the request's
};

// Which result boxes the run leaves as they are.
enum class ResultUpdate {
    None,         // refused before computing: nothing on screen changes
    EmptyLimited, // limitedResults() emptied; the rest kept
    All,          // every result written
};

// The results a run without result empties: capacity, absorbed power, supply
// temperature and humidity, and the outdoor limit.
std::vector<Result> limitedResults();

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

// Why a run gives no result.
enum class NoResult {
    None,            // it gives one
    NotRun,          // the routine did not run: the request ended or was refused before it
    Stopped,         // an operating check of the routine stopped it
    NotConverged,    // the balance found no operating point
    OutdoorLimit,    // the point lies beyond the unit's outdoor limit
    Unrepresentable, // a figure that is not a number came out
};

struct CalculationOutcome {
    Messages messages;     // in the order they are shown, before the results are written
    Messages afterResults; // shown once the results show
    ResultUpdate update = ResultUpdate::None;
    ShownResults shown; // the results to write (only with ResultUpdate::All)
    // The captions the run rewrites: the capacity's and the outdoor limit's
    // by the mode word, the sound pressure's with the distance in heating.
    PerResult<std::optional<std::string>> captions;
    std::optional<ReportData> report; // the new record when the run wrote it
    OperatingPoint point;
    NoResult noResult = NoResult::NotRun;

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

// The supply-air relative humidity before the screen rounds it, %: the outlet
// ratio judged at the coil-outlet temperature T_uscita.
double supplyHumidity(ModeClass mode, const HeatPumpBalanceArgs& args);

// The capacity the screen shows before it rounds it, kW: in heating the
// compressors' power is delivered too. Its COP divides it by
// Assorbimento_comp.
double screenCapacity(ModeClass mode, const HeatPumpBalanceArgs& args);

// Every number the Calculate command writes into the record: the conditions
// under their keys, the routine's outputs under their names, then the ones it
// derives.
std::vector<ReportField> calculatedReportFields();

// The sensible capacity, kW: the routine's sensible part of the coil's
// capacity in cooling, the whole heating capacity in heating (all of it
// sensible heat). The data sheet, the schedule, the selection and every
// output show this one.
double sensibleCapacity(ModeClass mode, const HeatPumpBalanceArgs& args);

// The highest T_max of a refrigerant in cooling, degC.
double coolingLimitCap(Refrigerant refrigerant);

// What the Calculate command says of an outdoor temperature beyond the limit.
Message outdoorLimitMessage();

// Whether every box of the request's series and the model text hold
// something: the Calculate command's first step.
bool requestComplete(const CalculationRequest& request,
                     std::optional<Condition> unread = std::nullopt);

// The number in a condition's box as the Calculate command reads it; none
// when the box holds no number.
std::optional<double> readCondition(const CalculationRequest& request, Condition condition);

// The numbers of the request's boxes, as the Calculate command reads them
// (the Bristane's outdoor share is 0); or the first condition whose box holds
// no number. `unread` names a condition left at 0 for the caller to give.
std::variant<DesignConditions, Condition>
readConditions(const CalculationRequest& request, std::optional<Condition> unread = std::nullopt);

// The Calculate command's first steps, reading the screen: the input to
// compute, or the outcome of a run that ends before computing (a box or the
// model empty, a mode word of neither class, a box that holds no number).
// `unread` as for readConditions: that box may be empty.
std::variant<SelectionInput, CalculationOutcome>
readRequest(const CalculationRequest& request, std::optional<Condition> unread = std::nullopt);

// The Calculate command on the numbers. `current` is the record as it stands;
// the outcome carries the new one when the run succeeds (the fields the
// command does not own are copied from `current`).
CalculationOutcome calcola(const SelectionInput& input, const ReportData& current);

// The Calculate command as the screen runs it: readRequest, then the numbers.
CalculationOutcome calcola(const CalculationRequest& request, const ReportData& current);

} // namespace rooftop
