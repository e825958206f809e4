/*
 * Normalizes UTF-8 text through utf8proc, splits it into code points, sorts single code points
 * into kinds a reader could misread, and quotes texts for messages. mapped runs each normalization
 * and owns the buffer utf8proc allocates. textExcerpt walks a text one UTF-8 sequence at a time
 * and asks characterKind which characters to show and which to write as kReplacement.
 */
#include "core/strings/unicode_text.h"

#include <utf8proc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace rooftop {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

const utf8proc_uint8_t* bytesOf(std::string_view text) {
    return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

std::optional<std::string> mapped(std::string_view utf8, int options) {
    utf8proc_uint8_t* out = nullptr;
    const utf8proc_ssize_t length =
        utf8proc_map(bytesOf(utf8), static_cast<utf8proc_ssize_t>(utf8.size()), &out,
                     static_cast<utf8proc_option_t>(options));
    // Ownership is taken before the length is checked, so the buffer utf8proc allocated is freed
    // on both returns.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(out, &std::free);
    if (length < 0) {
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(out), static_cast<std::size_t>(length));
}

// U+FDD0..U+FDEF and the last two code points of every plane: kept out of
// text by the standard's own rule.
bool isNonCharacter(char32_t c) {
    // The mask matches any code point whose low 16 bits are FFFE or FFFF: U+FFFE, U+FFFF, U+1FFFE,
    // up to U+10FFFF.
    return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

} // namespace

std::optional<std::string> nfcText(std::string_view utf8) {
    return mapped(utf8, UTF8PROC_STABLE | UTF8PROC_COMPOSE);
}

std::string lookAlikeForm(std::string_view utf8) {
    // A failed mapping returns the input unchanged, so two texts that are no UTF-8 share a form
    // only when their bytes are equal.
    return mapped(utf8, UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT | UTF8PROC_CASEFOLD)
        .value_or(std::string(utf8));
}

std::optional<std::u32string> codePoints(std::string_view utf8) {
    std::u32string out;
    while (!utf8.empty()) {
        utf8proc_int32_t c = 0;
        const utf8proc_ssize_t length =
            utf8proc_iterate(bytesOf(utf8), static_cast<utf8proc_ssize_t>(utf8.size()), &c);
        // A negative length marks an invalid sequence, and a zero length would never advance the
        // loop.
        if (length <= 0) {
            return std::nullopt;
        }
        out += static_cast<char32_t>(c);
        utf8.remove_prefix(static_cast<std::size_t>(length));
    }
    return out;
}

CharacterKind characterKind(char32_t codePoint) {
    // U+0020 is set apart first; the category switch below would otherwise report it as WhiteSpace
    // with the other Zs characters.
    if (codePoint == U' ') {
        return CharacterKind::Blank;
    }
    const auto c = static_cast<utf8proc_int32_t>(codePoint);
    if (codePoint > 0x10FFFF || isNonCharacter(codePoint)) {
        return CharacterKind::NotACharacter;
    }
    const utf8proc_property_t* property = utf8proc_get_property(c);
    // Bidirectional class is tested before the category, so a direction control that is also a
    // format character reports BidiControl, not Invisible.
    switch (property->bidi_class) {
    case UTF8PROC_BIDI_CLASS_LRE:
    case UTF8PROC_BIDI_CLASS_LRO:
    case UTF8PROC_BIDI_CLASS_RLE:
    case UTF8PROC_BIDI_CLASS_RLO:
    case UTF8PROC_BIDI_CLASS_PDF:
    case UTF8PROC_BIDI_CLASS_LRI:
    case UTF8PROC_BIDI_CLASS_RLI:
    case UTF8PROC_BIDI_CLASS_FSI:
    case UTF8PROC_BIDI_CLASS_PDI:
        return CharacterKind::BidiControl;
    default:
        break;
    }
    switch (property->category) {
    case UTF8PROC_CATEGORY_ZS:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
        return CharacterKind::WhiteSpace;
    case UTF8PROC_CATEGORY_CC: {
        // Tab, line feed and the like are spaces to a reader.
        const auto bidi = property->bidi_class;
        return bidi == UTF8PROC_BIDI_CLASS_S || bidi == UTF8PROC_BIDI_CLASS_B ||
                       bidi == UTF8PROC_BIDI_CLASS_WS
                   ? CharacterKind::WhiteSpace
                   : CharacterKind::Control;
    }
    case UTF8PROC_CATEGORY_CF:
        return CharacterKind::Invisible;
    case UTF8PROC_CATEGORY_CN:
    case UTF8PROC_CATEGORY_CO:
    case UTF8PROC_CATEGORY_CS:
        return CharacterKind::NotACharacter;
    default:
        break;
    }
    return property->ignorable ? CharacterKind::Invisible : CharacterKind::Plain;
}

std::string codePointName(char32_t codePoint) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

std::string textExcerpt(std::string_view text, std::size_t characters) {
    std::string out;
    std::size_t count = 0;
    while (!text.empty()) {
        // count grows once per character begun: with characters 3 and "abcd" the fourth pass
        // returns "abc…", while "abc" comes back whole; characters 0 gives "…" for any nonempty
        // text.
        if (count++ == characters) {
            return out + "…";
        }
        utf8proc_int32_t c = 0;
        const utf8proc_ssize_t length =
            utf8proc_iterate(bytesOf(text), static_cast<utf8proc_ssize_t>(text.size()), &c);
        // An undecodable byte is replaced and skipped alone, so the next byte may start a valid
        // sequence; it counts as one character.
        if (length <= 0) {
            out += kReplacement;
            text.remove_prefix(1);
            continue;
        }
        const CharacterKind kind = characterKind(static_cast<char32_t>(c));
        // U+0020, unassigned and private-use characters are copied as written; other white space,
        // controls, direction controls and invisible characters become kReplacement.
        const bool shown = kind == CharacterKind::Plain || kind == CharacterKind::Blank ||
                           kind == CharacterKind::NotACharacter;
        out += shown ? text.substr(0, static_cast<std::size_t>(length)) : kReplacement;
        text.remove_prefix(static_cast<std::size_t>(length));
    }
    return out;
}

} // namespace rooftop
