/*
 * Turns an AirPath into the words and numbers the chart window and its exported pages show. Labels
 * come from ownText, in the language ownTextLanguage picks for the language code. Numbers are
 * written by fixedText or shortestText with the caller's decimal separator. stateValueTexts
 * formats the four numbers of a state, and both the hover lines and the table rows use it, so the
 * two always agree.
 */
#include "core/calculation/air_path_texts.h"

#include "core/files/file_stem.h"
#include "core/strings/number_text.h"
#include "core/texts/own_texts.h"
#include "core/texts/text_language.h"
#include "core/thermo/air_constants.h"

namespace rooftop {

namespace {

// Decimal places for each value: two for the humidity ratio in g/kg, one for the others.
constexpr int kTemperatureDecimals = 1;
constexpr int kHumidityDecimals = 1;
constexpr int kRatioDecimals = 2;
constexpr int kEnthalpyDecimals = 1;

// For example, withUnit("t", "°C") gives "t (°C)".
std::string withUnit(std::string_view caption, std::string_view unit) {
    std::string text(caption);
    text.append(" (").append(unit).append(")");
    return text;
}

} // namespace

// Each kind maps to one ownText key; a value outside the enum falls through the switch and gets an
// empty name.
std::string_view stateName(AirStateKind kind, int languageCode) {
    const MessageLanguage language = ownTextLanguage(languageCode);
    switch (kind) {
    case AirStateKind::Return:
        return ownText("return_air", language);
    case AirStateKind::Outdoor:
        return ownText("outdoor_air", language);
    case AirStateKind::Mixed:
        return ownText("mixed_air", language);
    case AirStateKind::CoilLeaving:
        return ownText("coil_leaving", language);
    case AirStateKind::Supply:
        return ownText("supply_air", language);
    }
    return {};
}

StateValueTexts stateValueTexts(const AirState& state, char separator) {
    return {
        fixedText(state.temperature, kTemperatureDecimals, separator),
        fixedText(state.relativeHumidity, kHumidityDecimals, separator),
        fixedText(state.humidityRatio, kRatioDecimals, separator),
        fixedText(state.enthalpy, kEnthalpyDecimals, separator),
    };
}

std::vector<std::string> stateLines(const AirState& state, int languageCode, char separator) {
    const StateValueTexts values = stateValueTexts(state, separator);
    // Five lines: the name, then t, relative humidity, x and h, each with its unit after the
    // number.
    return {
        std::string(stateName(state.kind, languageCode)),
        "t = " + values.temperature + " °C",
        std::string(ownText("rh", ownTextLanguage(languageCode))) + " = " +
            values.relativeHumidity + " %",
        "x = " + values.humidityRatio + " g/kg",
        "h = " + values.enthalpy + " kJ/kg",
    };
}

std::vector<std::string> stateTableHeader(int languageCode) {
    const MessageLanguage language = ownTextLanguage(languageCode);
    // The same column order as stateTableRows and stateValueTexts: name, dry bulb, relative
    // humidity, humidity ratio, enthalpy.
    return {
        std::string(ownText("state", language)),
        withUnit(ownText("dry_bulb", language), "°C"),
        withUnit(ownText("relative_humidity", language), "%"),
        withUnit(ownText("humidity_ratio", language), "g/kg"),
        withUnit(ownText("enthalpy", language), "kJ/kg"),
    };
}

std::vector<std::string> stateLegendHeader(int languageCode) {
    const MessageLanguage language = ownTextLanguage(languageCode);
    return {std::string(ownText("state", language)), "t °C",
            std::string(ownText("rh", language)) + " %", "x g/kg", "h kJ/kg"};
}

std::vector<std::vector<std::string>> stateTableRows(const AirPath& path, int languageCode,
                                                     char separator) {
    std::vector<std::vector<std::string>> rows;
    for (const AirState& state : path.states) {
        StateValueTexts values = stateValueTexts(state, separator);
        // The formatted texts are moved into the row, since values is built afresh for each state.
        rows.push_back({std::string(stateName(state.kind, languageCode)),
                        std::move(values.temperature), std::move(values.relativeHumidity),
                        std::move(values.humidityRatio), std::move(values.enthalpy)});
    }
    return rows;
}

std::string airPathSubject(const AirPath& path) {
    // Joins model, refrigerant and mode text with " - ", as calculation_driver copied them into
    // the path.
    return path.model + " - " + path.refrigerant + " - " + path.modeText;
}

std::string airPathConditions(const AirPath& path, int languageCode, char separator) {
    const MessageLanguage language = ownTextLanguage(languageCode);
    std::string line(ownText("total_air_flow", language));
    // The flow is written in its shortest form; the outdoor share follows after " · " only when it
    // is above 0.
    line.append(" ").append(shortestText(path.airFlow, separator)).append(" m3/h");
    if (path.outdoorShare > 0) {
        line.append(" · ").append(ownText("outdoor_air_share", language));
        line.append(" ").append(shortestText(path.outdoorShare, separator)).append(" %");
    }
    return line;
}

std::string humidityCurveLabel(double relativeHumidity, char separator) {
    return shortestText(relativeHumidity, separator) + " %";
}

std::string enthalpyNote(int languageCode, char separator) {
    // kAirSpecificHeat and kLatentHeat fill the note's placeholders, so the note shows the
    // constants the enthalpies were formed with.
    return ownText(
        "enthalpy_note", ownTextLanguage(languageCode),
        {shortestText(kAirSpecificHeat, separator), shortestText(kLatentHeat, separator)});
}

std::string airPathNote(const AirPath& path, int languageCode) {
    const MessageLanguage language = ownTextLanguage(languageCode);
    std::string note;
    // The mixing note appears only when the path holds outdoor air; the supply note uses the
    // cooling text for Cooling and the heating text for any other mode.
    if (path.state(AirStateKind::Outdoor)) {
        note.append(ownText("mixed_air_note", language)).append(" ");
    }
    note.append(path.mode == ModeClass::Cooling ? ownText("supply_air_note_cooling", language)
                                                : ownText("supply_air_note_heating", language));
    return note;
}

std::string airPathFileStem(const AirPath& path) {
    // plainFileStem receives model, refrigerant and mode joined by underscores, followed by
    // "_psychrometric".
    return plainFileStem(path.model + "_" + path.refrigerant + "_" + path.modeText +
                         "_psychrometric");
}

} // namespace rooftop
