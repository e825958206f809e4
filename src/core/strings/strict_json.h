#pragma once

// For the core's own sources only: the core links the JSON library privately.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

// JSON read as a file people keep must be read: nothing taken silently. The
// library alone would keep the last of a key written twice and stop at a NUL
// byte as if the text ended there.

namespace rooftop {

using JsonTree = nlohmann::ordered_json;

enum class JsonFault {
    NotJson,        // detail: what the parser found
    Truncated,      // the text ends inside the document
    DuplicateKey,   // detail: the key; path: where it is written the second time
    TrailingBytes,  // detail: what follows the document
    NumberOverflow, // detail: the number as written; path: its member
};

struct JsonError {
    JsonFault fault = JsonFault::NotJson;
    std::size_t offset = 0; // of the byte where the text stops being acceptable
    std::string path;       // "units[1].tag", where the fault has one
    std::string detail;
};

// The document, or the first reason it is not one: a key written twice in one
// object and any byte after the document but white space are refused. Keys in
// paths and details are quoted as textExcerpt quotes them.
std::variant<JsonTree, JsonError> parseStrictJson(std::string_view bytes);

// Where the value at `path` ("units[1].conditions.T_ricircolo") starts in a
// document parseStrictJson took; where the nearest enclosing value starts when
// there is no such member.
std::size_t jsonValueOffset(std::string_view bytes, std::string_view path);

// The number written at `offset`, as it stands.
std::string_view jsonNumberText(std::string_view bytes, std::size_t offset);

// The line and column, from 1, of a byte offset; columns count bytes.
std::pair<std::size_t, std::size_t> lineAndColumn(std::string_view bytes, std::size_t offset);

} // namespace rooftop
