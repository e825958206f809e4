#pragma once

#include "core/calculation/report_data.h"
#include "core/strings/message.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the hot-water coil and burner windows have in common: their layout in
// twips, their captions by control name, reading what the user typed and the
// answer of the save command.

namespace rooftop {

// A text a window writes into its control of that object name.
struct AccessoryCaption {
    std::string_view control;
    std::string_view text;

    friend bool operator==(const AccessoryCaption&, const AccessoryCaption&) = default;
};

// Geometry of an accessory window, in twips.
struct AccessoryWindowLayout {
    int width;
    int height;
    int textBoxLeft;
    int textBoxWidth;
    int textBoxHeight;
    int unitLeft;    // 0: the window has no unit captions
    int optionsLeft; // the option buttons stand one below the other from here
    int optionsTop;
    int commandLeft; // the save button
    int commandTop;
};

// One row of the window, top to bottom: caption, text box and unit caption.
struct AccessoryRow {
    int top;
    std::string_view captionControl;
    std::string_view italian;
    std::string_view english;
    std::string_view textBox;
    std::string_view unit; // empty: none
    bool editable;
};

// An option button and the code it computes with.
struct AccessoryOption {
    std::string_view control;
    std::string_view code;
    std::string_view italian;
    std::string_view english;
};

struct AccessoryCommand {
    std::string_view control;
    std::string_view italian;
    std::string_view english;
};

// Every caption of a window in one language, in the order of its tables; the
// window's own title comes first.
std::vector<AccessoryCaption> accessoryCaptions(AccessoryCaption title,
                                                std::span<const AccessoryRow> rows,
                                                std::span<const AccessoryOption> options,
                                                const AccessoryCommand& command, bool english);

// The save command. With a report, the window stores it and hides; without,
// it shows the messages and stays as it is.
struct AccessorySaveOutcome {
    Messages messages;
    std::optional<ReportData> report;

    bool saved() const { return report.has_value(); }
};

// Finite and within single precision: fit to be written for people and kept
// in the record.
bool fitsSingle(double x);

// The number in an entry box. When the text is no number (an empty box
// included) or too large for the record, appends an Italian message naming the
// box by `caption` and gives nothing.
std::optional<double> readEntry(std::string_view text, std::string_view caption, char separator,
                                Messages& messages);

// The Italian caption of the row whose text box is `textBox`.
constexpr std::string_view entryCaption(std::span<const AccessoryRow> rows,
                                        std::string_view textBox) {
    for (const AccessoryRow& row : rows) {
        if (row.textBox == textBox) {
            return row.italian;
        }
    }
    return {};
}

// A box the save command stores, and the field of the window's data it goes
// to.
template <class Boxes, class Data> struct SavedBox {
    std::string Boxes::*box;
    float Data::*field;
    std::string_view caption;
};

// Reads every saved box into `data`; the first box that holds no number
// refuses the save with its message and gives nothing.
template <class Boxes, class Data>
std::optional<Data> storeBoxes(const Boxes& boxes, std::span<const SavedBox<Boxes, Data>> saved,
                               Data data, char separator, Messages& messages) {
    for (const SavedBox<Boxes, Data>& s : saved) {
        const std::optional<double> value = readEntry(boxes.*s.box, s.caption, separator, messages);
        if (!value) {
            return std::nullopt;
        }
        data.*s.field = static_cast<float>(*value);
    }
    return data;
}

// The refusal when a result would not be a number fit to show.
Message resultOutOfRangeMessage();

// The save's refusal when the figures shown were computed for another unit
// than the one the record now holds (`computedFor`), or for none; nothing when
// they are this unit's.
std::optional<Message> otherUnitRefusal(const SizedUnit* computedFor, const SizedUnit& unit,
                                        int languageCode);

} // namespace rooftop
