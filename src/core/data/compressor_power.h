#pragma once

#include "core/data/compressor_formulas.h"
#include "core/strings/message.h"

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

// absorbedPower over tc at a held evaporating temperature te, for the
// condensing passes: what depends on te alone is formed once, and every value
// is absorbedPower's to the last bit. A null row gives 0 kW.
class PowerAtEvaporating {
  public:
    PowerAtEvaporating() {} // the union stays undefined while form_ is None
    PowerAtEvaporating(const PowerRow* row, double te);

    double operator()(double tc) const {
        double p = 0;
        switch (form_) {
        case Form::None:
            return 0;
        case Form::Curve:
            p = curve_(tc);
            break;
        case Form::En12900:
            p = en12900_(tc);
            break;
        case Form::Polynomial:
            p = polynomial_(tc);
            break;
        case Form::Rational:
            p = rational_(tc);
            break;
        }
        // kW rows go through W and back, as absorbedPower does.
        return watts_ ? p / 1000 : p * 1000 / 1000;
    }

  private:
    enum class Form : unsigned char { None, Curve, En12900, Polynomial, Rational };
    Form form_ = Form::None;
    bool watts_ = false;
    union { // the one form_ names
        compressor::CurveAtTe curve_;
        compressor::En12900AtTe en12900_;
        compressor::PolynomialAtTe polynomial_;
        compressor::RationalAtTe rational_;
    };
};

} // namespace rooftop
