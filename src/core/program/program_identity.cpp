/*
 * Parses the dotted build version and formats it for the splash and about windows.
 */
#include "core/program/program_identity.h"

#include <charconv>

namespace rooftop {

namespace {

std::string dotted(const ProgramVersion& v) {
    return std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
           std::to_string(v.revision);
}

} // namespace

ProgramVersion parseProgramVersion(std::string_view text) {
    // A piece that fails to parse, whether empty or holding other characters, leaves its 0:
    // "1.x.5" gives 1.0.5, and "1.3" gives 1.3.0.
    int parts[3] = {0, 0, 0};
    for (int& part : parts) {
        const std::size_t dot = text.find('.');
        const std::string_view piece = text.substr(0, dot);
        int value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (error == std::errc() && end == piece.data() + piece.size()) {
            part = value;
        }
        if (dot == std::string_view::npos) {
            break;
        }
        text.remove_prefix(dot + 1);
    }
    return {parts[0], parts[1], parts[2]};
}

std::string splashVersionText(const ProgramVersion& version) {
    return "Version " + dotted(version);
}

std::string aboutVersionText(const ProgramVersion& version) {
    return "Versione " + dotted(version);
}

std::string aboutCaption(std::string_view applicationTitle) {
    return "Informazioni su " + std::string(applicationTitle);
}

} // namespace rooftop
