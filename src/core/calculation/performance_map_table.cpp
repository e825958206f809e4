#include "core/calculation/performance_map_table.h"

#include "core/common/character_count.h"
#include "core/common/csv_text.h"
#include "core/common/file_stem.h"
#include "core/common/message_texts.h"
#include "core/common/number_text.h"
#include "core/texts/result_messages.h"

#include <algorithm>
#include <initializer_list>

namespace rooftop {

namespace {

// clang-format off
constexpr MapTexts kItalianTexts{
    2, "Mappa prestazioni", "Variabile",
    "Temperatura aria esterna", "Portata aria totale",
    "Resa frigorifera", "Resa termica", "Potenza assorbita compressori", "COP",
    "Temperatura aria di mandata", "Umidità aria di mandata",
    "Max temperatura aria esterna", "Min temperatura aria esterna", "Note",
    "oltre il limite di temperatura esterna", "nessun punto di funzionamento", "fermato", "rifiutato", "Senza risultato",
    "Punto di funzionamento", "Limite temperatura esterna", "Confronta i tre refrigeranti",
    "Esporta CSV...", "Esporta PDF...", "Chiudi",
    "Ricircolo", "Portata", "Aria esterna", "Esterna", "UR", "Distanza",
};
constexpr MapTexts kEnglishTexts{
    1, "Performance map", "Variable",
    "Outdoor air temperature", "Total air flow",
    "Cooling capacity", "Heating capacity", "Compressor absorbed power", "COP",
    "Supply air temperature", "Supply air humidity",
    "Max outdoor air temperature", "Min outdoor air temperature", "Notes",
    "beyond the outdoor temperature limit", "no balance point", "stopped", "refused", "No result",
    "Operating point", "Outdoor temperature limit", "Compare the three refrigerants",
    "Export CSV...", "Export PDF...", "Close",
    "Return air", "Air flow", "Outdoor air share", "Outdoor", "RH", "Distance",
};
// clang-format on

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

const MapTexts& mapTexts(int languageCode) {
    switch (languageCode) {
    case 1: // English
    case 3: // German
    case 4: // French
    case 5: // Spanish
        return kEnglishTexts;
    default:
        return kItalianTexts;
    }
}

std::string pointNote(const MapPoint& point, const MapTexts& texts, MessageLanguage language) {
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
            note.append(note.empty() ? "" : " | ").append(fallbackNote(texts.languageCode));
        }
        return note;
    }
    case PointStatus::OutdoorLimit:
        return std::string(texts.beyondLimit);
    case PointStatus::NotConverged:
        if (point.outcome.point.status == BalanceStatus::NotConverged) {
            return std::string(texts.notConverged) + ": " +
                   noBalanceNote(point.outcome.point.noBalance, texts.languageCode);
        }
        return because(texts.notConverged);
    case PointStatus::Stopped:
        return because(texts.stopped);
    case PointStatus::Refused:
        return because(texts.refused);
    }
    return {};
}

MapTable mapTable(const PerformanceMap& map, int languageCode, MessageLanguage messages) {
    const MapTexts& texts = mapTexts(languageCode);
    const bool cooling = map.mode == ModeClass::Cooling;
    const bool outdoor = map.variable == MapVariable::OutdoorTemperature;
    MapTable table;
    table.header = {
        outdoor ? withUnit(texts.outdoorTemperature, "°C") : withUnit(texts.airFlow, "m3/h"),
        withUnit(cooling ? texts.coolingCapacity : texts.heatingCapacity, "kW"),
        withUnit(texts.absorbedPower, "kW"),
        withUnit(texts.cop, ""),
        withUnit(texts.supplyTemperature, "°C"),
        withUnit(texts.supplyHumidity, "%"),
        withUnit(cooling ? texts.maxOutdoorTemperature : texts.minOutdoorTemperature, "°C"),
        withUnit(texts.notes, ""),
    };
    const char separator = map.request.decimalSeparator;
    for (std::size_t i = 0; i < map.points.size(); ++i) {
        const MapPoint& point = map.points[i];
        std::vector<std::string> row(kMapColumnCount);
        row[static_cast<std::size_t>(MapColumn::Variable)] = sweepText(point.value, separator);
        if (point.hasResult()) {
            for (std::size_t i = 0; i < kMapResults.size(); ++i) {
                row[static_cast<std::size_t>(MapColumn::Capacity) + i] =
                    shownText(point.outcome.shown, kMapResults[i], separator);
            }
        }
        row[static_cast<std::size_t>(MapColumn::Notes)] = pointNote(point, texts, messages);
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
    const MapTexts& t = mapTexts(languageCode);
    const ConditionTexts& q = map.request.conditions;
    using enum Condition;
    std::string line;
    auto add = [&line](std::initializer_list<std::string_view> parts) {
        for (const std::string_view part : parts) {
            line.append(part);
        }
    };
    constexpr std::string_view gap = " · ";
    add({t.returnAir, " ", q[ReturnTemperature], " °C, ", t.relativeHumidity, " ",
         q[ReturnHumidity], " %"});
    // The swept input has no single value to show.
    if (map.variable != MapVariable::AirFlow) {
        add({gap, t.flow, " ", q[AirFlow], " m3/h"});
    }
    if (hasCondition(map.request.series, OutdoorShare)) {
        add({gap, t.outdoorShare, " ", q[OutdoorShare], " %"});
    }
    add({gap, t.outdoor, " "});
    if (map.variable != MapVariable::OutdoorTemperature) {
        add({q[OutdoorTemperature], " °C, "});
    }
    add({t.relativeHumidity, " ", q[OutdoorHumidity], " %", gap, t.distance, " ", q[Distance],
         " m"});
    return line;
}

std::string mapFileStem(const PerformanceMap& map) {
    return plainFileStem(
        map.request.model + "_" + map.request.refrigerant + "_" + map.request.mode +
        (map.variable == MapVariable::OutdoorTemperature ? "_outdoor-temp" : "_flow"));
}

} // namespace rooftop
