#pragma once

// The second solve, for calculations whose passes do not converge: the outer
// balance solved directly for the condensing temperature with a bracketing root
// finder, the evaporating temperature balanced by bisection at each trial.

#include "core/thermo/balance_iteration.h"
#include "core/thermo/balance_outcome.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rooftop::balance {

enum class EvaporatingEnd {
    Balanced,
    BelowRange, // the compressors outrun the coil even at the lowest e
    AboveRange, // the coil outruns the compressors even at the highest e
    BeyondCoil, // ... up to where the coil correlation still holds
    NoValue,    // the coil has no value inside the range
};

struct Evaporating {
    EvaporatingEnd end = EvaporatingEnd::NoValue;
    double e = 0;
    BalancePoint point;
};

// Far finer than any figure shown, and coarse enough that a bisection near
// 0 degC does not run on into ever smaller numbers.
inline constexpr double kEvaporatingResolution = 1e-12; // K

// Bisection on [low, top] (top <= high, the search interval's upper bound)
// down to kEvaporatingResolution, or until the capacities agree exactly;
// `tolerance` (kW^2) decides whether the end is a balance. Without one, the
// end says on which side the balance lies.
template <class Evaluate>
Evaporating balanceEvaporating(double low, double high, double top, double tolerance, int& steps,
                               Evaluate&& evaluate) {
    if (!(top > low)) {
        return {EvaporatingEnd::NoValue, low, {}};
    }
    double below = low;
    double above = top;
    Evaporating at;
    for (;;) {
        const double e = (above + below) / 2;
        ++steps;
        const BalancePoint point = evaluate(e);
        if (!point.valid) {
            return {EvaporatingEnd::NoValue, e, point};
        }
        at = {EvaporatingEnd::Balanced, e, point};
        const double d = point.compressors - point.coil;
        if (d == 0 || !(above - below > kEvaporatingResolution)) {
            break;
        }
        (d > 0 ? above : below) = e;
    }
    const double d = at.point.compressors - at.point.coil;
    if (!(d * d < tolerance)) {
        if (d > 0) {
            at.end = EvaporatingEnd::BelowRange;
        } else {
            at.end = top < high ? EvaporatingEnd::BeyondCoil : EvaporatingEnd::AboveRange;
        }
    }
    return at;
}

// A root of "condensing temperature after one condensing pass minus the one it
// started from", with the evaporating balance found at each trial.
enum class RootSearch {
    Found,        // evaporating says what the balance at c is
    NotBracketed, // no change of sign over the scanned span
    NoValue,      // the coil has no value where the change of sign lies
};

struct CondensingRoot {
    RootSearch search = RootSearch::NotBracketed;
    double c = 0;
    Evaporating evaporating; // at c
};

inline constexpr double kScanStep = 2;   // K
inline constexpr double kScanSpan = 100; // K above the heat sink
inline constexpr int kRootIterations = 200;

// `evaporating(c)` balances e at c; `condense(e, c)` is the condensing
// temperature one pass from c at e gives. The scan starts at the heat sink's
// temperature, where the passes leave c above where they started, and goes up
// to the first change of sign; Brent's method then closes in on it.
template <class EvaporatingAt, class Condense>
CondensingRoot solveCondensing(double sink, EvaporatingAt&& evaporating, Condense&& condense) {
    struct Trial {
        double c = 0;
        Evaporating at;
        double g = 0; // condensing temperature after the pass minus c
        bool valued = false;
    };
    auto trial = [&](double c) {
        Trial t;
        t.c = c;
        t.at = evaporating(c);
        if (t.at.end != EvaporatingEnd::NoValue) {
            t.g = condense(t.at.e, c) - c;
            t.valued = std::isfinite(t.g);
        }
        return t;
    };

    CondensingRoot root;
    Trial a = trial(sink);
    Trial b;
    bool found = false;
    bool hole = !a.valued;
    for (int i = 1; i * kScanStep <= kScanSpan && !found; ++i) {
        b = trial(sink + i * kScanStep);
        hole = hole || !b.valued;
        found = a.valued && b.valued && a.g > 0 && b.g <= 0;
        if (!found) {
            a = b;
        }
    }
    if (!found) {
        root.search = hole ? RootSearch::NoValue : RootSearch::NotBracketed;
        return root;
    }

    // Brent's method: `best` is the best estimate so far, `last` the one before,
    // and the root lies between `best` and `contra`.
    Trial best = b;
    Trial last = a;
    Trial contra = a;
    double step = best.c - last.c;
    double stepBefore = step;
    for (int i = 0; i < kRootIterations; ++i) {
        if ((best.g > 0) == (contra.g > 0)) {
            contra = last;
            step = stepBefore = best.c - last.c;
        }
        if (std::fabs(contra.g) < std::fabs(best.g)) {
            last = best;
            best = contra;
            contra = last;
        }
        const double tolerance = 2 * std::numeric_limits<double>::epsilon() * std::fabs(best.c) +
                                 std::numeric_limits<double>::min();
        const double half = (contra.c - best.c) / 2;
        if (std::fabs(half) <= tolerance || best.g == 0) {
            break;
        }
        if (std::fabs(stepBefore) >= tolerance && std::fabs(last.g) > std::fabs(best.g)) {
            // Secant, or inverse quadratic interpolation through three points.
            const double s = best.g / last.g;
            double p;
            double q;
            if (last.c == contra.c) {
                p = 2 * half * s;
                q = 1 - s;
            } else {
                const double r = best.g / contra.g;
                const double t = last.g / contra.g;
                p = s * (2 * half * t * (t - r) - (best.c - last.c) * (r - 1));
                q = (t - 1) * (r - 1) * (s - 1);
            }
            if (p > 0) {
                q = -q;
            }
            p = std::fabs(p);
            if (2 * p <
                std::min(3 * half * q - std::fabs(tolerance * q), std::fabs(stepBefore * q))) {
                stepBefore = step;
                step = p / q;
            } else {
                stepBefore = step = half;
            }
        } else {
            stepBefore = step = half;
        }
        last = best;
        best = trial(best.c +
                     (std::fabs(step) > tolerance ? step : (half > 0 ? tolerance : -tolerance)));
        if (!best.valued) {
            root.search = RootSearch::NoValue;
            return root;
        }
    }
    root.search = RootSearch::Found;
    root.c = best.c;
    root.evaporating = best.at;
    return root;
}

// Why a root of the direct solve is no balance point.
inline NoBalanceReason reasonAt(EvaporatingEnd end) {
    switch (end) {
    case EvaporatingEnd::BelowRange:
        return NoBalanceReason::EvaporatingBelowRange;
    case EvaporatingEnd::AboveRange:
        return NoBalanceReason::EvaporatingAboveRange;
    case EvaporatingEnd::BeyondCoil:
    case EvaporatingEnd::NoValue:
        return NoBalanceReason::CoilWithoutValue;
    case EvaporatingEnd::Balanced:
        break;
    }
    return NoBalanceReason::None;
}

// From a root of the direct solve, passes as the routine's (the balance at the
// pass's c, then `condenseAndMeasure`: the condensing passes and the spread)
// until they meet the routine's own test on errore_totale. None when they do,
// with the point in `args`; otherwise why there is no balance point. A root
// is a fixed point of the passes: if a few do not settle there, none will.
inline constexpr int kPassesFromRoot = 50;

template <class Args, class EvaporatingAt, class CondenseAndMeasure>
NoBalanceReason finishFromRoot(const CondensingRoot& root, double tolerance, Args& args,
                               BalanceOutcome& outcome, EvaporatingAt&& evaporating,
                               CondenseAndMeasure&& condenseAndMeasure) {
    if (root.search == RootSearch::NotBracketed) {
        return NoBalanceReason::Cycling;
    }
    if (root.search == RootSearch::NoValue) {
        return NoBalanceReason::CoilWithoutValue;
    }
    Evaporating at = root.evaporating;
    args.c = root.c;
    for (int pass = 0;; ++pass) {
        if (at.end != EvaporatingEnd::Balanced) {
            return reasonAt(at.end);
        }
        if (pass == kPassesFromRoot || !std::isfinite(args.c)) {
            return NoBalanceReason::Cycling;
        }
        ++outcome.outerPasses;
        args.e = at.e;
        args.Resa_batteria = at.point.coil;
        args.Resa_compressori = at.point.compressors;
        condenseAndMeasure();
        if (args.errore_totale < tolerance) {
            return NoBalanceReason::None;
        }
        at = evaporating(args.c);
    }
}

} // namespace rooftop::balance
