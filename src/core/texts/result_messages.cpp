#include "core/texts/result_messages.h"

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
    return {MessageIcon::Information, languageCode == kEnglish
                                          ? "Operating point found by the fallback method"
                                          : "Punto di funzionamento calcolato con il metodo di "
                                            "riserva"};
}

Message noBalanceMessage(const NoBalance& n, const CoilInlet& inlet, int languageCode,
                         char decimalSeparator) {
    const bool english = languageCode == kEnglish;
    std::string text = english ? "No operating point of the unit with these data: "
                               : "Nessun punto di funzionamento della macchina con questi dati: ";
    switch (n.reason) {
    case NoBalanceReason::EvaporatingBelowRange:
        text += english ? "the balance would need an evaporating temperature below " +
                              shortestText(n.eLow, '.') + " °C, under the compressors' range (" +
                              range(n, true) + ")"
                        : "l'equilibrio richiederebbe una temperatura di evaporazione inferiore "
                          "a " +
                              shortestText(n.eLow, '.') +
                              " °C, sotto il campo dei compressori (da " + range(n, false) + ")";
        break;
    case NoBalanceReason::EvaporatingAboveRange:
        text += english ? "the balance would need an evaporating temperature above " +
                              shortestText(n.eHigh, '.') + " °C, over the compressors' range (" +
                              range(n, true) + ")"
                        : "l'equilibrio richiederebbe una temperatura di evaporazione superiore "
                          "a " +
                              shortestText(n.eHigh, '.') +
                              " °C, sopra il campo dei compressori (da " + range(n, false) + ")";
        break;
    case NoBalanceReason::CoilWithoutValue: {
        const std::string state = roundedText(inlet.temperature, 1, decimalSeparator) + " °C, " +
                                  roundedText(inlet.relativeHumidity, 1, decimalSeparator) + " %";
        text += english ? "the coil model has no value at the coil inlet air state (" + state +
                              ") where the balance would lie"
                        : "il modello della batteria non ha valore alle condizioni dell'aria in "
                          "ingresso (" +
                              state + ") dove cadrebbe l'equilibrio";
        break;
    }
    case NoBalanceReason::Cycling:
    case NoBalanceReason::None:
        text += english ? "the passes on the condensing temperature cycle and no solution "
                          "could be bracketed"
                        : "le iterazioni sulla temperatura di condensazione si ripetono in ciclo "
                          "e non è stato possibile isolare una soluzione";
        break;
    }
    text += english ? ". Change the design conditions." : ". Modificare le condizioni di progetto.";
    return {MessageIcon::Error, std::move(text)};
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
    return {MessageIcon::Error,
            languageCode == kEnglish
                ? "The figures of the operating point with these data are beyond the range of "
                  "the program's numbers. Change the design conditions."
                : "I valori del punto di funzionamento con questi dati escono dal campo dei "
                  "numeri del programma. Modificare le condizioni di progetto."};
}

} // namespace rooftop
