/*
 * Cleans, checks and proposes unit tags. A typed tag is trimmed of spaces and tabs and
 * NFC-normalised, and tagProblem reports its first fault with the character and its 1-based
 * position. Tags compare through their look-alike key. suggestTag and copyTag take the prefix
 * before a tag's trailing digits, and freeTag gives it a number whose key no unit holds, keeping
 * numbers as digit strings so any length works.
 */
#include "core/documents/unit_tag.h"

#include "core/documents/project.h"
#include "core/strings/character_count.h"
#include "core/strings/unicode_text.h"

#include <algorithm>
#include <unordered_set>

namespace rooftop {

namespace {

// Used when a tag has no trailing digits to follow, and as the last resort of freeTag.
constexpr std::string_view kPlainPrefix = "RTU-";

bool isBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// Where the digits a tag ends in begin.
std::size_t digitsAt(std::string_view tag) {
    std::size_t at = tag.size();
    // For "AHU-12" this stops at 4, and for a tag with no trailing digits it stays at the tag's
    // size.
    while (at > 0 && isDigit(tag[at - 1])) {
        --at;
    }
    return at;
}

// A number of any length as its decimal digits, without leading zeros.
std::string plainNumber(std::string_view digits) {
    // An all-zero run such as "000" becomes "0".
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? "0" : std::string(digits.substr(first));
}

bool largerNumber(const std::string& a, const std::string& b) {
    // This is a numeric comparison only because plainNumber stripped leading zeros: "12" beats "9"
    // on length, and equal lengths compare digit by digit.
    return a.size() != b.size() ? a.size() > b.size() : a > b;
}

std::string nextNumber(std::string number) {
    // Adds one in decimal from the right, carrying through nines: "199" gives "200" and "99" gives
    // "100".
    for (std::size_t i = number.size(); i-- > 0;) {
        if (number[i] != '9') {
            ++number[i];
            return number;
        }
        number[i] = '0';
    }
    return "1" + number;
}

using TagKeys = std::unordered_set<std::string>;

TagKeys keysOf(const Project& project) {
    TagKeys keys;
    for (const ProjectUnit& unit : project.units) {
        // Kept as keys, so tags that only look alike count as taken once.
        keys.insert(tagKey(unit.tag));
    }
    return keys;
}

// A tag of `prefix` that no unit has: the number past every number of that
// prefix, else (when that is too long to keep) the smallest number free, else
// one of the plain series.
std::string freeTag(const std::string& prefix, const TagKeys& taken) {
    // The prefix is compared as a key because `taken` holds keys: if that prefix's keys end in 2
    // and 010, highest becomes "10" and "11" is tried first.
    const std::string prefixKey = tagKey(prefix);
    std::string highest = "0";
    for (const std::string& key : taken) {
        const std::size_t at = digitsAt(key);
        if (at < key.size() && std::string_view(key).substr(0, at) == prefixKey) {
            const std::string number = plainNumber(std::string_view(key).substr(at));
            if (largerNumber(number, highest)) {
                highest = number;
            }
        }
    }
    const auto free = [&](const std::string& tag) {
        return !tagProblem(tag) && !taken.contains(tagKey(tag));
    };
    // This fails where the key is taken or the longer tag has a fault, such as passing
    // kMaxTagLength.
    if (std::string tag = prefix + nextNumber(highest); free(tag)) {
        return tag;
    }
    // Of taken.size() + 1 tags that read differently one at least is free.
    for (std::size_t n = 1; n <= taken.size() + 1; ++n) {
        if (std::string tag = prefix + std::to_string(n); free(tag)) {
            return tag;
        }
    }
    // Recurses at most once. With the plain prefix already in use, the tag is returned without any
    // check.
    return prefix == kPlainPrefix ? std::string(kPlainPrefix) + std::to_string(taken.size() + 1)
                                  : freeTag(std::string(kPlainPrefix), taken);
}

// Blanks around a tag do not count.
std::string trimmedTag(std::string_view tag) {
    // Only spaces and tabs are trimmed, and any other white space is left for tagProblem to
    // report.
    while (!tag.empty() && isBlank(tag.front())) {
        tag.remove_prefix(1);
    }
    while (!tag.empty() && isBlank(tag.back())) {
        tag.remove_suffix(1);
    }
    return std::string(tag);
}

} // namespace

std::string normalisedTag(std::string_view typed) {
    std::string trimmed = trimmedTag(typed);
    // Where nfcText gives no value, the trimmed text is kept as typed.
    return nfcText(trimmed).value_or(std::move(trimmed));
}

// The whole-tag checks come first (empty, character count, UTF-8), so a per-character fault is
// only sought in text that decodes.
std::optional<TagFault> tagProblem(std::string_view tag) {
    if (tag.empty()) {
        return TagFault{TagProblem::Empty, 0, 0};
    }
    if (characterCount(tag) > kMaxTagLength) {
        return TagFault{TagProblem::TooLong, 0, 0};
    }
    const std::optional<std::u32string> characters = codePoints(tag);
    if (!characters) {
        return TagFault{TagProblem::NotUtf8, 0, 0};
    }
    const std::u32string& text = *characters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto fault = [&](TagProblem problem) { return TagFault{problem, text[i], i + 1}; };
        switch (characterKind(text[i])) {
        case CharacterKind::Plain:
            break;
        case CharacterKind::Blank:
            // One blank between words, none around them.
            if (i == 0 || i + 1 == text.size() || text[i - 1] == U' ') {
                return fault(TagProblem::WhiteSpace);
            }
            break;
        case CharacterKind::WhiteSpace:
            return fault(TagProblem::WhiteSpace);
        case CharacterKind::Control:
            return fault(TagProblem::ControlCharacter);
        case CharacterKind::BidiControl:
            return fault(TagProblem::BidiControl);
        case CharacterKind::Invisible:
            return fault(TagProblem::Invisible);
        case CharacterKind::NotACharacter:
            return fault(TagProblem::NotACharacter);
        }
    }
    return std::nullopt;
}

std::string tagKey(std::string_view tag) {
    return lookAlikeForm(tag);
}

bool sameTag(std::string_view a, std::string_view b) {
    // Equal text matches without working out either key.
    return a == b || tagKey(a) == tagKey(b);
}

std::string suggestTag(const Project& project) {
    if (project.units.empty()) {
        return std::string(kPlainPrefix) + "1";
    }
    const std::string_view last = project.units.back().tag;
    const std::size_t at = digitsAt(last);
    // "AHU-7" continues the prefix "AHU-", while a last tag without trailing digits falls back to
    // the plain series.
    return freeTag(at < last.size() ? std::string(last.substr(0, at)) : std::string(kPlainPrefix),
                   keysOf(project));
}

std::string copyTag(const Project& project, std::string_view tag) {
    const std::size_t at = digitsAt(tag);
    // A tag without trailing digits gets a dash, so "Roof" proposes "Roof-1" when that is free.
    return freeTag(at < tag.size() ? std::string(tag.substr(0, at)) : std::string(tag) + "-",
                   keysOf(project));
}

} // namespace rooftop
