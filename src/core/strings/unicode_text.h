#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What the program needs to know of Unicode text, from the Unicode tables of
// the system's utf8proc: normal forms, and which characters a reader cannot
// see for what they are.

namespace rooftop {

// The text in Unicode NFC; nullopt when it is no UTF-8.
std::optional<std::string> nfcText(std::string_view utf8);

// The form in which texts that read alike are equal: NFKC with the case
// folded ("ＲＴＵ-1", "rtu-1" and "RTU-1" give one form). Text that is no
// UTF-8 is its own form.
std::string lookAlikeForm(std::string_view utf8);

// The code points of a UTF-8 text; nullopt when it is no UTF-8.
std::optional<std::u32string> codePoints(std::string_view utf8);

enum class CharacterKind {
    Plain,         // shows as itself
    Blank,         // U+0020
    WhiteSpace,    // any other space, tab or line break
    Control,       // other control characters
    BidiControl,   // embeddings, overrides and isolates of bidirectional text
    Invisible,     // format characters and other default-ignorable ones
    NotACharacter, // unassigned, private use, surrogates and non-characters
};

CharacterKind characterKind(char32_t codePoint);

// "U+202E".
std::string codePointName(char32_t codePoint);

// What a message quotes of a text it refuses: a few dozen characters.
inline constexpr std::size_t kExcerptCharacters = 40;

// The first `characters` characters of a text, cut between characters and
// ended with "…" when there was more. Bytes that are no UTF-8 and characters
// that could break or reorder the message's line (controls, line breaks,
// direction controls, invisible ones) become U+FFFD.
std::string textExcerpt(std::string_view text, std::size_t characters = kExcerptCharacters);

} // namespace rooftop
