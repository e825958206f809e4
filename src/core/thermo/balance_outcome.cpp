/*
 * Maps the solve enums to the fixed lowercase names written to files; any SolvedBy other than
 * Fallback reads as "iteration".
 */
#include "core/thermo/balance_outcome.h"

namespace rooftop {

std::string_view solvedByName(SolvedBy solvedBy) {
    return solvedBy == SolvedBy::Fallback ? "fallback" : "iteration";
}

std::string_view noBalanceReasonName(NoBalanceReason reason) {
    switch (reason) {
    case NoBalanceReason::EvaporatingBelowRange:
        return "evaporating_below_range";
    case NoBalanceReason::EvaporatingAboveRange:
        return "evaporating_above_range";
    case NoBalanceReason::CoilWithoutValue:
        return "coil_without_value";
    case NoBalanceReason::Cycling:
        return "cycling";
    case NoBalanceReason::None:
        break;
    }
    // None, and any value outside the listed cases, falls through to an empty name.
    return {};
}

} // namespace rooftop
