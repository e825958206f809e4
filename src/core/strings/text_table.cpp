/*
 * Replaces %1 to %9 in a text with the arguments of those numbers, one template serving both
 * argument shapes the header declares by indexing either container by position.
 */
#include "core/strings/text_table.h"

namespace rooftop {

namespace {

template <typename Arguments>
std::string filledIn(std::string_view text, const Arguments& arguments) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        // A mark takes a single digit, so "%12" gives the first argument then "2"; a digit beyond
        // the argument count leaves "%" and the digit as written.
        if (text[i] == '%' && next >= '1' && next <= '9' && index < std::size(arguments)) {
            out += *(std::begin(arguments) + static_cast<std::ptrdiff_t>(index));
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

std::string withArguments(std::string_view text,
                          std::initializer_list<std::string_view> arguments) {
    return filledIn(text, arguments);
}

std::string withArguments(std::string_view text, const std::vector<std::string>& arguments) {
    return filledIn(text, arguments);
}

} // namespace rooftop
