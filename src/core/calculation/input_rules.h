#pragma once

#include "core/calculation/calculation_driver.h"
#include "core/calculation/quantities.h"
#include "core/strings/message.h"
#include "core/strings/message_texts.h"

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

// Whether a typed character may enter the box. Control characters (below 32,
// and DEL) always pass, and so do the digits and, in every box and every
// locale, the decimal separators: the comma, the point and the locale's own
// (a typed 7.5 m is never 75 m). The minus passes in the outdoor temperature
// only.
bool keyAccepted(Series series, Condition condition, char32_t key, char localeDecimalSeparator);

enum class KeyVerdict {
    Enters,          // the character goes into the box
    Dropped,         // a character the box never takes
    SecondSeparator, // the number has its decimal separator already: refused with a message
};

// The key filter of a box whose text would read `textWithKey` once the key is
// typed (the selection replaced by it).
KeyVerdict keyVerdict(Series series, Condition condition, char32_t key,
                      std::string_view textWithKey, char localeDecimalSeparator);

// What the screen says of a second decimal separator, and of a character the
// box does not take (a note, not a refusal), in the language of the program's
// own words; `character` is the dropped one, in UTF-8.
Message secondSeparatorMessage(int languageCode);
std::string droppedKeyNote(Condition condition, std::string_view character, int languageCode);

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
// screen's list, though the checks know the Italian words only. A text of
// neither class stays as it is, and so gets no mode-dependent check.
std::string_view checkedModeWord(std::string_view mode);

// A box the Calculate command refuses: the condition and what leaving its box
// would have said.
struct BoxRefusal {
    Condition condition;
    LeaveVerdict verdict;
};

// The Calculate command's check of every box before it computes: each box of
// the series, in screen order, through its leave check with the mode's class
// rules, as rooftop-calc checks the same conditions; the first it refuses.
// Nothing when the request is incomplete (the Calculate command itself says
// so) or every box is accepted.
std::optional<BoxRefusal> calculateRefusal(const CalculationRequest& request);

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
