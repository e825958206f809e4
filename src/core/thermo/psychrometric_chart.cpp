/*
 * Computes the frame of a psychrometric chart. It widens a least range of temperature and humidity
 * ratio to take in the given states. It then traces nine relative-humidity curves and the
 * saturation curve in 0.5 K steps. The constant-enthalpy lines are built as straight segments,
 * clipped to the frame and to the saturation curve. Ends that fall on the frame's top or on
 * saturation are found by bisection, and every humidity ratio here is in g/kg.
 */
#include "core/thermo/psychrometric_chart.h"

#include "core/thermo/air_constants.h"
#include "core/thermo/psychrometrics.h"

#include <algorithm>
#include <cmath>

namespace rooftop {

namespace {

constexpr double kGramsPerKilogram = 1000;
// The least frame is 0 to 40 degC across and 0 to 20 g/kg up; states can only widen it.
constexpr double kLeastTemperatureMin = 0;
constexpr double kLeastTemperatureMax = 40;
constexpr double kLeastHumidityRatioMax = 20;
// Room between the states and the frame's edges.
constexpr double kTemperatureRoom = 3;
constexpr double kHumidityRatioRoom = 3;
constexpr double kCurveStep = 0.5; // K between the computed points of a curve
constexpr double kSaturation = 100;
// Sixty halvings shrink a bracket of chart temperatures far below a double's resolution.
constexpr int kBisectionSteps = 60;

// Humidity ratio in g/kg, as the calculation forms it.
double chartHumidityRatio(double t, double rh) {
    return humidityRatio(t, rh) * kGramsPerKilogram;
}

double floorTo(double v, double step) {
    // Rounds outward to a multiple of the step: floorTo(-4.2, 5) gives -5 and ceilTo(41, 5) gives
    // 45.
    return std::floor(v / step) * step;
}

double ceilTo(double v, double step) {
    return std::ceil(v / step) * step;
}

// The t in [low, high] where the rising function f crosses zero.
template <class F> double crossing(double low, double high, F f) {
    // Needs f(low) < 0 <= f(high); each step moves the end whose sign matches f(mid), which keeps
    // the bracket. If f keeps one sign throughout, the result ends at one end of the range.
    for (int i = 0; i < kBisectionSteps; ++i) {
        const double mid = (low + high) / 2;
        if (f(mid) < 0) {
            low = mid;
        } else {
            high = mid;
        }
    }
    return (low + high) / 2;
}

HumidityCurve humidityCurve(const PsychrometricFrame& frame, double rh) {
    HumidityCurve curve;
    curve.relativeHumidity = rh;
    const double top = frame.humidityRatioMax;
    auto above = [&](double t) { return chartHumidityRatio(t, rh) - top; };
    // A 0 to 40 degC frame gives 80 steps, so 81 sample temperatures; lround keeps the count whole
    // when the quotient is a hair off.
    const int steps =
        static_cast<int>(std::lround((frame.temperatureMax - frame.temperatureMin) / kCurveStep));
    for (int i = 0; i <= steps; ++i) {
        const double t = frame.temperatureMin + kCurveStep * i;
        const double x = chartHumidityRatio(t, rh);
        // The first sample above the top ends the curve, and its exit on the top edge is bisected
        // from the sample before it. If the very first sample is already above, the curve stays
        // empty.
        if (x > top) {
            if (i > 0) {
                const double exit = crossing(t - kCurveStep, t, above);
                curve.points.push_back({exit, top});
            }
            break;
        }
        curve.points.push_back({t, x});
    }
    return curve;
}

// Humidity ratio (g/kg) of the air of enthalpy h at t.
double ratioAtEnthalpy(double h, double t) {
    // Solves h = kAirSpecificHeat t + kLatentHeat x for x, so the ratio falls in a straight line
    // as t rises.
    return (h - kAirSpecificHeat * t) / kLatentHeat * kGramsPerKilogram;
}

// The line's piece inside the frame and below saturation; none when it has none.
bool enthalpyLine(const PsychrometricFrame& frame, double h, EnthalpyLine& line) {
    // Positive where the line is below saturation, and rising in t, because saturation rises while
    // the line falls.
    auto belowSaturation = [&](double t) {
        return chartHumidityRatio(t, kSaturation) - ratioAtEnthalpy(h, t);
    };
    const double left = frame.temperatureMin;
    const double right = frame.temperatureMax;
    if (belowSaturation(right) < 0) {
        return false;
    }
    // The line starts on saturation, or at the left edge if it is already below saturation there.
    const double onSaturation =
        belowSaturation(left) >= 0 ? left : crossing(left, right, belowSaturation);
    // The visible piece runs from the later of the saturation and top crossings to the earlier of
    // the dry-air axis and the right edge.
    const double atTop =
        (h - frame.humidityRatioMax * kLatentHeat / kGramsPerKilogram) / kAirSpecificHeat;
    const double atDryAir = h / kAirSpecificHeat;
    const double upper = std::max(onSaturation, atTop);
    const double lower = std::min(atDryAir, right);
    // Written as a negation, so an empty piece or a NaN both yield no line.
    if (!(upper < lower)) {
        return false;
    }
    line.enthalpy = h;
    line.upper = {upper, ratioAtEnthalpy(h, upper)};
    // Set to exactly 0 on the dry-air axis, with no recomputed rounding residue.
    line.lower = {lower, lower == atDryAir ? 0.0 : ratioAtEnthalpy(h, lower)};
    return true;
}

} // namespace

PsychrometricFrame psychrometricFrame(const std::vector<ChartPoint>& states) {
    PsychrometricFrame frame;
    frame.temperatureMin = kLeastTemperatureMin;
    frame.temperatureMax = kLeastTemperatureMax;
    frame.humidityRatioMax = kLeastHumidityRatioMax;
    // Each state adds 3 K and 3 g/kg of room, rounded outward to the steps: a state at 42 degC and
    // 25 g/kg gives temperatureMax 45 and humidityRatioMax 30.
    for (const ChartPoint& p : states) {
        frame.temperatureMin = std::min(
            frame.temperatureMin, floorTo(p.temperature - kTemperatureRoom, frame.temperatureStep));
        frame.temperatureMax = std::max(
            frame.temperatureMax, ceilTo(p.temperature + kTemperatureRoom, frame.temperatureStep));
        frame.humidityRatioMax =
            std::max(frame.humidityRatioMax,
                     ceilTo(p.humidityRatio + kHumidityRatioRoom, frame.humidityRatioStep));
    }

    for (int rh = 10; rh <= 90; rh += 10) {
        frame.humidityCurves.push_back(humidityCurve(frame, rh));
    }
    frame.humidityCurves.push_back(humidityCurve(frame, kSaturation));

    // Whole multiples of the step, counted so that no sum drifts off them.
    const double step = frame.enthalpyStep;
    // Integer multiples k, from the bottom-left corner's enthalpy up to just below the top-right
    // corner's; lines outside that range cannot enter the frame.
    const double lowest = std::ceil(kAirSpecificHeat * frame.temperatureMin / step);
    const double highest = (kAirSpecificHeat * frame.temperatureMax +
                            kLatentHeat * frame.humidityRatioMax / kGramsPerKilogram) /
                           step;
    for (double k = lowest; k < highest; ++k) {
        EnthalpyLine line;
        if (enthalpyLine(frame, k * step, line)) {
            frame.enthalpyLines.push_back(line);
        }
    }
    return frame;
}

} // namespace rooftop
