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

} // namespace rooftop::compressor
