#include "core/strings/line_breaks.h"

namespace rooftop {

namespace {

bool isContinuationByte(char ch) {
    return (static_cast<unsigned char>(ch) & 0xC0) == 0x80;
}

// A combining diacritical mark (U+0300..U+036F) belongs to the letter before
// it: no break between them.
bool startsCombiningMark(std::string_view text, std::size_t at) {
    if (at + 1 >= text.size()) {
        return false;
    }
    const auto lead = static_cast<unsigned char>(text[at]);
    const auto next = static_cast<unsigned char>(text[at + 1]);
    return (lead == 0xCC && next >= 0x80) || (lead == 0xCD && next <= 0xAF);
}

// Where the character after `at` starts.
std::size_t nextCharacter(std::string_view text, std::size_t at) {
    do {
        ++at;
    } while (at < text.size() && (isContinuationByte(text[at]) || startsCombiningMark(text, at)));
    return at;
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view withoutLeadingBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    return text;
}

// The pieces a line may end after: a word with the blanks after it, or a run
// ending in a hyphen.
std::vector<std::string_view> pieces(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool endOfBlanks = text[i] == ' ' && (i + 1 == text.size() || text[i + 1] != ' ');
        if (endOfBlanks || text[i] == '-') {
            out.push_back(text.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < text.size()) {
        out.push_back(text.substr(start));
    }
    return out;
}

} // namespace

std::vector<std::string> breakLines(std::string_view text, double room, const TextWidth& width) {
    std::vector<std::string> lines;
    std::string line;
    const auto fits = [&](std::string_view candidate) {
        return width(withoutTrailingBlanks(candidate)) <= room;
    };
    const auto finishLine = [&] {
        lines.emplace_back(withoutTrailingBlanks(line));
        line.clear();
    };
    for (std::string_view piece : pieces(text)) {
        if (fits(line + std::string(piece))) {
            line += piece;
            continue;
        }
        if (!line.empty()) {
            finishLine();
            piece = withoutLeadingBlanks(piece);
        }
        // A word wider than the room: as many characters a line as fit, at
        // least one.
        while (!fits(piece)) {
            std::size_t cut = nextCharacter(piece, 0);
            for (std::size_t next = nextCharacter(piece, cut);
                 cut < piece.size() && fits(piece.substr(0, next));
                 next = nextCharacter(piece, next)) {
                cut = next;
            }
            line = piece.substr(0, cut);
            piece.remove_prefix(cut);
            if (piece.empty()) {
                break;
            }
            finishLine();
        }
        line += piece;
    }
    if (!line.empty() || lines.empty()) {
        finishLine();
    }
    return lines;
}

} // namespace rooftop
