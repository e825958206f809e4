#pragma once

#include "core/calculation/calculation_driver.h"
#include "core/calculation/report_data.h"
#include "core/data/model_catalogue.h"
#include "core/strings/message.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The unit's performance over one input, the others held as the screen shows
// them. Every point is the Calculate command itself run at those inputs, so
// the map can never tell another story than the screen.

namespace rooftop {

enum class MapVariable { OutdoorTemperature, AirFlow };

// What became of one point of the map.
enum class PointStatus {
    Result,
    OutdoorLimit, // beyond T_max in cooling, below T_min in heating
    NotConverged, // the balance found no operating point
    Stopped,      // an operating check of the routine (air flow, humidity, coil inlet)
    Refused,      // no routine ran: the inputs were refused before it
};

struct MapPoint {
    double value = 0;           // the swept input: degC or m3/h
    CalculationOutcome outcome; // what the Calculate command gives with it
    PointStatus status = PointStatus::Refused;

    bool hasResult() const { return status == PointStatus::Result; }
};

struct PerformanceMap {
    MapVariable variable = MapVariable::OutdoorTemperature;
    ModeClass mode = ModeClass::Cooling;
    Refrigerant refrigerant = Refrigerant::R407C;
    CalculationRequest request; // the inputs held
    // The Calculate command at `request` itself: the current operating point.
    CalculationOutcome current;
    std::optional<double> currentValue; // its swept input, when it has a result
    // T_max (cooling) or T_min (heating) as the Calculate command leaves it in
    // ReportData for `request`; none without a result there.
    std::optional<double> outdoorLimit;
    std::vector<MapPoint> points; // in rising order of the swept input
};

// Why no map can be drawn for a request: a message for the user.
struct MapRefusal {
    Message message;
};

// The values the swept input takes: outdoor temperature from 20 degC up to the
// refrigerant's T_max cap in cooling, from -5 to 20 degC in heating, 1 K
// apart; air flow from 0.6 to 1.1 of the model's nominal flow, 0.05 apart.
std::variant<std::vector<double>, MapRefusal> sweepValues(const CalculationRequest& request,
                                                          MapVariable variable);

// A sweep of the user's: from, from + step, ... up to `to` (degC or m3/h).
struct SweepRange {
    double from = 0;
    double to = 0;
    double step = 0;
};

// The most points a map of the user's range may have.
inline constexpr std::size_t kMaxSweepPoints = 1000;

// What the map draws for a request: the ends of sweepValues and its step.
struct SweepBounds {
    double lowest = 0;
    double highest = 0;
    double step = 0;
};
std::variant<SweepBounds, MapRefusal> sweepBounds(const CalculationRequest& request,
                                                  MapVariable variable);

enum class SweepRangeProblem {
    None,
    NotANumber,      // an end or the step is infinite or no number
    Reversed,        // from above to
    StepNotPositive, // the step is 0 or less
    TooManyPoints,   // more than kMaxSweepPoints
    OutsideBounds,   // an end lies outside what the map draws
};
SweepRangeProblem checkSweepRange(const SweepRange& range, const SweepBounds& bounds);

// The values of a range checkSweepRange finds fine. Each is from + i * step,
// rounded to a millionth, so that 0.1 steps read as 20.1, 20.2, ...; `to`
// is the last when the steps reach it.
std::vector<double> rangeValues(const SweepRange& range);

// The map of `request` over `variable`. `report` is the record as it stands,
// as the Calculate command is given it. With `values`, the swept input takes
// those instead of sweepValues'.
std::variant<PerformanceMap, MapRefusal>
computePerformanceMap(const CalculationRequest& request, MapVariable variable,
                      const ReportData& report = {},
                      const std::optional<std::vector<double>>& values = std::nullopt);

// The same map for each of the three refrigerants, in kRefrigerants order;
// the request's own refrigerant text is replaced.
std::variant<std::vector<PerformanceMap>, MapRefusal>
computeRefrigerantMaps(const CalculationRequest& request, MapVariable variable,
                       const ReportData& report = {});

// The swept condition.
Condition sweptCondition(MapVariable variable);

// The operating point as a point of the map: the Calculate command at the
// request as it stands, its swept input read from the request's box.
MapPoint operatingPoint(const PerformanceMap& map);

// The numbers of a point as its result boxes show them; none without a result.
std::optional<ShownResults> shownValues(const MapPoint& point);

// Capacity and COP of a point before the screen rounds them, for curves that
// do not step at every tenth; none without a result.
struct CurveValues {
    double capacity = 0; // kW, as the capacity before the screen rounds it
    double cop = 0;      // as the COP before the screen rounds it
};
std::optional<CurveValues> curveValues(const MapPoint& point);

// The outdoor-temperature limit a record holds for the mode: T_max in
// cooling, T_min in heating.
double outdoorLimitOf(const ReportData& record, ModeClass mode);

// How a single Calculate outcome ended.
PointStatus pointStatus(const CalculationOutcome& outcome);

// "ok", "outdoor_limit", "no_operating_point", "stopped", "refused": for files.
std::string_view pointStatusName(PointStatus status);

// The swept input as people read it.
std::string sweepText(double value, char decimalSeparator);

} // namespace rooftop
