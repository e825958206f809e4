#include "core/thermo/coil_shortfall.h"

#include "core/thermo/coil_model.h"

#include <algorithm>
#include <cmath>

namespace rooftop {

namespace {

// The condensing temperature at which one condensing pass returns where it
// started, at the evaporating temperature `e`: scanned up from the heat sink
// as the second solve scans, then halved down to the resolution of a double.
std::optional<double> balancedCondensing(const UnitCompressors& compressors, double e, double sink,
                                         double condenser) {
    const auto excess = [&](double c) {
        return sink + (compressors.absorbedPower(e, c) + compressors.capacity(e, c)) / condenser -
               c;
    };
    constexpr double kStep = 2;   // K
    constexpr double kSpan = 100; // K above the sink
    double low = sink;
    double high = sink;
    bool found = false;
    for (double c = sink + kStep; c <= sink + kSpan && !found; c += kStep) {
        found = std::isfinite(excess(low)) && std::isfinite(excess(c)) && excess(low) > 0 &&
                excess(c) <= 0;
        if (found) {
            high = c;
        } else {
            low = c;
        }
    }
    if (!found) {
        return std::nullopt;
    }
    while (high - low > 1e-9) {
        const double middle = (low + high) / 2;
        (excess(middle) > 0 ? low : high) = middle;
    }
    return (low + high) / 2;
}

} // namespace

std::optional<CoilShortfall> coilShortfall(const CoolingConstants& k,
                                           const CoolingBalanceArgs& args,
                                           RunningCompressors running) {
    ModelRecord record;
    if (!lookupModel(args.Modello, k.refrigerant, record) ||
        !keepRunningCompressors(record, running)) {
        return std::nullopt;
    }
    const CoilAtInlet coil(findCoil(record.coilCode), args.T_ingresso, args.Umidita_ingresso,
                           args.Portata_totale / record.nominalAirFlow);
    const double top = std::min(k.eHigh, coil.highestEvaporating());
    const std::optional<double> least = coil.total(top);
    const UnitCompressors compressors(record);
    const std::optional<double> c = balancedCondensing(
        compressors, top, args.T_aria_esterna, k.condenserFactor * record.condenserCoefficient);
    if (!least || !c) {
        return std::nullopt;
    }
    CoilShortfall out{top, compressors.capacity(top, *c), k.bisectionCoilFactor * *least};
    if (!(out.compressorsMost < out.coilLeast)) {
        return std::nullopt;
    }
    return out;
}

} // namespace rooftop
