#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// The one shape of the program's texts: a constant table whose rows each hold
// a key that says what the text says, its Italian and its English text; %1,
// %2 ... in a text take the arguments. The messages (message_texts.h) and the
// words of the program's own windows (core/texts/own_texts.h) are two such
// tables.

namespace rooftop {

enum class MessageLanguage { Italian, English };

// A row of `kRows`, named by its key: a key without a row does not compile.
template <const auto& kRows> class TextKey {
  public:
    consteval TextKey(const char* key) : row_(rowOf(key)) {}

    constexpr const auto& row() const { return kRows[row_]; }

  private:
    static consteval std::size_t rowOf(std::string_view key) {
        for (std::size_t i = 0; i < std::size(kRows); ++i) {
            if (kRows[i].key == key) {
                return i;
            }
        }
        throw "no row of the table has this key";
    }

    std::size_t row_;
};

// No two rows of `kRows` share a key, so that a key names one text.
template <const auto& kRows> consteval bool keysAreUnique() {
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        for (std::size_t j = i + 1; j < std::size(kRows); ++j) {
            if (kRows[i].key == kRows[j].key) {
                return false;
            }
        }
    }
    return true;
}

template <typename Row>
constexpr std::string_view inLanguage(const Row& row, MessageLanguage language) {
    return language == MessageLanguage::English ? row.english : row.italian;
}

// `text` with %1, %2 ... replaced by the arguments in order; a mark without
// its argument stays as it is.
std::string withArguments(std::string_view text, std::initializer_list<std::string_view> arguments);
std::string withArguments(std::string_view text, const std::vector<std::string>& arguments);

} // namespace rooftop
