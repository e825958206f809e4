#pragma once

// The formula forms the compressor capacity and absorbed-power tables share,
// and the coefficient rows they read. Each sum runs in the written order.

#include <array>
#include <string_view>

namespace rooftop::compressor {

enum class FormulaUnit { W, kW };

// One cubic in te at one condensing-temperature node.
struct CurveNode {
    std::string_view code;
    double nodeTc;
    double c0, c1, c2, c3;
};

struct En12900Coefficients {
    std::string_view code;
    std::array<double, 10> c; // C1 … C10
};

struct RationalNumerator {
    std::string_view code;
    FormulaUnit unit;
    double a0, a1, a2, a3, a4, a5, a6;
};

struct RationalDenominator {
    std::string_view code;
    double b1, b2, b3, b4, b5;
};

// Absorbed power only: a polynomial up to te^5.
struct PolynomialCoefficients {
    std::string_view code;
    double a0, a1, a2, a3, a4, a5, a6, a7, a8;
};

// The capacity correction of family 1, kept as its published constants and
// formula rather than the single factor they multiply out to, so the rounding
// matches step by step.
inline constexpr double kCorrectionA = 5;
inline constexpr double kCorrectionB = 5;
inline constexpr double kOnePlusF1 = 1 + -0.01 * ((kCorrectionA - 18) / 3.4);
inline constexpr double kOnePlusF2 = 1 + 0.01 * ((kCorrectionB - 8.3) / 1.1);
inline constexpr double kOneMinusS =
    1 - (kCorrectionA * (3.43138876e-05 * kCorrectionB - 0.0025258862359585) +
         (0.001285598852 * kCorrectionB + 0.02968323974973));

inline double familyOneCorrection(double q) {
    return ((q * kOnePlusF1) * kOnePlusF2) * kOneMinusS * 0.98;
}

// Throwing makes a table mismatch a compile error, as the rows are built at
// compile time.
template <typename Table> constexpr auto* findByCode(const Table& table, std::string_view code) {
    for (const auto& entry : table) {
        if (entry.code == code) {
            return &entry;
        }
    }
    throw "compressor code without coefficients";
}

// Curve rows come as three consecutive nodes 40, 50 and 60 degC.
constexpr bool isCurveAt404050(const CurveNode* nodes, std::string_view code) {
    return nodes[0].nodeTc == 40 && nodes[1].nodeTc == 50 && nodes[2].nodeTc == 60 &&
           nodes[2].code == code;
}

inline double cubic(const CurveNode& node, double te) {
    const double te2 = te * te;
    const double te3 = te2 * te;
    return node.c0 + node.c1 * te + node.c2 * te2 + node.c3 * te3;
}

// Straight lines through the nodes 40, 50, 60; outside them the end segments go on.
inline double betweenNodes(double v40, double v50, double v60, double tc) {
    if (tc <= 40) {
        return v40 + (v40 - v50) / 10 * (40 - tc);
    }
    if (tc <= 50) {
        return v40 + (v50 - v40) / 10 * (tc - 40);
    }
    if (tc <= 60) {
        return v50 + (v60 - v50) / 10 * (tc - 50);
    }
    return v60 + (v60 - v50) / 10 * (tc - 60);
}

inline double en12900(const En12900Coefficients& k, double te, double tc) {
    const auto& c = k.c;
    const double te2 = te * te;
    const double tc2 = tc * tc;
    return c[0] + c[1] * te + c[2] * tc + c[3] * te2 + c[4] * te * tc + c[5] * tc2 +
           c[6] * (te2 * te) + c[7] * te2 * tc + c[8] * te * tc2 + c[9] * (tc2 * tc);
}

inline double rational(const RationalNumerator& a, const RationalDenominator& b, double te,
                       double tc) {
    const double te2 = te * te;
    const double tc2 = tc * tc;
    const double te3 = te2 * te;
    const double n =
        a.a0 + a.a1 * te + a.a2 * tc + a.a3 * te2 + a.a4 * tc2 + a.a5 * te3 + a.a6 * (tc2 * tc);
    const double d = 1 + b.b1 * te + b.b2 * tc + b.b3 * te2 + b.b4 * tc2 + b.b5 * te3;
    return n / d;
}

inline double polynomial(const PolynomialCoefficients& a, double te, double tc) {
    const double te2 = te * te;
    const double tc2 = tc * tc;
    const double te3 = te2 * te;
    const double te4 = te3 * te;
    return a.a0 + a.a1 * te + a.a2 * tc + a.a3 * te2 + a.a4 * tc2 + a.a5 * te3 + a.a6 * (tc2 * tc) +
           a.a7 * te4 + a.a8 * (te4 * te);
}

// ---- the same formulas with one temperature held ----------------------------
//
// The balance loops hold tc through a bisection on te and te through the
// condensing passes. The products and sums of the held temperature alone are
// formed once; every other operation stays where the formulas above do it, so
// each value is the same to the last bit.

// A curve row with tc held: the two nodes of its segment and the offset from
// the base node. `scale` multiplies each cubic (0.86 for capacities, 1 for
// powers: exact). Like the other held forms, it is left undefined until
// constructed with its temperature.
struct CurveAtTc {
    const CurveNode* base;
    const CurveNode* other;
    bool baseMinusOther; // the end segments extend (base - other)
    double offset;
    double scale;

    CurveAtTc() = default;
    CurveAtTc(const CurveNode* nodes, double scale_, double tc) : scale(scale_) {
        const int segment = tc <= 40 ? 0 : tc <= 50 ? 1 : tc <= 60 ? 2 : 3;
        constexpr int kBase[] = {0, 0, 1, 2};
        constexpr int kOther[] = {1, 1, 2, 1};
        constexpr double kFrom[] = {40, 40, 50, 60};
        base = &nodes[kBase[segment]];
        other = &nodes[kOther[segment]];
        baseMinusOther = segment == 0 || segment == 3;
        offset = segment == 0 ? 40 - tc : tc - kFrom[segment];
    }

    double operator()(double te) const {
        const double vBase = scale * cubic(*base, te);
        const double vOther = scale * cubic(*other, te);
        return vBase + (baseMinusOther ? vBase - vOther : vOther - vBase) / 10 * offset;
    }
};

// A curve row with te held: the node values and the slopes between them.
struct CurveAtTe {
    double v40, v50, v60;
    double below40, from40, from50; // slopes per K as betweenNodes forms them

    CurveAtTe() = default;
    CurveAtTe(const CurveNode* nodes, double scale, double te)
        : v40(scale * cubic(nodes[0], te)), v50(scale * cubic(nodes[1], te)),
          v60(scale * cubic(nodes[2], te)), below40((v40 - v50) / 10), from40((v50 - v40) / 10),
          from50((v60 - v50) / 10) {}

    double operator()(double tc) const {
        if (tc <= 40) {
            return v40 + below40 * (40 - tc);
        }
        if (tc <= 50) {
            return v40 + from40 * (tc - 40);
        }
        if (tc <= 60) {
            return v50 + from50 * (tc - 50);
        }
        return v60 + from50 * (tc - 60);
    }
};

struct En12900AtTc {
    const En12900Coefficients* k;
    double tc, tc2, c2tc, c5tc2, c9tc3;

    En12900AtTc() = default;
    En12900AtTc(const En12900Coefficients& coefficients, double tc_)
        : k(&coefficients), tc(tc_), tc2(tc_ * tc_), c2tc(coefficients.c[2] * tc_),
          c5tc2(coefficients.c[5] * tc2), c9tc3(coefficients.c[9] * (tc2 * tc_)) {}

    double operator()(double te) const {
        const auto& c = k->c;
        const double te2 = te * te;
        return c[0] + c[1] * te + c2tc + c[3] * te2 + c[4] * te * tc + c5tc2 + c[6] * (te2 * te) +
               c[7] * te2 * tc + c[8] * te * tc2 + c9tc3;
    }
};

struct En12900AtTe {
    const En12900Coefficients* k;
    double c01, c3te2, c4te, c6te3, c7te2, c8te;

    En12900AtTe() = default;
    En12900AtTe(const En12900Coefficients& coefficients, double te) : k(&coefficients) {
        const auto& c = coefficients.c;
        const double te2 = te * te;
        c01 = c[0] + c[1] * te;
        c3te2 = c[3] * te2;
        c4te = c[4] * te;
        c6te3 = c[6] * (te2 * te);
        c7te2 = c[7] * te2;
        c8te = c[8] * te;
    }

    double operator()(double tc) const {
        const auto& c = k->c;
        const double tc2 = tc * tc;
        return c01 + c[2] * tc + c3te2 + c4te * tc + c[5] * tc2 + c6te3 + c7te2 * tc + c8te * tc2 +
               c[9] * (tc2 * tc);
    }
};

struct RationalAtTc {
    const RationalNumerator* a;
    const RationalDenominator* b;
    double a2tc, a4tc2, a6tc3, b2tc, b4tc2;

    RationalAtTc() = default;
    RationalAtTc(const RationalNumerator& numerator, const RationalDenominator& denominator,
                 double tc)
        : a(&numerator), b(&denominator) {
        const double tc2 = tc * tc;
        a2tc = numerator.a2 * tc;
        a4tc2 = numerator.a4 * tc2;
        a6tc3 = numerator.a6 * (tc2 * tc);
        b2tc = denominator.b2 * tc;
        b4tc2 = denominator.b4 * tc2;
    }

    double operator()(double te) const {
        const double te2 = te * te;
        const double te3 = te2 * te;
        const double n = a->a0 + a->a1 * te + a2tc + a->a3 * te2 + a4tc2 + a->a5 * te3 + a6tc3;
        const double d = 1 + b->b1 * te + b2tc + b->b3 * te2 + b4tc2 + b->b5 * te3;
        return n / d;
    }
};

struct RationalAtTe {
    const RationalNumerator* a;
    const RationalDenominator* b;
    double a01, a3te2, a5te3, b01, b3te2, b5te3;

    RationalAtTe() = default;
    RationalAtTe(const RationalNumerator& numerator, const RationalDenominator& denominator,
                 double te)
        : a(&numerator), b(&denominator) {
        const double te2 = te * te;
        const double te3 = te2 * te;
        a01 = numerator.a0 + numerator.a1 * te;
        a3te2 = numerator.a3 * te2;
        a5te3 = numerator.a5 * te3;
        b01 = 1 + denominator.b1 * te;
        b3te2 = denominator.b3 * te2;
        b5te3 = denominator.b5 * te3;
    }

    double operator()(double tc) const {
        const double tc2 = tc * tc;
        const double n = a01 + a->a2 * tc + a3te2 + a->a4 * tc2 + a5te3 + a->a6 * (tc2 * tc);
        const double d = b01 + b->b2 * tc + b3te2 + b->b4 * tc2 + b5te3;
        return n / d;
    }
};

struct PolynomialAtTe {
    const PolynomialCoefficients* a;
    double a01, a3te2, a5te3, a7te4, a8te5;

    PolynomialAtTe() = default;
    PolynomialAtTe(const PolynomialCoefficients& coefficients, double te) : a(&coefficients) {
        const double te2 = te * te;
        const double te3 = te2 * te;
        const double te4 = te3 * te;
        a01 = coefficients.a0 + coefficients.a1 * te;
        a3te2 = coefficients.a3 * te2;
        a5te3 = coefficients.a5 * te3;
        a7te4 = coefficients.a7 * te4;
        a8te5 = coefficients.a8 * (te4 * te);
    }

    double operator()(double tc) const {
        const double tc2 = tc * tc;
        return a01 + a->a2 * tc + a3te2 + a->a4 * tc2 + a5te3 + a->a6 * (tc2 * tc) + a7te4 + a8te5;
    }
};

} // namespace rooftop::compressor
