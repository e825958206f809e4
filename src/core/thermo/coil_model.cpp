/*
 * Keeps correlation coefficients per coil designation in constant tables, copies them into
 * CoilCoefficients at compile time, and finds a coil by its code through a map built on first use.
 * CoilAtInlet fixes the inlet temperature, humidity and flow-ratio correction once, with the
 * humidity terms worked out ahead, and then gives the sensible capacity at any evaporating
 * temperature e, along with the highest e at which the total capacity still rises as e falls. The
 * free functions build a CoilAtInlet for a single query, either by pointer or by code. An unknown
 * code becomes a null pointer, for which sensible gives 0 rather than no value. Non-finite results
 * come back as no value.
 */
#include "core/thermo/coil_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <unordered_map>

namespace rooftop {

namespace {

// Total-capacity coefficients c0..c7; the double coils share the single coil's row.
struct TotalRow {
    // As highestEvaporating reads them, the total correlation is (a + c1 dt + c2 dt^2) / (b + c5
    // dt), with dt = inlet temperature minus e, a = c0 + c3 rh + c4 rh^2 and b = 1 + c6 rh + c7
    // rh^2.
    double c[8];
};
// Sensible-capacity coefficients d0..d5.
struct SensibleRow {
    // Used by sensible as (d0 + d1 ln dt + d2 ln rh) / (1 + d3 ln dt + d4 ln rh + d5 ln^2 rh).
    double d[6];
};

// clang-format off
constexpr TotalRow k900x800Total{{40.0209176326791, -1.81985129311499, 0.0718943120648062, -0.833580662937885, 0.00636604250524248, 0.014584835149647, -0.0325122437034857, 0.00022723151834523}};
constexpr TotalRow k1100x800Total{{43.4172006395476, -1.62301795125545, 0.0728156183110313, -1.04181817972937, 0.00833370084174328, 0.0118277874932501, -0.0307768821892979, 0.000219031646631989}};
constexpr TotalRow k1400x800Total{{43.1843797990443, -0.995548961249617, 0.0628144175303151, -1.27005468123077, 0.0107114762910018, 0.00810830938779436, -0.0285780090308643, 0.000208545216848109}};
constexpr TotalRow k1700x800Total{{45.0778161107802, -0.00236785769921714, 0.0403327141630082, -1.6718525956513, 0.0149460776956016, 0.00330675668425717, -0.026307454809154, 0.000200979334357652}};
constexpr TotalRow k1700x1000Total{{95.9512625929701, -4.26975895804769, 0.173686556569943, -2.03567413680003, 0.0154818825912639, 0.0153568902531798, -0.0327340989773164, 0.0002283418959029}};
constexpr TotalRow k1700x1200Total{{107.521073767226, -4.27512580154172, 0.18517647145826, -2.47378871042077, 0.0194127674161753, 0.0129291547160257, -0.0313985193806466, 0.000221766904293382}};
constexpr TotalRow k1900x1300Total{{122.350217303749, -4.07463879170104, 0.19210324838502, -3.08966396362437, 0.0249386909319208, 0.0110748907337584, -0.0305603193087029, 0.000219468719562704}};
constexpr TotalRow k1900x1600Total{{146.763508137381, -5.02094433426885, 0.241578309713298, -3.70636042954249, 0.0298693902230486, 0.0114188384403966, -0.0304767799548615, 0.000217665465915432}};

constexpr SensibleRow k900x800Sensible{{-4.72566311369743, 2.24975504974418, 0.118831660879288, -0.0179824186545188, -0.466351664411495, 0.0637502998926435}};
constexpr SensibleRow k1100x800Sensible{{-6.07385783698443, 2.90562939205093, 0.169375083158716, -0.0172318688782328, -0.4680916428566, 0.0644161247770374}};
constexpr SensibleRow k1400x800Sensible{{-8.79151401992149, 3.89216670218346, 0.409527436754207, -0.0153416682203612, -0.473375411298411, 0.0660280991543341}};
constexpr SensibleRow k1700x800Sensible{{-17.2293663974566, 5.53833095525684, 1.5922122717838, 0.00175340221425566, -0.5252233057843, 0.0756694421182024}};
constexpr SensibleRow k1700x1000Sensible{{-13.5611665655916, 5.96518142884844, 0.562513614219899, -0.0137554828001924, -0.477720525687716, 0.066256452175859}};
constexpr SensibleRow k1700x1200Sensible{{-14.6257564493558, 6.81883456947841, 0.490361223852541, -0.0162344930870686, -0.471221840049881, 0.0648801198836624}};
constexpr SensibleRow k1900x1300Sensible{{-21.9738745627991, 8.78400597115036, 1.34833686370135, -0.0114636486107434, -0.487591086137819, 0.0682280577348036}};
constexpr SensibleRow k1900x1600Sensible{{-27.6546074237541, 11.4867347018728, 1.38736648984339, -0.0109719342701378, -0.483923491824465, 0.0674673546751171}};

// Coil factor k and coil count m, per designation.
struct CoilEntry {
    std::string_view code;
    // References, not copies: the a and b variants and the 2x designations share rows and differ
    // only in k and m.
    const TotalRow& total;
    const SensibleRow& sensible;
    double k;
    double m;
};
// Codes must be unique, because findCoil's map keeps only the first entry for a repeated code.
constexpr CoilEntry kCoils[] = {
    {"900x800",      k900x800Total,   k900x800Sensible,   0.98,  1},
    {"1100x800",     k1100x800Total,  k1100x800Sensible,  0.9,   1},
    {"1400x800",     k1400x800Total,  k1400x800Sensible,  0.9,   1},
    {"1700x800",     k1700x800Total,  k1700x800Sensible,  0.9,   1},
    {"1700x1000",    k1700x1000Total, k1700x1000Sensible, 0.96,  1},
    {"1700x1200",    k1700x1200Total, k1700x1200Sensible, 0.93,  1},
    {"1900x1300a",   k1900x1300Total, k1900x1300Sensible, 0.88,  1},
    {"1900x1300b",   k1900x1300Total, k1900x1300Sensible, 0.95,  1},
    {"1900x1600",    k1900x1600Total, k1900x1600Sensible, 0.89,  1},
    {"2x1700x1000",  k1700x1000Total, k1700x1000Sensible, 0.95,  2},
    {"2x1700x1200",  k1700x1200Total, k1700x1200Sensible, 0.92,  2},
    {"2x1900x1300a", k1900x1300Total, k1900x1300Sensible, 0.884, 2},
    {"2x1900x1300b", k1900x1300Total, k1900x1300Sensible, 0.92,  2},
};

// Correction for inlet humidity (a1..a5 divide powers of RH) and flow ratio.
constexpr double kA0 = 1.62597397589469;
// kA[i] divides rh to the power i+1. At rh = 0 the factor becomes infinite, but sensible tests rh
// > 0 before it multiplies by it.
constexpr double kA[5] = {131.843459605849, 49044.7319775213, -6084787.8828809,
                          253572944.12439, -3621594992.81365};
// kB[i] multiplies the flow ratio to the power i+1; at a flow ratio of 1 these terms add up to
// about -3.185.
constexpr double kB[5] = {-24.9599998698774, 66.4833330166809, -83.8749996192875,
                          51.6666664404363, -12.4999999468251};
// clang-format on

constexpr auto makeCoefficients() {
    // kCoefficients keeps the order of kCoils; findCoil hands out pointers into it, which stay
    // valid for the whole run.
    std::array<CoilCoefficients, std::size(kCoils)> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const CoilEntry& entry = kCoils[i];
        out[i].code = entry.code;
        for (int j = 0; j < 8; ++j) {
            out[i].c[j] = entry.total.c[j];
        }
        for (int j = 0; j < 6; ++j) {
            out[i].d[j] = entry.sensible.d[j];
        }
        out[i].k = entry.k;
        out[i].m = entry.m;
    }
    return out;
}
constexpr auto kCoefficients = makeCoefficients();

// Scaling by a power of two is exact: CoilAtInlet multiplies by k m at once.
constexpr bool coilCountsAreOneOrTwo() {
    for (const CoilEntry& entry : kCoils) {
        if (entry.m != 1 && entry.m != 2) {
            return false;
        }
    }
    return true;
}
// A kCoils entry with any other coil count stops the build here.
static_assert(coilCountsAreOneOrTwo());

// Gives overflow, poles and domain errors one shared "no value" for the callers.
std::optional<double> finiteOrNothing(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

const CoilCoefficients* findCoil(std::string_view coilCode) {
    // The map is built once, on the first call; initialising a function-local static is
    // thread-safe.
    static const auto byCode = [] {
        std::unordered_map<std::string_view, const CoilCoefficients*> map;
        for (const CoilCoefficients& coil : kCoefficients) {
            map.emplace(coil.code, &coil);
        }
        return map;
    }();
    // The match is exact, so "1900x1300" without its a or b suffix finds nothing and returns
    // nullptr.
    const auto it = byCode.find(coilCode);
    return it == byCode.end() ? nullptr : it->second;
}

// Powers are built by repeated multiplication and summed left to right, so the result is the same
// on each call for the same inputs.
double coilCorrectionFactor(double rh, double flowRatio) {
    const double rh2 = rh * rh;
    const double rh3 = rh2 * rh;
    const double rh4 = rh3 * rh;
    const double rh5 = rh4 * rh;
    const double f = flowRatio;
    const double f2 = f * f;
    const double f3 = f2 * f;
    const double f4 = f3 * f;
    const double f5 = f4 * f;
    return kA0 + kA[0] / rh + kA[1] / rh2 + kA[2] / rh3 + kA[3] / rh4 + kA[4] / rh5 + kB[0] * f +
           kB[1] * f2 + kB[2] * f3 + kB[3] * f4 + kB[4] * f5;
}

// With a null coil every precomputed term is 0; the factor is computed either way. The humidity
// terms of a and b do not depend on e, so they are worked out once here.
CoilAtInlet::CoilAtInlet(const CoilCoefficients* coil, double tIn, double rh, double flowRatio)
    : coil_(coil), tIn_(tIn), rh_(rh), factor_(coilCorrectionFactor(rh, flowRatio)),
      kTimesM_(coil ? coil->k * coil->m : 0), c3Rh_(coil ? coil->c[3] * rh : 0),
      c4Rh2_(coil ? coil->c[4] * (rh * rh) : 0), c6Rh_(coil ? coil->c[6] * rh : 0),
      c7Rh2_(coil ? coil->c[7] * (rh * rh) : 0) {}

// Returns tIn when there is no coil or rh is not positive. Example: with tIn = 27, the larger root
// at dt = 3 and the pole below it, the result is 24.
double CoilAtInlet::highestEvaporating() const {
    if (coil_ == nullptr || !(rh_ > 0)) {
        return tIn_;
    }
    // With a = N(0) and b = D(0), N'D - ND' = c2 c5 dt^2 + 2 c2 b dt + (c1 b - c5 a):
    // the capacity rises with dt beyond the larger root, and beyond the pole
    // -b / c5.
    const double* c = coil_->c;
    const double a = c[0] + c3Rh_ + c4Rh2_;
    const double b = 1 + c6Rh_ + c7Rh2_;
    // The argument that the capacity rises beyond the larger root needs a positive leading
    // coefficient c2 c5; otherwise no limit below tIn is drawn.
    if (!(c[2] > 0) || !(c[5] > 0)) {
        return tIn_;
    }
    double lowestDt = -b / c[5];
    const double qa = c[2] * c[5];
    const double qb = 2 * c[2] * b;
    const double qc = c[1] * b - c[5] * a;
    const double discriminant = qb * qb - 4 * qa * qc;
    // With a negative discriminant the derivative never reaches zero, so only the pole bounds dt.
    if (discriminant >= 0) {
        lowestDt = std::max(lowestDt, (-qb + std::sqrt(discriminant)) / (2 * qa));
    }
    // The clamp at 0 keeps the result at or below tIn.
    return tIn_ - std::max(lowestDt, 0.0);
}

// Both logarithms need positive arguments. So e at or above tIn, or rh not positive, gives no
// value. Example: tIn = 26 and e = 6 give dt = 20 and l = ln 20, about 3.0.
std::optional<double> CoilAtInlet::sensible(double e) const {
    if (coil_ == nullptr) {
        return 0.0;
    }
    const double dt = tIn_ - e;
    if (!(rh_ > 0) || !(dt > 0)) {
        return std::nullopt;
    }
    const double l = std::log(dt);
    const double h = std::log(rh_);
    const double* d = coil_->d;
    const double numerator = d[0] + d[1] * l + d[2] * h;
    const double denominator = 1 + d[3] * l + d[4] * h + d[5] * (h * h);
    // Only an exact zero is caught here; a denominator close to zero gives a huge value, or an
    // infinite one that finiteOrNothing drops.
    if (denominator == 0) {
        return std::nullopt;
    }
    // Because m is 1 or 2, multiplying by k and then by m gives the same bits as multiplying by
    // kTimesM_.
    const double q = ((numerator / denominator) * coil_->k) * coil_->m;
    // The correction factor is applied last, and an infinite factor ends as no value here.
    return finiteOrNothing(factor_ * q);
}

// A new CoilAtInlet, with its correction factor, is built on every call, so callers that evaluate
// many values of e should keep one CoilAtInlet instead.
std::optional<double> coilTotalCapacity(const CoilCoefficients* coil, double tIn, double rh,
                                        double e, double flowRatio) {
    return CoilAtInlet(coil, tIn, rh, flowRatio).total(e);
}

std::optional<double> coilSensibleCapacity(const CoilCoefficients* coil, double tIn, double rh,
                                           double e, double flowRatio) {
    return CoilAtInlet(coil, tIn, rh, flowRatio).sensible(e);
}

// An unknown code reaches the pointer overload as nullptr.
std::optional<double> coilTotalCapacity(std::string_view coilCode, double tIn, double rh, double e,
                                        double flowRatio) {
    return coilTotalCapacity(findCoil(coilCode), tIn, rh, e, flowRatio);
}

std::optional<double> coilSensibleCapacity(std::string_view coilCode, double tIn, double rh,
                                           double e, double flowRatio) {
    // Through the null pointer, an unknown code gives a sensible capacity of 0, not no value.
    return coilSensibleCapacity(findCoil(coilCode), tIn, rh, e, flowRatio);
}

} // namespace rooftop
