#pragma once

#include "core/data/model_catalogue.h"
#include "core/thermo/balance_args.h"
#include "core/thermo/balance_outcome.h"
#include "core/thermo/unit_compressors.h"

namespace rooftop {

// What differs between the refrigerants in cooling.
struct CoolingConstants {
    Refrigerant refrigerant;
    double eLow; // search interval of the evaporating temperature, degC
    double eHigh;
    double firstCoilFactor;     // first coil evaluation of each outer pass
    double bisectionCoilFactor; // coil evaluations inside the bisection
    double condenserFactor;
};

const CoolingConstants& coolingConstants(Refrigerant refrigerant);

// Finds the cooling operating point of args.Modello with `running` of its
// compressors. Writes the outputs of `args` in place; a stop or a failed
// iteration leaves Resa_compressori at 0. More compressors than the unit has
// stop the routine after the catalogue values, with a message.
BalanceOutcome runCoolingBalance(const CoolingConstants& constants, CoolingBalanceArgs& args,
                                 RunningCompressors running = RunningCompressors::all());

inline BalanceOutcome convergenza_totale(CoolingBalanceArgs& args) {
    return runCoolingBalance(coolingConstants(Refrigerant::R407C), args);
}
inline BalanceOutcome convergenza_totale1(CoolingBalanceArgs& args) {
    return runCoolingBalance(coolingConstants(Refrigerant::R22), args);
}
inline BalanceOutcome convergenza_totale2(CoolingBalanceArgs& args) {
    return runCoolingBalance(coolingConstants(Refrigerant::R134a), args);
}

} // namespace rooftop
