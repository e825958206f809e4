/*
 * Turns a selection's candidates into table cells, sort keys, program keys for left-out reasons,
 * and the CSV export. rankingCell and rankingSortKey share figure(), which maps a column to the
 * candidate's unrounded number, so a cell and its sort order come from the same value. For the
 * five result columns, the cell text instead comes from the screen's shown results, chosen through
 * screenResult(). selectionCsv writes a header row of keys, then one row per candidate: ranked
 * ones numbered from 1, and left-out ones after them with an empty rank.
 */
#include "core/calculation/load_selection_table.h"

#include "core/calculation/quantities.h"
#include "core/strings/csv_text.h"
#include "core/strings/number_text.h"

namespace rooftop {

namespace {

// The quantity a column shows the screen's result of.
std::optional<Result> screenResult(RankingColumn column) {
    switch (column) {
    case RankingColumn::Capacity:
        return Result::Capacity;
    case RankingColumn::AbsorbedPower:
        return Result::AbsorbedPower;
    case RankingColumn::Cop:
        return Result::Cop;
    case RankingColumn::SupplyTemperature:
        return Result::SupplyTemperature;
    case RankingColumn::SoundPressure:
        return Result::SoundPressure;
    // Every other column, margin and sensible capacity among them, is written from figure()'s
    // unrounded value instead.
    default:
        return std::nullopt;
    }
}

// The figure of a number column; none where the model has none.
std::optional<double> figure(const Candidate& c, int rank, RankingColumn column) {
    // Columns that exist for every candidate are answered before the performance check, so a model
    // with no result still shows its rank, air flow, price and weight.
    switch (column) {
    case RankingColumn::Rank:
        return rank;
    case RankingColumn::AirFlow:
        return c.airFlow;
    case RankingColumn::Price:
        return c.price;
    case RankingColumn::Weight:
        return c.weight;
    default:
        break;
    }
    // Without a result, each capacity-derived column is empty, the margin included, since the
    // margin is set only with a performance.
    if (!c.performance) {
        return std::nullopt;
    }
    const UnitPerformance& p = *c.performance;
    switch (column) {
    case RankingColumn::Capacity:
        return p.capacity;
    case RankingColumn::Margin:
        return c.margin;
    case RankingColumn::Sensible:
        return p.sensibleCapacity;
    case RankingColumn::AbsorbedPower:
        return p.absorbedPower;
    case RankingColumn::Cop:
        return p.cop;
    case RankingColumn::SupplyTemperature:
        return p.supplyTemperature;
    case RankingColumn::SoundPressure:
        return p.soundPressure;
    // Model, refrigerant and notes have no figure and end here.
    default:
        return std::nullopt;
    }
}

} // namespace

std::string rankingCell(const Candidate& c, int rank, RankingColumn column, char separator,
                        int languageCode, MessageLanguage messages) {
    // Word columns are answered as text and never reach figure().
    switch (column) {
    case RankingColumn::Model:
        return c.model;
    case RankingColumn::Refrigerant:
        return std::string(refrigerantText(c.refrigerant));
    case RankingColumn::Notes:
        return candidateNote(c, languageCode, messages);
    default:
        break;
    }
    const std::optional<double> value = figure(c, rank, column);
    // An empty cell for a model without a result in a result column.
    if (!value) {
        return {};
    }
    const int decimals = rankingColumn(column).decimals;
    // The screen's own rounding first, so that the cell is the screen's figure.
    if (const std::optional<Result> result = screenResult(column)) {
        // The dereference is reached only after figure() returned a value, which for these five
        // columns requires a performance.
        return fixedText(resultValue(c.performance->shown, *result), decimals, separator);
    }
    // Rank, air flow, price, weight, margin and sensible capacity are written with the column's
    // decimals from kRankingColumns.
    return fixedText(*value, decimals, separator);
}

double rankingSortKey(const Candidate& c, int rank, RankingColumn column) {
    switch (column) {
    case RankingColumn::Model:
        // Series times 1000 plus size sorts by series first, then by size, as long as sizes stay
        // below 1000; e.g. an enumerator value of 2 with size 35 gives 2035, above every size of
        // the series with value 1.
        return static_cast<double>(static_cast<int>(c.series) * 1000 + c.size);
    case RankingColumn::Refrigerant:
        return static_cast<double>(c.refrigerant);
    case RankingColumn::Notes:
        // Only whether a note exists matters, so language code 0 is passed; a model with a note
        // gets 1 and sorts after those without one.
        return candidateNote(c, 0).empty() ? 0 : 1;
    default:
        break;
    }
    // Models without the figure sort below every one that has it.
    return figure(c, rank, column).value_or(-1e300);
}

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
    case Rejection::TooLarge:
        return "too_large";
    }
    // Reached only by a value outside the enumerators; the empty key then goes into the status
    // cell as is.
    return "";
}

std::string selectionCsv(const LoadSelectionRequest& request, const LoadSelection& selection,
                         int languageCode, MessageLanguage messages) {
    // The request's separator is used for every figure, and the delimiter is derived from it so
    // that the two do not clash.
    const char sep = request.decimalSeparator;
    const char delimiter = csvDelimiter(sep);
    std::string out;
    // The keys of the selection's JSON.
    const auto column = [](Quantity quantity) { return std::string(quantityRow(quantity).key); };
    appendCsvRow(out,
                 {"rank",
                  "status",
                  "reason",
                  "series",
                  "model",
                  "size",
                  "refrigerant",
                  column(Quantity::AirFlow),
                  column(Quantity::Capacity),
                  "margin",
                  column(Quantity::SensibleCapacity),
                  "sensibleMargin",
                  column(Quantity::AbsorbedPower),
                  column(Quantity::Cop),
                  column(Quantity::SupplyTemperature),
                  column(Quantity::SoundPressure),
                  column(Quantity::ListPrice),
                  column(Quantity::Weight),
                  "solvedBy",
                  "balanceReason"},
                 delimiter);
    // One CSV row for a candidate; rank 0 marks a left-out model and leaves its rank cell empty.
    auto row = [&](const Candidate& m, int rank) {
        // These stay empty for a model without a result, so its row has blank figure cells.
        std::string capacity, margin, sensible, sensibleMargin, power, cop, supply, soundPressure;
        if (m.performance) {
            const UnitPerformance& p = *m.performance;
            const auto shown = [&](Result result) { return shownText(p.shown, result, sep); };
            capacity = shown(Result::Capacity);
            // Margins are written with one decimal rather than with a quantity's decimals.
            margin = roundedText(m.margin, 1, sep);
            // The sensible capacity is written from the unrounded value with the quantity's
            // decimals, not from the screen's shown results.
            sensible = fixedText(p.sensibleCapacity,
                                 quantityRow(Quantity::SensibleCapacity).decimals, sep);
            // Only when the candidate carries a sensible margin; otherwise the cell stays empty.
            if (m.sensibleMargin) {
                sensibleMargin = roundedText(*m.sensibleMargin, 1, sep);
            }
            power = shown(Result::AbsorbedPower);
            cop = shown(Result::Cop);
            supply = shown(Result::SupplyTemperature);
            soundPressure = shown(Result::SoundPressure);
        }
        // Status is "ok" for a candidate without a rejection, else its program key. solvedBy is
        // written only with a performance, while balanceReason is written for every row.
        appendCsvRow(out,
                     {rank > 0 ? std::to_string(rank) : std::string(),
                      m.rejection ? rejectionKey(*m.rejection) : "ok",
                      rejectionText(m, languageCode, sep, messages),
                      std::string(seriesName(m.series)),
                      m.model,
                      std::to_string(m.size),
                      std::string(refrigerantText(m.refrigerant)),
                      shortestText(m.airFlow, sep),
                      capacity,
                      margin,
                      sensible,
                      sensibleMargin,
                      power,
                      cop,
                      supply,
                      soundPressure,
                      shortestText(m.price, sep),
                      shortestText(m.weight, sep),
                      m.performance ? std::string(solvedByName(m.solvedBy)) : std::string(),
                      std::string(noBalanceReasonName(m.noBalance.reason))},
                     delimiter);
    };
    // Ranked rows are numbered 1, 2, ... in the order of selection.ranked; rejected rows follow in
    // their own order.
    int rank = 0;
    for (const Candidate& m : selection.ranked) {
        row(m, ++rank);
    }
    for (const Candidate& m : selection.rejected) {
        row(m, 0);
    }
    return out;
}

} // namespace rooftop
