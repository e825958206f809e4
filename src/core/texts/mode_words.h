#pragma once

#include "core/texts/text_language.h"

#include <array>
#include <string_view>

// The words of the calculation screens' mode lists, one table for every
// language: what each list holds and which calculation each word runs.

namespace rooftop {

enum class ModeClass { Cooling, Heating, Neither };

struct ModeWordRow {
    std::string_view word;
    ModeClass mode;
    int languageCode; // of the list that holds it
};

// Each list in its order. The Romanian list has its two words the other way
// round; they are classified as they stand.
// clang-format off
inline constexpr std::array<ModeWordRow, 8> kModeWords{{
    {"Raffreddamento", ModeClass::Cooling, kItalian},
    {"Riscaldamento",  ModeClass::Heating, kItalian},
    {"Cooling",        ModeClass::Cooling, kEnglish},
    {"Heating",        ModeClass::Heating, kEnglish},
    {"Enfriamiento",   ModeClass::Cooling, kSpanish},
    {"Calefaccion",    ModeClass::Heating, kSpanish},
    {"Incãlzirea",     ModeClass::Cooling, kRomanian},
    {"Recirea",        ModeClass::Heating, kRomanian},
}};
// clang-format on

// Exact, case-sensitive match against the mode words of every language.
constexpr ModeClass classifyMode(std::string_view modeText) {
    for (const ModeWordRow& row : kModeWords) {
        if (row.word == modeText) {
            return row.mode;
        }
    }
    return ModeClass::Neither;
}

// The word of `mode` in the list of a language that has one (Italian,
// English, Spanish, Romanian); empty for any other.
constexpr std::string_view modeWord(int languageCode, ModeClass mode) {
    for (const ModeWordRow& row : kModeWords) {
        if (row.languageCode == languageCode && row.mode == mode) {
            return row.word;
        }
    }
    return {};
}

} // namespace rooftop
