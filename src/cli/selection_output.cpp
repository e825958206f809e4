#include "cli/selection_output.h"

#include "cli/command_words.h"
#include "cli/json_output.h"
#include "cli/outcome_output.h"
#include "core/common/csv_text.h"
#include "core/common/number_text.h"

#include <cstdio>
#include <string_view>

namespace rooftop::cli {

namespace {

// Figures unrounded: seventeen digits give a double back exactly.
Json candidateJson(const Candidate& c, int rank, char separator, MessageLanguage language) {
    Json object = Json::object();
    if (rank > 0) {
        object["rank"] = rank;
    }
    object["series"] = seriesName(c.series);
    object["model"] = c.model;
    object["size"] = c.size;
    object["refrigerant"] = refrigerantText(c.refrigerant);
    object["airFlow"] = c.airFlow;
    if (c.rejection) {
        object["reason"] = rejectionKey(*c.rejection);
        object["reasonText"] = rejectionText(c, kCommandWordsCode, separator, language);
    }
    if (c.performance) {
        object["solvedBy"] = solvedByName(c.solvedBy);
    }
    if (c.noBalance.reason != NoBalanceReason::None) {
        object["balanceReason"] = noBalanceReasonName(c.noBalance.reason);
    }
    if (c.performance) {
        const UnitPerformance& p = *c.performance;
        object["capacity"] = p.capacity;
        object["margin"] = c.margin;
        object["sensibleCapacity"] = p.sensibleCapacity;
        if (c.sensibleMargin) {
            object["sensibleMargin"] = *c.sensibleMargin;
        }
        object["absorbedPower"] = p.absorbedPower;
        object["cop"] = p.cop;
        object["supplyTemperature"] = p.supplyTemperature;
        object["soundPressure"] = p.soundPressure;
    }
    object["price"] = c.price;
    object["weight"] = c.weight;
    if (c.performance) {
        object["shown"] = shownJson(shownTexts(c.performance->shown, separator));
    }
    object["messages"] = messagesJson(c.messages, language);
    return object;
}

bool isHeating(const LoadSelectionRequest& request) {
    return classifyMode(request.conditions.mode) == ModeClass::Heating;
}

std::string rounded(double value, char separator) {
    return roundedText(value, 1, separator);
}

// The figures of a row as the screens write them; empty without a result.
struct RowFigures {
    std::string capacity, margin, sensible, sensibleMargin, power, cop, supply, soundPressure;
};

RowFigures rowFigures(const Candidate& c, char separator) {
    RowFigures f;
    if (!c.performance) {
        return f;
    }
    const UnitPerformance& p = *c.performance;
    const auto shown = [&](Result result) { return shownText(p.shown, result, separator); };
    f.capacity = shown(Result::Capacity);
    f.margin = rounded(c.margin, separator);
    if (p.sensibleCapacity != 0) {
        f.sensible = rounded(p.sensibleCapacity, separator);
    }
    if (c.sensibleMargin) {
        f.sensibleMargin = rounded(*c.sensibleMargin, separator);
    }
    f.power = shown(Result::AbsorbedPower);
    f.cop = shown(Result::Cop);
    f.supply = shown(Result::SupplyTemperature);
    f.soundPressure = shown(Result::SoundPressure);
    return f;
}

std::string scopeText(const LoadSelectionRequest& request) {
    std::string out = request.series ? std::string(seriesName(*request.series))
                                     : std::string(commandWords("all_series_word"));
    out += ", ";
    out += request.refrigerant ? refrigerantText(*request.refrigerant)
                               : commandWords("all_refrigerants_word");
    return out;
}

} // namespace

const char* rejectionKey(Rejection rejection) {
    switch (rejection) {
    case Rejection::FlowOutsideWindow:
        return "flow_outside_window";
    case Rejection::NoOutdoorShare:
        return "no_outdoor_share";
    case Rejection::Stopped:
        return "stopped";
    case Rejection::NotConverged:
        return "no_operating_point";
    case Rejection::OutdoorLimit:
        return "outdoor_limit";
    case Rejection::TooSmall:
        return "too_small";
    case Rejection::SensibleTooSmall:
        return "sensible_too_small";
    }
    return "";
}

std::string selectionTable(const LoadSelectionRequest& request, const LoadSelection& selection,
                           MessageLanguage language) {
    const char sep = request.decimalSeparator;
    const ConditionTexts& c = request.conditions.conditions;
    using enum Condition;
    std::string out = commandWords("selection_load",
                                   {shortestText(request.requiredCapacity, sep),
                                    commandWords(isHeating(request) ? OwnTextKey("heating_word")
                                                                    : OwnTextKey("cooling_word"))});
    if (request.requiredSensible) {
        out += commandWords("sensible_load", {shortestText(*request.requiredSensible, sep)});
    }
    out += " (" + request.conditions.mode + "); " + scopeText(request) + "\n";
    out += "  " +
           commandWords(
               "return_air_conditions",
               {c[ReturnTemperature], c[ReturnHumidity],
                c[AirFlow].empty() ? std::string(commandWords("nominal")) : c[AirFlow] + " m3/h",
                c[OutdoorShare].empty() ? "" : c[OutdoorShare] + " % ", c[OutdoorTemperature],
                c[OutdoorHumidity], c[Distance]}) +
           "\n\n";

    const auto caption = [](OwnTextKey key) { return std::string(commandWords(key)); };
    char line[256];
    std::snprintf(line, sizeof line, "%4s  %-13s %-6s %8s %9s %8s %9s %8s %5s %8s %9s %8s %7s", "#",
                  caption("model").c_str(), caption("refrigerant_short").c_str(),
                  caption("air_m3h").c_str(), caption("capacity_kw_short").c_str(),
                  caption("margin_percent").c_str(), caption("sensible_kw_short").c_str(),
                  caption("power_kw").c_str(), caption("cop").c_str(), caption("supply_c").c_str(),
                  caption("sound_pressure_short").c_str(), caption("price").c_str(), "kg");
    out += line;
    out += "  " + caption("notes") + "\n";
    int rank = 0;
    for (const Candidate& m : selection.ranked) {
        const RowFigures f = rowFigures(m, sep);
        std::snprintf(line, sizeof line, "%4d  %-13s %-6s %8s %9s %8s %9s %8s %5s %8s %9s %8s %7s",
                      ++rank, m.model.c_str(), std::string(refrigerantText(m.refrigerant)).c_str(),
                      shortestText(m.airFlow, sep).c_str(), f.capacity.c_str(), f.margin.c_str(),
                      f.sensible.c_str(), f.power.c_str(), f.cop.c_str(), f.supply.c_str(),
                      f.soundPressure.c_str(), shortestText(m.price, sep).c_str(),
                      shortestText(m.weight, sep).c_str());
        out += line;
        const std::string note = candidateNote(m, kCommandWordsCode, language);
        out += note.empty() ? "\n" : "  " + note + "\n";
    }
    if (selection.ranked.empty()) {
        out += "  " + caption("no_model_meets_load") + "\n";
    }

    out += "\n" + commandWords("left_out", {std::to_string(selection.rejected.size())}) + "\n";
    for (const Candidate& m : selection.rejected) {
        std::string why = rejectionText(m, kCommandWordsCode, sep, language);
        if (m.performance) {
            why += " (" + shownText(m.performance->shown, Result::Capacity, sep) + " kW, " +
                   rounded(m.margin, sep) + " %)";
        }
        std::snprintf(line, sizeof line, "      %-13s %-6s ", m.model.c_str(),
                      std::string(refrigerantText(m.refrigerant)).c_str());
        out += line + why + "\n";
    }
    return out;
}

std::string selectionJson(const LoadSelectionRequest& request, const LoadSelection& selection,
                          MessageLanguage language) {
    Json object = Json::object();
    object["status"] = selection.refusal ? "refused" : selection.ranked.empty() ? "none" : "ok";
    if (selection.refusal) {
        object["refusal"] = messageText(*selection.refusal, language);
    }
    Json req = Json::object();
    req["mode"] = request.conditions.mode;
    req["load"] = request.requiredCapacity;
    if (request.requiredSensible) {
        req["sensible"] = *request.requiredSensible;
    }
    req["series"] = request.series ? seriesName(*request.series) : "all";
    req["refrigerant"] = request.refrigerant ? refrigerantText(*request.refrigerant) : "all";
    for (const ConditionInfo& info : kConditions) {
        req[std::string(info.jsonKey)] = request.conditions.conditions[info.condition];
    }
    object["request"] = std::move(req);
    const char sep = request.decimalSeparator;
    Json ranked = Json::array();
    for (std::size_t i = 0; i < selection.ranked.size(); ++i) {
        ranked.push_back(
            candidateJson(selection.ranked[i], static_cast<int>(i) + 1, sep, language));
    }
    object["ranked"] = std::move(ranked);
    Json rejected = Json::array();
    for (const Candidate& candidate : selection.rejected) {
        rejected.push_back(candidateJson(candidate, 0, sep, language));
    }
    object["rejected"] = std::move(rejected);
    return dumpJson(object);
}

std::string selectionCsv(const LoadSelectionRequest& request, const LoadSelection& selection,
                         MessageLanguage language) {
    const char sep = request.decimalSeparator;
    const char delimiter = csvDelimiter(sep);
    std::string out;
    const auto column = [](Result result) { return std::string(resultInfo(result).csvColumn); };
    appendCsvRow(out,
                 {"rank",
                  "status",
                  "reason",
                  "series",
                  "model",
                  "size",
                  "refrigerant",
                  std::string(conditionInfo(Condition::AirFlow).csvColumn),
                  column(Result::Capacity),
                  "margin",
                  "sensible_capacity",
                  "sensible_margin",
                  column(Result::AbsorbedPower),
                  column(Result::Cop),
                  column(Result::SupplyTemperature),
                  column(Result::SoundPressure),
                  "price",
                  "weight",
                  "solved_by",
                  "balance_reason"},
                 delimiter);
    auto row = [&](const Candidate& m, int rank) {
        const RowFigures f = rowFigures(m, sep);
        appendCsvRow(out,
                     {rank > 0 ? std::to_string(rank) : std::string(),
                      m.rejection ? rejectionKey(*m.rejection) : "ok",
                      rejectionText(m, kCommandWordsCode, sep, language),
                      std::string(seriesName(m.series)),
                      m.model,
                      std::to_string(m.size),
                      std::string(refrigerantText(m.refrigerant)),
                      shortestText(m.airFlow, sep),
                      f.capacity,
                      f.margin,
                      f.sensible,
                      f.sensibleMargin,
                      f.power,
                      f.cop,
                      f.supply,
                      f.soundPressure,
                      shortestText(m.price, sep),
                      shortestText(m.weight, sep),
                      m.performance ? std::string(solvedByName(m.solvedBy)) : std::string(),
                      std::string(noBalanceReasonName(m.noBalance.reason))},
                     delimiter);
    };
    int rank = 0;
    for (const Candidate& m : selection.ranked) {
        row(m, ++rank);
    }
    for (const Candidate& m : selection.rejected) {
        row(m, 0);
    }
    return out;
}

} // namespace rooftop::cli
