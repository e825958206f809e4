#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A unit's tag: what it may hold, when two tags are one, and the tag a new
// unit is offered. Tags are kept in Unicode NFC; two tags are the same tag
// when they read alike, that is when their NFKC forms with the case folded
// are equal ("ＲＴＵ-1", "rtu-1" and "RTU-1" are one tag).

namespace rooftop {

struct Project;

// The tag as typed, kept: without the blanks and tabs around it, in NFC. Text that is
// no UTF-8 is left as it is, for tagProblem to refuse.
std::string normalisedTag(std::string_view typed);

enum class TagProblem {
    Empty,
    TooLong,
    ControlCharacter,
    WhiteSpace,    // any but single blanks between words
    Invisible,     // a format character or another default-ignorable one
    BidiControl,   // an embedding, override or isolate
    NotACharacter, // unassigned, private use or a non-character
    NotUtf8,
};

struct TagFault {
    TagProblem problem = TagProblem::Empty;
    char32_t character = 0;   // the character at fault
    std::size_t position = 0; // of that character, from 1

    friend bool operator==(const TagFault&, const TagFault&) = default;
};

// What keeps a normalised tag from being one; nullopt for a good tag.
std::optional<TagFault> tagProblem(std::string_view tag);

// The form in which tags that read alike are equal.
std::string tagKey(std::string_view tag);

bool sameTag(std::string_view a, std::string_view b);

// The tag offered for a new unit: the number after the last tag's prefix
// raised past every tag of that prefix ("RTU-3" after "RTU-1", "RTU-2"),
// "RTU-1" in an empty project. Always a tag no unit has, however large the
// numbers in the tags.
std::string suggestTag(const Project& project);

// A tag no unit has for a copy of the unit tagged `tag`: the next number of its
// prefix, or of `tag` followed by "-" when it ends in none.
std::string copyTag(const Project& project, std::string_view tag);

} // namespace rooftop
