#pragma once

#include <cmath>
#include <optional>
#include <string_view>

// Indoor coil working as an evaporator: fitted correlations per coil designation,
// times a correction for inlet humidity and air-flow ratio.

namespace rooftop {

struct CoilCoefficients {
    std::string_view code;
    double c[8]; // total capacity: c0..c4 numerator, c5..c7 denominator
    double d[6]; // sensible capacity: d0..d2 numerator, d3..d5 denominator
    double k;    // coil factor
    double m;    // number of coils
};

// Exact, case-sensitive match; nullptr when the designation has no record.
const CoilCoefficients* findCoil(std::string_view coilCode);

double coilCorrectionFactor(double rh, double flowRatio);

// Capacities in kW. An unknown designation rates 0. std::nullopt where the
// correlation has no value (zero denominator, rh <= 0, non-positive temperature
// difference in the logarithms) or the result is not finite.
std::optional<double> coilTotalCapacity(const CoilCoefficients* coil, double tIn, double rh,
                                        double e, double flowRatio);
std::optional<double> coilSensibleCapacity(const CoilCoefficients* coil, double tIn, double rh,
                                           double e, double flowRatio);

// One coil at a fixed inlet state and flow ratio, rated over the evaporating
// temperature: the terms that do not depend on it are formed once.
class CoilAtInlet {
  public:
    CoilAtInlet(const CoilCoefficients* coil, double tIn, double rh, double flowRatio);

    std::optional<double> total(double e) const;
    std::optional<double> sensible(double e) const;

    // The highest evaporating temperature up to which the total capacity falls
    // as e rises, as a coil's does; above it the correlation turns towards its
    // pole. Never above the inlet temperature, where the sensible one ends.
    double highestEvaporating() const;

  private:
    const CoilCoefficients* coil_;
    double tIn_;
    double rh_;
    double factor_;       // coilCorrectionFactor(rh, flowRatio)
    double kTimesM_;      // k m: m is 1 or 2, so (q k) m = q (k m) to the bit
    double c3Rh_, c4Rh2_; // humidity terms of the total numerator
    double c6Rh_, c7Rh2_; // and denominator
};

// Inline: the balance loops call it in their innermost loop.
inline std::optional<double> CoilAtInlet::total(double e) const {
    if (coil_ == nullptr) {
        return 0.0;
    }
    if (!(rh_ > 0)) {
        return std::nullopt;
    }
    const double dt = tIn_ - e;
    const double* c = coil_->c;
    const double numerator = c[0] + c[1] * dt + c[2] * (dt * dt) + c3Rh_ + c4Rh2_;
    const double denominator = 1 + c[5] * dt + c6Rh_ + c7Rh2_;
    if (denominator == 0) {
        return std::nullopt;
    }
    const double q = factor_ * ((numerator / denominator) * kTimesM_);
    if (!std::isfinite(q)) {
        return std::nullopt;
    }
    return q;
}

std::optional<double> coilTotalCapacity(std::string_view coilCode, double tIn, double rh, double e,
                                        double flowRatio);
std::optional<double> coilSensibleCapacity(std::string_view coilCode, double tIn, double rh,
                                           double e, double flowRatio);

} // namespace rooftop
