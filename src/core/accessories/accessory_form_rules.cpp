#include "core/accessories/accessory_form_rules.h"

#include "core/strings/message_texts.h"
#include "core/strings/number_text.h"
#include "core/texts/text_language.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace rooftop {

namespace {

Message error(std::string text) {
    return {MessageIcon::Error, std::move(text)};
}

std::string quoted(std::string_view caption) {
    std::string text = "Il campo \"";
    text += caption;
    text += '"';
    return text;
}

} // namespace

std::vector<AccessoryCaption> accessoryCaptions(AccessoryCaption title,
                                                std::span<const AccessoryRow> rows,
                                                std::span<const AccessoryOption> options,
                                                const AccessoryCommand& command, bool english) {
    std::vector<AccessoryCaption> captions{title};
    for (const AccessoryRow& row : rows) {
        captions.push_back({row.captionControl, english ? row.english : row.italian});
    }
    for (const AccessoryOption& option : options) {
        captions.push_back({option.control, english ? option.english : option.italian});
    }
    captions.push_back({command.control, english ? command.english : command.italian});
    return captions;
}

bool fitsSingle(double x) {
    return std::isfinite(x) && std::fabs(x) <= std::numeric_limits<float>::max();
}

std::optional<double> readEntry(std::string_view text, std::string_view caption, char separator,
                                Messages& messages) {
    if (text.empty()) {
        messages.push_back(
            error(quoted(caption) + " è vuoto: scrivere un numero e ripetere il comando."));
        return std::nullopt;
    }
    const std::optional<double> value = parseNumber(text, separator);
    if (!value) {
        std::string message = quoted(caption);
        message += " non contiene un numero valido. Scrivere solo cifre, al massimo un "
                   "separatore decimale e, per un valore negativo, il segno meno all'inizio "
                   "(esempio: 20";
        message += separator;
        message += "5).";
        messages.push_back(error(std::move(message)));
        return std::nullopt;
    }
    if (!fitsSingle(*value)) {
        messages.push_back(error(quoted(caption) + " contiene un numero troppo grande."));
        return std::nullopt;
    }
    return value;
}

std::optional<Message> otherUnitRefusal(const SizedUnit* computedFor, const SizedUnit& unit,
                                        int languageCode) {
    if (computedFor != nullptr && sameSizedUnit(*computedFor, unit)) {
        return std::nullopt;
    }
    const std::string computed = computedFor != nullptr ? computedFor->Modello : "";
    return makeMessage("accessory_for_another_unit", {computed, unit.Modello},
                       ownTextLanguage(languageCode));
}

Message resultOutOfRangeMessage() {
    return error("Con questi dati il risultato non è un numero valido: correggere i dati e "
                 "ripetere il comando.");
}

} // namespace rooftop
