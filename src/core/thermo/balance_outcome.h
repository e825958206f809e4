#pragma once

#include "core/strings/message.h"

#include <string_view>

namespace rooftop {

enum class BalanceStatus {
    Converged,
    Stopped,      // an operating limit was broken before the iteration
    NotConverged, // no balance point: noBalance says why
};

// How a converged point was found.
enum class SolvedBy {
    Iteration, // the routine's own passes
    Fallback,  // the second solve, after the passes failed
};

// Why there is no balance point.
enum class NoBalanceReason {
    None,
    EvaporatingBelowRange, // the balance needs an evaporating temperature below eLow
    EvaporatingAboveRange, // ... above eHigh
    CoilWithoutValue,      // the coil correlation gives no value where the balance lies
    Cycling,               // the passes cycle and no root could be bracketed
};

struct NoBalance {
    NoBalanceReason reason = NoBalanceReason::None;
    double eLow = 0; // the routine's search interval of the evaporating temperature, degC
    double eHigh = 0;
};

struct BalanceOutcome {
    BalanceStatus status = BalanceStatus::Stopped;
    SolvedBy solvedBy = SolvedBy::Iteration;
    NoBalance noBalance;
    Messages messages; // in the order a user would see them
    int outerPasses = 0;
    int bisectionSteps = 0;
    int condensingPasses = 0;
};

// "iteration", "fallback": for files.
std::string_view solvedByName(SolvedBy solvedBy);

// "evaporating_below_range", "evaporating_above_range", "coil_without_value",
// "cycling"; empty for None: for files.
std::string_view noBalanceReasonName(NoBalanceReason reason);

} // namespace rooftop
