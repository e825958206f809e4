#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rooftop::cli {

using Json = nlohmann::ordered_json;

// How a number of a JSON document is written.
enum class JsonNumbers {
    Exact,           // 17 significant digits: a double reads back exactly
    SinglePrecision, // 9 significant digits: a float reads back exactly
    AsShown,         // the shortest text, as the screens write numbers
};

// The numbers of a document: one way for all, another for the members named in
// `subtrees` and everything under them.
struct JsonStyle {
    JsonNumbers numbers = JsonNumbers::Exact;
    std::vector<std::pair<std::string, JsonNumbers>> subtrees = {};
};

// The document on one line, ending with a newline. Texts are checked as UTF-8:
// a byte that is not becomes U+FFFD, so the output is valid JSON whatever the
// input held. Numbers that are not finite are written null.
std::string dumpJson(const Json& document, const JsonStyle& style = {});

// A number that may be missing, for members that are null without a value.
template <class T> Json jsonOrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

} // namespace rooftop::cli
