/*
 * Turns project-file errors, the review of reopened units, tag faults and units without results
 * into Message values in the user's language. Each public function looks up an OwnTextKey with
 * ownText and fills its placeholders with withArguments. problemText finds a ProjectProblem's text
 * by its position in kProblemTexts, then appends where the problem sits: member path, line and
 * column. reviewMessage walks the reviews beside the project's units, takes lines from
 * unitReviewText and accessoryReviewText, lists up to kListedUnits and counts the rest. Saved and
 * recomputed figures arrive as text, and their '.' is swapped for the caller's separator.
 */
#include "core/documents/project_messages.h"

#include "core/documents/project_schedule.h"
#include "core/strings/message_texts.h"
#include "core/strings/unicode_text.h"
#include "core/texts/file_texts.h"
#include "core/texts/own_texts.h"

#include <algorithm>
#include <iterator>

namespace rooftop {

namespace {

// The units a message lists one by one; the rest are counted.
constexpr std::size_t kListedUnits = 12;
// The differences a unit's line shows.
constexpr std::size_t kListedDifferences = 4;

// Copies the view ownText returns into an owned string, so callers can concatenate it or return
// it.
std::string text(OwnTextKey key, int languageCode) {
    return std::string(ownText(key, languageCode));
}

// In ProjectProblem order.
constexpr OwnTextKey kProblemTexts[] = {
    "file_empty",
    "file_too_large",
    "not_json",
    "file_truncated",
    "nested_too_deep",
    "not_a_project",
    "newer_version",
    "member_missing",
    "wrong_type",
    "value_not_allowed",
    "unknown_model_in_file",
    "repeated_tag",
    "too_many_entries",
    "text_too_long",
    "member_twice",
    "text_after_project",
    "number_out_of_range",
    "value_out_of_range",
    "control_character_in_text",
    "model_not_of_unit_series",
    "accessory_not_of_option",
    "mixes_no_outdoor_air",
};
// kProblemTexts is indexed by the ProjectProblem value, so it needs exactly one entry per
// enumerator, in declaration order. The assert catches a wrong count while NoOutdoorAir stays
// last, but not entries swapped among themselves.
static_assert(std::size(kProblemTexts) ==
              static_cast<std::size_t>(ProjectProblem::NoOutdoorAir) + 1);

// The JSON types a member may want, in the user's words.
struct TypeWord {
    std::string_view word;
    OwnTextKey key;
};
// Maps the type word a WrongType error carries in its detail to the user's word for it. A word not
// listed here is shown as written.
constexpr TypeWord kTypeWords[] = {
    {"object", "type_object"}, {"array", "type_array"},     {"string", "type_string"},
    {"number", "type_number"}, {"integer", "type_integer"}, {"null", "type_null"},
};

// Swaps every '.' in an already formatted number for the user's separator, so "12.5" with ','
// gives "12,5". The string is taken by value, so the caller's text is left as it was.
std::string withSeparator(std::string number, char separator) {
    std::replace(number.begin(), number.end(), '.', separator);
    return number;
}

// The name of a difference as the user reads it: a column of the schedule
// for the shown figures, the routine's own name for the rest.
std::string differenceName(std::string_view key, int languageCode) {
    // A key that is a schedule column takes that column's heading, so a difference is named the
    // way the schedule names the figure.
    for (const ScheduleColumnInfo& column : kScheduleColumns) {
        if (column.key == key) {
            return text(column.heading, languageCode);
        }
    }
    // "messages" and "result" are not columns but have their own texts. Any other key falls
    // through and is shown raw.
    if (key == "messages") {
        return text("messages", languageCode);
    }
    if (key == "result") {
        return text("result", languageCode);
    }
    return std::string(key);
}

// Joins at most kListedDifferences differences as "name saved → now", separated by "; ". When
// there are more it adds "; …", so 6 differences give the first 4 followed by the ellipsis.
std::string differencesText(const UnitReview& review, int languageCode, char separator) {
    std::string out;
    const std::size_t shown = std::min(review.differences.size(), kListedDifferences);
    for (std::size_t i = 0; i < shown; ++i) {
        const ResultDifference& d = review.differences[i];
        // Message and result differences are texts, not figures, so withSeparator is not applied
        // and any '.' in them stays.
        const bool numbers = d.key != "messages" && d.key != "result";
        out += (i == 0 ? "" : "; ") + differenceName(d.key, languageCode) + " " +
               (numbers ? withSeparator(d.saved, separator) : d.saved) + " → " +
               (numbers ? withSeparator(d.now, separator) : d.now);
    }
    if (review.differences.size() > shown) {
        out += "; …";
    }
    return out;
}

// The program's messages in the user's language, whatever language the
// unit's screen spoke.
std::string messagesText(const Messages& messages, int languageCode) {
    // The language comes from languageCode alone, and each message is rendered in it. Messages are
    // joined with " / ".
    const MessageLanguage language = ownTextLanguage(languageCode);
    std::string out;
    for (const Message& m : messages) {
        out += (out.empty() ? "" : " / ") + messageText(m, language);
    }
    return out;
}

} // namespace

namespace {

// What is wrong with a file, and where.
std::string problemText(const ProjectFileError& error, int languageCode) {
    // The problem's text is picked by the enum's position in kProblemTexts.
    const std::string_view problem =
        ownText(kProblemTexts[static_cast<std::size_t>(error.problem)], languageCode);
    std::string what;
    // Each case fills the placeholders its text expects. TooLarge takes the size and
    // kMaxProjectFileBytes, NewerVersion the file's version and this program's, OutOfRange and
    // ModelNotOfSeries the value plus the second value in other. All other problems take the
    // quoted detail.
    switch (error.problem) {
    case ProjectProblem::TooLarge:
        what = withArguments(problem, {error.detail, std::to_string(kMaxProjectFileBytes)});
        break;
    case ProjectProblem::NewerVersion:
        what = withArguments(problem,
                             {textExcerpt(error.detail), std::to_string(kProjectFormatVersion)});
        break;
    case ProjectProblem::OutOfRange:
    case ProjectProblem::ModelNotOfSeries:
        what = withArguments(problem, {textExcerpt(error.detail), error.other});
        break;
    // Only a word found in kTypeWords is translated. An unknown type word passes through as the
    // detail gave it.
    case ProjectProblem::WrongType: {
        std::string type = error.detail;
        for (const auto& [word, key] : kTypeWords) {
            if (word == error.detail) {
                type = text(key, languageCode);
            }
        }
        what = withArguments(problem, {type});
        break;
    }
    // Even in English, an error with an empty detail takes the not_json_near form quoting other.
    case ProjectProblem::NotJson:
        // The parser speaks English: other languages quote the text where it
        // stopped instead.
        what = ownTextLanguage(languageCode) == MessageLanguage::English && !error.detail.empty()
                   ? withArguments(problem, {textExcerpt(error.detail)})
                   : withArguments(ownText("not_json_near", languageCode), {error.other});
        break;
    default:
        // A value quoted from the file is quoted short.
        what = withArguments(problem, {textExcerpt(error.detail)});
        break;
    }
    const std::string line = std::to_string(error.line);
    const std::string column = std::to_string(error.column);
    if (error.line > 0 && !error.path.empty()) {
        what += withArguments(ownText("at_member_line_column", languageCode),
                              {error.path, line, column});
    } else if (error.line > 0) {
        what += withArguments(ownText("at_line_column", languageCode), {line, column});
    } else if (!error.path.empty()) {
        what += withArguments(ownText("at_member", languageCode), {error.path});
    }
    return what;
}

} // namespace

// Always an Error icon, with the file name and the problem text set into file_not_a_project.
Message projectFileMessage(const ProjectFileError& error, std::string_view fileName,
                           int languageCode) {
    return {MessageIcon::Error, withArguments(ownText("file_not_a_project", languageCode),
                                              {fileName, problemText(error, languageCode)})};
}

Message projectNotSavedMessage(const ProjectFileError& error, std::string_view fileName,
                               bool previousKept, int languageCode) {
    // Lines and columns of bytes that were never written mean nothing to the
    // user: the member says where.
    ProjectFileError unwritten = error;
    unwritten.line = 0;
    unwritten.column = 0;
    // With the line at 0, problemText names only the member, or no place at all when the path is
    // empty.
    return fileNotSavedMessage(fileName, problemText(unwritten, languageCode), previousKept,
                               languageCode);
}

// Only indexes present in both reviews and units are visited, so units beyond a shorter reviews
// list are never reported.
std::optional<Message> reviewMessage(const Project& project, const std::vector<UnitReview>& reviews,
                                     int languageCode, char separator) {
    std::vector<std::string> lines;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < reviews.size() && i < project.units.size(); ++i) {
        const UnitReview& review = reviews[i];
        // A unit counts when its state is not Unchanged or it has an accessory review. An
        // unchanged unit with an accessory review gives only its accessory line.
        if (review.state == UnitState::Unchanged && !review.accessory) {
            continue;
        }
        ++differing;
        // The limit is checked against lines, not units, and before a unit adds up to two lines.
        // So at 11 lines one more unit can bring the list to 13. Units past the limit are still
        // counted.
        if (lines.size() >= kListedUnits) {
            continue;
        }
        if (review.state != UnitState::Unchanged) {
            lines.push_back(unitReviewText(project.units[i], review, languageCode, separator));
        }
        if (review.accessory) {
            lines.push_back(
                accessoryReviewText(project.units[i], *review.accessory, languageCode, separator));
        }
    }
    // Nothing differs, so no message is shown at all.
    if (differing == 0) {
        return std::nullopt;
    }
    // The heading states every differing unit, listed or not.
    std::string out =
        withArguments(ownText("units_differ", languageCode), {std::to_string(differing)});
    for (const std::string& line : lines) {
        out += '\n';
        out += line;
    }
    if (differing > lines.size()) {
        out += '\n';
        out += withArguments(ownText("and_more", languageCode),
                             {std::to_string(differing - lines.size())});
    }
    return Message{MessageIcon::Warning, out};
}

namespace {

// Pairs an accessory figure's key with the text key of its user-facing name.
struct FigureName {
    std::string_view figure;
    OwnTextKey name;
};

// The accessory figures as the user knows them; the others by their name.
// clang-format off
constexpr FigureName kAccessoryFigureNames[] = {
    {"Resa_batteria_acqua",     "coil_heat_output"},
    {"T_uscita_batteria",       "coil_outlet_air_temperature"},
    {"Umidita_uscita_batteria", "coil_outlet_air_humidity"},
    {"Portata_acqua",           "coil_water_flow"},
    {"Tipo_bruciatore",         "burner_model"},
    {"P_ter_min",               "burner_output_min"},
    {"P_ter_max",               "burner_output_max"},
    {"consumo_gas_min",         "burner_consumption_min"},
    {"consumo_gas_max",         "burner_consumption_max"},
    {"Tout_min",                "burner_outlet_min"},
    {"Tout_max",                "burner_outlet_max"},
};
// clang-format on

std::string accessoryFigureName(std::string_view key, int languageCode) {
    // A known figure key takes its translated name. Any other key is shown raw.
    for (const auto& [figure, name] : kAccessoryFigureNames) {
        if (figure == key) {
            return text(name, languageCode);
        }
    }
    return std::string(key);
}

} // namespace

// The accessory text is "burner" only for the accessory word "burner". Any other word is named as
// the coil.
std::string accessoryReviewText(const ProjectUnit& unit, const AccessoryReview& review,
                                int languageCode, char separator) {
    const std::string accessory =
        text(review.accessory == "burner" ? OwnTextKey("burner_named") : OwnTextKey("coil_named"),
             languageCode);
    // A removed accessory is reported by tag, accessory and model alone, with no figures.
    if (review.removed) {
        return withArguments(ownText("accessory_figures_removed", languageCode),
                             {unit.tag, accessory, unit.model});
    }
    std::string figures;
    for (const ResultDifference& d : review.differences) {
        // Tipo_bruciatore holds a burner model, which is text, so it keeps its '.'. Every other
        // figure takes the separator.
        const bool number = d.key != "Tipo_bruciatore";
        figures += (figures.empty() ? "" : "; ") + accessoryFigureName(d.key, languageCode) + " " +
                   (number ? withSeparator(d.saved, separator) : d.saved) + " → " +
                   (number ? withSeparator(d.now, separator) : d.now);
    }
    return withArguments(ownText("accessory_figures_resized", languageCode),
                         {unit.tag, accessory, unit.model, figures});
}

// NoResult and Refused quote the unit's result messages. Changed lists its differences. Unchanged
// yields an empty string.
std::string unitReviewText(const ProjectUnit& unit, const UnitReview& review, int languageCode,
                           char separator) {
    switch (review.state) {
    case UnitState::Unchanged:
        break;
    case UnitState::NoResult:
        return withArguments(ownText("unit_no_result", languageCode),
                             {unit.tag, messagesText(unit.results.messages, languageCode)});
    case UnitState::Refused:
        return withArguments(ownText("unit_refused", languageCode),
                             {unit.tag, messagesText(unit.results.messages, languageCode)});
    case UnitState::Changed:
        return withArguments(ownText("unit_results_changed", languageCode),
                             {unit.tag, differencesText(review, languageCode, separator)});
    }
    // Reached for Unchanged, or for a state value outside the listed cases.
    return {};
}

// at builds the faults that point at one character, naming it with codePointName and giving its
// position. Empty, TooLong and NotUtf8 name no character.
Message tagMessage(const TagFault& fault, int languageCode) {
    const auto at = [&](OwnTextKey key) {
        return Message{MessageIcon::Error,
                       withArguments(ownText(key, languageCode), {codePointName(fault.character),
                                                                  std::to_string(fault.position)})};
    };
    switch (fault.problem) {
    case TagProblem::Empty:
        return {MessageIcon::Error, text("tag_empty", languageCode)};
    case TagProblem::TooLong:
        return {MessageIcon::Error, withArguments(ownText("tag_too_long", languageCode),
                                                  {std::to_string(kMaxTagLength)})};
    case TagProblem::WhiteSpace:
        return at("tag_white_space");
    case TagProblem::Invisible:
        return at("tag_invisible");
    case TagProblem::BidiControl:
        return at("tag_direction_control");
    case TagProblem::NotACharacter:
        return at("tag_not_a_character");
    case TagProblem::ControlCharacter:
        return at("tag_control_character");
    // NotUtf8 breaks to the return below, which also answers any value outside the listed cases.
    case TagProblem::NotUtf8:
        break;
    }
    return {MessageIcon::Error, text("tag_not_utf8", languageCode)};
}

// Collects, in project order, the tags of units with no result, separated by ", ".
std::optional<Message> unitsWithoutSheetMessage(const Project& project, int languageCode) {
    std::string tags;
    for (const ProjectUnit& unit : project.units) {
        if (!unit.results.hasResult) {
            tags += (tags.empty() ? "" : ", ") + unit.tag;
        }
    }
    if (tags.empty()) {
        return std::nullopt;
    }
    return Message{MessageIcon::Warning,
                   withArguments(ownText("units_without_sheet", languageCode), {tags})};
}

} // namespace rooftop
