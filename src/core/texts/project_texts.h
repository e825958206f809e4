#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// The words of projects: the project menu, the project window, its questions
// and messages, and the submittal document. English with LanguageCode 1,
// Italian with any other code, as the other windows the program added.

namespace rooftop {

enum class ProjectText {
    // The options screen's project menu.
    ProjectMenu,
    NewProject,
    OpenProject,
    SaveProject,
    SaveProjectAs,
    RecentProjects,
    NoRecentProjects,
    CloseProject,
    // The project window.
    WindowTitle,
    Untitled,
    ClientCaption,
    NameCaption,
    ReferenceCaption,
    NotesCaption,
    CreatedCaption,
    ModifiedCaption,
    UnitsCaption,
    TagColumn,
    QuantityColumn,
    ModelColumn,
    RefrigerantColumn,
    ModeColumn,
    CapacityColumn,
    AbsorbedPowerColumn,
    CopColumn,
    SupplyTemperatureColumn,
    SoundPressureColumn,
    StateColumn,
    StateChanged,
    StateNoResult,
    OpenUnitButton,
    DuplicateButton,
    RemoveButton,
    MoveUpButton,
    MoveDownButton,
    ExportPdfButton,
    ChartsInPdf,
    CoolingMode,
    HeatingMode,
    ProjectFileFilter,
    PdfFileFilter,
    // Adding a unit from a calculation screen.
    AddToProjectTitle,
    TagCaption,
    QuantityCaption,
    TagReplacesUnit,
    OkButton,
    CancelButton,
    // Questions.
    UnsavedQuestion, // %1: the project's name
    SaveAnswer,
    DiscardAnswer,
    RestoreQuestion, // %1: the project's name, %2: when the copy was made
    RestoreAnswer,
    LaterAnswer,
    DiscardCopyAnswer,
    RemoveUnitQuestion, // %1: the tag
    RemoveAnswer,
    // Messages.
    TagEmpty,
    TagTooLong,          // %1: the limit
    TagControlCharacter, // %1: the character, %2: its position
    TagNotUtf8,
    TagWhiteSpace,     // %1: the character, %2: its position
    TagInvisible,      // %1: the character, %2: its position
    TagBidiControl,    // %1: the character, %2: its position
    TagNotACharacter,  // %1: the character, %2: its position
    FileNotReadable,   // %1: the file, %2: the reason
    FileNotSaved,      // %1: the file, %2: the reason
    FileRefused,       // %1: the file, %2: what is wrong and where
    WhereMember,       // %1: the member's path
    WhereText,         // %1: line, %2: column
    WhereMemberInText, // %1: the member's path, %2: line, %3: column
    UnitsDiffer,       // %1: how many
    UnitChangedLine,   // %1: tag, %2: the differences
    UnitNoResultLine,  // %1: tag, %2: the messages
    UnitRefusedLine,   // %1: tag, %2: the screen's messages
    MoreUnits,         // %1: how many more
    UnitsWithoutSheet, // %1: the tags
    ResultWord,
    MessagesWord,
    // The file problems, in ProjectProblem order.
    ProblemEmpty,
    ProblemTooLarge, // %1: size in bytes, %2: the limit
    ProblemNotJson,  // %1: what the parser found
    ProblemTruncated,
    ProblemTooDeep, // %1: the limit
    ProblemNotAProject,
    ProblemNewerVersion, // %1: the file's version, %2: the version this program reads
    ProblemMissing,
    ProblemWrongType, // %1: the type wanted
    ProblemBadValue,  // %1: the value
    ProblemUnknownModel,
    ProblemDuplicateTag,
    ProblemTooMany,       // %1: the limit
    ProblemTooLong,       // %1: the limit
    ProblemDuplicateKey,  // %1: the key
    ProblemTrailingBytes, // %1: what follows
    // The submittal document.
    SubmittalTitle,
    CoverProject,
    CoverClient,
    CoverReference,
    CoverDate,
    CoverProgramVersion,
    CoverNotes,
    ScheduleHeading,
    ScheduleContinued,
    TotalUnits,  // %1: units, %2: machines
    PageNumber,  // %1: page, %2: pages
    SheetFooter, // %1: project, %2: tag, %3: quantity
    NoResultNote,
};

inline constexpr std::size_t kProjectTextCount = 107;

std::string_view projectText(ProjectText which, int languageCode);

// The language code for the texts of projects shown before the user could
// choose a language (the offer of recovery copies at start): the chosen one
// once there is one, otherwise English unless the system's language
// (`systemLocale`, as "it_IT" or "it") is Italian.
int languageBeforeChoice(int languageCode, std::string_view systemLocale);

// `text` with %1, %2 ... replaced by the arguments in order.
std::string withArguments(std::string_view text, std::initializer_list<std::string_view> arguments);

} // namespace rooftop
