/*
 * Runs one unit calculation, from the screen's request to the values shown and the record handed
 * over. calcola(request) uses readRequest to check that the boxes are filled and hold numbers.
 * calcola(input) then refuses inputs the balance routines cannot take and runs the cooling or
 * heat-pump balance for the refrigerant. It then applies the outdoor temperature limit and turns
 * the routine's arguments into shown values, captions and a ReportData copy. The outcome's update
 * tells the screen whether to leave its result boxes, empty the limited ones or rewrite all of
 * them, and noResult says why no result came.
 */
#include "core/calculation/calculation_driver.h"

#include "core/calculation/compressor_count.h"
#include "core/calculation/point_fields.h"
#include "core/calculation/screen_commands.h"

#include "core/data/model_catalogue.h"
#include "core/strings/message_texts.h"
#include "core/strings/number_text.h"
#include "core/texts/language_texts.h"
#include "core/texts/own_texts.h"
#include "core/texts/result_messages.h"
#include "core/thermo/cooling_balance.h"
#include "core/thermo/heat_pump_balance.h"
#include "core/thermo/psychrometrics.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace rooftop {

namespace {

// One caption pair per mode word and language; a row is chosen when its mode text equals the
// input's Tipo_calcolo exactly.
struct CaptionRow {
    std::string_view mode;
    std::string_view label7;
    std::string_view label33;
};

// clang-format off
constexpr CaptionRow kCaptions[] = {
    {modeWord(kItalian, ModeClass::Cooling), "Resa Frigorifera",                      "Max temperatura aria esterna"},
    {modeWord(kEnglish, ModeClass::Cooling), "Cooling capacity",                      "Max temperature external air"},
    {modeWord(kSpanish, ModeClass::Cooling), "Capacidad de enfriamiento",             "Max temperatura del aire exterior"},
    {modeWord(kItalian, ModeClass::Heating), "Resa Termica",                          "Min temperatura aria esterna"},
    {modeWord(kEnglish, ModeClass::Heating), "Heat capacity",                         "Min temperature external air"},
    {modeWord(kSpanish, ModeClass::Heating), "Capacidad de enfriamiento calefaccion", "Min temperatura del aire exterior"},
};
// clang-format on

struct OutdoorLimitRow {
    Refrigerant refrigerant;
    double condensing;  // cooling: T_max = condensing - (capacity + power) / Beta
    double cap;         // cooling: highest T_max
    double evaporating; // heating: T_min = capacity / (2 Beta_pompa_evap) + evaporating
};

// clang-format off
constexpr OutdoorLimitRow kOutdoorLimits[] = {
    // refrigerant        T_cond  cap  T_evap
    {Refrigerant::R407C,  60,     45,  -20},
    {Refrigerant::R22,    60,     45,  -20},
    {Refrigerant::R134a,  65,     50,  -15},
};
// clang-format on

constexpr double kHeatingLimitFloor = -5;
// The 2 in the heating limit formula T_min = capacity / (2 Beta_pompa_evap) + evaporating.
constexpr double kOutdoorCoilMultiplier = 2;

// Linear search whose result is dereferenced, so the refrigerant must be one of the three rows in
// kOutdoorLimits.
const OutdoorLimitRow& outdoorLimits(Refrigerant refrigerant) {
    return *std::find_if(
        std::begin(kOutdoorLimits), std::end(kOutdoorLimits),
        [&](const OutdoorLimitRow& row) { return row.refrigerant == refrigerant; });
}

// Values the balance routines cannot take because a formula would divide by
// zero or take the logarithm of a non-positive number before any of their own
// checks. A zero or negative flow is the routine's own "Portata aria troppo
// bassa" when the model has a nominal flow; without one the mixing would divide
// by the zero flow.
std::optional<Message> refuseUnusable(const SelectionInput& input, Refrigerant refrigerant) {
    const DesignConditions& c = input.conditions;
    // A flow of 0 or less is refused here only when the model is not in the catalogue; with a
    // catalogue record the routine reports it itself.
    if (c.airFlow <= 0) {
        ModelRecord record;
        if (!lookupModel(input.Modello, refrigerant, record)) {
            return makeMessage("flow_not_positive");
        }
    }
    // The outdoor share is a percentage and must lie between 0 and 100 inclusive.
    if (c.outdoorShare < 0 || c.outdoorShare > 100) {
        return makeMessage("share_outside_0_100");
    }
    if (c.distance <= 0) {
        return makeMessage("distance_not_positive");
    }
    return std::nullopt;
}

// Runs the routine of the mode and refrigerant; the point gets its arguments as
// the routine left them.
void runBalance(ModeClass mode, Refrigerant refrigerant, const SelectionInput& input,
                OperatingPoint& point, Messages& messages) {
    HeatPumpBalanceArgs& args = point.args;
    // Resetting the arguments before filling them keeps any value of an earlier run out of this
    // one.
    args = {};
    fillBalanceInputs(input.conditions, input.Modello, args);
    // Cooling runs with the first N compressors when a count was given and with all of them
    // otherwise; the heat-pump constants also depend on the series.
    const BalanceOutcome balance =
        mode == ModeClass::Cooling
            ? runCoolingBalance(coolingConstants(refrigerant), args,
                                input.compressors ? RunningCompressors::first(*input.compressors)
                                                  : RunningCompressors::all())
            : runHeatPumpBalance(heatPumpConstants(refrigerant, input.series == Series::Faroven),
                                 args);
    // The model text lives in this run's input; the point outlives it.
    args.Modello = {};
    // Copies the routine's status, pass and step counts, solver and no-balance data into the
    // point.
    point.routineRan = true;
    point.status = balance.status;
    point.outerPasses = balance.outerPasses;
    point.bisectionSteps = balance.bisectionSteps;
    point.solvedBy = balance.solvedBy;
    point.noBalance = balance.noBalance;
    messages.insert(messages.end(), balance.messages.begin(), balance.messages.end());
    // A run that did not converge also gets a no-balance message built from the coil inlet
    // temperature and humidity.
    if (balance.status == BalanceStatus::NotConverged) {
        const CoilInlet inlet{args.T_ingresso, args.Umidita_ingresso};
        messages.push_back(
            noBalanceMessage(balance.noBalance, inlet, input.languageCode, input.decimalSeparator));
    }
}

// T_max in cooling, T_min in heating; none when the model has no coefficient to
// divide by (a model text missing from the catalogue).
std::optional<double> outdoorLimit(ModeClass mode, const OutdoorLimitRow& row,
                                   const HeatPumpBalanceArgs& a) {
    if (mode == ModeClass::Cooling) {
        if (a.Beta == 0) {
            return std::nullopt;
        }
        // For example, for R407C a quotient (capacity + power) / Beta of 21.3 gives 60 - 21.3 =
        // 38.7, while a quotient of 10 gives 50, which is held to the cap of 45.
        const double tMax = row.condensing - (a.Resa_compressori + a.Assorbimento_comp) / a.Beta;
        return tMax > row.cap ? row.cap : tMax;
    }
    if (a.Beta_pompa_evap == 0) {
        return std::nullopt;
    }
    // For example, for R22 a quotient capacity / (2 Beta_pompa_evap) of 12 gives -8, which is
    // raised to the floor of -5, while 18 gives -2.
    const double tMin =
        a.Resa_compressori / (kOutdoorCoilMultiplier * a.Beta_pompa_evap) + row.evaporating;
    return tMin < kHeatingLimitFloor ? kHeatingLimitFloor : tMin;
}

// The limit is held to its whole part, so 38.7 lets 38 pass and refuses 38.5.
bool outdoorBeyondLimit(ModeClass mode, double limit, double outdoorTemperature) {
    // trunc rounds toward zero, so in heating a limit of -2.7 becomes -2 and outdoor air at -2.5
    // is refused.
    return mode == ModeClass::Cooling ? outdoorTemperature > std::trunc(limit)
                                      : outdoorTemperature < std::trunc(limit);
}

double shownLimit(ModeClass mode, const OutdoorLimitRow& row, double limit) {
    if (mode == ModeClass::Cooling) {
        // The whole part is shown unless the limit sits at the cap or floor, which is shown as it
        // is: 38.7 shows 38, and a limit held at 45 shows 45.
        return limit >= row.cap ? row.cap : std::trunc(limit);
    }
    return limit <= kHeatingLimitFloor ? kHeatingLimitFloor : std::trunc(limit);
}

bool calcolaFieldsFinite(const ReportData& r) {
    // Every field the record receives from a calculation, as calculatedReportFields lists them,
    // must be finite.
    const std::vector<ReportField> fields = calculatedReportFields();
    return std::all_of(fields.begin(), fields.end(),
                       [&](const ReportField& field) { return std::isfinite(r.*field.value); });
}

ReportData handOver(const ReportData& current, const SelectionInput& input, ModeClass mode,
                    const HeatPumpBalanceArgs& a, double supplyHumidityValue, double limit) {
    // Starts from the current record, so any field a calculation does not set keeps its value.
    ReportData r = current;
    r.Tipo_calcolo = input.Tipo_calcolo;
    r.Modello = input.Modello;
    r.Refrigerante = input.Refrigerante;
    for (const ConditionInfo& info : kConditions) {
        // Conditions and point values are stored narrowed to float.
        r.*info.report = static_cast<float>(input.conditions.*info.value);
    }
    for (const PointField& field : kPointFields) {
        if (field.report) {
            r.*field.report = static_cast<float>(a.*field.value);
        }
    }
    r.Umidita_uscita = static_cast<float>(supplyHumidityValue);
    // Only the limit of the running mode is kept, and the other one is set to 0.
    r.T_max = mode == ModeClass::Cooling ? static_cast<float>(limit) : 0.0f;
    r.T_min = mode == ModeClass::Heating ? static_cast<float>(limit) : 0.0f;
    // Capacity over power in heating too, unlike the screen.
    r.COP = static_cast<float>((a.Resa_compressori / a.Pompaggio) / a.Assorbimento_comp);
    return r;
}

} // namespace

double coilOutletHumidityRatio(ModeClass mode, const HeatPumpBalanceArgs& a) {
    // In cooling, the latent part (coil capacity minus sensible capacity) is removed from the
    // inlet ratio over the air flow; heating leaves the ratio unchanged.
    const double inletRatio = humidityRatio(a.T_ingresso, a.Umidita_ingresso);
    return mode == ModeClass::Cooling
               ? humidityRatioAfterCoil(inletRatio, a.Resa_batteria - a.Resa_sensibile,
                                        a.Portata_totale)
               : inletRatio;
}

double supplyHumidity(ModeClass mode, const HeatPumpBalanceArgs& a) {
    // The relative humidity is judged at T_uscita, not at T_uscita_pompata.
    return supplyRelativeHumidity(a.T_uscita, coilOutletHumidityRatio(mode, a));
}

double screenCapacity(ModeClass mode, const HeatPumpBalanceArgs& a) {
    // Compressor capacity divided by Pompaggio; in heating the absorbed power is added to it.
    return mode == ModeClass::Cooling ? a.Resa_compressori / a.Pompaggio
                                      : a.Resa_compressori / a.Pompaggio + a.Assorbimento_comp;
}

// Lists the conditions, then the point fields that have a report member, then the derived fields.
std::vector<ReportField> calculatedReportFields() {
    std::vector<ReportField> fields;
    for (const ConditionInfo& info : kConditions) {
        fields.push_back({quantityRow(info.condition).key, info.report});
    }
    for (const PointField& field : kPointFields) {
        if (field.report) {
            fields.push_back({field.key, field.report});
        }
    }
    fields.insert(fields.end(), kDerivedReportFields.begin(), kDerivedReportFields.end());
    return fields;
}

double sensibleCapacity(ModeClass mode, const HeatPumpBalanceArgs& a) {
    // In heating the screen capacity stands for the sensible capacity.
    return mode == ModeClass::Cooling ? a.Resa_sensibile : screenCapacity(mode, a);
}

double coolingLimitCap(Refrigerant refrigerant) {
    return outdoorLimits(refrigerant).cap;
}

std::vector<Result> limitedResults() {
    return {Result::Capacity, Result::AbsorbedPower, Result::SupplyTemperature,
            Result::SupplyHumidity, Result::OutdoorLimit};
}

Message outdoorLimitMessage() {
    return makeMessage("outdoor_beyond_limit");
}

bool requestComplete(const CalculationRequest& request, std::optional<Condition> unread) {
    // A condition counts only if the series has it and it is not the unread one; any such
    // condition left empty, or an empty model, makes the request incomplete.
    for (const ConditionInfo& info : kConditions) {
        if (hasCondition(request.series, info.condition) && info.condition != unread &&
            request.conditions[info.condition].empty()) {
            return false;
        }
    }
    return !request.model.empty();
}

std::optional<double> readCondition(const CalculationRequest& request, Condition condition) {
    return parseNumber(request.conditions[condition], request.decimalSeparator);
}

std::variant<DesignConditions, Condition> readConditions(const CalculationRequest& request,
                                                         std::optional<Condition> unread) {
    DesignConditions conditions;
    for (const ConditionInfo& info : kConditions) {
        // Conditions the series lacks, and the unread one, keep the default value of
        // DesignConditions.
        if (!hasCondition(request.series, info.condition) || info.condition == unread) {
            continue;
        }
        const std::optional<double> value = readCondition(request, info.condition);
        // The first condition in kConditions order that is not a number is returned in place of
        // the conditions.
        if (!value) {
            return info.condition;
        }
        conditions.*info.value = *value;
    }
    return conditions;
}

std::variant<SelectionInput, CalculationOutcome> readRequest(const CalculationRequest& request,
                                                             std::optional<Condition> unread) {
    CalculationOutcome outcome;
    if (!requestComplete(request, unread)) {
        // update has not been set yet, so an incomplete request keeps the outcome's default.
        outcome.messages.push_back(selectUnitSizeMessage(request.languageCode));
        return outcome;
    }
    outcome.point.mode = classifyMode(request.mode);
    // From here on a run that finds nothing empties the limited boxes.
    outcome.update = ResultUpdate::EmptyLimited;
    // A mode that is neither cooling nor heating empties the limited boxes without a message.
    if (outcome.point.mode == ModeClass::Neither) {
        return outcome;
    }
    const auto conditions = readConditions(request, unread);
    if (const Condition* notANumber = std::get_if<Condition>(&conditions)) {
        // The message always quotes the Italian caption, whatever the request's language.
        const std::string_view caption =
            captionText(request.series, conditionInfo(*notANumber).caption, kItalian);
        outcome.messages.push_back(
            makeMessage("field_not_a_number",
                        {std::string(caption), std::string(1, request.decimalSeparator)}));
        // A box that is not a number leaves every result box as it is.
        outcome.update = ResultUpdate::None;
        return outcome;
    }
    return SelectionInput{request.series,
                          request.model,
                          request.refrigerant,
                          request.mode,
                          std::get<DesignConditions>(conditions),
                          request.languageCode,
                          request.decimalSeparator,
                          request.compressors};
}

CalculationOutcome calcola(const CalculationRequest& request, const ReportData& current) {
    // No condition is left unread, so every condition the series has must be filled in.
    auto read = readRequest(request);
    if (CalculationOutcome* ended = std::get_if<CalculationOutcome>(&read)) {
        return std::move(*ended);
    }
    return calcola(std::get<SelectionInput>(read), current);
}

CalculationOutcome calcola(const SelectionInput& input, const ReportData& current) {
    CalculationOutcome outcome;
    const ModeClass mode = classifyMode(input.Tipo_calcolo);
    outcome.point.mode = mode;
    outcome.update = ResultUpdate::EmptyLimited;
    if (mode == ModeClass::Neither) {
        return outcome;
    }
    const std::optional<Refrigerant> refrigerant = refrigerantFromText(input.Refrigerante);
    // An unknown refrigerant text ends the run without a message, with the limited boxes emptied.
    if (!refrigerant) {
        return outcome;
    }
    if (std::optional<Message> refusal = refuseUnusable(input, *refrigerant)) {
        outcome.messages.push_back(std::move(*refusal));
        // A refused input leaves the result boxes as they are instead of emptying them.
        outcome.update = ResultUpdate::None;
        return outcome;
    }
    if (input.compressors) {
        if (std::optional<std::string> refusal = compressorCountRefusal(
                mode, input.Modello, *refrigerant, *input.compressors, input.languageCode)) {
            outcome.messages.push_back({MessageIcon::Error, std::move(*refusal)});
            outcome.update = ResultUpdate::None;
            return outcome;
        }
    }

    runBalance(mode, *refrigerant, input, outcome.point, outcome.messages);
    HeatPumpBalanceArgs args = outcome.point.args;
    // Set to 0 when the routine left no capacity.
    const double supplyHumidityValue = args.Resa_compressori != 0 ? supplyHumidity(mode, args) : 0;

    // A stopped routine still meets the limit check, as it always has.
    const OutdoorLimitRow& limits = outdoorLimits(*refrigerant);
    const std::optional<double> limit = outdoorLimit(mode, limits, args);
    // A stopped routine still meets the limit check, but the stop is the cause.
    outcome.noResult = outcome.point.status == BalanceStatus::Stopped ? NoResult::Stopped
                       : outcome.point.status == BalanceStatus::NotConverged
                           ? NoResult::NotConverged
                           : NoResult::None;
    // Past the limit the capacity is set to 0, so the run ends just below; a stop or
    // non-convergence already recorded stays the reason.
    if (limit && outdoorBeyondLimit(mode, *limit, args.T_aria_esterna)) {
        outcome.messages.push_back(outdoorLimitMessage());
        args.Resa_compressori = 0;
        if (outcome.noResult == NoResult::None) {
            outcome.noResult = NoResult::OutdoorLimit;
        }
    }
    // Zero capacity with no other recorded reason counts as not converged.
    if (args.Resa_compressori == 0) {
        if (outcome.noResult == NoResult::None) {
            outcome.noResult = NoResult::NotConverged;
        }
        return outcome;
    }

    const double shownCapacity = screenCapacity(mode, args);
    const double shownCop = shownCapacity / args.Assorbimento_comp;
    // handOver gets 0 when there is no limit, but a missing limit still fails the check below, so
    // such a run ends as unrepresentable.
    const ReportData report =
        handOver(current, input, mode, args, supplyHumidityValue, limit.value_or(0));
    // Nothing that is not a number may reach the screen or the data sheet.
    bool finite = limit.has_value() && calcolaFieldsFinite(report);
    for (const double v : {shownCapacity, shownCop}) {
        finite = finite && std::isfinite(v);
    }
    if (!finite) {
        outcome.messages.push_back(unrepresentableMessage(input.languageCode));
        outcome.noResult = NoResult::Unrepresentable;
        return outcome;
    }

    PerResult<double> computed;
    computed[Result::Capacity] = shownCapacity;
    computed[Result::AbsorbedPower] = args.Assorbimento_comp;
    computed[Result::Cop] = shownCop;
    computed[Result::SupplyTemperature] = args.T_uscita_pompata;
    computed[Result::SupplyHumidity] = supplyHumidityValue;
    // The limit as shown, for example 38.7 shown as 38.
    computed[Result::OutdoorLimit] = shownLimit(mode, limits, *limit);
    computed[Result::SoundPower] = args.Potenza_sonora;
    computed[Result::SoundPressure] = args.Pressione_sonora;
    // Each result passes through shownValue before it reaches the shown set.
    for (const ResultInfo& info : kResults) {
        outcome.shown.*info.value = shownValue(info.result, computed[info.result]);
    }
    // When no row matches the mode text, the two captions stay unset.
    for (const CaptionRow& row : kCaptions) {
        if (row.mode == input.Tipo_calcolo) {
            outcome.captions[Result::Capacity] = std::string(row.label7);
            outcome.captions[Result::OutdoorLimit] = std::string(row.label33);
            break;
        }
    }
    // The screens write it in Italian whatever their language, as they always have.
    if (mode == ModeClass::Heating) {
        // The sound-pressure caption is set only in heating, with the distance in its shortest
        // form.
        outcome.captions[Result::SoundPressure] =
            ownText("sound_pressure_at", MessageLanguage::Italian,
                    {shortestText(input.conditions.distance, input.decimalSeparator)});
    }

    outcome.report = report;
    outcome.update = ResultUpdate::All;
    // A stopped or unconverged routine that still left a capacity within the limit reaches this
    // point, and its noResult is cleared.
    outcome.noResult = NoResult::None;
    // A result found by the fallback solver brings a message shown after the results.
    if (outcome.point.solvedBy == SolvedBy::Fallback) {
        outcome.afterResults.push_back(fallbackMessage(input.languageCode));
    }
    return outcome;
}

} // namespace rooftop
