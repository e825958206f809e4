/*
 * Writes an ordered_json document on one line by walking the tree itself, so that each
 * floating-point number can be formatted by the JsonStyle. The style's default format applies at
 * the root. A member whose key is listed in `subtrees` switches the format for its value and
 * everything below it, until a deeper listed key switches it again. Strings use the library's own
 * escaping.
 */
#include "cli/json_output.h"

#include "core/strings/number_text.h"

#include <cmath>
#include <cstdio>

namespace rooftop::cli {

namespace {

std::string numberText(double value, JsonNumbers format) {
    if (!std::isfinite(value)) {
        return "null";
    }
    if (format == JsonNumbers::AsShown) {
        return shortestText(value, '.');
    }
    char buffer[40];
    // The value is rounded to float and then written with 9 digits: 0.1 gives 0.100000001.
    if (format == JsonNumbers::SinglePrecision) {
        std::snprintf(buffer, sizeof buffer, "%.9g",
                      static_cast<double>(static_cast<float>(value)));
    } else {
        std::snprintf(buffer, sizeof buffer, "%.17g", value);
    }
    return buffer;
}

void appendText(std::string& out, const std::string& text) {
    // With the replace handler, invalid UTF-8 becomes U+FFFD. ensure_ascii is false, so valid
    // non-ASCII text is written as it is.
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

JsonNumbers numbersOf(const std::string& key, JsonNumbers inherited, const JsonStyle& style) {
    // Keys are matched by name at any depth, not by path, and the first listed match wins.
    for (const auto& [name, numbers] : style.subtrees) {
        if (name == key) {
            return numbers;
        }
    }
    return inherited;
}

void append(std::string& out, const Json& value, JsonNumbers numbers, const JsonStyle& style) {
    switch (value.type()) {
    case Json::value_t::object: {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first) {
                out += ',';
            }
            first = false;
            appendText(out, key);
            out += ':';
            append(out, member, numbersOf(key, numbers, style), style);
        }
        out += '}';
        break;
    }
    case Json::value_t::array: {
        out += '[';
        bool first = true;
        for (const Json& item : value) {
            if (!first) {
                out += ',';
            }
            first = false;
            // Array items have no keys, so they take the format of their array.
            append(out, item, numbers, style);
        }
        out += ']';
        break;
    }
    case Json::value_t::string:
        appendText(out, value.get_ref<const std::string&>());
        break;
    case Json::value_t::boolean:
        out += value.get<bool>() ? "true" : "false";
        break;
    case Json::value_t::number_integer:
        out += std::to_string(value.get<std::int64_t>());
        break;
    case Json::value_t::number_unsigned:
        out += std::to_string(value.get<std::uint64_t>());
        break;
    case Json::value_t::number_float:
        out += numberText(value.get<double>(), numbers);
        break;
    // Binary and discarded values are written null as well, so every value type gives valid JSON.
    case Json::value_t::null:
    case Json::value_t::binary:
    case Json::value_t::discarded:
        out += "null";
        break;
    }
}

} // namespace

std::string dumpJson(const Json& document, const JsonStyle& style) {
    std::string out;
    append(out, document, style.numbers, style);
    out += '\n';
    return out;
}

} // namespace rooftop::cli
