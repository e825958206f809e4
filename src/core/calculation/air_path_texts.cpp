#include "core/calculation/air_path_texts.h"

#include "core/common/file_stem.h"
#include "core/common/number_text.h"
#include "core/thermo/air_constants.h"

namespace rooftop {

namespace {

// clang-format off
constexpr AirPathTexts kItalianTexts{
    "Diagramma psicrometrico",
    "Aria di ricircolo", "Aria esterna", "Aria miscelata", "Uscita batteria", "Aria di mandata",
    "Stato", "Temperatura", "Umidità relativa", "Umidità assoluta", "Entalpia", "UR",
    "Temperatura a bulbo secco (°C)", "Umidità assoluta (g/kg aria secca)",
    "Entalpia (kJ/kg aria secca)",
    "Entalpia h = %cp t + %r x (kJ/kg aria secca, t in °C, x in kg/kg), con i calori del calcolo della batteria",
    "Portata aria totale", "Percentuale aria esterna",
    "Nessun risultato sulla schermata di calcolo",
    "Esporta PNG...", "Esporta PDF...", "Chiudi",
};
constexpr AirPathTexts kEnglishTexts{
    "Psychrometric chart",
    "Return air", "Outdoor air", "Mixed air", "Coil leaving", "Supply air",
    "State", "Dry bulb", "Relative humidity", "Humidity ratio", "Enthalpy", "RH",
    "Dry-bulb temperature (°C)", "Humidity ratio (g/kg dry air)",
    "Enthalpy (kJ/kg dry air)",
    "Enthalpy h = %cp t + %r x (kJ/kg dry air, t in °C, x in kg/kg), with the heats of the coil calculation",
    "Total air flow", "Outdoor air share",
    "No result on the calculation screen",
    "Export PNG...", "Export PDF...", "Close",
};
// clang-format on

constexpr int kTemperatureDecimals = 1;
constexpr int kHumidityDecimals = 1;
constexpr int kRatioDecimals = 2;
constexpr int kEnthalpyDecimals = 1;

std::string withUnit(std::string_view caption, std::string_view unit) {
    std::string text(caption);
    text.append(" (").append(unit).append(")");
    return text;
}

} // namespace

const AirPathTexts& airPathTexts(int languageCode) {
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

std::string_view stateName(AirStateKind kind, const AirPathTexts& texts) {
    switch (kind) {
    case AirStateKind::Return:
        return texts.returnAir;
    case AirStateKind::Outdoor:
        return texts.outdoorAir;
    case AirStateKind::Mixed:
        return texts.mixedAir;
    case AirStateKind::CoilLeaving:
        return texts.coilLeaving;
    case AirStateKind::Supply:
        return texts.supplyAir;
    }
    return {};
}

StateValueTexts stateValueTexts(const AirState& state, char separator) {
    return {
        roundedText(state.temperature, kTemperatureDecimals, separator),
        roundedText(state.relativeHumidity, kHumidityDecimals, separator),
        roundedText(state.humidityRatio, kRatioDecimals, separator),
        roundedText(state.enthalpy, kEnthalpyDecimals, separator),
    };
}

std::vector<std::string> stateLines(const AirState& state, const AirPathTexts& texts,
                                    char separator) {
    const StateValueTexts values = stateValueTexts(state, separator);
    return {
        std::string(stateName(state.kind, texts)),
        "t = " + values.temperature + " °C",
        std::string(texts.relativeHumidityShort) + " = " + values.relativeHumidity + " %",
        "x = " + values.humidityRatio + " g/kg",
        "h = " + values.enthalpy + " kJ/kg",
    };
}

std::vector<std::string> stateTableHeader(const AirPathTexts& texts) {
    return {
        std::string(texts.state),
        withUnit(texts.temperature, "°C"),
        withUnit(texts.relativeHumidity, "%"),
        withUnit(texts.humidityRatio, "g/kg"),
        withUnit(texts.enthalpy, "kJ/kg"),
    };
}

std::vector<std::string> stateLegendHeader(const AirPathTexts& texts) {
    return {std::string(texts.state), "t °C", std::string(texts.relativeHumidityShort) + " %",
            "x g/kg", "h kJ/kg"};
}

std::vector<std::vector<std::string>> stateTableRows(const AirPath& path, const AirPathTexts& texts,
                                                     char separator) {
    std::vector<std::vector<std::string>> rows;
    for (const AirState& state : path.states) {
        StateValueTexts values = stateValueTexts(state, separator);
        rows.push_back({std::string(stateName(state.kind, texts)), std::move(values.temperature),
                        std::move(values.relativeHumidity), std::move(values.humidityRatio),
                        std::move(values.enthalpy)});
    }
    return rows;
}

std::string airPathSubject(const AirPath& path) {
    return path.model + " - " + path.refrigerant + " - " + path.modeText;
}

std::string airPathConditions(const AirPath& path, const AirPathTexts& texts, char separator) {
    std::string line(texts.airFlow);
    line.append(" ").append(shortestText(path.airFlow, separator)).append(" m3/h");
    if (path.outdoorShare > 0) {
        line.append(" · ").append(texts.outdoorShare);
        line.append(" ").append(shortestText(path.outdoorShare, separator)).append(" %");
    }
    return line;
}

std::string humidityCurveLabel(double relativeHumidity, char separator) {
    return shortestText(relativeHumidity, separator) + " %";
}

std::string enthalpyNote(const AirPathTexts& texts, char separator) {
    std::string note(texts.enthalpyNote);
    auto put = [&](std::string_view mark, double value) {
        note.replace(note.find(mark), mark.size(), shortestText(value, separator));
    };
    put("%cp", kAirSpecificHeat);
    put("%r", kLatentHeat);
    return note;
}

std::string airPathFileStem(const AirPath& path) {
    return plainFileStem(path.model + "_" + path.refrigerant + "_" + path.modeText +
                         "_psychrometric");
}

} // namespace rooftop
