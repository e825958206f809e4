#pragma once

#include <string>
#include <string_view>

// The texts the splash window and the about box show about the program itself.

namespace rooftop {

// clang-format off
inline constexpr std::string_view kProductTitle = "Condizionatori Rooftop";
inline constexpr std::string_view kMakerNotice  = "Software di selezione";
inline constexpr std::string_view kMakerName    = "Ufficio Tecnico";
inline constexpr std::string_view kCopyWarningEnglish =
    "Warning: this program is protected by copyright law. Unauthorised copying or "
    "distribution is prohibited.";
inline constexpr std::string_view kCopyWarningItalian =
    "Attenzione: programma protetto dal diritto d'autore. Ne è vietata la copia non "
    "autorizzata.";
// clang-format on

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;

    friend bool operator==(const ProgramVersion&, const ProgramVersion&) = default;
};

// "1.3.32" as the build names it; missing or unreadable parts count as 0.
ProgramVersion parseProgramVersion(std::string_view text);

// "Version 1.3.32": each part as a plain integer.
std::string splashVersionText(const ProgramVersion& version);
// "Versione 1.3.32".
std::string aboutVersionText(const ProgramVersion& version);
// "Informazioni su " and the application title.
std::string aboutCaption(std::string_view applicationTitle);

} // namespace rooftop
