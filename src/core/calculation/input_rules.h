#pragma once

#include "core/calculation/calculation_driver.h"
#include "core/common/message.h"
#include "core/common/message_texts.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The guards of a calculation screen's input boxes and what its three lists do
// when the user picks an entry. Each function answers with what the window has
// to do; the window applies the answer as it stands.

namespace rooftop {

enum class InputBox { Text1, Text2, Text3, Text4, Text5, Text6, Text25 };

inline constexpr std::array<InputBox, 7> kInputBoxes{
    InputBox::Text1, InputBox::Text2, InputBox::Text3, InputBox::Text4,
    InputBox::Text5, InputBox::Text6, InputBox::Text25};

// The object name of the box, "Text1" ...
std::string_view inputBoxName(InputBox box);
std::optional<InputBox> inputBoxFromName(std::string_view name);

// The Bristane screen has no Text4.
bool hasInputBox(Series series, InputBox box);

// The eight result boxes.
inline constexpr std::array<std::string_view, 8> kResultBoxes{
    "Text7", "Text8", "Text9", "Text10", "Text21", "Text22", "Text23", "Text24"};

// ---- key filter ----------------------------------------------------------

// Whether a typed character enters the box. Control characters (below 32, and
// DEL) always pass. Where the comma is the only decimal separator a box takes,
// the locale's own separator passes too, so decimals stay typeable on a
// point-decimal locale.
bool keyAccepted(Series series, InputBox box, char32_t key, char localeDecimalSeparator);

// ---- change handler ------------------------------------------------------

// The result boxes that any change of `box` empties, in kResultBoxes order.
std::vector<std::string> resultBoxesEmptiedBy(Series series, InputBox box);

// ---- leave check ---------------------------------------------------------

struct LeaveContext {
    Series series = Series::Faroven;
    InputBox box = InputBox::Text1;
    std::string_view text;        // the box
    std::string_view mode;        // Combo3
    std::string_view refrigerant; // Combo2
    std::string_view model;       // Combo1
    char decimalSeparator = ',';  // of the locale in use
};

struct LeaveVerdict {
    bool accepted = true; // false: the focus stays in the box
    Messages messages;    // shown one after another, before the box is emptied
    bool emptyBox = false;

    friend bool operator==(const LeaveVerdict&, const LeaveVerdict&) = default;
};

LeaveVerdict leaveCheck(const LeaveContext& context);

// The mode word the leave checks are given for a mode of any language: the
// range a condition must keep does not change with the language of the
// screen's list, though the checks know the Italian words only.
std::string_view checkedModeWord(std::string_view mode);

// ---- outdoor-temperature ranges ------------------------------------------

// Text5 holding one of these is refused like an empty box, whatever the mode.
inline constexpr std::array<std::string_view, 4> kDashTexts{"-", "--", "---", "----"};

struct OutdoorTemperatureRange {
    std::string_view mode;        // the Italian mode word, exactly
    std::string_view refrigerant; // exactly
    double low;                   // degC, accepted
    double high;                  // degC, accepted
    MessageKey information;       // the message that gives the range
};

// Only the two Italian mode words with one of the three refrigerant texts have
// a range; anything else leaves Text5 unchecked.
std::optional<OutdoorTemperatureRange> outdoorTemperatureRange(std::string_view mode,
                                                               std::string_view refrigerant);

// ---- list choices --------------------------------------------------------

// One box or list text to set. A list's name (Combo1) means its shown text.
struct BoxText {
    std::string_view box;
    std::string text;

    friend bool operator==(const BoxText&, const BoxText&) = default;
};

// Applied in order; setting a box text runs its change handler, not its leave
// check.
using ScreenEdits = std::vector<BoxText>;

// Combo1: `model` is the picked entry, `mode` the text of Combo3.
ScreenEdits modelChoiceEdits(Series series, std::string_view model, std::string_view mode,
                             char decimalSeparator);

// Combo2: empties the results; the inputs stay unchecked.
ScreenEdits refrigerantChoiceEdits(Series series);

// Combo3: empties every input and result and the model text.
ScreenEdits modeChoiceEdits(Series series);

} // namespace rooftop
