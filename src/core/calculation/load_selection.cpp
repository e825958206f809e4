#include "core/calculation/load_selection.h"

#include "core/common/message_texts.h"
#include "core/common/number_text.h"
#include "core/data/design_conditions.h"
#include "core/texts/language_texts.h"
#include "core/texts/own_texts.h"
#include "core/texts/result_messages.h"
#include "core/thermo/balance_iteration.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rooftop {

namespace {

constexpr Series kAllSeries[] = {Series::Faroven, Series::Corvalo, Series::Ustrane,
                                 Series::Bristane};

std::vector<Series> chosenSeries(std::optional<Series> series) {
    if (series) {
        return {*series};
    }
    return {std::begin(kAllSeries), std::end(kAllSeries)};
}

std::vector<Refrigerant> chosenRefrigerants(std::optional<Refrigerant> refrigerant) {
    if (refrigerant) {
        return {*refrigerant};
    }
    return {kRefrigerants.begin(), kRefrigerants.end()};
}

// A choice of one series without the box leaves the share out; all series
// together keep it for the others.
bool takesOutdoorShare(std::optional<Series> series) {
    return !series || hasOutdoorShare(*series);
}

struct ConditionField {
    std::string SelectionConditions::*text;
    CaptionRole caption;
};

// clang-format off
constexpr ConditionField kConditionFields[] = {
    {&SelectionConditions::returnTemperature,  CaptionRole::ReturnTemperature},
    {&SelectionConditions::returnHumidity,     CaptionRole::ReturnHumidity},
    {&SelectionConditions::airFlow,            CaptionRole::AirFlow},
    {&SelectionConditions::outdoorShare,       CaptionRole::OutdoorShare},
    {&SelectionConditions::outdoorTemperature, CaptionRole::OutdoorTemperature},
    {&SelectionConditions::outdoorHumidity,    CaptionRole::OutdoorHumidity},
    {&SelectionConditions::distance,           CaptionRole::Distance},
};
// clang-format on

bool fieldRequired(const LoadSelectionRequest& request, const ConditionField& field) {
    if (field.caption == CaptionRole::AirFlow) {
        return !(request.conditions.*field.text).empty();
    }
    if (field.caption == CaptionRole::OutdoorShare) {
        return takesOutdoorShare(request.series);
    }
    return true;
}

Message error(std::string_view text) {
    return {MessageIcon::Error, std::string(text)};
}

// What the selection refuses before running anything. The checks the Calculate
// command makes itself (a distance of 0, a share above 100 %) are left to it.
std::optional<Message> refusalOf(const LoadSelectionRequest& request) {
    const MessageLanguage language = ownTextLanguage(request.languageCode);
    auto text = [&](OwnTextKey key) { return ownText(key, language); };
    const ModeClass mode = classifyMode(request.conditions.mode);
    if (mode == ModeClass::Neither) {
        return error(text("choose_cooling_or_heating"));
    }
    if (!(request.requiredCapacity > 0) || !std::isfinite(request.requiredCapacity)) {
        return error(text("required_capacity_not_positive"));
    }
    if (request.requiredSensible) {
        if (!asksSensibleLoad(request.conditions.mode)) {
            return error(text("sensible_in_cooling_only"));
        }
        if (!(*request.requiredSensible > 0) || !std::isfinite(*request.requiredSensible)) {
            return error(text("required_sensible_not_positive"));
        }
        if (*request.requiredSensible > request.requiredCapacity) {
            return error(text("sensible_above_total"));
        }
    }
    for (const ConditionField& field : kConditionFields) {
        if (fieldRequired(request, field) &&
            !parseNumber(request.conditions.*field.text, request.decimalSeparator)) {
            std::string message(text("value_not_valid"));
            message += ": ";
            message += loadSelectionCaption(field.caption, request.languageCode);
            return error(message);
        }
    }
    return std::nullopt;
}

// Why a calculation without result ended.
Rejection failureOf(const CalculationOutcome& outcome) {
    switch (outcome.point.status) {
    case BalanceStatus::Stopped:
        return Rejection::Stopped;
    case BalanceStatus::NotConverged:
        return Rejection::NotConverged;
    case BalanceStatus::Converged:
        break;
    }
    // A converged point is lost to the outdoor limit, or to a figure that is not
    // a number, which the driver reports as no convergence.
    const Message limit = outdoorLimitMessage();
    const bool beyondLimit = std::find(outcome.messages.begin(), outcome.messages.end(), limit) !=
                             outcome.messages.end();
    return beyondLimit ? Rejection::OutdoorLimit : Rejection::NotConverged;
}

UnitPerformance performanceOf(ModeClass mode, const CalculationOutcome& outcome) {
    const HeatPumpBalanceArgs& a = outcome.point.args;
    UnitPerformance p;
    // The same expressions, in the same order, as the driver's capacity and COP.
    p.capacity = mode == ModeClass::Cooling
                     ? a.Resa_compressori / a.Pompaggio
                     : a.Resa_compressori / a.Pompaggio + a.Assorbimento_comp;
    // The sensible part of the supply-air cooling, the one from which the
    // routine derives T_uscita_pompata: the coil's total scaled like the shown
    // capacity, less its latent part.
    p.sensibleCapacity = mode == ModeClass::Cooling
                             ? a.Resa_batteria / a.Pompaggio - (a.Resa_batteria - a.Resa_sensibile)
                             : 0;
    p.absorbedPower = a.Assorbimento_comp;
    p.cop = p.capacity / a.Assorbimento_comp;
    p.supplyTemperature = a.T_uscita_pompata;
    p.soundPressure = a.Pressione_sonora;
    p.shown = outcome.result;
    return p;
}

double marginOf(double value, double required) {
    return (value - required) / required * 100;
}

// Runs the model's calculation; false when the Calculate command refused the
// request itself, which it would do for every model alike.
bool evaluate(const LoadSelectionRequest& request, ModeClass mode, Candidate& c,
              Messages& refusal) {
    const CalculationOutcome outcome =
        calcola(calculationRequestFor(request, c.series, c.model, c.refrigerant), ReportData{});
    c.messages = outcome.allMessages();
    c.solvedBy = outcome.point.solvedBy;
    c.noBalance = outcome.point.noBalance;
    if (outcome.update == ResultUpdate::None) {
        refusal = outcome.messages;
        return false;
    }
    if (!outcome.hasResult()) {
        c.rejection = failureOf(outcome);
        return true;
    }
    const UnitPerformance& p = c.performance.emplace(performanceOf(mode, outcome));
    c.margin = marginOf(p.capacity, request.requiredCapacity);
    if (request.requiredSensible) {
        c.sensibleMargin = marginOf(p.sensibleCapacity, *request.requiredSensible);
    }
    if (p.capacity < request.requiredCapacity) {
        c.rejection = Rejection::TooSmall;
    } else if (request.requiredSensible && p.sensibleCapacity < *request.requiredSensible) {
        c.rejection = Rejection::SensibleTooSmall;
    }
    return true;
}

std::string_view reasonText(Rejection rejection, int languageCode) {
    const MessageLanguage language = ownTextLanguage(languageCode);
    switch (rejection) {
    case Rejection::FlowOutsideWindow:
        return ownText("flow_outside_models_range", language);
    case Rejection::NoOutdoorShare:
        return ownText("series_without_outdoor_air", language);
    case Rejection::Stopped:
        return ownText("calculation_stopped", language);
    case Rejection::NotConverged:
        return ownText("no_operating_point", language);
    case Rejection::OutdoorLimit:
        return ownText("beyond_units_outdoor_limit", language);
    case Rejection::TooSmall:
        return ownText("capacity_too_small", language);
    case Rejection::SensibleTooSmall:
        return ownText("sensible_capacity_too_small", language);
    }
    return {};
}

} // namespace

SelectionConditions selectionDefaults(std::string_view mode, char decimalSeparator) {
    SelectionConditions c;
    c.mode = std::string(mode);
    const ModeClass modeClass = classifyMode(mode);
    if (modeClass == ModeClass::Neither) {
        return c;
    }
    const DefaultConditions& d =
        modeClass == ModeClass::Cooling ? kCoolingDefaults : kHeatingDefaults;
    const auto text = [&](double value) { return shortestText(value, decimalSeparator); };
    c.returnTemperature = text(d.returnTemperature);
    c.returnHumidity = text(d.returnHumidity);
    c.outdoorShare = text(d.outdoorShare);
    c.outdoorTemperature = text(d.outdoorTemperature);
    c.outdoorHumidity = text(d.outdoorHumidity);
    c.distance = text(d.distance);
    return c;
}

CalculationRequest calculationRequestFor(const LoadSelectionRequest& request, Series series,
                                         std::string_view model, Refrigerant refrigerant) {
    const SelectionConditions& c = request.conditions;
    CalculationRequest r;
    r.series = series;
    r.model = std::string(model);
    r.refrigerant = std::string(refrigerantText(refrigerant));
    r.mode = c.mode;
    r.returnTemperature = c.returnTemperature;
    r.returnHumidity = c.returnHumidity;
    if (c.airFlow.empty()) {
        // What the model choice writes into the flow box.
        ModelRecord record;
        lookupModel(model, Refrigerant::R407C, record);
        r.airFlow = shortestText(record.nominalAirFlow, request.decimalSeparator);
    } else {
        r.airFlow = c.airFlow;
    }
    if (hasInputBox(series, InputBox::Text4)) {
        r.outdoorShare = c.outdoorShare;
    }
    r.outdoorTemperature = c.outdoorTemperature;
    r.outdoorHumidity = c.outdoorHumidity;
    r.distance = c.distance;
    r.languageCode = request.languageCode;
    r.decimalSeparator = request.decimalSeparator;
    return r;
}

LoadSelection selectByLoad(const LoadSelectionRequest& request) {
    LoadSelection selection;
    if (std::optional<Message> refusal = refusalOf(request)) {
        selection.refusal = std::move(refusal);
        return selection;
    }
    const ModeClass mode = classifyMode(request.conditions.mode);
    const char separator = request.decimalSeparator;
    const bool flowFixed = !request.conditions.airFlow.empty();
    const double fixedFlow =
        flowFixed ? parseNumber(request.conditions.airFlow, separator).value_or(0) : 0;
    const double outdoorShare =
        takesOutdoorShare(request.series)
            ? parseNumber(request.conditions.outdoorShare, separator).value_or(0)
            : 0;

    std::vector<Candidate> met;
    for (const Series series : chosenSeries(request.series)) {
        for (const int size : kSizes) {
            const std::string model = modelText(seriesName(series), size);
            for (const Refrigerant refrigerant : chosenRefrigerants(request.refrigerant)) {
                Candidate c;
                c.series = series;
                c.size = size;
                c.model = model;
                c.refrigerant = refrigerant;
                ModelRecord record;
                lookupModel(model, refrigerant, record);
                c.nominalAirFlow = record.nominalAirFlow;
                c.airFlow = flowFixed ? fixedFlow : record.nominalAirFlow;
                c.price = record.price;
                c.weight = record.weightKg;

                // The routine's own flow check, made before calculating so that
                // the reason names the window.
                const bool outsideWindow =
                    flowFixed && (fixedFlow < balance::kMinFlowRatio * record.nominalAirFlow ||
                                  fixedFlow > balance::kMaxFlowRatio * record.nominalAirFlow);
                if (!hasInputBox(series, InputBox::Text4) && outdoorShare != 0) {
                    c.rejection = Rejection::NoOutdoorShare;
                } else if (outsideWindow) {
                    c.rejection = Rejection::FlowOutsideWindow;
                } else {
                    Messages refusal;
                    if (!evaluate(request, mode, c, refusal)) {
                        LoadSelection refused;
                        refused.refusal = refusal.empty() ? Message{} : refusal.front();
                        return refused;
                    }
                }
                (c.rejection ? selection.rejected : met).push_back(std::move(c));
            }
        }
    }
    std::stable_sort(met.begin(), met.end(), [](const Candidate& a, const Candidate& b) {
        if (a.size != b.size) {
            return a.size < b.size;
        }
        return a.margin < b.margin;
    });
    selection.ranked = std::move(met);
    return selection;
}

std::string rejectionText(const Candidate& candidate, int languageCode, char decimalSeparator,
                          MessageLanguage messages) {
    if (!candidate.rejection) {
        return {};
    }
    std::string text(reasonText(*candidate.rejection, languageCode));
    if (*candidate.rejection == Rejection::FlowOutsideWindow) {
        text += ": ";
        text += shortestText(balance::kMinFlowRatio * candidate.nominalAirFlow, decimalSeparator);
        text += " - ";
        text += shortestText(balance::kMaxFlowRatio * candidate.nominalAirFlow, decimalSeparator);
        text += " m3/h";
    } else if (*candidate.rejection == Rejection::NotConverged &&
               candidate.noBalance.reason != NoBalanceReason::None) {
        text += ": ";
        text += noBalanceNote(candidate.noBalance, languageCode);
    } else if (*candidate.rejection == Rejection::Stopped) {
        const auto stop =
            std::find_if(candidate.messages.begin(), candidate.messages.end(),
                         [](const Message& m) { return m.icon == MessageIcon::Error; });
        if (stop != candidate.messages.end()) {
            text += ": ";
            text += messageText(*stop, messages);
        }
    }
    return text;
}

std::string candidateNote(const Candidate& candidate, int languageCode, MessageLanguage messages) {
    std::string note;
    for (const Message& m : candidate.messages) {
        if (m.icon == MessageIcon::Warning) {
            note.append(note.empty() ? "" : " | ").append(messageText(m, messages));
        }
    }
    if (candidate.performance && candidate.solvedBy == SolvedBy::Fallback) {
        note.append(note.empty() ? "" : " | ").append(fallbackNote(languageCode));
    }
    return note;
}

LeaveVerdict conditionLeaveCheck(InputBox box, std::string_view text, std::string_view mode,
                                 std::optional<Series> series,
                                 std::optional<Refrigerant> refrigerant, char decimalSeparator) {
    if (box == InputBox::Text3) {
        if (text.empty() || parseNumber(text, decimalSeparator)) {
            return {};
        }
        return {
            false, {makeMessage("not_a_number"), makeMessage("number_unit_hint", {"m3/h"})}, true};
    }
    for (const Series s : chosenSeries(series)) {
        for (const Refrigerant r : chosenRefrigerants(refrigerant)) {
            LeaveVerdict verdict =
                leaveCheck({s, box, text, mode, refrigerantText(r), "", decimalSeparator});
            if (!verdict.accepted) {
                return verdict;
            }
        }
    }
    return {};
}

bool loadKeyAccepted(char32_t key, char localeDecimalSeparator) {
    return keyAccepted(Series::Faroven, InputBox::Text1, key, localeDecimalSeparator);
}

bool asksSensibleLoad(std::string_view mode) {
    return classifyMode(mode) == ModeClass::Cooling;
}

LeaveVerdict loadLeaveCheck(bool sensible, std::string_view text, int languageCode,
                            char decimalSeparator) {
    auto refused = [&](OwnTextKey key, bool emptyBox) {
        return LeaveVerdict{false, {error(ownText(key, ownTextLanguage(languageCode)))}, emptyBox};
    };
    if (text.empty()) {
        return sensible ? LeaveVerdict{} : refused("enter_required_capacity", false);
    }
    const std::optional<double> value = parseNumber(text, decimalSeparator);
    if (!value) {
        return refused("value_not_valid", true);
    }
    if (!(*value > 0)) {
        return refused(sensible ? OwnTextKey("required_sensible_not_positive")
                                : OwnTextKey("required_capacity_not_positive"),
                       true);
    }
    return {};
}

} // namespace rooftop
