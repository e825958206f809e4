#include "core/texts/result_messages.h"

#include "core/common/message_texts.h"
#include "core/common/number_text.h"
#include "core/texts/language_texts.h"

namespace rooftop {

namespace {

std::string range(const NoBalance& n, bool english) {
    return shortestText(n.eLow, '.') + (english ? " to " : " a ") + shortestText(n.eHigh, '.') +
           " °C";
}

} // namespace

Message fallbackMessage(int languageCode) {
    return makeMessage("fallback_point", {}, messageLanguage(languageCode));
}

Message noBalanceMessage(const NoBalance& n, const CoilInlet& inlet, int languageCode,
                         char decimalSeparator) {
    const MessageLanguage language = messageLanguage(languageCode);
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
    case NoBalanceReason::Cycling:
    case NoBalanceReason::None:
        break;
    }
    return makeMessage("passes_cycle", {}, language);
}

std::string noBalanceNote(const NoBalance& n, int languageCode) {
    const bool english = languageCode == kEnglish;
    switch (n.reason) {
    case NoBalanceReason::EvaporatingBelowRange:
        return (english ? "evaporating below the compressors' range ("
                        : "evaporazione sotto il campo dei compressori (da ") +
               range(n, english) + ")";
    case NoBalanceReason::EvaporatingAboveRange:
        return (english ? "evaporating above the compressors' range ("
                        : "evaporazione sopra il campo dei compressori (da ") +
               range(n, english) + ")";
    case NoBalanceReason::CoilWithoutValue:
        return english ? "coil model without value at the inlet air state"
                       : "batteria senza valore alle condizioni d'ingresso";
    case NoBalanceReason::Cycling:
    case NoBalanceReason::None:
        break;
    }
    return english ? "passes cycle, no solution bracketed"
                   : "iterazioni in ciclo, nessuna soluzione isolata";
}

std::string fallbackNote(int languageCode) {
    return languageCode == kEnglish ? "fallback method" : "metodo di riserva";
}

Message unrepresentableMessage(int languageCode) {
    return makeMessage("figures_unrepresentable", {}, messageLanguage(languageCode));
}

} // namespace rooftop
