#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers written for people and read back from what they typed. The decimal
// separator is the one of the locale in use, passed in: nothing here depends on
// the C or C++ locale of the process.

namespace rooftop {

// x rounded to `decimals` places (0 or more), halves to the even neighbour.
double roundHalfEven(double x, int decimals);

// Up to 15 significant digits, no trailing zeros, no trailing separator, no
// thousands separator; negative zero reads "0". Never an exponent.
std::string shortestText(double x, char separator);

// shortestText of roundHalfEven(x, decimals).
std::string roundedText(double x, int decimals, char separator);

// x rounded as roundedText rounds it, written with exactly `decimals` places
// ("23.0" beside "23.5"), so a column of figures lines up.
std::string fixedText(double x, int decimals, char separator);

// The shortest fixed-point text that parseNumber reads back as exactly x:
// what a saved number is typed back as. Finite x only.
std::string exactText(double x, char separator);

// N: seven significant digits of a single-precision value, trailing zeros and
// separator dropped.
std::string numberTextN(float x, char separator);

// R: N after rounding to one decimal, halves to the even neighbour.
std::string numberTextR(float x, char separator);

// Whether `ch` reads as a decimal separator where the locale's is
// `separator`: the comma and the point always (a typed number never holds a
// thousands group), and the locale's own.
bool isDecimalSeparator(char ch, char separator);

// An optional leading sign, digits and at most one decimal separator
// (isDecimalSeparator). Anything else (blanks, group separators, exponents, a
// second separator, no digit at all) is no number. The result is the decimal
// text correctly rounded; a text beyond the range of double is no number
// either.
std::optional<double> parseNumber(std::string_view text, char separator);

} // namespace rooftop
