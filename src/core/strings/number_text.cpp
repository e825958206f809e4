/*
 * Turns doubles and floats into text with a chosen decimal separator, and reads such text back,
 * without regard to the process locale, through to_chars and from_chars. significantText does the
 * core work: it takes the scientific text of to_chars, separates its digits from its exponent and
 * lays them out in fixed point. shortestText, roundedText, fixedText and the two float forms build
 * on it, with roundHalfEven rounding first where a number of decimals is asked for. parseNumber
 * takes either a comma or a point and rebuilds the number in the one form from_chars reads.
 */
#include "core/strings/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace rooftop {

namespace {

// Fifteen significant digits round away binary noise past them: 0.1 + 0.2, stored as
// 0.30000000000000004, reads "0.3".
constexpr int kShortestDigits = 15;
constexpr int kSinglePrecisionDigits = 7;

bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// Fixed-point text of x with at most `significant` significant digits,
// correctly rounded. std::to_chars, unlike printf, ignores the process locale.
std::string significantText(double x, int significant, char separator) {
    if (x == 0 || !std::isfinite(x)) {
        // Callers keep non-finite values away from people; a zero of either
        // sign reads "0".
        return x == 0 ? "0" : (std::isnan(x) ? "nan" : (x < 0 ? "-inf" : "inf"));
    }
    char buffer[64];
    // The precision counts the digits after the first, hence one less: 1234.5 at 15 digits gives
    // "1.23450000000000e+03".
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, x,
                                       std::chars_format::scientific, significant - 1);
    const std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));

    const std::size_t exponentAt = scientific.find('e');
    std::string digits;
    for (const char ch : scientific.substr(0, exponentAt)) {
        if (isDigit(ch)) {
            digits += ch;
        }
    }
    // With the trailing zeros dropped, the digits of that example are "12345"; at least one digit
    // is always kept.
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(exponentAt + 1);
    // to_chars writes the exponent as "+03", and from_chars for an int takes no leading '+', so
    // the sign is skipped.
    const char* exponentBegin = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(exponentBegin, exponentText.data() + exponentText.size(), exponent);

    std::string text = x < 0 ? "-" : "";
    // With the exponent 3 and the digits "12345", there are 4 integer digits, giving "1234,5".
    // With the digits "12" and the exponent 3, zeros are padded on to give "1200".
    if (exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            text += digits;
            text.append(integerDigits - digits.size(), '0');
        } else {
            text += digits.substr(0, integerDigits);
            text += separator;
            text += digits.substr(integerDigits);
        }
    } else {
        // With the exponent -3 and the digits "25", there are two zeros after the separator,
        // giving "0,0025".
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    }
    return text;
}

} // namespace

bool isDecimalSeparator(char ch, char separator) {
    return ch == ',' || ch == '.' || ch == separator;
}

double roundHalfEven(double x, int decimals) {
    double scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    // nearbyint in the default rounding mode sends halves to the even neighbour.
    return std::nearbyint(x * scale) / scale;
}

std::string shortestText(double x, char separator) {
    return significantText(x, kShortestDigits, separator);
}

std::string roundedText(double x, int decimals, char separator) {
    return shortestText(roundHalfEven(x, decimals), separator);
}

std::string fixedText(double x, int decimals, char separator) {
    std::string text = roundedText(x, decimals, separator);
    // Padding applies only for positive decimals and finite values. The infinities and nan keep
    // the words significantText gives them.
    if (decimals <= 0 || !std::isfinite(x)) {
        return text;
    }
    std::size_t point = text.find(separator);
    if (point == std::string::npos) {
        point = text.size();
        text += separator;
    }
    // fixedText(2.5, 2, ',') gets "2,5" and pads it to "2,50". fixedText(3, 2, ',') gets "3",
    // gains a separator and becomes "3,00".
    const std::size_t places = text.size() - point - 1;
    if (places < static_cast<std::size_t>(decimals)) {
        text.append(static_cast<std::size_t>(decimals) - places, '0');
    }
    return text;
}

std::string exactText(double x, char separator) {
    // Both zeros read "0" here, where to_chars would write "-0" for a negative zero.
    if (x == 0) {
        return "0";
    }
    // Without a precision, to_chars gives the shortest text that round-trips.
    char buffer[400];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed);
    std::string text(buffer, written.ptr);
    // to_chars always writes '.', which is then swapped for the caller's separator.
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text[point] = separator;
    }
    return text;
}

std::string numberTextN(float x, char separator) {
    return significantText(static_cast<double>(x), kSinglePrecisionDigits, separator);
}

std::string numberTextR(float x, char separator) {
    // Rounded to one decimal in double, then stored back as a float and shown at seven significant
    // digits, so the float's own error past those digits does not show.
    return numberTextN(static_cast<float>(roundHalfEven(static_cast<double>(x), 1)), separator);
}

std::optional<double> parseNumber(std::string_view text, char separator) {
    std::size_t at = 0;
    bool negative = false;
    // At most one sign is taken, and only at the start: "+5" reads 5, and "--5" fails at its
    // second sign.
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    std::string integerDigits;
    std::string fractionDigits;
    bool seenSeparator = false;
    for (; at < text.size(); ++at) {
        const char ch = text[at];
        if (isDigit(ch)) {
            (seenSeparator ? fractionDigits : integerDigits) += ch;
        } else if (isDecimalSeparator(ch, separator) && !seenSeparator) {
            // Comma and point are both taken, whatever the separator, so "1.5" and "1,5" both read
            // 1.5. A second separator of either kind falls to the failure below, so grouped
            // thousands such as "1.234,5" are refused.
            seenSeparator = true;
        } else {
            return std::nullopt;
        }
    }
    // A sign or a separator alone reads as nothing; ",5" reads 0.5 and "5," reads 5.
    if (integerDigits.empty() && fractionDigits.empty()) {
        return std::nullopt;
    }

    // Rebuilt in the one form from_chars reads whatever the process locale.
    std::string plain = negative ? "-" : "";
    plain += integerDigits.empty() ? "0" : integerDigits;
    plain += '.';
    plain += fractionDigits.empty() ? "0" : fractionDigits;
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // A value beyond the range of a double, or text from_chars stops short of, gives none rather
    // than a partial number.
    if (error != std::errc() || end != plain.data() + plain.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace rooftop
