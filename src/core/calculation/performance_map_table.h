#pragma once

#include "core/calculation/performance_map.h"
#include "core/strings/message_texts.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The performance map as people read it: the same table in the window, in
// its CSV and PDF exports and in rooftop-calc.

namespace rooftop {

// The map's captions, notes and window are in the language of the program's
// own texts (ownTextLanguage).

enum class MapColumn {
    Variable,
    Capacity,
    AbsorbedPower,
    Cop,
    SupplyTemperature,
    SupplyHumidity,
    OutdoorLimit,
    Notes,
};
inline constexpr std::size_t kMapColumnCount = 8;

// The results of the columns from Capacity to OutdoorLimit, in their order.
inline constexpr std::array<Result, 6> kMapResults{
    Result::Capacity,          Result::AbsorbedPower,  Result::Cop,
    Result::SupplyTemperature, Result::SupplyHumidity, Result::OutdoorLimit};

struct MapTable {
    std::vector<std::string> header;            // caption and unit of each MapColumn
    std::vector<std::vector<std::string>> rows; // one per point, texts as the screen shows them
    std::optional<std::size_t> currentRow;      // the point at the screen's own inputs
};

// How the table writes its numbers: each column with its own fixed places, so
// the separators line up under one another (the results with the places the
// screen rounds them to, the outdoor limit whole), or as the screen writes
// each value alone, for a file that other programs read. Aligned, the swept
// input has the places its finest value needs (30.0 beside 32.5).
enum class MapNumbers { Aligned, AsShown };

// Numbers in the request's decimal separator; the columns of a point without
// result are empty but for the swept input and the note saying why. The
// routine's messages in the notes are told in `messages`, Italian as on the
// screens unless asked otherwise.
MapTable mapTable(const PerformanceMap& map, int languageCode,
                  MessageLanguage messages = MessageLanguage::Italian,
                  MapNumbers numbers = MapNumbers::Aligned);

// Why a point has no result, with the routine's own message or the reason
// there is no balance point; for a point with a result, its warnings and
// whether the fallback solve found it.
std::string pointNote(const MapPoint& point, int languageCode,
                      MessageLanguage messages = MessageLanguage::Italian);

// A caption broken between words into lines of at most `width` characters
// (a longer word keeps its own line), for narrow columns.
std::vector<std::string> wrapCaption(std::string_view caption, std::size_t width);

// The header and the rows, ';' between fields where the decimal separator is
// the comma and ',' otherwise; fields quoted where they need it.
std::string mapCsv(const MapTable& table, char decimalSeparator);

// "Faroven 78 - R407C - Raffreddamento": what the map is of.
std::string mapSubject(const PerformanceMap& map);

// The held conditions as the user typed them, on one line.
std::string mapConditions(const PerformanceMap& map, int languageCode);

// A file name for the exports, without extension: "Faroven_78_R407C_Raffreddamento_outdoor-temp".
std::string mapFileStem(const PerformanceMap& map);

} // namespace rooftop
