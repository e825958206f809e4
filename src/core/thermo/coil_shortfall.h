#pragma once

// Why a cooling balance finds no point where the coil model ends before the
// compressors catch up with it: the coil correlation's total capacity falls as
// the evaporating temperature rises only up to a least value; compressors that
// give less even there (one of four on a large coil) never meet it.

#include "core/thermo/balance_args.h"
#include "core/thermo/cooling_balance.h"
#include "core/thermo/unit_compressors.h"

#include <optional>

namespace rooftop {

struct CoilShortfall {
    double evaporating = 0;     // degC: the highest up to which the coil model holds
    double compressorsMost = 0; // kW: the compressors' capacity there, the condenser balanced
    double coilLeast = 0;       // kW: the coil's capacity there, as the balance scales it
};

// For the model and inputs of `args` (as runCoolingBalance reads them, its
// coil inlet state set by a run) with `running` compressors: the shortfall
// when the compressors give less than the coil model's least capacity; none
// otherwise, or for a model the catalogue lacks.
std::optional<CoilShortfall> coilShortfall(const CoolingConstants& constants,
                                           const CoolingBalanceArgs& args,
                                           RunningCompressors running);

} // namespace rooftop
