#pragma once

#include "core/calculation/calculation_driver.h"

#include <string>

namespace rooftop::cli {

// "error", "warning", "information" or "none".
const char* iconName(MessageIcon icon);

// The messages as a JSON array of {"icon", "text"} objects.
void appendMessagesJson(std::string& out, const Messages& messages);

// One JSON object: status, messages, shown, captions, point, report.
std::string outcomeJson(const CalculationRequest& request, const CalculationOutcome& outcome);

// The same for a person: what the screen would show, with its messages.
std::string outcomeTable(const CalculationRequest& request, const CalculationOutcome& outcome);

// The eight texts in screen order, empty where the screen shows nothing.
struct ShownText {
    const char* key;
    std::string text;
};
std::array<ShownText, 8> shownTexts(const CalculationOutcome& outcome);

} // namespace rooftop::cli
