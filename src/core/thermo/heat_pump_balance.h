#pragma once

#include "core/data/model_catalogue.h"
#include "core/thermo/balance_args.h"
#include "core/thermo/balance_outcome.h"

namespace rooftop {

// What differs between the screens and refrigerants in heat-pump heating.
struct HeatPumpConstants {
    Refrigerant refrigerant;
    double eLow; // search interval of the evaporating temperature, degC
    double eHigh;
    double cStart;    // condensing temperature of the first pass, degC
    double tolerance; // inner and outer, kW^2
};

// The Faroven screen iterates R407C with its own interval and tolerance.
const HeatPumpConstants& heatPumpConstants(Refrigerant refrigerant, bool farovenScreen);

// Finds the heat-pump heating operating point of args.Modello. Writes the
// outputs of `args` in place; a stop or a failed iteration leaves
// Resa_compressori at 0.
BalanceOutcome runHeatPumpBalance(const HeatPumpConstants& constants, HeatPumpBalanceArgs& args);

inline BalanceOutcome convergenza_pompa(HeatPumpBalanceArgs& args, bool farovenScreen) {
    return runHeatPumpBalance(heatPumpConstants(Refrigerant::R407C, farovenScreen), args);
}
inline BalanceOutcome convergenza_pompa1(HeatPumpBalanceArgs& args) {
    return runHeatPumpBalance(heatPumpConstants(Refrigerant::R22, false), args);
}
inline BalanceOutcome convergenza_pompa2(HeatPumpBalanceArgs& args) {
    return runHeatPumpBalance(heatPumpConstants(Refrigerant::R134a, false), args);
}

} // namespace rooftop
