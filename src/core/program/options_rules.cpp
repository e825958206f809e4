/*
 * Gives the options screen its answers from language codes and series. It covers refusals before a
 * language is set, which document the Capitolato button opens, the series-in-use marks, and the
 * texts to write, built from the designed table plus optionsScreenAssignments.
 */
#include "core/program/options_rules.h"

namespace rooftop {

namespace {

constexpr auto kCaption = TextProperty::Caption;
constexpr auto kToolTip = TextProperty::ToolTip;

// clang-format off
constexpr ControlText kDesignTexts[] = {
    {"Capitolato",    kToolTip, "Vedi capitolato fornitura"},
    {"Label1",        kCaption, "Capitolato di fornitura"},
    {"Command1",      kToolTip, "Uscita dal programma"},
    {"Label2",        kCaption, "Uscita dal programma"},
    {"mnuScelta",     kCaption, "&Dati"},
    {"mnuCapitolato", kCaption, "&Capitolato di fornitura"},
    {"mnuCalcola",    kCaption, "&Calcola"},
    {"mnuUscita",     kCaption, "&Uscita"},
    {"mnuFileExit",   kCaption, "Es&ci"},
};
// clang-format on

} // namespace

std::optional<Message> seriesButtonRefusal(int languageCode) {
    // Only kNoLanguage refuses; every other code, known or not, lets the series open.
    if (languageCode == kNoLanguage) {
        return Message{MessageIcon::Error, std::string(kSelectLanguage)};
    }
    return std::nullopt;
}

void markSeriesOpened(SeriesMarks& marks, Series series) {
    // The Series value is used as the index, so the enum's order must match the order of the
    // marks.
    marks[static_cast<std::size_t>(series)] = true;
}

void clearMarksOnBack(SeriesMarks& marks) {
    for (Series series : {Series::Corvalo, Series::Ustrane, Series::Bristane}) {
        marks[static_cast<std::size_t>(series)] = false;
    }
}

DocumentStep capitolatoButton(int languageCode) {
    switch (languageCode) {
    case kNoLanguage:
        return {Message{MessageIcon::Error, std::string(kSelectLanguage)}, std::nullopt};
    case kItalian:
        return {std::nullopt, "Cond"};
    case kEnglish:
        return {std::nullopt, "Cond_ing"};
    // Any other code gives neither a refusal nor a document.
    default:
        return {};
    }
}

std::vector<ControlText> optionsScreenDesignTexts() {
    return {std::begin(kDesignTexts), std::end(kDesignTexts)};
}

std::vector<ControlText> optionsScreenTexts(int languageCode) {
    std::vector<ControlText> texts = optionsScreenAssignments(languageCode);
    if (languageCode == kItalian) {
        for (const ControlText& text : kDesignTexts) {
            // Only tooltips are appended, after the assignments; the designed captions are not
            // added again.
            if (text.property == kToolTip) {
                texts.push_back(text);
            }
        }
    }
    return texts;
}

std::optional<LanguageChoice> lingua(const std::array<bool, 6>& selected) {
    const std::optional<int> code = chosenLanguage(selected);
    // When chosenLanguage gives no code, no texts are built either.
    if (!code) {
        return std::nullopt;
    }
    return LanguageChoice{*code, optionsScreenTexts(*code)};
}

} // namespace rooftop
