#pragma once

// What the compressor capacity and absorbed-power tables share: each code's row
// resolved to its coefficients at compile time, and the lookup of a row by its
// main code or an alias.

#include "core/data/compressor_formulas.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <unordered_map>

namespace rooftop::compressor {

enum class FormulaForm : unsigned char { Curve, En12900, Polynomial, Rational };

// A table's coefficient rows by form; a form the table does not use stays empty.
struct Coefficients {
    std::span<const CurveNode> curveNodes;
    std::span<const En12900Coefficients> en12900;
    std::span<const PolynomialCoefficients> polynomials;
    std::span<const RationalNumerator> numerators;
    std::span<const RationalDenominator> denominators;
};

// One row of a table whose codes are `Code`s (with `code`, `form` and `unit`),
// its coefficients resolved so that evaluating it needs no lookup.
template <class Code> struct TableRow {
    const Code* code = nullptr;
    const CurveNode* curve = nullptr; // nodes 40, 50 and 60, consecutive
    const En12900Coefficients* en12900 = nullptr;
    const PolynomialCoefficients* polynomial = nullptr;
    const RationalNumerator* numerator = nullptr;
    const RationalDenominator* denominator = nullptr;
};

// Codes that select the row of their main code, in both tables.
struct CodeAlias {
    std::string_view alias;
    std::string_view code;
};

inline constexpr CodeAlias kAliases[] = {
    {"MT64HM4", "MT64HM"},     {"MT64HM4SR", "MT64HM"}, {"MT64NEW", "MT64HM"},
    {"MT80HP4", "MT80HP"},     {"MT80HP4SR", "MT80HP"}, {"MT80NEW", "MT80HP"},
    {"MTE64HM4SR", "MTE64HM"},
};

template <class Code>
constexpr TableRow<Code> resolveRow(const Code& code, const Coefficients& coefficients) {
    TableRow<Code> row{&code};
    switch (code.form) {
    case FormulaForm::Curve:
        row.curve = findByCode(coefficients.curveNodes, code.code);
        if (code.unit != FormulaUnit::W || !isCurveAt404050(row.curve, code.code)) {
            throw "curve rows must be in W at nodes 40, 50, 60";
        }
        break;
    case FormulaForm::En12900:
        row.en12900 = findByCode(coefficients.en12900, code.code);
        if (code.unit != FormulaUnit::W) {
            throw "EN 12900 rows are in W";
        }
        break;
    case FormulaForm::Polynomial:
        row.polynomial = findByCode(coefficients.polynomials, code.code);
        if (code.unit != FormulaUnit::kW) {
            throw "polynomial rows are in kW";
        }
        break;
    case FormulaForm::Rational:
        row.numerator = findByCode(coefficients.numerators, code.code);
        row.denominator = findByCode(coefficients.denominators, code.code);
        if (row.numerator->unit != code.unit) {
            throw "rational row unit differs between tables";
        }
        break;
    }
    return row;
}

// Every code of a table resolved; `Row` is a TableRow<Code> or adds nothing to
// one. Built at compile time, so a code without coefficients, or an alias of a
// code the table lacks, fails the build.
template <class Row, class Code, std::size_t N>
constexpr std::array<Row, N> resolveRows(const Code (&codes)[N], const Coefficients& coefficients) {
    for (const CodeAlias& alias : kAliases) {
        if (std::ranges::none_of(codes, [&](const Code& c) { return c.code == alias.code; })) {
            throw "an alias names a code the table lacks";
        }
    }
    std::array<Row, N> rows{};
    for (std::size_t i = 0; i < N; ++i) {
        rows[i] = Row{resolveRow(codes[i], coefficients)};
    }
    return rows;
}

// The rows by main code and by alias, exact and case-sensitive.
template <class Row> class RowIndex {
  public:
    template <std::size_t N> explicit RowIndex(const std::array<Row, N>& rows) {
        for (const Row& row : rows) {
            byCode_.emplace(row.code->code, &row);
        }
        for (const CodeAlias& alias : kAliases) {
            byCode_.emplace(alias.alias, byCode_.at(alias.code));
        }
    }

    // nullptr for a code not in the table.
    const Row* find(std::string_view code) const {
        const auto found = byCode_.find(code);
        return found == byCode_.end() ? nullptr : found->second;
    }

  private:
    std::unordered_map<std::string_view, const Row*> byCode_;
};

} // namespace rooftop::compressor
