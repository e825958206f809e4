#pragma once

#include "core/data/compressor_formulas.h"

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

// correctedCapacity with one temperature held, for loops that vary the other:
// what depends on the held one alone is formed once, and every value is
// correctedCapacity's to the last bit. A null row rates 0 kW.
template <class Held> class HeldCapacity {
  public:
    HeldCapacity() {} // the union stays undefined while form_ is None

    double operator()(double t) const {
        double q = 0;
        switch (form_) {
        case Form::None:
            return 0;
        case Form::Curve:
            q = curve_(t) / 860;
            break;
        case Form::En12900:
            q = 0.86 * en12900_(t) / 860;
            break;
        case Form::RationalW:
            q = 0.86 * rational_(t) / 860;
            break;
        case Form::RationalKW:
            // kW rows take the 860 step too, as correctedCapacity does.
            q = 860 * rational_(t) / 860;
            break;
        }
        return corrected_ ? compressor::familyOneCorrection(q) : q;
    }

  protected:
    // Forms what depends on the held temperature t alone.
    void hold(const CapacityRow* row, double t);

    enum class Form : unsigned char { None, Curve, En12900, RationalW, RationalKW };
    Form form_ = Form::None;
    bool corrected_ = false;
    union { // the one form_ names; a loop builds many of these
        typename Held::Curve curve_;
        typename Held::En12900 en12900_;
        typename Held::Rational rational_;
    };
};

struct HeldTc {
    using Curve = compressor::CurveAtTc;
    using En12900 = compressor::En12900AtTc;
    using Rational = compressor::RationalAtTc;
};
struct HeldTe {
    using Curve = compressor::CurveAtTe;
    using En12900 = compressor::En12900AtTe;
    using Rational = compressor::RationalAtTe;
};

// Capacity over te at a held condensing temperature tc.
class CapacityAtCondensing : public HeldCapacity<HeldTc> {
  public:
    CapacityAtCondensing() = default;
    CapacityAtCondensing(const CapacityRow* row, double tc);
};

// Capacity over tc at a held evaporating temperature te.
class CapacityAtEvaporating : public HeldCapacity<HeldTe> {
  public:
    CapacityAtEvaporating() = default;
    CapacityAtEvaporating(const CapacityRow* row, double te);
};

} // namespace rooftop
