#pragma once

#include <random>
#include <string>
#include <vector>

// Project files as a careless editor, a broken disk or a hostile sender leave
// them: the file's own structure in the wrong places, extreme numbers, keys
// written twice, text after the end and bytes that are not text. The seeds
// are fixed, so a failure repeats.

namespace rooftop::test {

// What the reader must survive: the file's own structure in the wrong places,
// extreme numbers and bytes that are not text.
inline const std::vector<std::string> kTokens{
    "{",
    "}",
    "[",
    "]",
    "\"",
    ",",
    ":",
    "null",
    "true",
    "0",
    "-1",
    "1e308",
    "-1e308",
    "1e-320",
    "1e400",
    "NaN",
    "\\u0000",
    "\\ud800",
    "\xff",
    "\xc3\x28",
    "\"units\"",
    "\"quantity\": 1e9",
    "\"version\": 2",
    "{\"a\":[[[[[[[[[]]]]]]]]]}",
    "\"" + std::string(500, 'x') + "\"",
    // Keys written twice, text after the document, and what neither shows.
    "\"units\": [], \"units\": [],",
    "\"tag\": \"RTU-1\", \"tag\": \"RTU-2\",",
    "\"T_ricircolo\": 60,",
    std::string("\0", 1),
    "}}",
    "\u200d",
    "\xe2\x80\xae",
    "\"version\": 99999999999999999999",
    "\"version\": 1e400",
};

class Mutator {
  public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    std::string mutate(std::string text) {
        const int edits = 1 + pick(4);
        for (int i = 0; i < edits && !text.empty(); ++i) {
            const std::size_t at = static_cast<std::size_t>(pick(static_cast<int>(text.size())));
            switch (pick(5)) {
            case 0: // flip a byte
                text[at] = static_cast<char>(pick(256));
                break;
            case 1: // cut a span
                text.erase(at, static_cast<std::size_t>(pick(64)));
                break;
            case 2: // repeat a span
                text.insert(at, text.substr(at, static_cast<std::size_t>(pick(200))));
                break;
            case 3: // a token in the wrong place
                text.insert(
                    at, kTokens[static_cast<std::size_t>(pick(static_cast<int>(kTokens.size())))]);
                break;
            default: // a number replaced by an extreme one
                if (const std::size_t digit = text.find_first_of("0123456789", at);
                    digit != std::string::npos) {
                    const std::size_t end = text.find_first_not_of("0123456789.eE+-", digit);
                    text.replace(digit, end - digit, pick(2) ? "1e308" : "0.000000000001");
                }
                break;
            }
        }
        return text;
    }

    std::string randomBytes() {
        std::string text(static_cast<std::size_t>(pick(2000)), '\0');
        for (char& ch : text) {
            ch = static_cast<char>(pick(256));
        }
        return text;
    }

    int pick(int below) {
        return below <= 0 ? 0 : std::uniform_int_distribution<int>(0, below - 1)(random_);
    }

  private:
    std::mt19937 random_;
};

} // namespace rooftop::test
