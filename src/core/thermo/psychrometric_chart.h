#pragma once

#include <vector>

// The frame of a psychrometric chart, drawn from the program's own moist-air
// relations and pressures: dry-bulb temperature across, humidity ratio up.

namespace rooftop {

struct ChartPoint {
    double temperature = 0;   // degC
    double humidityRatio = 0; // g/kg dry air
};

// A curve of constant relative humidity; 100 % is the saturation curve.
struct HumidityCurve {
    double relativeHumidity = 0;    // %
    std::vector<ChartPoint> points; // rising temperature, ending where it leaves the frame
};

// A line of constant specific enthalpy, straight in these coordinates.
struct EnthalpyLine {
    double enthalpy = 0; // kJ/kg dry air
    ChartPoint upper;    // on the saturation curve, or where the line enters the frame
    ChartPoint lower;    // on the dry-air axis, or where the line leaves the frame
};

struct PsychrometricFrame {
    double temperatureMin = 0; // degC, a multiple of temperatureStep
    double temperatureMax = 0;
    double temperatureStep = 5;
    double humidityRatioMax = 0; // g/kg, a multiple of humidityRatioStep; the bottom is 0
    double humidityRatioStep = 5;
    double enthalpyStep = 10;                  // kJ/kg between the enthalpy lines
    std::vector<HumidityCurve> humidityCurves; // 10 % to 90 % by 10, then the saturation curve
    std::vector<EnthalpyLine> enthalpyLines;   // rising enthalpy
};

// A frame wide enough for `states` with room around them, never narrower than
// 0 to 40 degC and 0 to 20 g/kg, so charts of different units compare.
PsychrometricFrame psychrometricFrame(const std::vector<ChartPoint>& states);

} // namespace rooftop
