/*
 * Turns the outcome of a balance calculation into Messages and short notes, in the language that
 * ownTextLanguage gives for the LanguageCode. Messages format numbers with the caller's decimal
 * separator, while notes always use '.'; both choose their wording by the reason that NoBalance
 * carries.
 */
#include "core/texts/result_messages.h"

#include "core/strings/message_texts.h"
#include "core/strings/number_text.h"
#include "core/texts/own_texts.h"
#include "core/texts/text_language.h"

namespace rooftop {

Message fallbackMessage(int languageCode) {
    return makeMessage("fallback_point", {}, ownTextLanguage(languageCode));
}

// The message's first argument differs by reason: below the range the low bound leads, above it
// the high bound, and each is followed by both bounds. For the coil's reason, the inlet
// temperature and humidity are rounded to one decimal.
Message noBalanceMessage(const NoBalance& n, const CoilInlet& inlet, int languageCode,
                         char decimalSeparator) {
    const MessageLanguage language = ownTextLanguage(languageCode);
    const std::string low = shortestText(n.eLow, decimalSeparator);
    const std::string high = shortestText(n.eHigh, decimalSeparator);
    switch (n.reason) {
    case NoBalanceReason::EvaporatingBelowRange:
        return makeMessage("evaporating_below_range", {low, low, high}, language);
    case NoBalanceReason::EvaporatingAboveRange:
        return makeMessage("evaporating_above_range", {high, low, high}, language);
    case NoBalanceReason::CoilWithoutValue:
        return makeMessage("coil_without_value",
                           {roundedText(inlet.temperature, 1, decimalSeparator),
                            roundedText(inlet.relativeHumidity, 1, decimalSeparator)},
                           language);
    // Cycling and a reason of None both leave the switch and end in the passes_cycle message.
    case NoBalanceReason::Cycling:
    case NoBalanceReason::None:
        break;
    }
    return makeMessage("passes_cycle", {}, language);
}

std::string noBalanceNote(const NoBalance& n, int languageCode) {
    const MessageLanguage language = ownTextLanguage(languageCode);
    // Uses a fixed '.' whatever separator the screen uses, because these words go into table notes
    // and file columns.
    const std::string low = shortestText(n.eLow, '.');
    const std::string high = shortestText(n.eHigh, '.');
    switch (n.reason) {
    case NoBalanceReason::EvaporatingBelowRange:
        return ownText("evaporating_below_range_note", language, {low, high});
    case NoBalanceReason::EvaporatingAboveRange:
        return ownText("evaporating_above_range_note", language, {low, high});
    case NoBalanceReason::CoilWithoutValue:
        return std::string(ownText("coil_without_value_note", language));
    case NoBalanceReason::Cycling:
    case NoBalanceReason::None:
        break;
    }
    return std::string(ownText("passes_cycle_note", language));
}

std::string fallbackNote(int languageCode) {
    return std::string(ownText("fallback_method", ownTextLanguage(languageCode)));
}

Message unrepresentableMessage(int languageCode) {
    return makeMessage("figures_unrepresentable", {}, ownTextLanguage(languageCode));
}

} // namespace rooftop
