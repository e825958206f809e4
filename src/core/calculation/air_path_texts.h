#pragma once

#include "core/calculation/air_path.h"

#include <string>
#include <string_view>
#include <vector>

// The air's path as people read it: in the chart window, on its PNG and PDF
// pages.

namespace rooftop {

// The chart knows Italian and English, as the performance map beside it in
// the menu: the languages whose calculation-screen menus are English (codes
// 1, 3, 4, 5) read English, the others (0, 2, 6) Italian.
struct AirPathTexts {
    std::string_view title;
    // The states, in AirStateKind order.
    std::string_view returnAir;
    std::string_view outdoorAir;
    std::string_view mixedAir;
    std::string_view coilLeaving;
    std::string_view supplyAir;
    // The table of the states.
    std::string_view state;
    std::string_view temperature;
    std::string_view relativeHumidity;
    std::string_view humidityRatio;
    std::string_view enthalpy;
    std::string_view relativeHumidityShort; // before a value: "UR 50 %"
    // The chart's scales.
    std::string_view dryBulbAxis;
    std::string_view humidityRatioAxis;
    std::string_view enthalpyScale;
    std::string_view enthalpyNote; // before the enthalpy's formula
    // Window.
    std::string_view airFlow;
    std::string_view outdoorShare;
    std::string_view noResult;
    std::string_view exportPng;
    std::string_view exportPdf;
    std::string_view close;
};

const AirPathTexts& airPathTexts(int languageCode);

std::string_view stateName(AirStateKind kind, const AirPathTexts& texts);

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
std::vector<std::string> stateLines(const AirState& state, const AirPathTexts& texts,
                                    char separator);

// Caption and unit of each column of the states' table: state, temperature,
// relative humidity, humidity ratio, enthalpy.
std::vector<std::string> stateTableHeader(const AirPathTexts& texts);

// The same columns under symbols, for the chart's own legend: state, "t °C",
// "UR %" ("RH %"), "x g/kg", "h kJ/kg".
std::vector<std::string> stateLegendHeader(const AirPathTexts& texts);

// One row per state, in the path's order, as the header lists them.
std::vector<std::vector<std::string>> stateTableRows(const AirPath& path, const AirPathTexts& texts,
                                                     char separator);

// "Faroven 78 - R407C - Raffreddamento": what the chart is of.
std::string airPathSubject(const AirPath& path);

// The air flow and, with one, the outdoor-air share, on one line.
std::string airPathConditions(const AirPath& path, const AirPathTexts& texts, char separator);

// "10 %" for a humidity curve, "100 %" for the saturation curve.
std::string humidityCurveLabel(double relativeHumidity, char separator);

// How the enthalpies are formed, for the page under the chart:
// "Entalpia h = 1,02 t + 2490 x (kJ/kg aria secca, t in °C, x in kg/kg)".
std::string enthalpyNote(const AirPathTexts& texts, char separator);

// A file name for the exports, without extension.
std::string airPathFileStem(const AirPath& path);

} // namespace rooftop
