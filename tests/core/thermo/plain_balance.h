#pragma once

// The balance iteration transcribed plainly, one step at a time and without
// any of the loops' shortcuts: what the loops must equal bit for bit where it
// converges, and what their speed is measured against.

#include "core/data/model_catalogue.h"
#include "core/thermo/coil_model.h"
#include "core/thermo/cooling_balance.h"
#include "core/thermo/heat_pump_balance.h"
#include "core/thermo/psychrometrics.h"
#include "core/thermo/unit_compressors.h"

#include <optional>

namespace rooftop::plain {

// Far beyond what any converging calculation needs: a plain iteration still
// running after these never ends.
inline constexpr int kStepLimit = 400;
inline constexpr int kPassLimit = 400;

struct Plain {
    bool finished = false;
    double e = 0, c = 0, capacity = 0, power = 0, coil = 0, condenser = 0, error = 0;
};

inline Plain plainCooling(const CoolingConstants& k, const CoolingBalanceArgs& in,
                          RunningCompressors running = RunningCompressors::all()) {
    ModelRecord record;
    lookupModel(in.Modello, k.refrigerant, record);
    if (!keepRunningCompressors(record, running)) {
        return {};
    }
    const UnitCompressors compressors(record);
    const MixedAir mixed =
        mixAirStreams(in.Portata_totale, in.Percentuale_esterna, in.T_ricircolo,
                      in.Umidita_ricircolo, in.T_aria_esterna, in.Umidita_esterna);
    const double f = in.Portata_totale / record.nominalAirFlow;
    const CoilCoefficients* coil = findCoil(record.coilCode);
    auto coilAt = [&](double e) {
        return coilTotalCapacity(coil, mixed.temperature, mixed.relativeHumidity, e, f);
    };
    Plain p;
    p.error = 10;
    for (int n = 1; !(p.error < 1e-7); ++n) {
        if (n > kPassLimit) {
            return {};
        }
        double low = k.eLow, high = k.eHigh;
        p.e = (high + low) / 2;
        if (n == 1) {
            p.c = 30;
        }
        p.power = compressors.absorbedPower(p.e, p.c);
        p.capacity = compressors.capacity(p.e, p.c);
        std::optional<double> q = coilAt(p.e);
        if (!q) {
            return {};
        }
        p.coil = k.firstCoilFactor * *q;
        for (int step = 0;; ++step) {
            const double d = p.capacity - p.coil;
            if (d * d < 1e-7) {
                break;
            }
            if (step > kStepLimit) {
                return {};
            }
            if (d > 0) {
                high = (high + low) / 2;
            } else {
                low = (high + low) / 2;
            }
            p.e = (high + low) / 2;
            q = coilAt(p.e);
            if (!q) {
                return {};
            }
            p.coil = k.bisectionCoilFactor * *q;
            p.capacity = compressors.capacity(p.e, p.c);
        }
        for (int pass = 0; pass < 4; ++pass) {
            p.power = compressors.absorbedPower(p.e, p.c);
            p.capacity = compressors.capacity(p.e, p.c);
            p.c = in.T_aria_esterna +
                  (p.power + p.capacity) / (k.condenserFactor * record.condenserCoefficient);
        }
        p.condenser =
            (k.condenserFactor * record.condenserCoefficient) * (p.c - in.T_aria_esterna) - p.power;
        const double m = ((p.condenser + p.capacity) + p.coil) / 3;
        p.error = ((p.condenser - m) * (p.condenser - m) + (p.capacity - m) * (p.capacity - m)) +
                  (p.coil - m) * (p.coil - m);
    }
    p.finished = true;
    return p;
}

inline Plain plainHeatPump(const HeatPumpConstants& k, const HeatPumpBalanceArgs& in) {
    ModelRecord record;
    lookupModel(in.Modello, k.refrigerant, record);
    const UnitCompressors compressors(record);
    const double outdoorCoil = 2 * record.heatPumpEvaporatorCoefficient;
    const double indoorCoil = record.heatPumpCondenserCoefficient;
    Plain p;
    p.error = 10;
    for (int n = 1; !(p.error < k.tolerance); ++n) {
        if (n > kPassLimit) {
            return {};
        }
        double low = k.eLow, high = k.eHigh;
        p.e = (high + low) / 2;
        if (n == 1) {
            p.c = k.cStart;
        }
        p.power = compressors.absorbedPower(p.e, p.c);
        p.capacity = compressors.capacity(p.e, p.c);
        p.coil = outdoorCoil * (in.T_aria_esterna - p.e);
        for (int step = 0;; ++step) {
            const double d = p.capacity - p.coil;
            if (d * d < k.tolerance) {
                break;
            }
            if (step > kStepLimit) {
                return {};
            }
            if (d > 0) {
                high = (high + low) / 2;
            } else {
                low = (high + low) / 2;
            }
            p.e = (high + low) / 2;
            p.coil = outdoorCoil * (in.T_aria_esterna - p.e);
            p.capacity = compressors.capacity(p.e, p.c);
        }
        for (int pass = 0; pass < 49; ++pass) {
            p.power = compressors.absorbedPower(p.e, p.c);
            p.capacity = compressors.capacity(p.e, p.c);
            p.c = in.T_ricircolo + (p.power + p.capacity) / indoorCoil;
        }
        p.condenser = indoorCoil * (p.c - in.T_ricircolo) - p.power;
        const double m = ((p.condenser + p.capacity) + p.coil) / 3;
        p.error = ((p.condenser - m) * (p.condenser - m) + (p.capacity - m) * (p.capacity - m)) +
                  (p.coil - m) * (p.coil - m);
    }
    p.finished = true;
    return p;
}

} // namespace rooftop::plain
