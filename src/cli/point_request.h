#pragma once

#include "core/calculation/calculation_driver.h"
#include "core/calculation/quantities.h"
#include "core/strings/message_texts.h"

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rooftop::cli {

// The fields of one calculation as the user names them on the command line
// (with "--") and in batch headers, in the order the help lists them: the
// unit's, the conditions', then the compressors that run.
constexpr std::array<std::string_view, 6 + kConditionCount> pointOptions() {
    std::array<std::string_view, 6 + kConditionCount> names{"series", "model", "size", "mode",
                                                            "refrigerant"};
    for (std::size_t i = 0; i < kConditionCount; ++i) {
        names[5 + i] = quantityRow(kConditions[i].condition).option;
    }
    names[5 + kConditionCount] = "compressors";
    return names;
}

inline constexpr std::array<std::string_view, 6 + kConditionCount> kPointOptions = pointOptions();

// Field name to the text given; a missing or empty field takes the value a
// model choice fills in on the screen.
using PointFields = std::map<std::string, std::string>;

// How the texts of a point are read.
struct PointReading {
    char separator = '.'; // the decimal separator of the locale
    MessageLanguage language = MessageLanguage::Italian;
    // Refuse conditions the screen's leave check would refuse.
    bool rangeCheck = true;
    bool localeGiven = false; // --locale chose the separator
};

struct RequestError {
    std::string field; // the point field at fault; empty when it is the whole
    std::string text;
};

// The error for a person: the field (after `prefix`, "--" on the command line)
// and what is wrong with it.
std::string describe(const RequestError& error, std::string_view prefix);

// What the Calculate command of that series' screen would be given, or why the
// fields name no calculation: an unknown series, model, size, mode or
// refrigerant, a number that is not one in the locale, or (with rangeCheck) a
// condition the screen would not let through. Names are taken whatever their
// case and surrounding blanks, and given to the driver as the screens write
// them.
std::variant<CalculationRequest, RequestError> buildRequest(const PointFields& fields,
                                                            const PointReading& reading);

// What a message quotes of a text it refuses, in quotes: a few dozen
// characters, so that a megabyte typed or read from a cell is not written
// back whole.
std::string quotedExcerpt(std::string_view text);

// `text` without the blanks around it.
std::string_view trimmed(std::string_view text);

// The same letters, whatever their case (ASCII).
bool sameLetters(std::string_view a, std::string_view b);

// The point field `name` stands for, whatever its case and the blanks around it.
std::optional<std::string_view> pointField(std::string_view name);

// The names the fields take, as the program writes them: the series, the
// models ("Faroven 78"), the refrigerants, and the modes ("cooling", "heating"
// and the words of the screens' mode lists).
std::vector<std::string> seriesNames();
std::vector<std::string> modelNames();
std::vector<std::string> refrigerantNames();
std::vector<std::string> modeWords();

// Case-insensitive, blanks around ignored.
std::optional<Series> seriesFromName(std::string_view name);
std::optional<Refrigerant> refrigerantFromName(std::string_view name);

// Empty when `text` reads as a number in the locale of `separator`; otherwise
// why not, the ambiguous thousands separator named.
std::string numberProblem(std::string_view text, char separator);

} // namespace rooftop::cli
