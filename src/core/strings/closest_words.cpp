#include "core/strings/closest_words.h"

#include "core/strings/character_count.h"

#include <algorithm>
#include <limits>

namespace rooftop {

namespace {

// The characters of a UTF-8 text, ASCII letters in lower case; a byte that
// starts no character well is a character of its own.
std::vector<char32_t> characters(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 1;
        char32_t ch = length == 1 ? lead : lead & (0x7F >> length);
        std::size_t taken = 1;
        while (taken < length && i + taken < text.size() &&
               (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80) {
            ch = (ch << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
            ++taken;
        }
        if (taken != length) {
            ch = lead;
            taken = 1;
        }
        out.push_back(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
        i += taken;
    }
    return out;
}

// The most characters a word close to one of `longest` characters can have:
// n - m <= n / 3 gives n <= 3m / 2.
std::size_t plausibleLength(std::size_t longest) {
    return longest + longest / 2 + 2;
}

std::size_t distance(const std::vector<char32_t>& a, const std::vector<char32_t>& b) {
    // Three rows of the table: two back for a swap of neighbours.
    std::vector<std::size_t> before(b.size() + 1);
    std::vector<std::size_t> previous(b.size() + 1);
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        previous[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            row[j] = std::min({previous[j] + 1, row[j - 1] + 1, previous[j - 1] + change});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                row[j] = std::min(row[j], before[j - 2] + 1);
            }
        }
        std::swap(before, previous);
        std::swap(previous, row);
    }
    return previous[b.size()];
}

} // namespace

std::size_t editDistance(std::string_view a, std::string_view b) {
    return distance(characters(a), characters(b));
}

std::vector<std::string> closestWords(std::string_view given,
                                      const std::vector<std::string_view>& candidates) {
    std::size_t longest = 0;
    for (const std::string_view candidate : candidates) {
        longest = std::max(longest, characterCount(candidate));
    }
    // Each edit changes the length by one at most, and a word may take one
    // edit per three characters: one much longer than every candidate is
    // close to none, and is not read at all, however long it is.
    if (given.size() > 4 * plausibleLength(longest) ||
        characterCount(given) > plausibleLength(longest)) {
        return {};
    }
    const std::vector<char32_t> typed = characters(given);
    std::vector<std::string> closest;
    std::vector<std::vector<char32_t>> taken; // as compared: one of "cooling", "Cooling"
    std::size_t fewest = std::numeric_limits<std::size_t>::max();
    for (const std::string_view candidate : candidates) {
        const std::vector<char32_t> word = characters(candidate);
        const std::size_t allowed =
            std::max<std::size_t>(1, std::max(typed.size(), word.size()) / 3);
        const std::size_t apart =
            typed.size() > word.size() ? typed.size() - word.size() : word.size() - typed.size();
        if (apart > allowed) {
            continue;
        }
        const std::size_t edits = distance(typed, word);
        if (edits == 0 || edits > allowed || edits > fewest) {
            continue;
        }
        if (edits < fewest) {
            closest.clear();
            taken.clear();
            fewest = edits;
        }
        if (std::find(taken.begin(), taken.end(), word) == taken.end()) {
            closest.emplace_back(candidate);
            taken.push_back(word);
        }
    }
    return closest;
}

std::vector<std::string> closestWords(std::string_view given,
                                      const std::vector<std::string>& candidates) {
    return closestWords(given, std::vector<std::string_view>(candidates.begin(), candidates.end()));
}

} // namespace rooftop
