/*
 * Computes a compressor's absorbed power in kW from compile-time coefficient tables keyed by
 * compressor code. kCodes picks each code's formula form and unit, resolveRows combines it with
 * the coefficient arrays into kRows, and findPowerRow looks rows up through a static index built
 * on the first call. formulaValue evaluates any of the four forms in the row's own unit, and
 * absorbedPower converts that result to kW. PowerAtEvaporating prepares the same forms with te
 * held, for loops over tc. compressorAbsorbedPower adds the fitted gate and flags codes missing
 * from the table, for which missingCompressorMessage builds the message.
 */
#include "core/data/compressor_power.h"

#include "core/data/compressor_formulas.h"
#include "core/data/compressor_table.h"
#include "core/strings/message_texts.h"

#include <array>
#include <string>
#include <string_view>

namespace rooftop {

namespace {

using namespace compressor;

// There is no correction family: power is used as its formula gives it, apart from the unit step.
// Forms are fixed per table, so SM110-R22 is polynomial here although its capacity row is
// rational.
struct PowerCode {
    std::string_view code;
    FormulaForm form;
    FormulaUnit unit;
};

using enum FormulaForm;
using enum FormulaUnit;

// clang-format off
constexpr PowerCode kCodes[] = {
    {"MT64HM",      Curve,      W},
    {"MT80HP",      Curve,      W},
    {"MTZ80HP",     Curve,      W},
    {"MTE64HM",     Curve,      W},
    {"MTE80HP",     Curve,      W},
    {"SZ125-R407c", En12900,    W},
    {"SZ160-R407c", En12900,    W},
    {"SZ185-R407c", En12900,    W},
    {"SZ240-R407c", En12900,    W},
    {"SZ300-R407c", En12900,    W},
    {"SY240-R22",   En12900,    W},
    {"SY300-R22",   En12900,    W},
    {"SZ115-R134a", En12900,    W},
    {"SZ125-R134a", En12900,    W},
    {"SZ160-R134a", En12900,    W},
    {"SZ185-R134a", En12900,    W},
    {"SM110-R22",   Polynomial, kW},
    {"SZ110-R407c", Rational,   W},
    {"SM125-R22",   Rational,   kW},
    {"SM160-R22",   Rational,   kW},
    {"SM185-R22",   Rational,   kW},
    {"SZ240-R134a", Rational,   kW},
    {"SZ300-R134a", Rational,   kW},
};

// Three nodes per code at 40, 50 and 60 degC, in that order; formulaValue and CurveAtTe read
// row.curve[0..2] as those nodes, with no 0.86 factor for power.
constexpr CurveNode kCurveNodes[] = {
    {"MT64HM",  40, 4347.1757,   51.87628,     -1.56156,     -0.0265121},
    {"MT64HM",  50, 4901.6723,   74.6002,      -1.289171,    -0.026511},
    {"MT64HM",  60, 5353.32226,  99.36679,     -0.78752756,  -0.01882111},
    {"MT80HP",  40, 5406.039645, 75.49990014,  -0.537112238, -0.001719013},
    {"MT80HP",  50, 6099.802299, 95.11046606,  -0.763122036, -0.03420232},
    {"MT80HP",  60, 6899.778846, 112.325828,   -0.516594811, -0.02651125},
    {"MTZ80HP", 40, 5614.072826, 100.83035284, -0.79487187,  -0.01882017},
    {"MTZ80HP", 50, 6075.895505, 128.7417516,  -0.332849894, -0.04111013},
    {"MTZ80HP", 60, 6503.168459, 153.4266641,  1.8658900478, -0.12828352},
    {"MTE64HM", 40, 2787.93478,  45.08834,     -0.52859,     -0.0171},
    {"MTE64HM", 50, 3034.42859,  55.41526,     -0.38016,     -0.00941},
    {"MTE64HM", 60, 3203.21464,  71.37652,     -0.05647,     -0.01871},
    {"MTE80HP", 40, 3493.87621,  55.41523,     -0.63025,     -0.00941},
    {"MTE80HP", 50, 3815.3274,   70.08837,     -0.51132,     -0.0171},
    {"MTE80HP", 60, 4053.15589,  90.99584,     -0.25051,     -0.03558},
};

// Ten coefficients per code, in en12900 order; these are power coefficients, separate from the
// capacity ones under the same codes.
constexpr En12900Coefficients kEn12900[] = {
    {"SZ125-R407c", {3163.451,    -0.4962341,  54.04098,    -0.2831712,  -0.05386319, 0.2753755,   -0.004132412, -0.002240225, -0.001480185, 0.01597945}},
    {"SZ160-R407c", {4068.41,     1.397011,    78.85765,    -0.604136,   0.06371234,  0.6402871,   -0.006593221, 0.00214961,   0.001037023,  0.01151268}},
    {"SZ185-R407c", {4686.857,    -0.03133821, 86.69955,    -0.5862802,  0.09009738,  0.7793981,   -0.005910544, 0.003147059,  0.001654056,  0.01589837}},
    {"SZ240-R407c", {8166.582071, -1.33338,    21.311742,   -0.96408,    0.970131,    3.291814,    -0.015316,    0.0234608,    0,            0}},
    {"SZ300-R407c", {6539.695702, -5.86233,    161.513007,  0.97346,     1.556291,    2.690803,    -0.00023722,  -0.021609,    0,            0}},
    {"SY240-R22",   {8486.296778, 15.45770793, -24.8539442, -1.74831852, 0.188255389, 3.897236181, -0.1408609,   0.045823435,  0,            0}},
    {"SY300-R22",   {8990.612072, 15.35151694, 49.20690773, -1.12387036, 0.120212775, 3.978140704, -0.00834315,  0.024095098,  0,            0}},
    {"SZ115-R134a", {1938.151,    -7.008275,   31.15405,    -0.3641093,  0.05208882,  0.4470223,   -0.002973797, 0.002593354,  0.001630718,  0.005393278}},
    {"SZ125-R134a", {2065.115,    -7.47133,    33.09476,    -0.3874089,  0.05591367,  0.4781097,   -0.003165936, 0.002755489,  0.001731428,  0.005728572}},
    {"SZ160-R134a", {3156.77,     1.100498,    35.74474,    -0.4875388,  0.05910721,  0.5683485,   -0.005154218, 0.002982943,  0.001885102,  0.007139371}},
    {"SZ185-R134a", {3576.242,    1.228536,    45.43166,    -0.5617941,  0.06999422,  0.568113,    -0.005941007, 0.003432624,  0.002154893,  0.008810199}},
};

// Only SM110-R22 uses the polynomial form, which runs up to te^5 while tc enters only up to its
// cube.
constexpr PolynomialCoefficients kPolynomials[] = {
    {"SM110-R22", 2.34665696965723, -0.00619709509408154, 0.0732180674938857, -0.000784689625241368, -0.000138624849238853, 8.5021607949516e-05, 1.21103079699061e-05, 2.31915543156516e-06, -3.2199655731461e-07},
};

// SM110-R22 has no entry here because it is the polynomial row; each other rational code needs
// both a numerator and a matching denominator. This file's conversions take the unit from kCodes
// rather than from this column.
constexpr RationalNumerator kRationalNumerators[] = {
    {"SZ110-R407c", W,  2812.4087138892,  -2.15148743630352,   22.4403038192132,   -0.470567563310655,   0.696921466887707,     -0.00378583935637767, 0},
    {"SM125-R22",   kW, 2.84178585235957, 0.0255266167303004,  0.0687797723541229, 0.000358683432764061, 7.49734968058076e-05, 0,                    1.73391952157145e-05},
    {"SM160-R22",   kW, 4.57431874070276, 0.0301139503297273,  0.0893189541975362, 0.00027701429513688,  0.0001395992640248,   0,                    2.2619159097072e-05},
    {"SM185-R22",   kW, 4.87583361223539, 0.00978572872005586, 0.0500928443748778, -0.000130479217244588, 0.000950977180690642, 0,                   0},
    {"SZ240-R134a", kW, 3.32399962382869, -0.035151146902004,  0.221873098222259,  0,                    -0.000886689650899253, 0,                    3.85413920094576e-05},
    {"SZ300-R134a", kW, 1.34832190087418, -0.0596145334421401, 0.414844941160603,  -0.000248628524640816, -0.00413212784275833, 0,                    6.58388770762275e-05},
};

// Denominator terms for the same codes as the numerators; rational adds them to 1.
constexpr RationalDenominator kRationalDenominators[] = {
    {"SZ110-R407c", 0.000152402370167487,  -0.00468914613647687, -1.92214621244016e-05, 0,                     0},
    {"SM125-R22",   0.00463120360646336,   0.0010925728729662,   8.89987673079588e-05,  0,                     0},
    {"SM160-R22",   0.00120892801720497,   0.00316822342919437,  2.33261991818962e-05,  0,                     0},
    {"SM185-R22",   -0.000173679240603501, -0.00421607386798505, 0,                     0,                     0},
    {"SZ240-R134a", -0.00625459706782626,  0.0102651781124707,   3.7487925450564e-05,   -1.22925183763758e-05, -6.56717601169318e-07},
    {"SZ300-R134a", -0.00813535306849051,  0.00809163978623979,  9.90171873263894e-06,  0,                     -1.70033582999595e-06},
};
// clang-format on

} // namespace

// Gives the header's declared type its definition, so callers keep only pointers.
struct PowerRow : TableRow<PowerCode> {};

namespace {

// Unlike the capacity set, every slot is filled; the polynomial slot holds the single SM110-R22
// row.
constexpr Coefficients kCoefficients{.curveNodes = kCurveNodes,
                                     .en12900 = kEn12900,
                                     .polynomials = kPolynomials,
                                     .numerators = kRationalNumerators,
                                     .denominators = kRationalDenominators};

// Resolved at compile time from kCodes and kCoefficients.
constexpr std::array kRows = resolveRows<PowerRow>(kCodes, kCoefficients);

// Returns the value in the row's own unit, W or kW; the conversion happens only in absorbedPower.
double formulaValue(const PowerRow& row, double te, double tc) {
    switch (row.code->form) {
    case Curve:
        // Plain interpolation of the three unscaled cubics; at tc 55 the result lies halfway
        // between the 50 and 60 node values.
        return betweenNodes(cubic(row.curve[0], te), cubic(row.curve[1], te),
                            cubic(row.curve[2], te), tc);
    case En12900:
        return en12900(*row.en12900, te, tc);
    case Polynomial:
        return polynomial(*row.polynomial, te, tc);
    case Rational:
        return rational(*row.numerator, *row.denominator, te, tc);
    }
    // Reached when form matches none of the four cases.
    return 0;
}

} // namespace

// The index is built on the first call from kRows and shared by later calls; an unknown code gives
// nullptr.
const PowerRow* findPowerRow(std::string_view code) {
    static const RowIndex<PowerRow> index(kRows);
    return index.find(code);
}

double absorbedPower(const PowerRow& row, double te, double tc) {
    // A W row divides by 1000, so 4800 W becomes 4.8 kW; a kW row returns p after the multiply and
    // the divide.
    const double p = formulaValue(row, te, tc);
    // kW rows go through W and back: it can move the last bit, and results must match.
    return row.code->unit == W ? p / 1000 : p * 1000 / 1000;
}

// A null row returns before any form is chosen. Curve rows are held with scale 1, which leaves the
// cubics exact. Unlike capacity, the Polynomial form gets its own held form here, and watts_
// records whether the row's unit is W.
PowerAtEvaporating::PowerAtEvaporating(const PowerRow* row, double te) {
    if (row == nullptr) {
        return;
    }
    watts_ = row->code->unit == W;
    switch (row->code->form) {
    case Curve:
        form_ = Form::Curve;
        curve_ = CurveAtTe(row->curve, 1, te);
        break;
    case En12900:
        form_ = Form::En12900;
        en12900_ = En12900AtTe(*row->en12900, te);
        break;
    case Polynomial:
        form_ = Form::Polynomial;
        polynomial_ = PolynomialAtTe(*row->polynomial, te);
        break;
    case Rational:
        form_ = Form::Rational;
        rational_ = RationalAtTe(*row->numerator, *row->denominator, te);
        break;
    }
}

// There are three outcomes. If fitted is not exactly 1, the default result comes back without a
// lookup. An unknown code gives 0 kW with the flag set, and a known code gives its kW with the
// flag clear.
AbsorbedPower compressorAbsorbedPower(std::string_view code, double fitted, double te, double tc) {
    if (fitted != 1) {
        return {};
    }
    const PowerRow* row = findPowerRow(code);
    if (row == nullptr) {
        return {0, true};
    }
    return {absorbedPower(*row, te, tc), false};
}

// The message key is fixed, and the code is its only argument, copied into a std::string.
Message missingCompressorMessage(std::string_view code) {
    return makeMessage("compressor_not_in_archive", {std::string(code)});
}

} // namespace rooftop
