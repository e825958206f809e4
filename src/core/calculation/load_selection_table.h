#pragma once

#include "core/calculation/load_selection.h"
#include "core/strings/text_table.h"
#include "core/texts/own_texts.h"

#include <array>
#include <cstddef>
#include <string>

// The selection written out: the ranking as a table (the window, rooftop-calc's
// table and the PDF show the same columns, each quantity with its own fixed
// decimals) and the CSV every export of it writes.

namespace rooftop {

enum class RankingColumn {
    Rank,
    Model,
    Refrigerant,
    AirFlow,
    Capacity,
    Margin,
    Sensible,
    AbsorbedPower,
    Cop,
    SupplyTemperature,
    SoundPressure,
    Price,
    Weight,
    Notes,
};

inline constexpr std::size_t kRankingColumnCount = 14;

struct RankingColumnInfo {
    RankingColumn column;
    OwnTextKey heading;      // with the unit
    OwnTextKey shortHeading; // the same for narrow tables, with the unit
    int decimals;            // of a number; -1 for words
};

// clang-format off
inline constexpr std::array<RankingColumnInfo, kRankingColumnCount> kRankingColumns{{
    {RankingColumn::Rank,              "rank_number",          "rank_sign",            0},
    {RankingColumn::Model,             "model",                "model",                -1},
    {RankingColumn::Refrigerant,       "refrigerant",          "refrigerant_short",    -1},
    {RankingColumn::AirFlow,           "air_flow_m3h",         "air_m3h",              0},
    {RankingColumn::Capacity,          "capacity_kw",          "capacity_kw_short",    1},
    {RankingColumn::Margin,            "margin_percent",       "margin_percent",       1},
    {RankingColumn::Sensible,          "sensible_capacity_kw", "sensible_kw_short",    1},
    {RankingColumn::AbsorbedPower,     "absorbed_power_kw",    "power_kw",             1},
    {RankingColumn::Cop,               "cop",                  "cop",                  1},
    {RankingColumn::SupplyTemperature, "supply_air_c",         "supply_c",             1},
    {RankingColumn::SoundPressure,     "sound_pressure_dba",   "sound_pressure_short", 1},
    {RankingColumn::Price,             "price_euro",           "price_euro",           0},
    {RankingColumn::Weight,            "weight_kg",            "weight_kg",            0},
    {RankingColumn::Notes,             "notes",                "notes",                -1},
}};
// clang-format on

constexpr const RankingColumnInfo& rankingColumn(RankingColumn column) {
    return kRankingColumns[static_cast<std::size_t>(column)];
}

constexpr bool isNumberColumn(RankingColumn column) {
    return rankingColumn(column).decimals >= 0;
}

// The cell of a ranked model (`rank` from 1) in `column`: numbers with the
// column's decimals, the capacity, power, COP, supply and sound pressure as the
// screen shows them; empty where the model has no such figure (no result).
std::string rankingCell(const Candidate& candidate, int rank, RankingColumn column,
                        char decimalSeparator, int languageCode,
                        MessageLanguage messages = MessageLanguage::Italian);

// The number a cell stands for, to sort by; the rank for words but the
// notes, which sort by having one.
double rankingSortKey(const Candidate& candidate, int rank, RankingColumn column);

// "too_small", "too_large", ...: the reason of a left-out model for programs.
const char* rejectionKey(Rejection rejection);

// One row per model, ranked first, then left out; figures as the screens write
// them, reasons in the words of `languageCode`, the routine's messages in
// `messages`. A comma decimal separator makes ';' the delimiter.
std::string selectionCsv(const LoadSelectionRequest& request, const LoadSelection& selection,
                         int languageCode, MessageLanguage messages);

} // namespace rooftop
