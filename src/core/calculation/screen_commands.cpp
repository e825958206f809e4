/*
 * Turns a heating-option choice on a calculation screen into a HeatingOptionStep for the window
 * layer to carry out, and gives the screen's refusal messages. With no model text, every option is
 * refused with the select-unit-size message. Otherwise the burner and the hot-water coil disable
 * the mode list, ask for a calculation first and open their window, while the heat pump only
 * records its code.
 */
#include "core/calculation/screen_commands.h"

#include "core/strings/message_texts.h"
#include "core/texts/text_language.h"

namespace rooftop {

Message selectUnitSizeMessage(int languageCode) {
    return makeMessage("select_unit_size", {}, originalTextLanguage(languageCode));
}

HeatingOptionStep chooseHeatingOption(HeatingOption option, const std::string& modelText,
                                      int languageCode) {
    HeatingOptionStep step;
    if (modelText.empty()) {
        step.refusal = selectUnitSizeMessage(languageCode);
        // Focus moves to the heat pump only when the refused option was the burner or the coil; a
        // refused heat pump leaves focus where it is.
        step.focusHeatPump = option != HeatingOption::HeatPump;
        return step;
    }
    switch (option) {
    case HeatingOption::Burner:
        step.modeListEnabled = false;
        step.calculate = true;
        step.Opzione_riscaldamento = heatingOptionCode(option);
        step.openWindow = true;
        break;
    case HeatingOption::HotWaterCoil:
        step.modeListEnabled = false;
        step.calculate = true;
        step.Opzione_riscaldamento = heatingOptionCode(option);
        step.openWindow = true;
        break;
    case HeatingOption::HeatPump:
        step.Opzione_riscaldamento = heatingOptionCode(option);
        break;
    }
    return step;
}

std::optional<Message> dataSheetRefusal(const std::string& capacityText) {
    // An empty capacity text means no results are on screen yet, so preview and print are refused.
    if (capacityText.empty()) {
        return makeMessage("calculate_first");
    }
    return std::nullopt;
}

} // namespace rooftop
