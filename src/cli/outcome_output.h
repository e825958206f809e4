#pragma once

#include "cli/csv.h"
#include "cli/json_output.h"
#include "core/calculation/air_path.h"
#include "core/calculation/calculation_driver.h"
#include "core/calculation/quantities.h"
#include "core/strings/message_texts.h"

#include <array>
#include <string>
#include <string_view>

namespace rooftop::cli {

// "error", "warning", "information" or "none".
const char* iconName(MessageIcon icon);

// The messages as a JSON array of {"icon", "key", "text"} objects, the key for
// the messages of the program's table.
Json messagesJson(const Messages& messages, MessageLanguage language);

// "error: text | warning: text", for a CSV cell.
std::string joinedMessages(const Messages& messages, MessageLanguage language);

// The outcome's results as the screen writes them; empty where the screen
// shows nothing.
PerResult<std::string> outcomeTexts(const CalculationOutcome& outcome, char separator);

// The results as numbers, rounded as the screen shows them, and as its texts;
// each object keyed by the results' keys.
Json shownJson(const ShownResults& shown);
Json shownTextJson(const PerResult<std::string>& texts);

// "return", "outdoor", "mixed", "coilLeaving", "supply".
const char* stateKey(AirStateKind kind);

// One calculation for programs: status, messages, shown, captions, point,
// report, states (null without a result). The one place a calculation becomes
// JSON.
Json outcomeJson(const CalculationRequest& request, const CalculationOutcome& outcome,
                 MessageLanguage language);

// outcomeJson as text, the routine's numbers at 17 significant digits, the
// record's at 9, the shown results as the screen writes them.
std::string outcomeJsonText(const CalculationRequest& request, const CalculationOutcome& outcome,
                            MessageLanguage language);

// The same for a person: what the screen would show, with its messages.
std::string outcomeTable(const CalculationRequest& request, const CalculationOutcome& outcome,
                         MessageLanguage language);

// The states of the air under the table: one line each with the dry bulb,
// relative humidity, humidity ratio and enthalpy; nothing without a result.
std::string statesTable(const CalculationRequest& request, const CalculationOutcome& outcome);

// The columns a batch adds to each row after the input's, and their cells for
// one calculation.
CsvRow outcomeColumns();
CsvRow outcomeCells(const CalculationOutcome& outcome, MessageLanguage language, char separator);

// How the routine found its point ("iteration", "fallback"), empty when it
// found none; why it found none ("evaporating_below_range", ...), empty when
// it found one or did not run. As JSON, null for empty.
std::string_view solvedByText(const OperatingPoint& point);
std::string_view noBalanceReasonText(const OperatingPoint& point);
Json solvedByJson(const OperatingPoint& point);
Json noBalanceReasonJson(const OperatingPoint& point);

} // namespace rooftop::cli
