#include "core/documents/project_messages.h"

#include "core/common/message_texts.h"
#include "core/common/unicode_text.h"
#include "core/documents/project_schedule.h"
#include "core/texts/project_texts.h"

#include <algorithm>
#include <iterator>

namespace rooftop {

namespace {

using T = ProjectText;

// The units a message lists one by one; the rest are counted.
constexpr std::size_t kListedUnits = 12;
// The differences a unit's line shows.
constexpr std::size_t kListedDifferences = 4;

std::string text(T which, int languageCode) {
    return std::string(projectText(which, languageCode));
}

constexpr T kProblemTexts[] = {
    T::ProblemEmpty,     T::ProblemTooLarge,    T::ProblemNotJson,      T::ProblemTruncated,
    T::ProblemTooDeep,   T::ProblemNotAProject, T::ProblemNewerVersion, T::ProblemMissing,
    T::ProblemWrongType, T::ProblemBadValue,    T::ProblemUnknownModel, T::ProblemDuplicateTag,
    T::ProblemTooMany,   T::ProblemTooLong,     T::ProblemDuplicateKey, T::ProblemTrailingBytes,
};
static_assert(std::size(kProblemTexts) ==
              static_cast<std::size_t>(ProjectProblem::TrailingBytes) + 1);

std::string withSeparator(std::string number, char separator) {
    std::replace(number.begin(), number.end(), '.', separator);
    return number;
}

// The name of a difference as the user reads it: a column of the schedule
// for the shown figures, the routine's own name for the rest.
std::string differenceName(std::string_view key, int languageCode) {
    for (const ScheduleColumnInfo& column : kScheduleColumns) {
        if (column.key == key) {
            return text(column.heading, languageCode);
        }
    }
    if (key == "messages") {
        return text(T::MessagesWord, languageCode);
    }
    if (key == "result") {
        return text(T::ResultWord, languageCode);
    }
    return std::string(key);
}

std::string differencesText(const UnitReview& review, int languageCode, char separator) {
    std::string out;
    const std::size_t shown = std::min(review.differences.size(), kListedDifferences);
    for (std::size_t i = 0; i < shown; ++i) {
        const ResultDifference& d = review.differences[i];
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
    const MessageLanguage language =
        languageCode == 1 ? MessageLanguage::English : MessageLanguage::Italian;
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
    const std::string_view problem =
        projectText(kProblemTexts[static_cast<std::size_t>(error.problem)], languageCode);
    std::string what;
    switch (error.problem) {
    case ProjectProblem::TooLarge:
        what = withArguments(problem, {error.detail, std::to_string(kMaxProjectFileBytes)});
        break;
    case ProjectProblem::NewerVersion:
        what = withArguments(problem,
                             {textExcerpt(error.detail), std::to_string(kProjectFormatVersion)});
        break;
    default:
        // A value quoted from the file is quoted short.
        what = withArguments(problem, {textExcerpt(error.detail)});
        break;
    }
    const std::string line = std::to_string(error.line);
    const std::string column = std::to_string(error.column);
    if (error.line > 0 && !error.path.empty()) {
        what += withArguments(projectText(T::WhereMemberInText, languageCode),
                              {error.path, line, column});
    } else if (error.line > 0) {
        what += withArguments(projectText(T::WhereText, languageCode), {line, column});
    } else if (!error.path.empty()) {
        what += withArguments(projectText(T::WhereMember, languageCode), {error.path});
    }
    return what;
}

} // namespace

Message projectFileMessage(const ProjectFileError& error, std::string_view fileName,
                           int languageCode) {
    return {MessageIcon::Error, withArguments(projectText(T::FileRefused, languageCode),
                                              {fileName, problemText(error, languageCode)})};
}

Message projectNotSavedMessage(const ProjectFileError& error, std::string_view fileName,
                               int languageCode) {
    return fileNotSavedMessage(fileName, problemText(error, languageCode), languageCode);
}

std::optional<Message> reviewMessage(const Project& project, const std::vector<UnitReview>& reviews,
                                     int languageCode, char separator) {
    std::vector<std::string> lines;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < reviews.size() && i < project.units.size(); ++i) {
        const UnitReview& review = reviews[i];
        if (review.state == UnitState::Unchanged) {
            continue;
        }
        ++differing;
        if (lines.size() == kListedUnits) {
            continue;
        }
        lines.push_back(unitReviewText(project.units[i], review, languageCode, separator));
    }
    if (differing == 0) {
        return std::nullopt;
    }
    std::string out =
        withArguments(projectText(T::UnitsDiffer, languageCode), {std::to_string(differing)});
    for (const std::string& line : lines) {
        out += '\n';
        out += line;
    }
    if (differing > lines.size()) {
        out += '\n';
        out += withArguments(projectText(T::MoreUnits, languageCode),
                             {std::to_string(differing - lines.size())});
    }
    return Message{MessageIcon::Warning, out};
}

std::string unitReviewText(const ProjectUnit& unit, const UnitReview& review, int languageCode,
                           char separator) {
    switch (review.state) {
    case UnitState::Unchanged:
        break;
    case UnitState::NoResult:
        return withArguments(projectText(T::UnitNoResultLine, languageCode),
                             {unit.tag, messagesText(unit.results.messages, languageCode)});
    case UnitState::Refused:
        return withArguments(projectText(T::UnitRefusedLine, languageCode),
                             {unit.tag, messagesText(unit.results.messages, languageCode)});
    case UnitState::Changed:
        return withArguments(projectText(T::UnitChangedLine, languageCode),
                             {unit.tag, differencesText(review, languageCode, separator)});
    }
    return {};
}

Message tagMessage(const TagFault& fault, int languageCode) {
    const auto at = [&](T which) {
        return Message{MessageIcon::Error, withArguments(projectText(which, languageCode),
                                                         {codePointName(fault.character),
                                                          std::to_string(fault.position)})};
    };
    switch (fault.problem) {
    case TagProblem::Empty:
        return {MessageIcon::Error, text(T::TagEmpty, languageCode)};
    case TagProblem::TooLong:
        return {MessageIcon::Error, withArguments(projectText(T::TagTooLong, languageCode),
                                                  {std::to_string(kMaxTagLength)})};
    case TagProblem::WhiteSpace:
        return at(T::TagWhiteSpace);
    case TagProblem::Invisible:
        return at(T::TagInvisible);
    case TagProblem::BidiControl:
        return at(T::TagBidiControl);
    case TagProblem::NotACharacter:
        return at(T::TagNotACharacter);
    case TagProblem::ControlCharacter:
        return at(T::TagControlCharacter);
    case TagProblem::NotUtf8:
        break;
    }
    return {MessageIcon::Error, text(T::TagNotUtf8, languageCode)};
}

Message fileNotReadableMessage(std::string_view fileName, std::string_view reason,
                               int languageCode) {
    return {MessageIcon::Error,
            withArguments(projectText(T::FileNotReadable, languageCode), {fileName, reason})};
}

Message fileNotSavedMessage(std::string_view fileName, std::string_view reason, int languageCode) {
    return {MessageIcon::Error,
            withArguments(projectText(T::FileNotSaved, languageCode), {fileName, reason})};
}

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
                   withArguments(projectText(T::UnitsWithoutSheet, languageCode), {tags})};
}

} // namespace rooftop
