#pragma once

#include "core/common/message.h"

#include <string_view>

// Electrical power absorbed by one compressor (kW) at evaporating temperature te
// and condensing temperature tc (degC).

namespace rooftop {

struct PowerRow; // one compressor of the built-in table

// Main code or alias, exact and case-sensitive; nullptr when not in the table.
const PowerRow* findPowerRow(std::string_view code);

double absorbedPower(const PowerRow& row, double te, double tc);

struct AbsorbedPower {
    double kW = 0;
    bool codeMissing = false; // fitted, but the code is not in the table
};

// 0 unless `fitted` is exactly 1 (the code is then not looked up). A fitted code
// missing from the table gives 0 and codeMissing; the caller reports it once
// with missingCompressorMessage.
AbsorbedPower compressorAbsorbedPower(std::string_view code, double fitted, double te, double tc);

Message missingCompressorMessage(std::string_view code);

} // namespace rooftop
