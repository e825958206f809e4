#pragma once

#include "core/calculation/calculation_driver.h"
#include "core/thermo/psychrometric_chart.h"

#include <optional>
#include <string>
#include <vector>

// The states the air passes through in one calculation, as engineers draw
// them on the psychrometric chart: return and outdoor air mix, the coil
// cools and dries the mix (or the condenser heats it), the supply leaves.

namespace rooftop {

enum class AirStateKind { Return, Outdoor, Mixed, CoilLeaving, Supply };

struct AirState {
    AirStateKind kind = AirStateKind::Return;
    double temperature = 0;      // dry bulb, degC
    double relativeHumidity = 0; // %
    double humidityRatio = 0;    // g/kg dry air
    double enthalpy = 0;         // kJ/kg dry air
    // Held at saturation: the air carried more water than it can at this
    // temperature, so it is shown at 100 % with the saturation ratio.
    bool saturated = false;
};

struct AirPath {
    ModeClass mode = ModeClass::Cooling;
    // In the air's order: return, outdoor (with an outdoor share), mixed,
    // coil leaving (cooling, where it differs from the supply), supply.
    std::vector<AirState> states;
    // What the chart is of, as the screen shows it.
    std::string model;
    std::string refrigerant;
    std::string modeText;
    double airFlow = 0;      // m3/h
    double outdoorShare = 0; // %

    const AirState* state(AirStateKind kind) const;
};

// The states of a calculation with a result; none without one. Each is real
// moist air: its humidity ratio, relative humidity and enthalpy agree at its
// temperature.
//  - return, outdoor and mixed air: the temperatures and relative humidities
//    the calculation mixes, the humidity ratio formed from them as the driver
//    forms the coil-inlet one. The unit's rating mixes the relative
//    humidities by flow, so the mix lies off the line from return to outdoor
//    air;
//  - coil leaving: T_uscita with the coil-outlet humidity ratio;
//  - supply: T_uscita_pompata with the ratio the air leaves the coil with (in
//    heating the condenser's inlet ratio): no water is added or taken after
//    the coil. Where that ratio is more than the air holds at the supply
//    temperature, the supply is saturated.
// The screen's supply humidity is judged at T_uscita and stays what it is.
std::optional<AirPath> airPath(const CalculationOutcome& outcome);

// One straight stroke of the air's path on the chart.
struct ProcessLine {
    AirStateKind from;
    AirStateKind to;
};

// Return and outdoor air to the mix, the mix through the coil to the supply.
std::vector<ProcessLine> processLines(const AirPath& path);

// The chart's frame around the path's states.
PsychrometricFrame chartFrame(const AirPath& path);

} // namespace rooftop
