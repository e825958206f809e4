#pragma once

#include "core/calculation/air_path.h"

#include <string>
#include <string_view>
#include <vector>

// The air's path as people read it: in the chart window, on its PNG and PDF
// pages.

namespace rooftop {

// The chart's words are in the language of the program's own texts
// (ownTextLanguage of `languageCode`).

std::string_view stateName(AirStateKind kind, int languageCode);

// A state's four numbers as the window shows them, in the locale's decimal
// separator: temperature and relative humidity to a tenth, humidity ratio to a
// hundredth of a gram, enthalpy to a tenth.
struct StateValueTexts {
    std::string temperature;      // degC
    std::string relativeHumidity; // %
    std::string humidityRatio;    // g/kg
    std::string enthalpy;         // kJ/kg
};
StateValueTexts stateValueTexts(const AirState& state, char separator);

// The name, then one line per value with its symbol and unit: what a hover on
// a point shows.
std::vector<std::string> stateLines(const AirState& state, int languageCode, char separator);

// Caption and unit of each column of the states' table: state, temperature,
// relative humidity, humidity ratio, enthalpy.
std::vector<std::string> stateTableHeader(int languageCode);

// The same columns under symbols, for the chart's own legend: state, "t °C",
// "UR %" ("RH %"), "x g/kg", "h kJ/kg".
std::vector<std::string> stateLegendHeader(int languageCode);

// One row per state, in the path's order, as the header lists them.
std::vector<std::vector<std::string>> stateTableRows(const AirPath& path, int languageCode,
                                                     char separator);

// "Faroven 78 - R407C - Raffreddamento": what the chart is of.
std::string airPathSubject(const AirPath& path);

// The air flow and, with one, the outdoor-air share, on one line.
std::string airPathConditions(const AirPath& path, int languageCode, char separator);

// "10 %" for a humidity curve, "100 %" for the saturation curve.
std::string humidityCurveLabel(double relativeHumidity, char separator);

// How the enthalpies are formed, for the page under the chart:
// "Entalpia h = 1,02 t + 2490 x (kJ/kg aria secca, t in °C, x in kg/kg)".
std::string enthalpyNote(int languageCode, char separator);

// A file name for the exports, without extension.
std::string airPathFileStem(const AirPath& path);

} // namespace rooftop
