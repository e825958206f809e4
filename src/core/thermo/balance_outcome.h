#pragma once

#include "core/common/message.h"

namespace rooftop {

enum class BalanceStatus {
    Converged,
    Stopped,      // an operating limit was broken before the iteration
    NotConverged, // no balance point: the iteration was cut off
};

struct BalanceOutcome {
    BalanceStatus status = BalanceStatus::Stopped;
    Messages messages; // in the order a user would see them
    int outerPasses = 0;
    int bisectionSteps = 0;
    int condensingPasses = 0;
};

// The message of a calculation that found no balance point.
Message notConvergedMessage();

} // namespace rooftop
