#pragma once

#include <string_view>

// Refrigerating capacity of one compressor (kW) at evaporating temperature te and
// condensing temperature tc (degC).

namespace rooftop {

struct CapacityRow; // one compressor of the built-in table

// Main code or alias, exact and case-sensitive; nullptr when not in the table.
const CapacityRow* findCapacityRow(std::string_view code);

struct PolynomialCapacity {
    double kW = 0;
    int correctionFamily = 0; // 0 when the code is not in the table
};

// The row's formula in kW, before the family correction.
PolynomialCapacity polynomialCapacity(const CapacityRow& row, double te, double tc);
PolynomialCapacity polynomialCapacity(std::string_view code, double te, double tc);

// With the family correction; 0 for a code not in the table (row == nullptr).
double correctedCapacity(const CapacityRow* row, double te, double tc);

// 0 unless `fitted` is exactly 1; the code is then not looked up.
double compressorCapacity(std::string_view code, double fitted, double te, double tc);

} // namespace rooftop
