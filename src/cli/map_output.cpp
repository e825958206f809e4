/*
 * Writes a performance map for a person or for other programs. mapText puts the subject, the held
 * conditions and the operating point above a column table sized to its longest header line or
 * cell. mapJson gives the request, the operating point, the limit and one object for each point.
 * Both take a table built by the caller and write notes and messages in the language passed in.
 */
#include "cli/map_output.h"

#include "cli/command_words.h"
#include "cli/json_output.h"
#include "cli/outcome_output.h"
#include "cli/terminal_text.h"
#include "core/strings/number_text.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace rooftop::cli {

namespace {

// Header captions wrap at 12 columns of display width, except the last column's caption, which
// runs on.
constexpr std::size_t kHeaderWidth = 12;

std::string_view variableName(MapVariable variable) {
    // The same words that --vary takes.
    return variable == MapVariable::OutdoorTemperature ? "outdoor-temp" : "flow";
}

// Numbers as the table shows them, null where a point has no result.
Json pointJson(const MapPoint& point, int languageCode, MessageLanguage language) {
    Json object = Json::object();
    object["value"] = point.value;
    object["status"] = pointStatusName(point.status);
    object["solvedBy"] = solvedByJson(point.outcome.point);
    object["reason"] = noBalanceReasonJson(point.outcome.point);
    object["note"] = pointNote(point, languageCode, language);
    object["messages"] = messagesJson(point.outcome.allMessages(), language);
    const std::optional<ShownResults> shown = shownValues(point);
    // Every result in kMapResults gets its key, with null when the point has no shown values, so
    // all point objects carry the same keys.
    for (const Result result : kMapResults) {
        object[std::string(quantityRow(result).key)] =
            shown ? Json(resultValue(*shown, result)) : Json(nullptr);
    }
    return object;
}

} // namespace

std::string mapText(const PerformanceMap& map, const MapTable& table, int languageCode,
                    MessageLanguage language) {
    const char separator = map.request.decimalSeparator;
    std::string out = mapSubject(map) + "\n" + mapConditions(map, languageCode) + "\n";

    const MapPoint current = operatingPoint(map);
    out.append(ownText("operating_point", languageCode)).append(": ");
    // The line shows the operating point's swept value with its unit, its capacity and its COP, or
    // "-" when that point has no result.
    if (current.hasResult()) {
        out += sweepText(current.value, separator) +
               (map.variable == MapVariable::OutdoorTemperature ? " °C" : " m3/h");
        const ShownResults& shown = current.outcome.shown;
        out += ", " + shownText(shown, Result::Capacity, separator) + " kW, COP " +
               shownText(shown, Result::Cop, separator);
    } else {
        out += "-";
    }
    out += "\n";
    for (const Message& m : map.current.allMessages()) {
        out += std::string("  [") + iconName(m.icon) + "] " + messageText(m, language) + "\n";
    }
    // The limit line appears only when the map has one; it is rounded to 2 decimals with the
    // request's separator.
    if (map.outdoorLimit) {
        out.append(ownText("outdoor_temperature_limit", languageCode))
            .append(": ")
            .append(roundedText(*map.outdoorLimit, 2, separator))
            .append(" °C\n");
    }
    out += "\n";

    // Header words wrapped into narrow columns; the notes run on at the end.
    const std::size_t columns = table.header.size();
    std::vector<std::size_t> widths(columns, 0);
    std::vector<std::vector<std::string>> headerLines(columns);
    std::size_t headerHeight = 0;
    for (std::size_t c = 0; c < columns; ++c) {
        const bool last = c + 1 == columns;
        headerLines[c] = last ? std::vector<std::string>{table.header[c]}
                              : wrapCaption(table.header[c], kHeaderWidth);
        for (const std::string& line : headerLines[c]) {
            // Widths are measured in display width, so a cell with "°C" counts the characters
            // shown rather than its bytes.
            widths[c] = std::max(widths[c], displayWidth(line));
        }
        for (const auto& row : table.rows) {
            widths[c] = std::max(widths[c], displayWidth(row[c]));
        }
        headerHeight = std::max(headerHeight, headerLines[c].size());
    }
    for (std::size_t line = 0; line < headerHeight; ++line) {
        std::string text = "  ";
        for (std::size_t c = 0; c < columns; ++c) {
            // Short headers sit on the bottom line, next to the numbers.
            const std::size_t skip = headerHeight - headerLines[c].size();
            // For example, if the tallest header has 3 lines, a 1-line caption has a skip of 2 and
            // is printed only on the third line.
            const std::string cell = line >= skip ? headerLines[c][line - skip] : "";
            const bool last = c + 1 == columns;
            // The last column is left unpadded, and the trailing spaces trimmed below keep each
            // line ending at its last visible character.
            pad(text, cell, last ? 0 : widths[c], !last);
            text += last ? "" : "  ";
        }
        while (!text.empty() && text.back() == ' ') {
            text.pop_back();
        }
        out += text + "\n";
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // The operating point's row, when the table marks one, starts with "* ". Every other row
        // starts with two spaces, so the columns stay aligned.
        std::string text = table.currentRow == r ? "* " : "  ";
        for (std::size_t c = 0; c < columns; ++c) {
            const bool last = c + 1 == columns;
            pad(text, table.rows[r][c], last ? 0 : widths[c], !last);
            text += last ? "" : "  ";
        }
        while (!text.empty() && text.back() == ' ') {
            text.pop_back();
        }
        out += text + "\n";
    }
    // The legend for "*" is written only when a row was marked.
    if (table.currentRow) {
        out.append("* ").append(ownText("operating_point", languageCode)).append("\n");
    }
    return out;
}

std::string mapJson(const PerformanceMap& map, const MapTable& table, MessageLanguage language) {
    Json object = Json::object();
    object["model"] = map.request.model;
    object["refrigerant"] = map.request.refrigerant;
    object["mode"] = map.request.mode;
    object["variable"] = variableName(map.variable);
    object["operatingPoint"] = pointJson(operatingPoint(map), kCommandWordsCode, language);
    object["outdoorLimit"] = jsonOrNull(map.outdoorLimit);
    object["columns"] = table.header;
    Json points = Json::array();
    for (const MapPoint& point : map.points) {
        points.push_back(pointJson(point, kCommandWordsCode, language));
    }
    object["points"] = std::move(points);
    // The points follow map.points in order, and numbers are dumped as the screen shows them.
    return dumpJson(object, {JsonNumbers::AsShown});
}

} // namespace rooftop::cli
