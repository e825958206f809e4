#include "core/calculation/performance_map.h"

#include "core/strings/number_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rooftop {

namespace {

// Outdoor temperatures in heating, degC; cooling starts at 20 too and ends at
// the refrigerant's cap.
constexpr int kOutdoorLowest = 20;
constexpr int kHeatingOutdoorLowest = -5;
constexpr int kHeatingOutdoorHighest = 20;

// Air flow as hundredths of the nominal flow: 0.60 to 1.10, 0.05 apart. In
// whole hundredths the nominal flows, whole hundreds of m3/h, give whole flows
// with no rounding, and the ends fall on the routine's own flow bounds.
constexpr int kFlowLowestPercent = 60;
constexpr int kFlowHighestPercent = 110;
constexpr int kFlowStepPercent = 5;

MapRefusal refusal(std::string text) {
    return {{MessageIcon::Error, std::move(text)}};
}

} // namespace

Condition sweptCondition(MapVariable variable) {
    return variable == MapVariable::OutdoorTemperature ? Condition::OutdoorTemperature
                                                       : Condition::AirFlow;
}

std::optional<ShownResults> shownValues(const MapPoint& point) {
    if (!point.outcome.hasResult()) {
        return std::nullopt;
    }
    return point.outcome.shown;
}

MapPoint operatingPoint(const PerformanceMap& map) {
    MapPoint point;
    point.outcome = map.current;
    point.status = pointStatus(map.current);
    point.value = readCondition(map.request, sweptCondition(map.variable)).value_or(0);
    return point;
}

std::optional<CurveValues> curveValues(const MapPoint& point) {
    if (!point.outcome.hasResult()) {
        return std::nullopt;
    }
    const HeatPumpBalanceArgs& a = point.outcome.point.args;
    CurveValues values;
    values.capacity = screenCapacity(point.outcome.point.mode, a);
    values.cop = values.capacity / a.Assorbimento_comp;
    return values;
}

double outdoorLimitOf(const ReportData& record, ModeClass mode) {
    return mode == ModeClass::Cooling ? record.T_max : record.T_min;
}

PointStatus pointStatus(const CalculationOutcome& outcome) {
    if (outcome.hasResult()) {
        return PointStatus::Result;
    }
    if (!outcome.point.routineRan) {
        return PointStatus::Refused;
    }
    switch (outcome.noResult) {
    case NoResult::Stopped:
        return PointStatus::Stopped;
    case NoResult::OutdoorLimit:
        return PointStatus::OutdoorLimit;
    default:
        // Values the driver cannot show are told as a balance that failed.
        return PointStatus::NotConverged;
    }
}

std::string_view pointStatusName(PointStatus status) {
    switch (status) {
    case PointStatus::Result:
        return "ok";
    case PointStatus::OutdoorLimit:
        return "outdoor_limit";
    case PointStatus::NotConverged:
        return "no_operating_point";
    case PointStatus::Stopped:
        return "stopped";
    case PointStatus::Refused:
        break;
    }
    return "refused";
}

std::string sweepText(double value, char decimalSeparator) {
    return shortestText(value, decimalSeparator);
}

std::variant<std::vector<double>, MapRefusal> sweepValues(const CalculationRequest& request,
                                                          MapVariable variable) {
    const ModeClass mode = classifyMode(request.mode);
    if (mode == ModeClass::Neither) {
        return refusal("Mappa prestazioni: tipo di calcolo \"" + request.mode +
                       "\" non riconosciuto.");
    }
    const std::optional<Refrigerant> refrigerant = refrigerantFromText(request.refrigerant);
    if (!refrigerant) {
        return refusal("Mappa prestazioni: gas refrigerante \"" + request.refrigerant +
                       "\" non previsto.");
    }
    std::vector<double> values;
    if (variable == MapVariable::OutdoorTemperature) {
        const int lowest = mode == ModeClass::Cooling ? kOutdoorLowest : kHeatingOutdoorLowest;
        const int highest = mode == ModeClass::Cooling
                                ? static_cast<int>(coolingLimitCap(*refrigerant))
                                : kHeatingOutdoorHighest;
        for (int t = lowest; t <= highest; ++t) {
            values.push_back(t);
        }
        return values;
    }
    ModelRecord record;
    if (!lookupModel(request.model, *refrigerant, record)) {
        return refusal("Mappa prestazioni: modello \"" + request.model +
                       "\" non presente nel catalogo.");
    }
    for (int percent = kFlowLowestPercent; percent <= kFlowHighestPercent;
         percent += kFlowStepPercent) {
        values.push_back(record.nominalAirFlow * percent / 100);
    }
    return values;
}

std::variant<SweepBounds, MapRefusal> sweepBounds(const CalculationRequest& request,
                                                  MapVariable variable) {
    auto values = sweepValues(request, variable);
    if (auto* refused = std::get_if<MapRefusal>(&values)) {
        return std::move(*refused);
    }
    const std::vector<double>& sweep = std::get<std::vector<double>>(values);
    return SweepBounds{sweep.front(), sweep.back(), sweep[1] - sweep[0]};
}

SweepRangeProblem checkSweepRange(const SweepRange& range, const SweepBounds& bounds) {
    if (!std::isfinite(range.from) || !std::isfinite(range.to) || !std::isfinite(range.step)) {
        return SweepRangeProblem::NotANumber;
    }
    if (range.from > range.to) {
        return SweepRangeProblem::Reversed;
    }
    if (range.step <= 0) {
        return SweepRangeProblem::StepNotPositive;
    }
    if (range.from < bounds.lowest || range.to > bounds.highest) {
        return SweepRangeProblem::OutsideBounds;
    }
    // Compared before any count is made of it, which a tiny step would overflow.
    if ((range.to - range.from) / range.step >= static_cast<double>(kMaxSweepPoints)) {
        return SweepRangeProblem::TooManyPoints;
    }
    return SweepRangeProblem::None;
}

std::vector<double> rangeValues(const SweepRange& range) {
    // A step that lands on `to` but for the last bits of a double still does.
    const double slack = 1e-9 * std::max(1.0, std::abs(range.to));
    std::vector<double> values;
    for (std::size_t i = 0; i < kMaxSweepPoints; ++i) {
        const double value = range.from + static_cast<double>(i) * range.step;
        if (value > range.to + slack) {
            break;
        }
        values.push_back(std::min(std::round(value * 1e6) / 1e6, range.to));
    }
    return values;
}

std::variant<PerformanceMap, MapRefusal>
computePerformanceMap(const CalculationRequest& request, MapVariable variable,
                      const ReportData& report, const std::optional<std::vector<double>>& given) {
    auto values = sweepValues(request, variable);
    if (auto* refused = std::get_if<MapRefusal>(&values)) {
        return std::move(*refused);
    }
    if (given) {
        values = *given;
    }
    PerformanceMap map;
    map.variable = variable;
    map.mode = classifyMode(request.mode);
    map.refrigerant = *refrigerantFromText(request.refrigerant);
    map.request = request;
    map.current = calcola(request, report);
    const Condition swept = sweptCondition(variable);
    // The boxes the map holds are read once; the swept one takes each value.
    auto held = readRequest(request, swept);
    SelectionInput* input = std::get_if<SelectionInput>(&held);
    if (map.current.hasResult()) {
        map.currentValue = readCondition(request, swept);
        const ReportData& written = *map.current.report;
        map.outdoorLimit = outdoorLimitOf(written, map.mode);
    }

    const std::vector<double>& sweep = std::get<std::vector<double>>(values);
    map.points.reserve(sweep.size());
    for (const double value : sweep) {
        MapPoint& point = map.points.emplace_back();
        point.value = value;
        if (input == nullptr) {
            // Refused whatever the swept value: each point says why.
            point.outcome = std::get<CalculationOutcome>(held);
        } else if (map.current.hasResult() && map.currentValue == value) {
            // The screen's own point is not computed twice.
            point.outcome = map.current;
        } else {
            conditionValue(input->conditions, swept) = value;
            point.outcome = calcola(*input, report);
        }
        point.status = pointStatus(point.outcome);
    }
    return map;
}

std::variant<std::vector<PerformanceMap>, MapRefusal>
computeRefrigerantMaps(const CalculationRequest& request, MapVariable variable,
                       const ReportData& report) {
    std::vector<PerformanceMap> maps;
    for (const Refrigerant refrigerant : kRefrigerants) {
        CalculationRequest each = request;
        each.refrigerant = std::string(refrigerantText(refrigerant));
        auto map = computePerformanceMap(each, variable, report);
        if (auto* refused = std::get_if<MapRefusal>(&map)) {
            return std::move(*refused);
        }
        maps.push_back(std::move(std::get<PerformanceMap>(map)));
    }
    return maps;
}

} // namespace rooftop
