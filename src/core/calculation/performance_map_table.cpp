#include "core/calculation/performance_map_table.h"

#include "core/files/file_stem.h"
#include "core/strings/character_count.h"
#include "core/strings/csv_text.h"
#include "core/strings/message_texts.h"
#include "core/strings/number_text.h"
#include "core/texts/own_texts.h"
#include "core/texts/result_messages.h"
#include "core/texts/text_language.h"

#include <algorithm>
#include <initializer_list>

namespace rooftop {

namespace {

std::string withUnit(std::string_view caption, std::string_view unit) {
    std::string text(caption);
    if (!unit.empty()) {
        text.append(" (").append(unit).append(")");
    }
    return text;
}

// The first message of `icon` that is not the limit check's own.
const Message* firstMessage(const Messages& messages, MessageIcon icon) {
    const Message limit = outdoorLimitMessage();
    for (const Message& m : messages) {
        if (m.icon == icon && m != limit) {
            return &m;
        }
    }
    return nullptr;
}

} // namespace

std::string pointNote(const MapPoint& point, int languageCode, MessageLanguage language) {
    const MessageLanguage words = ownTextLanguage(languageCode);
    const Messages& messages = point.outcome.messages;
    auto because = [&](std::string_view reason) {
        std::string note(reason);
        if (const Message* m = firstMessage(messages, MessageIcon::Error)) {
            note.append(": ").append(messageText(*m, language));
        }
        return note;
    };
    switch (point.status) {
    case PointStatus::Result: {
        std::string note;
        for (const Message& m : messages) {
            if (m.icon == MessageIcon::Warning) {
                note.append(note.empty() ? "" : " | ").append(messageText(m, language));
            }
        }
        if (point.outcome.point.solvedBy == SolvedBy::Fallback) {
            note.append(note.empty() ? "" : " | ").append(fallbackNote(languageCode));
        }
        return note;
    }
    case PointStatus::OutdoorLimit:
        return std::string(ownText("beyond_outdoor_temperature_limit", words));
    case PointStatus::NotConverged:
        if (point.outcome.point.status == BalanceStatus::NotConverged) {
            return std::string(ownText("no_balance_point", words)) + ": " +
                   noBalanceNote(point.outcome.point.noBalance, languageCode);
        }
        return because(ownText("no_balance_point", words));
    case PointStatus::Stopped:
        return because(ownText("stopped", words));
    case PointStatus::Refused:
        return because(ownText("refused", words));
    }
    return {};
}

namespace {

std::size_t placesOf(const std::string& text, char separator) {
    const std::size_t point = text.find(separator);
    return point == std::string::npos ? 0 : text.size() - point - 1;
}

// The places the finest of the swept values needs, so that they line up.
int sweepPlaces(const PerformanceMap& map, char separator) {
    std::size_t places = 0;
    for (const MapPoint& point : map.points) {
        places = std::max(places, placesOf(sweepText(point.value, separator), separator));
    }
    return static_cast<int>(places);
}

} // namespace

MapTable mapTable(const PerformanceMap& map, int languageCode, MessageLanguage messages,
                  MapNumbers numbers) {
    const MessageLanguage words = ownTextLanguage(languageCode);
    const auto caption = [words](OwnTextKey key, std::string_view unit) {
        return withUnit(ownText(key, words), unit);
    };
    const bool cooling = map.mode == ModeClass::Cooling;
    const bool outdoor = map.variable == MapVariable::OutdoorTemperature;
    MapTable table;
    table.header = {
        outdoor ? caption("outdoor_air_temperature", "°C") : caption("total_air_flow", "m3/h"),
        caption(cooling ? OwnTextKey("cooling_capacity") : OwnTextKey("heating_capacity"), "kW"),
        caption("compressor_absorbed_power", "kW"),
        caption("cop", ""),
        caption("supply_air_temperature", "°C"),
        caption("supply_air_humidity", "%"),
        caption(cooling ? OwnTextKey("max_outdoor_air_temperature")
                        : OwnTextKey("min_outdoor_air_temperature"),
                "°C"),
        caption("notes", ""),
    };
    const char separator = map.request.decimalSeparator;
    const int places = sweepPlaces(map, separator);
    for (std::size_t i = 0; i < map.points.size(); ++i) {
        const MapPoint& point = map.points[i];
        std::vector<std::string> row(kMapColumnCount);
        row[static_cast<std::size_t>(MapColumn::Variable)] =
            numbers == MapNumbers::Aligned ? fixedText(point.value, places, separator)
                                           : sweepText(point.value, separator);
        if (point.hasResult()) {
            for (std::size_t i = 0; i < kMapResults.size(); ++i) {
                row[static_cast<std::size_t>(MapColumn::Capacity) + i] =
                    numbers == MapNumbers::Aligned
                        ? alignedShownText(point.outcome.shown, kMapResults[i], separator)
                        : shownText(point.outcome.shown, kMapResults[i], separator);
            }
        }
        row[static_cast<std::size_t>(MapColumn::Notes)] = pointNote(point, languageCode, messages);
        table.rows.push_back(std::move(row));
        if (map.currentValue && point.value == *map.currentValue) {
            table.currentRow = i;
        }
    }
    return table;
}

std::vector<std::string> wrapCaption(std::string_view caption, std::size_t width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < caption.size()) {
        const std::size_t end = std::min(caption.find(' ', at), caption.size());
        const std::string_view word = caption.substr(at, end - at);
        if (!line.empty() && characterCount(line) + 1 + characterCount(word) > width) {
            lines.push_back(line);
            line.clear();
        }
        if (!line.empty()) {
            line += ' ';
        }
        line.append(word);
        at = end + 1;
    }
    lines.push_back(line);
    return lines;
}

std::string mapCsv(const MapTable& table, char decimalSeparator) {
    const char delimiter = csvDelimiter(decimalSeparator);
    std::string out;
    appendCsvRow(out, table.header, delimiter);
    for (const auto& row : table.rows) {
        appendCsvRow(out, row, delimiter);
    }
    return out;
}

std::string mapSubject(const PerformanceMap& map) {
    return map.request.model + " - " + map.request.refrigerant + " - " + map.request.mode;
}

std::string mapConditions(const PerformanceMap& map, int languageCode) {
    const MessageLanguage words = ownTextLanguage(languageCode);
    const auto t = [words](OwnTextKey key) { return ownText(key, words); };
    const ConditionTexts& q = map.request.conditions;
    using enum Condition;
    std::string line;
    auto add = [&line](std::initializer_list<std::string_view> parts) {
        for (const std::string_view part : parts) {
            line.append(part);
        }
    };
    constexpr std::string_view gap = " · ";
    add({t("return_air_short"), " ", q[ReturnTemperature], " °C, ", t("rh"), " ", q[ReturnHumidity],
         " %"});
    // The swept input has no single value to show.
    if (map.variable != MapVariable::AirFlow) {
        add({gap, t("air_flow"), " ", q[AirFlow], " m3/h"});
    }
    if (hasCondition(map.request.series, OutdoorShare)) {
        add({gap, t("outdoor_air_share_short"), " ", q[OutdoorShare], " %"});
    }
    add({gap, t("outdoor"), " "});
    if (map.variable != MapVariable::OutdoorTemperature) {
        add({q[OutdoorTemperature], " °C, "});
    }
    add({t("rh"), " ", q[OutdoorHumidity], " %", gap, t("distance"), " ", q[Distance], " m"});
    return line;
}

std::string mapFileStem(const PerformanceMap& map) {
    return plainFileStem(
        map.request.model + "_" + map.request.refrigerant + "_" + map.request.mode +
        (map.variable == MapVariable::OutdoorTemperature ? "_outdoor-temp" : "_flow"));
}

} // namespace rooftop
