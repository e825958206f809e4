/*
 * Appends JSON straight to a string without building a tree. A JsonObject writes its opening brace
 * when made and its closing brace when destroyed, so its members, and any nested writers, must be
 * finished while it lives. key() places the comma and the quoted name, then returns the string, so
 * a caller can append any value, such as a nested object or appendJsonArray.
 */
#include "cli/json_writer.h"

#include "core/common/number_text.h"

#include <cmath>
#include <cstdio>

namespace rooftop::cli {

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char ch : text) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (static_cast<unsigned char>(ch) < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", ch);
            out += buffer;
        } else {
            out += ch;
        }
    }
    out += '"';
}

std::string jsonNumber(double value, JsonNumbers format) {
    if (!std::isfinite(value)) {
        return "null";
    }
    if (format == JsonNumbers::AsShown) {
        return shortestText(value, '.');
    }
    char buffer[40];
    // SinglePrecision here writes 9 digits of the double itself, with no rounding to float first:
    // 0.1 gives "0.1".
    std::snprintf(buffer, sizeof buffer, "%.*g", format == JsonNumbers::Exact ? 17 : 9, value);
    return buffer;
}

JsonObject::JsonObject(std::string& out, JsonNumbers numbers) : out_(out), numbers_(numbers) {
    out_ += '{';
}

// The closing brace is written on destruction, so an object is only complete once its writer goes
// out of scope.
JsonObject::~JsonObject() {
    out_ += '}';
}

std::string& JsonObject::key(std::string_view name) {
    if (!first_) {
        out_ += ',';
    }
    first_ = false;
    appendJsonString(out_, name);
    out_ += ':';
    return out_;
}

void JsonObject::text(std::string_view name, std::string_view value) {
    appendJsonString(key(name), value);
}

void JsonObject::number(std::string_view name, double value) {
    key(name) += jsonNumber(value, numbers_);
}

void JsonObject::null(std::string_view name) {
    key(name) += "null";
}

} // namespace rooftop::cli
