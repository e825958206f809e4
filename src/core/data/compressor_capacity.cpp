/*
 * Computes a compressor's refrigerating capacity in kW from the compile-time coefficient tables
 * below. kCodes gives each code its formula form, unit and correction family, and the coefficient
 * arrays are keyed by the same code strings; resolveRows combines them into kRows at compile time.
 * Lookups go through a function-local index over kRows. formulaKilowatts evaluates a row's form in
 * kW, and correctedCapacity then applies the family-one correction where the row asks for it.
 * HeldCapacity::hold prepares the same arithmetic with one temperature fixed, so its values equal
 * correctedCapacity's to the last bit.
 */
#include "core/data/compressor_capacity.h"

#include "core/data/compressor_formulas.h"
#include "core/data/compressor_table.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace rooftop {

namespace {

using namespace compressor;

// One entry per compressor code: the formula form that evaluates it, the unit of that formula, and
// the correction family, where 1 selects familyOneCorrection and 4 leaves the formula result
// unchanged.
struct CapacityCode {
    std::string_view code;
    FormulaForm form;
    FormulaUnit unit;
    int correctionFamily;
};

using enum FormulaForm;
using enum FormulaUnit;

// clang-format off
constexpr CapacityCode kCodes[] = {
    {"MT64HM",      Curve,    W,  1},
    {"MT80HP",      Curve,    W,  1},
    {"MTZ80HP",     Curve,    W,  1},
    {"MTE64HM",     Curve,    W,  1},
    {"MTE80HP",     Curve,    W,  1},
    {"SZ125-R407c", En12900,  W,  1},
    {"SZ160-R407c", En12900,  W,  1},
    {"SZ185-R407c", En12900,  W,  1},
    {"SZ240-R407c", En12900,  W,  1},
    {"SZ300-R407c", En12900,  W,  1},
    {"SY240-R22",   En12900,  W,  1},
    {"SY300-R22",   En12900,  W,  1},
    {"SZ115-R134a", En12900,  W,  1},
    {"SZ125-R134a", En12900,  W,  1},
    {"SZ160-R134a", En12900,  W,  1},
    {"SZ185-R134a", En12900,  W,  1},
    {"SZ110-R407c", Rational, W,  4},
    {"SM110-R22",   Rational, kW, 4},
    {"SM125-R22",   Rational, kW, 4},
    {"SM160-R22",   Rational, kW, 4},
    {"SM185-R22",   Rational, kW, 4},
    {"SZ240-R134a", Rational, kW, 4},
    {"SZ300-R134a", Rational, kW, 4},
};

// Each curve code takes three consecutive nodes at condensing temperatures 40, 50 and 60 degC, in
// that order, because curveKilowatts reads nodes[0], nodes[1] and nodes[2] as the 40, 50 and 60
// values.
constexpr CurveNode kCurveNodes[] = {
    {"MT64HM",  40, 14125.2011,   619.0302,    9.242214,    0.05841241},
    {"MT64HM",  50, 12340.14843,  558.90289,   8.49335,     0.05482057},
    {"MT64HM",  60, 10639.92871,  487.72525,   7.564547,    0.0485774},
    {"MT80HP",  40, 17645.77253,  745.0845522, 10.13898775, 0.058243237},
    {"MT80HP",  50, 15454.48816,  666.8811339, 9.111313089, 0.050633666},
    {"MT80HP",  60, 13433.66348,  575.7591808, 7.800135835, 0.040066186},
    {"MTZ80HP", 40, 18433.500447, 839.546232,  12.92286,    0.09185},
    {"MTZ80HP", 50, 15352.975591, 727.179294,  11.44224,    0.083508},
    {"MTZ80HP", 60, 12326.151557, 594.747693,  9.493553,    0.07697},
    {"MTE64HM", 40, 9056.21875,   450.94757,   7.57938,     0.05935},
    {"MTE64HM", 50, 7569.99609,   414.14614,   7.02518,     0.05635},
    {"MTE64HM", 60, 6084.54394,   368.87332,   6.0491,      0.05448},
    {"MTE80HP", 40, 11416.75195,  568.53851,   9.54621,     0.07466},
    {"MTE80HP", 50, 9540.73535,   522.20465,   8.87563,     0.07089},
    {"MTE80HP", 60, 7670.1372,    464.93899,   8.06985,     0.06926},
};

// Ten coefficients per code, in the order en12900 combines them; the trailing zeros on some rows
// drop the te*tc2 and tc3 terms.
constexpr En12900Coefficients kEn12900[] = {
    {"SZ125-R407c", {37268.26,    1399.95,     -144.3114,   20.68815,    -4.042187,   -2.216023,   0.0839069,   -0.1313559,  -0.07515781, -0.002933409}},
    {"SZ160-R407c", {48514.31,    1841.311,    -189.9316,   28.10151,    -5.509906,   -3.060822,   0.1187351,   -0.1793772,  -0.1024019,  0.003063422}},
    {"SZ185-R407c", {56481.06,    2102.556,    -233.035,    31.44281,    -6.316153,   -3.441717,   0.1274714,   -0.2059478,  -0.117833,   0.002476961}},
    {"SZ240-R407c", {78594.49126, 3079.65471,  -400.08074,  47.504952,   -20.6468,    -2.7452,     0.301794,    -0.33458,    0,           0}},
    {"SZ300-R407c", {85376.16367, 3461.115682, -70.6845,    56.719965,   -20.56862,   -7.15891,    0.409538,    -0.40909,    0,           0}},
    {"SY240-R22",   {73960.16102, 2714.755324, -383.347971, 30.23202415, -17.3110104, -1.83500838, 0.352825374, -0.12482038, 0,           0}},
    {"SY300-R22",   {94223.87869, 3420.964629, -544.856287, 45.50470033, -21.4503403, -1.53098827, 0.213460057, -0.22000768, 0,           0}},
    {"SZ115-R134a", {21956.69,    830.6868,    -68.79878,   12.22657,    -1.391632,   -1.403896,   0.05077651,  -0.06863504, -0.04309784, 0.002324851}},
    {"SZ125-R134a", {23457.22,    885.0764,    -77.52903,   13.02575,    -1.48587,    -1.408384,   0.05409646,  -0.07311779, -0.04588337, 0.001902618}},
    {"SZ160-R134a", {30459.4,     1163.869,    -103.8149,   17.88061,    -1.994702,   -1.897054,   0.07988023,  -0.09822833, -0.06165095, 0.00470285}},
    {"SZ185-R134a", {34482.58,    1316.165,    -119.8739,   20.21988,    -2.256486,   -2.094124,   0.09033372,  -0.1110753,  -0.06970899, 0.004981393}},
};

// Here the numerator's own unit, not the one in kCodes, decides how rationalKilowatts and hold
// bring the result to kW. A zero in the last two places drops the te3 or the tc3 term.
constexpr RationalNumerator kRationalNumerators[] = {
    {"SZ110-R407c", W,  32363.5073905613, 114.41235178272,   -190.437347096511,   -3.35236992382886,    -1.27122020208848,     0.0700186095334892,   0},
    {"SM110-R22",   kW, 23.6900902318706, 1.30318361932018,  0.0858568873359671,  0.0192852183067937,   -0.000907143167674036, 0.000175758133798531, 0},
    {"SM125-R22",   kW, 29.9091529521635, 0.841429319858327, -0.029927804922568,  0.00738445468913753,  -0.00113051103529794,  0,                    -1.77198661284429e-05},
    {"SM160-R22",   kW, 41.1961815260152, 0.664898744746099, -0.0491984745161397, -0.00152371884886513, -0.0010119204896847,   0,                    -2.60858254587392e-05},
    {"SM185-R22",   kW, 56.5111228050709, 2.26031476919647,  -0.0126381362645618, 0.0329329699410843,   -0.000844582443120211, 0.000182599843737947, 0},
    {"SZ240-R134a", kW, 47.263008289862,  0.246158121807505, -0.200525172555514,  -0.00671656560050578, -0.00208101339768228,  0.000104758704047239, 0},
    {"SZ300-R134a", kW, 56.8951375190868, 0.264474485800785, -0.394635364948709,  -0.000822118235220355, -0.00071347516775112, 0.000204395162432963, 0},
};

// Denominator terms b1 to b5 for the same codes as the numerators; rational adds them to 1,
// multiplied by te, tc, te2, tc2 and te3.
constexpr RationalDenominator kRationalDenominators[] = {
    {"SZ110-R407c", -0.0328722095915236,  -0.00132678021354981,  0.000625769321175348,  4.77580287989355e-06,  -5.9650042797315e-06},
    {"SM110-R22",   0.0146865059972648,   -0.00494228067152897,  -0.000270579385187268, 0.000205321319248466,  6.85549411914764e-06},
    {"SM125-R22",   -0.00511958163471274, 0.000225224816426798,  -3.32196229737812e-05, 0,                     8.09603283133327e-07},
    {"SM160-R22",   -0.0199736174177464,  0.00148724599749575,   0.00018427410533131,   0,                     0},
    {"SM185-R22",   0.00571453809980738,  0.0127736555008635,    -4.2365457083088e-05,  -0.000199830387871766, 0},
    {"SZ240-R134a", -0.0395026736160343,  0.00388726991362471,   0.000627758065698099,  -3.32302304427008e-05, -3.22873744620107e-06},
    {"SZ300-R134a", -0.0349110707577781,  -0.000895244046132373, 0.000768098321470506,  1.08301029677972e-05,  -7.74851057318474e-06},
};
// clang-format on

} // namespace

// Defines the type the header only declares, so callers hold row pointers without seeing the table
// layout.
struct CapacityRow : TableRow<CapacityCode> {};

namespace {

constexpr Coefficients kCoefficients{.curveNodes = kCurveNodes,
                                     .en12900 = kEn12900,
                                     .polynomials = {}, // no capacity row has that form
                                     .numerators = kRationalNumerators,
                                     .denominators = kRationalDenominators};

// correctedCapacity and hold treat every family other than 1 as uncorrected, so a new family
// number would quietly behave like family 4; this check stops the build instead.
static_assert(std::ranges::all_of(kCodes,
                                  [](const CapacityCode& code) {
                                      return code.correctionFamily == 1 ||
                                             code.correctionFamily == 4;
                                  }),
              "only correction families 1 and 4 are implemented");

// Built at compile time, so every row and its coefficient pointers exist before the first call.
constexpr std::array kRows = resolveRows<CapacityRow>(kCodes, kCoefficients);

double curveKilowatts(const CurveNode* nodes, double te, double tc) {
    // Each node's cubic is scaled by 0.86 before the tc interpolation, the same order CurveAtTc
    // and CurveAtTe follow with scale 0.86. At tc 45 the result lies halfway between the 40 and 50
    // values; at tc 70 the 50-to-60 slope carries on for another 10 K.
    const double q = betweenNodes(0.86 * cubic(nodes[0], te), 0.86 * cubic(nodes[1], te),
                                  0.86 * cubic(nodes[2], te), tc);
    // Together with the 0.86 above, this amounts to a division by 1000 from W to kW. It is kept as
    // two steps so the rounding equals that of the held forms.
    return q / 860;
}

double en12900Kilowatts(const En12900Coefficients& k, double te, double tc) {
    // The same 0.86 and 860 steps as the curve, applied after the whole EN 12900 sum.
    return 0.86 * en12900(k, te, tc) / 860;
}

double rationalKilowatts(const RationalNumerator& a, const RationalDenominator& b, double te,
                         double tc) {
    // Only W rows are scaled down: a q of 30000 W gives 0.86 * 30000 / 860 = 30 kW, while a kW row
    // returns q itself after the round trip.
    const double q = rational(a, b, te, tc);
    // kW rows take the 860 step too: it can move the last bit, and results must match.
    return a.unit == W ? 0.86 * q / 860 : 860 * q / 860;
}

double formulaKilowatts(const CapacityRow& row, double te, double tc) {
    // Dispatches on the form from kCodes; each case dereferences only the pointer for that form.
    switch (row.code->form) {
    case Curve:
        return curveKilowatts(row.curve, te, tc);
    case En12900:
        return en12900Kilowatts(*row.en12900, te, tc);
    case Polynomial: // not a capacity form: no row has it
        break;
    case Rational:
        return rationalKilowatts(*row.numerator, *row.denominator, te, tc);
    }
    // Reached for the Polynomial case, which thus rates 0 kW.
    return 0;
}

} // namespace

const CapacityRow* findCapacityRow(std::string_view code) {
    // Built on the first call from kRows and reused by every later lookup.
    static const RowIndex<CapacityRow> index(kRows);
    return index.find(code);
}

// Pairs the uncorrected kW with the row's family, which is never 0 here because the static_assert
// allows only 1 and 4.
PolynomialCapacity polynomialCapacity(const CapacityRow& row, double te, double tc) {
    return {formulaKilowatts(row, te, tc), row.code->correctionFamily};
}

PolynomialCapacity polynomialCapacity(std::string_view code, double te, double tc) {
    const CapacityRow* row = findCapacityRow(code);
    // A code missing from the table yields kW 0 and family 0, the defaults of PolynomialCapacity.
    return row == nullptr ? PolynomialCapacity{} : polynomialCapacity(*row, te, tc);
}

double correctedCapacity(const CapacityRow* row, double te, double tc) {
    if (row == nullptr) {
        return 0;
    }
    const double q = formulaKilowatts(*row, te, tc);
    // A family-1 row multiplies q by the constant factors in familyOneCorrection; family 4 passes
    // q through unchanged.
    return row->code->correctionFamily == 1 ? familyOneCorrection(q) : q; // or family 4
}

// A null row returns at once and leaves form_ None, so the functor rates 0 kW; Polynomial rows
// also stay None. Only the curve form takes the 0.86 scale here, so operator() just divides its
// value by 860, while the other forms apply both steps in operator(). corrected_ is set before the
// switch and is read on every call.
template <class Held> void HeldCapacity<Held>::hold(const CapacityRow* row, double t) {
    if (row == nullptr) {
        return;
    }
    corrected_ = row->code->correctionFamily == 1;
    switch (row->code->form) {
    case Curve:
        form_ = Form::Curve;
        curve_ = typename Held::Curve(row->curve, 0.86, t);
        break;
    case En12900:
        form_ = Form::En12900;
        en12900_ = typename Held::En12900(*row->en12900, t);
        break;
    case Polynomial:
        break;
    case Rational:
        form_ = row->numerator->unit == W ? Form::RationalW : Form::RationalKW;
        rational_ = typename Held::Rational(*row->numerator, *row->denominator, t);
        break;
    }
}

// Holds tc; the object is then called with varying te.
CapacityAtCondensing::CapacityAtCondensing(const CapacityRow* row, double tc) {
    hold(row, tc);
}

// Holds te; the object is then called with varying tc.
CapacityAtEvaporating::CapacityAtEvaporating(const CapacityRow* row, double te) {
    hold(row, te);
}

// fitted must equal exactly 1, so 0.999 or 2 gives 0 kW without any lookup; an unknown code also
// gives 0, through correctedCapacity.
double compressorCapacity(std::string_view code, double fitted, double te, double tc) {
    if (fitted != 1) {
        return 0;
    }
    return correctedCapacity(findCapacityRow(code), te, tc);
}

} // namespace rooftop
