#pragma once

// Pieces shared by the cooling and the heat-pump balance loops.

#include "data/model_catalogue.h"
#include "thermo/balance_outcome.h"
#include "thermo/psychrometrics.h"

#include <cmath>

namespace rooftop::balance {

inline constexpr double kPompaggio = 0.94;
inline constexpr double kSoundPressureOffset = 8;
inline constexpr double kMinFlowRatio = 0.6;
inline constexpr double kMaxFlowRatio = 1.1;
inline constexpr double kMinReturnHumidity = 40;
inline constexpr double kStartError = 10;

// An outer pass depends only on the condensing temperature it starts from, so
// the passes of a calculation that never converges either repeat a starting
// value (a cycle, found with Brent's method without storing the history) or
// run into the pass limit. Converging calculations need far fewer passes.
class OuterPassGuard {
public:
    static constexpr int kMaxPasses = 1000;

    // False when the pass starting at `c` cannot lead to convergence.
    bool admit(double c) {
        if (!std::isfinite(c) || ++passes_ > kMaxPasses) {
            return false;
        }
        if (hasSaved_ && c == saved_) {
            return false;
        }
        if (!hasSaved_ || length_ == power_) {
            saved_ = c;
            power_ = hasSaved_ ? power_ * 2 : 1;
            length_ = 0;
            hasSaved_ = true;
        }
        ++length_;
        return true;
    }

private:
    int passes_ = 0;
    bool hasSaved_ = false;
    double saved_ = 0;
    int power_ = 1;
    int length_ = 0;
};

// Steps shared by both loops before the iteration: catalogue values, sound
// pressure, the air-flow and humidity checks and the mixing. Returns false
// after a stop, with its message added.
template <class Args>
bool prepare(Args& args, Refrigerant refrigerant, ModelRecord& record, BalanceOutcome& outcome) {
    lookupModel(args.Modello, refrigerant, record);
    args.Potenza_max = record.maxAbsorbedPower;
    args.Corrente_max = record.maxCurrent;
    args.Corrente_spunto = record.startingCurrent;
    args.Lunghezza = record.lengthMm;
    args.Larghezza = record.widthMm;
    args.Altezza = record.heightMm;
    args.Peso = record.weightKg;
    args.Potenza_sonora = record.soundPower;
    args.Potenza_sonora1 = record.soundPowerAlt;
    args.Prezzo = record.price;
    args.Beta = record.condenserCoefficient;
    if constexpr (requires { args.Beta_pompa_evap; }) {
        args.Beta_pompa_evap = record.heatPumpEvaporatorCoefficient;
        args.Beta_pompa_cond = record.heatPumpCondenserCoefficient;
    }
    args.Pompaggio = kPompaggio;
    args.Pressione_sonora =
        args.Potenza_sonora - 20 * std::log10(args.distanza) - kSoundPressureOffset;

    auto stop = [&](const char* text) {
        outcome.status = BalanceStatus::Stopped;
        outcome.messages.push_back({MessageIcon::Error, text});
        return false;
    };
    if (args.Portata_totale < kMinFlowRatio * record.nominalAirFlow) {
        return stop("Portata aria troppo bassa");
    }
    if (args.Portata_totale > kMaxFlowRatio * record.nominalAirFlow) {
        return stop("Portata aria troppo alta");
    }
    if (args.Umidita_ricircolo < kMinReturnHumidity) {
        return stop("Umidità troppo bassa contattare azienda");
    }
    const MixedAir mixed =
        mixAirStreams(args.Portata_totale, args.Percentuale_esterna, args.T_ricircolo,
                      args.Umidita_ricircolo, args.T_aria_esterna, args.Umidita_esterna);
    args.T_ingresso = mixed.temperature;
    args.Umidita_ingresso = mixed.relativeHumidity;
    return true;
}

template <class Args>
void markNotConverged(Args& args, BalanceOutcome& outcome) {
    outcome.status = BalanceStatus::NotConverged;
    outcome.messages.push_back(notConvergedMessage());
    args.Resa_compressori = 0;
    args.Assorbimento_comp = 0;
}

} // namespace rooftop::balance
