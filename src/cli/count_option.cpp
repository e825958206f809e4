/*
 * Reads a count typed for an option, or says in English why it is refused. readCount trims the
 * text and sorts it into one of five cases: empty, hexadecimal, plain decimal digits
 * (range-checked as an integer), another C-style number (out of range or not whole), or no number
 * at all. addCountOption wraps readCount so that CLI11 raises a ValidationError carrying that
 * reason, and writes the target only when the count is accepted.
 */
#include "cli/count_option.h"

#include "cli/command_words.h"
#include "cli/point_request.h"
#include "core/strings/unicode_text.h"

#include <charconv>
#include <cmath>

namespace rooftop::cli {

namespace {

bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// Only one sign is dropped. For "+-5" this leaves "-5", which allDigits then rejects.
std::string_view withoutSign(std::string_view text) {
    return !text.empty() && (text[0] == '+' || text[0] == '-') ? text.substr(1) : text;
}

bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A number as C writes one (digits, a point, an exponent): what a count
// written another way is, to say why it is not taken.
std::optional<double> writtenNumber(std::string_view text) {
    // The body must start with a digit or a point, so text such as "inf" or "nan", which
    // from_chars would read, is called not a number. from_chars takes no leading '+', so that sign
    // is skipped, while a '-' is left for from_chars to read. An overflow such as "1e999" becomes
    // ±HUGE_VAL, so it is reported as out of range rather than as not a number.
    const std::string_view body = withoutSign(text);
    if (body.empty() || !(isDigit(body[0]) || body[0] == '.')) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data() + (text[0] == '+' ? 1 : 0), text.data() + text.size(), value);
    if (end != text.data() + text.size()) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        return text[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    }
    return error == std::errc() ? std::optional<double>(value) : std::nullopt;
}

} // namespace

std::variant<int, std::string> readCount(std::string_view typed, int low, int high) {
    // The quote uses the text as typed, before trimming. The out-of-range message is built once
    // here because three of the branches below can return it.
    const std::string quoted = "\"" + textExcerpt(typed) + "\"";
    const std::string_view text = trimmed(typed);
    const std::string range =
        commandWords("count_out_of_range", {quoted, std::to_string(low), std::to_string(high)});
    if (text.empty()) {
        return std::string(commandWords("count_empty"));
    }
    const std::string_view body = withoutSign(text);
    if (body.starts_with("0x") || body.starts_with("0X")) {
        return commandWords("count_hexadecimal", {quoted});
    }
    if (allDigits(body)) {
        // Decimal, whatever zeros lead: "017" is seventeen.
        const std::size_t first = std::min(body.find_first_not_of('0'), body.size() - 1);
        const std::string_view digits = body.substr(first);
        long long value = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // More than 12 significant digits counts as out of range even when from_chars could read
        // them, and so does a from_chars overflow. The later static_cast to int is only reached
        // once the value lies within low..high.
        if (error != std::errc() || digits.size() > 12) {
            return range;
        }
        value = text[0] == '-' ? -value : value;
        if (value < low || value > high) {
            return range;
        }
        return static_cast<int>(value);
    }
    // With a range of 1..1024: "2.5" is not whole, "1e2" is not whole even though it equals 100,
    // and "5000.5" or "1e9" is out of range.
    if (const std::optional<double> number = writtenNumber(text)) {
        if (*number < low || *number > high) {
            return range;
        }
        return commandWords("count_not_whole", {quoted});
    }
    return commandWords("count_not_a_number", {quoted});
}

CLI::Option* addCountOption(CLI::App& app, const std::string& name, int& target, int low, int high,
                            const std::string& help) {
    return app.add_option_function<std::string>(
        name,
        [&target, name, low, high](const std::string& text) {
            const std::variant<int, std::string> count = readCount(text, low, high);
            if (const auto* why = std::get_if<std::string>(&count)) {
                throw CLI::ValidationError(name, *why);
            }
            target = std::get<int>(count);
        },
        help);
}

} // namespace rooftop::cli
