#pragma once

#include "core/calculation/calculation_driver.h"
#include "core/calculation/quantities.h"
#include "core/common/message.h"
#include "core/common/message_texts.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The guards of a calculation screen's input boxes and what its three lists do
// when the user picks an entry. Each function answers with what the window has
// to do; the window applies the answer as it stands.

namespace rooftop {

// The result boxes, in the order the input handlers empty them.
inline constexpr std::array<Result, kResultCount> kEmptiedResults{
    Result::Capacity,     Result::AbsorbedPower, Result::SupplyTemperature, Result::SupplyHumidity,
    Result::OutdoorLimit, Result::Cop,           Result::SoundPower,        Result::SoundPressure};

// ---- key filter ----------------------------------------------------------

// Whether a typed character enters the box. Control characters (below 32, and
// DEL) always pass. Where the comma is the only decimal separator a box takes,
// the locale's own separator passes too, so decimals stay typeable on a
// point-decimal locale.
bool keyAccepted(Series series, Condition condition, char32_t key, char localeDecimalSeparator);

// ---- change handler ------------------------------------------------------

// The results that any change of the condition's box empties, in
// kEmptiedResults order.
std::vector<Result> resultsEmptiedBy(Series series, Condition condition);

// ---- leave check ---------------------------------------------------------

struct LeaveContext {
    Series series = Series::Faroven;
    Condition condition = Condition::ReturnTemperature;
    std::string_view text;        // its box
    std::string_view mode;        // the mode list's text
    std::string_view refrigerant; // the refrigerant list's text
    std::string_view model;       // the model list's text
    char decimalSeparator = ',';  // of the locale in use
};

struct LeaveVerdict {
    bool accepted = true; // false: the focus stays in the box
    Messages messages;    // shown one after another, before the box is emptied
    bool emptyBox = false;

    friend bool operator==(const LeaveVerdict&, const LeaveVerdict&) = default;
};

LeaveVerdict leaveCheck(const LeaveContext& context);

// The same check of a box that holds `value`, as of any text that reads as it;
// the context's text is not read.
LeaveVerdict leaveCheck(const LeaveContext& context, double value);

// The mode word the leave checks are given for a mode of any language: the
// range a condition must keep does not change with the language of the
// screen's list, though the checks know the Italian words only.
std::string_view checkedModeWord(std::string_view mode);

// ---- outdoor-temperature ranges ------------------------------------------

// The outdoor temperature's box holding one of these is refused like an empty
// box, whatever the mode.
inline constexpr std::array<std::string_view, 4> kDashTexts{"-", "--", "---", "----"};

struct OutdoorTemperatureRange {
    std::string_view mode;        // the Italian mode word, exactly
    std::string_view refrigerant; // exactly
    double low;                   // degC, accepted
    double high;                  // degC, accepted
    MessageKey information;       // the message that gives the range
};

// Only the two Italian mode words with one of the three refrigerant texts have
// a range; anything else leaves the outdoor temperature unchecked.
std::optional<OutdoorTemperatureRange> outdoorTemperatureRange(std::string_view mode,
                                                               std::string_view refrigerant);

// ---- list choices --------------------------------------------------------

// The text of the model list, which a mode choice empties.
struct ModelText {
    friend bool operator==(ModelText, ModelText) = default;
};

// One text to set: in a condition's box, a result's box, or the model list.
struct ScreenEdit {
    std::variant<Condition, Result, ModelText> field;
    std::string text;

    friend bool operator==(const ScreenEdit&, const ScreenEdit&) = default;
};

// Applied in order; setting a box text runs its change handler, not its leave
// check.
using ScreenEdits = std::vector<ScreenEdit>;

// A model choice: `model` is the picked entry, `mode` the mode list's text.
ScreenEdits modelChoiceEdits(Series series, std::string_view model, std::string_view mode,
                             char decimalSeparator);

// A refrigerant choice: empties the results; the inputs stay unchecked.
ScreenEdits refrigerantChoiceEdits(Series series);

// A mode choice: empties every input and result and the model text.
ScreenEdits modeChoiceEdits(Series series);

} // namespace rooftop
