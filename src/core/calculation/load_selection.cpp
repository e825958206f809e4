#include "core/calculation/load_selection.h"

#include "core/data/design_conditions.h"
#include "core/strings/message_texts.h"
#include "core/strings/number_text.h"
#include "core/texts/language_texts.h"
#include "core/texts/own_texts.h"
#include "core/texts/result_messages.h"
#include "core/thermo/balance_iteration.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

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

// A condition the selection needs a number for: the air flow only when one is
// given, the outdoor share unless only the Bristane is chosen.
bool conditionRequired(const LoadSelectionRequest& request, Condition condition) {
    if (condition == Condition::AirFlow) {
        return !request.conditions.conditions[condition].empty();
    }
    if (condition == Condition::OutdoorShare) {
        return takesOutdoorShare(request.series);
    }
    return true;
}

Message error(std::string_view text) {
    return {MessageIcon::Error, std::string(text)};
}

// What the selection refuses before running anything, or the conditions as
// numbers: an air flow not given is 0, to be each model's nominal flow. The
// checks the Calculate command makes itself (a distance of 0, a share above
// 100 %) are left to it.
std::variant<DesignConditions, Message> readSelection(const LoadSelectionRequest& request) {
    const MessageLanguage language = ownTextLanguage(request.languageCode);
    auto text = [&](OwnTextKey key) { return ownText(key, language); };
    const ModeClass mode = classifyMode(request.conditions.mode);
    if (mode == ModeClass::Neither) {
        return error(text("choose_cooling_or_heating"));
    }
    if (!(request.requiredCapacity > 0) || !std::isfinite(request.requiredCapacity)) {
        return error(text("required_capacity_not_positive"));
    }
    if (request.maxOversize && !(*request.maxOversize >= 0)) {
        return error(text("max_oversize_negative"));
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
    DesignConditions conditions;
    for (const ConditionInfo& info : kConditions) {
        if (!conditionRequired(request, info.condition)) {
            continue;
        }
        const std::optional<double> value =
            parseNumber(request.conditions.conditions[info.condition], request.decimalSeparator);
        if (!value) {
            std::string message(text("value_not_valid"));
            message += ": ";
            message += loadSelectionCaption(info.caption, request.languageCode);
            return error(message);
        }
        conditions.*info.value = *value;
    }
    return conditions;
}

// Why a calculation without result ended.
// A figure that is not a number counts as no convergence, as the driver says.
Rejection failureOf(const CalculationOutcome& outcome) {
    switch (outcome.noResult) {
    case NoResult::Stopped:
        return Rejection::Stopped;
    case NoResult::OutdoorLimit:
        return Rejection::OutdoorLimit;
    default:
        return Rejection::NotConverged;
    }
}

UnitPerformance performanceOf(ModeClass mode, const CalculationOutcome& outcome) {
    const HeatPumpBalanceArgs& a = outcome.point.args;
    UnitPerformance p;
    p.capacity = screenCapacity(mode, a);
    p.sensibleCapacity = sensibleCapacity(mode, a);
    p.absorbedPower = a.Assorbimento_comp;
    p.cop = p.capacity / a.Assorbimento_comp;
    p.supplyTemperature = a.T_uscita_pompata;
    p.soundPressure = a.Pressione_sonora;
    p.shown = outcome.shown;
    return p;
}

double marginOf(double value, double required) {
    return (value - required) / required * 100;
}

// Runs the model's calculation; false when the Calculate command refused the
// request itself, which it would do for every model alike.
bool evaluate(const LoadSelectionRequest& request, const DesignConditions& held, ModeClass mode,
              Candidate& c, Messages& refusal) {
    DesignConditions conditions = held;
    conditions.airFlow = c.airFlow;
    if (!hasCondition(c.series, Condition::OutdoorShare)) {
        conditions.outdoorShare = 0;
    }
    const SelectionInput input{c.series,
                               c.model,
                               std::string(refrigerantText(c.refrigerant)),
                               request.conditions.mode,
                               conditions,
                               request.languageCode,
                               request.decimalSeparator,
                               std::nullopt};
    const CalculationOutcome outcome = calcola(input, ReportData{});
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
    } else if (request.maxOversize && c.margin > *request.maxOversize) {
        c.rejection = Rejection::TooLarge;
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
    case Rejection::TooLarge:
        return ownText("capacity_too_large", language);
    }
    return {};
}

// Units the screen cannot tell apart: the same capacity and COP as it shows
// them.
bool samePerformance(const Candidate& a, const Candidate& b) {
    return a.performance->shown.capacity == b.performance->shown.capacity &&
           a.performance->shown.cop == b.performance->shown.cop;
}

// Smallest size first, then smallest margin. Units of equal performance and
// size are ranked together where the first of them stands by its margin, the
// cheapest first among them.
void rank(std::vector<Candidate>& met) {
    std::stable_sort(met.begin(), met.end(), [](const Candidate& a, const Candidate& b) {
        if (a.size != b.size) {
            return a.size < b.size;
        }
        return a.margin < b.margin;
    });
    std::vector<Candidate> ranked;
    ranked.reserve(met.size());
    std::vector<bool> taken(met.size(), false);
    for (std::size_t i = 0; i < met.size(); ++i) {
        if (taken[i]) {
            continue;
        }
        std::vector<std::size_t> equal;
        for (std::size_t j = i; j < met.size() && met[j].size == met[i].size; ++j) {
            if (!taken[j] && samePerformance(met[i], met[j])) {
                equal.push_back(j);
                taken[j] = true;
            }
        }
        std::stable_sort(equal.begin(), equal.end(),
                         [&](std::size_t a, std::size_t b) { return met[a].price < met[b].price; });
        for (const std::size_t j : equal) {
            ranked.push_back(std::move(met[j]));
        }
    }
    met = std::move(ranked);
}

} // namespace

SelectionConditions selectionDefaults(std::string_view mode, char decimalSeparator) {
    SelectionConditions c;
    c.mode = std::string(mode);
    const ModeClass modeClass = classifyMode(mode);
    if (modeClass == ModeClass::Neither) {
        return c;
    }
    const DesignConditions defaults = defaultConditions(modeClass == ModeClass::Heating, 0);
    for (const ConditionInfo& info : kConditions) {
        if (info.condition != Condition::AirFlow) {
            c.conditions[info.condition] = shortestText(defaults.*info.value, decimalSeparator);
        }
    }
    return c;
}

CalculationRequest calculationRequestFor(const LoadSelectionRequest& request, Series series,
                                         std::string_view model, Refrigerant refrigerant) {
    CalculationRequest r;
    r.series = series;
    r.model = std::string(model);
    r.refrigerant = std::string(refrigerantText(refrigerant));
    r.mode = request.conditions.mode;
    for (const ConditionInfo& info : kConditions) {
        if (hasCondition(series, info.condition)) {
            r.conditions[info.condition] = request.conditions.conditions[info.condition];
        }
    }
    if (r.conditions[Condition::AirFlow].empty()) {
        // What the model choice writes into the flow box.
        ModelRecord record;
        lookupModel(model, Refrigerant::R407C, record);
        r.conditions[Condition::AirFlow] =
            shortestText(record.nominalAirFlow, request.decimalSeparator);
    }
    r.languageCode = request.languageCode;
    r.decimalSeparator = request.decimalSeparator;
    return r;
}

LoadSelection selectByLoad(const LoadSelectionRequest& request) {
    LoadSelection selection;
    const auto read = readSelection(request);
    if (const Message* refusal = std::get_if<Message>(&read)) {
        selection.refusal = *refusal;
        return selection;
    }
    const DesignConditions& held = selection.conditions.emplace(std::get<DesignConditions>(read));
    const ModeClass mode = classifyMode(request.conditions.mode);
    const bool flowFixed = !request.conditions.conditions[Condition::AirFlow].empty();
    const double fixedFlow = held.airFlow;
    const double outdoorShare = held.outdoorShare;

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
                if (!hasCondition(series, Condition::OutdoorShare) && outdoorShare != 0) {
                    c.rejection = Rejection::NoOutdoorShare;
                } else if (outsideWindow) {
                    c.rejection = Rejection::FlowOutsideWindow;
                } else {
                    Messages refusal;
                    if (!evaluate(request, held, mode, c, refusal)) {
                        LoadSelection refused;
                        refused.refusal = refusal.empty() ? Message{} : refusal.front();
                        return refused;
                    }
                }
                (c.rejection ? selection.rejected : met).push_back(std::move(c));
            }
        }
    }
    rank(met);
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

LeaveVerdict conditionLeaveCheck(Condition condition, std::string_view text, std::string_view mode,
                                 std::optional<Series> series,
                                 std::optional<Refrigerant> refrigerant, char decimalSeparator) {
    if (condition == Condition::AirFlow) {
        if (text.empty() || parseNumber(text, decimalSeparator)) {
            return {};
        }
        return {
            false, {makeMessage("not_a_number"), makeMessage("number_unit_hint", {"m3/h"})}, true};
    }
    for (const Series s : chosenSeries(series)) {
        for (const Refrigerant r : chosenRefrigerants(refrigerant)) {
            LeaveVerdict verdict =
                leaveCheck({s, condition, text, mode, refrigerantText(r), "", decimalSeparator});
            if (!verdict.accepted) {
                return verdict;
            }
        }
    }
    return {};
}

bool loadKeyAccepted(char32_t key, char localeDecimalSeparator) {
    return keyAccepted(Series::Faroven, Condition::ReturnTemperature, key, localeDecimalSeparator);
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
