/*
 * Formats a load selection for the terminal, as JSON or as CSV. The table opens with the load,
 * mode, scope, oversize limit and a line of conditions. Then come the ranked models in the columns
 * kRankingColumns lists, and last the models left out with their reasons. The JSON echoes the
 * request's conditions as the selection read them and writes one object per candidate through
 * candidateJson, with ranked candidates numbered from 1. CSV is left to the core formatter with
 * the command line's words.
 */
#include "cli/selection_output.h"

#include "cli/command_words.h"
#include "cli/json_output.h"
#include "cli/outcome_output.h"
#include "core/strings/character_count.h"
#include "core/strings/number_text.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace rooftop::cli {

namespace {

std::string key(Quantity quantity) {
    return std::string(quantityRow(quantity).key);
}

// Figures unrounded: seventeen digits give a double back exactly.
Json candidateJson(const Candidate& c, int rank, char separator, MessageLanguage language) {
    // A rank of 0 leaves out the "rank" key. The reason keys appear only for a rejected candidate,
    // and the figures and shown texts only when there is a performance, so the keys vary between
    // candidates.
    Json object = Json::object();
    if (rank > 0) {
        object["rank"] = rank;
    }
    object["series"] = seriesName(c.series);
    object["model"] = c.model;
    object["size"] = c.size;
    object["refrigerant"] = refrigerantText(c.refrigerant);
    object[key(Quantity::AirFlow)] = c.airFlow;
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
        object[key(Quantity::Capacity)] = p.capacity;
        object["margin"] = c.margin;
        object[key(Quantity::SensibleCapacity)] = p.sensibleCapacity;
        if (c.sensibleMargin) {
            object["sensibleMargin"] = *c.sensibleMargin;
        }
        object[key(Quantity::AbsorbedPower)] = p.absorbedPower;
        object[key(Quantity::Cop)] = p.cop;
        object[key(Quantity::SupplyTemperature)] = p.supplyTemperature;
        object[key(Quantity::SoundPressure)] = p.soundPressure;
    }
    // Price and weight are written for every candidate, with or without a performance.
    object[key(Quantity::ListPrice)] = c.price;
    object[key(Quantity::Weight)] = c.weight;
    if (c.performance) {
        object["shown"] = shownJson(c.performance->shown);
        object["shownText"] = shownTextJson(shownTexts(c.performance->shown, separator));
    }
    object["messages"] = messagesJson(c.messages, language);
    return object;
}

bool isHeating(const LoadSelectionRequest& request) {
    return classifyMode(request.conditions.mode) == ModeClass::Heating;
}

// `text` padded with blanks to `width` characters, on the left for numbers.
std::string padded(const std::string& text, std::size_t width, bool right) {
    // Counts characters rather than bytes, and never cuts: a longer text comes back whole.
    // Example: "abc" at width 5 gives "  abc" on the right and "abc  " on the left.
    const std::size_t count = characterCount(text);
    const std::string blanks(count < width ? width - count : 0, ' ');
    return right ? blanks + text : text + blanks;
}

// Gives the limit in the request's own decimal separator, or the word for unlimited when the limit
// was dropped.
std::string oversizeText(const LoadSelectionRequest& request) {
    return request.maxOversize
               ? commandWords("oversize_up_to",
                              {shortestText(*request.maxOversize, request.decimalSeparator)})
               : std::string(commandWords("oversize_unlimited"));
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

std::string selectionTable(const LoadSelectionRequest& request, const LoadSelection& selection,
                           MessageLanguage language) {
    const char sep = request.decimalSeparator;
    const ConditionTexts& c = request.conditions.conditions;
    using enum Condition;
    // First line: the load with heating or cooling by mode class, the sensible load if asked for,
    // then the mode, the scope and the oversize limit.
    std::string out = commandWords("selection_load",
                                   {shortestText(request.requiredCapacity, sep),
                                    commandWords(isHeating(request) ? OwnTextKey("heating_word")
                                                                    : OwnTextKey("cooling_word"))});
    if (request.requiredSensible) {
        out += commandWords("sensible_load", {shortestText(*request.requiredSensible, sep)});
    }
    out += " (" + request.conditions.mode + "); " + scopeText(request) + "; " +
           oversizeText(request) + "\n";
    // An empty air flow prints the word for nominal. An empty outdoor share is left out together
    // with its unit.
    out += "  " +
           commandWords(
               "return_air_conditions",
               {c[ReturnTemperature], c[ReturnHumidity],
                c[AirFlow].empty() ? std::string(commandWords("nominal")) : c[AirFlow] + " m3/h",
                c[OutdoorShare].empty() ? "" : c[OutdoorShare] + " % ", c[OutdoorTemperature],
                c[OutdoorHumidity], c[Distance]}) +
           "\n\n";

    // Every column as wide as its widest cell, so that nothing is cut.
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> heading;
    for (const RankingColumnInfo& info : kRankingColumns) {
        heading.emplace_back(commandWords(info.shortHeading));
    }
    rows.push_back(heading);
    // Ranks count from 1, in the order selection.ranked holds.
    int rank = 0;
    for (const Candidate& m : selection.ranked) {
        ++rank;
        std::vector<std::string> cells;
        for (const RankingColumnInfo& info : kRankingColumns) {
            cells.push_back(rankingCell(m, rank, info.column, sep, kCommandWordsCode, language));
        }
        rows.push_back(std::move(cells));
    }
    std::vector<std::size_t> widths(kRankingColumnCount, 0);
    for (const auto& cells : rows) {
        for (std::size_t i = 0; i < kRankingColumnCount; ++i) {
            widths[i] = std::max(widths[i], characterCount(cells[i]));
        }
    }
    for (const auto& cells : rows) {
        std::string line = "  ";
        for (std::size_t i = 0; i < kRankingColumnCount; ++i) {
            const RankingColumnInfo& info = kRankingColumns[i];
            // The notes cell is never padded, and an empty one adds nothing, not even the
            // separating blanks.
            if (info.column == RankingColumn::Notes) {
                line += cells[i].empty() ? "" : "  " + cells[i];
            } else {
                // The first column has no leading gap, and number columns are right-aligned.
                line +=
                    (i == 0 ? "" : "  ") + padded(cells[i], widths[i], isNumberColumn(info.column));
            }
        }
        out += line + "\n";
    }
    // With no ranked model, the heading row stands alone, followed by a line saying no model meets
    // the load.
    if (selection.ranked.empty()) {
        out += "  " + std::string(commandWords("no_model_meets_load")) + "\n";
    }

    out += "\n" + commandWords("left_out", {std::to_string(selection.rejected.size())}) + "\n";
    // Model names are padded to the longest rejected one and refrigerants to 5 characters, so the
    // reasons line up as long as no refrigerant name is longer.
    std::size_t modelWidth = 0;
    for (const Candidate& m : selection.rejected) {
        modelWidth = std::max(modelWidth, characterCount(m.model));
    }
    for (const Candidate& m : selection.rejected) {
        std::string why = rejectionText(m, kCommandWordsCode, sep, language);
        if (m.performance) {
            // A rejected model that was calculated also shows its capacity and margin. These come
            // from the same cells as the ranked table, with rank 0.
            why += " (" + rankingCell(m, 0, RankingColumn::Capacity, sep, kCommandWordsCode) +
                   " kW, " + rankingCell(m, 0, RankingColumn::Margin, sep, kCommandWordsCode) +
                   " %)";
        }
        out += "  " + padded(m.model, modelWidth, false) + "  " +
               padded(std::string(refrigerantText(m.refrigerant)), 5, false) + "  " + why + "\n";
    }
    return out;
}

std::string selectionJson(const LoadSelectionRequest& request, const LoadSelection& selection,
                          MessageLanguage language) {
    Json object = Json::object();
    // The status is "refused" when the selection refused the request, else "none" when no model is
    // ranked, else "ok".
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
    // The conditions as read; the air flow null where each model takes its own.
    for (const ConditionInfo& info : kConditions) {
        // Only the air flow can vary per model, so it is written as null when no --flow was given.
        // Every condition is null when the selection holds no read conditions.
        const bool eachModels = info.condition == Condition::AirFlow &&
                                request.conditions.conditions[info.condition].empty();
        req[key(quantityOf(info.condition))] = selection.conditions && !eachModels
                                                   ? Json((*selection.conditions).*info.value)
                                                   : Json(nullptr);
    }
    object["request"] = std::move(req);
    const char sep = request.decimalSeparator;
    Json ranked = Json::array();
    for (std::size_t i = 0; i < selection.ranked.size(); ++i) {
        // Ranked candidates are numbered from 1. Rejected ones get 0 and so have no "rank" key.
        ranked.push_back(
            candidateJson(selection.ranked[i], static_cast<int>(i) + 1, sep, language));
    }
    object["ranked"] = std::move(ranked);
    Json rejected = Json::array();
    for (const Candidate& candidate : selection.rejected) {
        rejected.push_back(candidateJson(candidate, 0, sep, language));
    }
    object["rejected"] = std::move(rejected);
    // Numbers are written exactly, except under "shown" keys, which keep the figures as displayed.
    return dumpJson(object, {JsonNumbers::Exact, {{"shown", JsonNumbers::AsShown}}});
}

std::string selectionCsv(const LoadSelectionRequest& request, const LoadSelection& selection,
                         MessageLanguage language) {
    // Passes the work to the core CSV writer with the command line's word code.
    return rooftop::selectionCsv(request, selection, kCommandWordsCode, language);
}

} // namespace rooftop::cli
