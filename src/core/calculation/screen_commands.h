#pragma once

#include "core/calculation/heating_option.h"
#include "core/strings/message.h"

#include <optional>
#include <string>

namespace rooftop {

// What choosing a heating option does on a calculation screen.
struct HeatingOptionStep {
    std::optional<Message> refusal;    // no model chosen: nothing else happens
    bool focusHeatPump = false;        // after a refusal of the burner or the coil
    bool modeListEnabled = true;       // Abilitazioni
    bool calculate = false;            // run the Calculate command first
    std::string Opzione_riscaldamento; // the option's code
    bool openWindow = false;           // a new burner or hot-water coil window
};

HeatingOptionStep chooseHeatingOption(HeatingOption option, const std::string& modelText,
                                      int languageCode);

// The completeness message of the screen, English only for code 1.
Message selectUnitSizeMessage(int languageCode);

// Preview and print need results on screen.
std::optional<Message> dataSheetRefusal(const std::string& capacityText);

} // namespace rooftop
