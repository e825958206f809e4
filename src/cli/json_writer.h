#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rooftop::cli {

// How a JSON object writes its numbers.
enum class JsonNumbers {
    Exact,           // 17 significant digits: a double reads back exactly
    SinglePrecision, // 9 significant digits: a float reads back exactly
    AsShown,         // the shortest text, as the screens write numbers
};

// `text` in double quotes, with quotes, backslashes and control characters
// escaped.
void appendJsonString(std::string& out, std::string_view text);

// JSON has no NaN or infinity: a number that is not finite is written null
// rather than making the document unreadable.
std::string jsonNumber(double value, JsonNumbers format);

// Members of one JSON object, separated as they come; the braces open with the
// writer and close when it goes.
class JsonObject {
  public:
    explicit JsonObject(std::string& out, JsonNumbers numbers = JsonNumbers::Exact);
    ~JsonObject();
    JsonObject(const JsonObject&) = delete;
    JsonObject& operator=(const JsonObject&) = delete;

    // The text the member's value is to be appended to.
    std::string& key(std::string_view name);
    void text(std::string_view name, std::string_view value);
    void number(std::string_view name, double value);
    void null(std::string_view name);

  private:
    std::string& out_;
    JsonNumbers numbers_;
    bool first_ = true;
};

// A JSON array of `count` values, each appended to `out` by `each(i)`.
template <class Each> void appendJsonArray(std::string& out, std::size_t count, Each&& each) {
    out += '[';
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            out += ',';
        }
        each(i);
    }
    out += ']';
}

} // namespace rooftop::cli
