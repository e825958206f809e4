#include "core/texts/file_texts.h"

#include "core/texts/language_texts.h"
#include "core/texts/project_texts.h"

#include <array>

namespace rooftop {

namespace {

struct FileTextRow {
    FileText which;
    std::string_view italian;
    std::string_view english;
};

using T = FileText;

// clang-format off
constexpr std::array<FileTextRow, static_cast<std::size_t>(T::StandardOutputHint) + 1> kTexts{{
    {T::IsDirectory,    "è una cartella, non un file",        "it is a directory, not a file"},
    {T::IsNamedPipe,    "è una pipe con nome (FIFO), non un file", "it is a named pipe (FIFO), not a file"},
    {T::IsSocket,       "è un socket, non un file",           "it is a socket, not a file"},
    {T::IsDevice,       "è un dispositivo, non un file",      "it is a device, not a file"},
    {T::IsNotRegular,   "non è un file normale",              "it is not a regular file"},
    {T::IsStream,       "è un flusso aperto del programma, non un file",
                        "it is one of the program's open streams, not a file"},
    {T::ReadOnly,       "il file è di sola lettura",          "the file is read-only"},
    {T::ChangedOnDisk,  "un altro programma lo ha modificato dopo che è stato letto",
                        "another program changed it after it was read"},
    {T::AppearedOnDisk, "un altro programma lo ha creato nel frattempo",
                        "another program made it meanwhile"},

    {T::InUse,          "Il file %1 è in uso da parte di %2: nulla è stato scritto.",
                        "The file %1 is in use by %2: nothing was written."},
    {T::Holder,         "%1 (processo %2 dell'utente %3 su %4, dal %5)",
                        "%1 (process %2 of user %3 on %4, since %5)"},
    {T::UnknownHolder,  "un altro programma",                 "another program"},

    {T::OpenedElsewhereQuestion, "Il progetto %1 è già aperto in %2. Aprirlo in sola lettura?",
                                 "The project %1 is already open in %2. Open it read-only?"},
    {T::OpenReadOnlyAnswer,      "Apri in sola lettura",      "Open read-only"},
    {T::ChangedOnDiskQuestion,   "Un altro programma ha modificato il file %1 dopo che è stato aperto: "
                                 "le modifiche non sono state salvate e il file non è stato toccato. "
                                 "Salvarle con un altro nome, o ricaricare il file perdendole?",
                                 "Another program changed the file %1 after it was opened: your "
                                 "changes were not saved and the file was not touched. Save them "
                                 "under another name, or reload the file and lose them?"},
    {T::SaveAsAnswer,            "Salva con nome…",           "Save as…"},
    {T::ReloadAnswer,            "Ricarica",                  "Reload"},
    {T::ReadOnlyMark,            " (sola lettura)",           " (read-only)"},

    {T::StandardOutputHint,      "(\"-\" per lo standard output)", "(\"-\" for standard output)"},
}};
// clang-format on

constexpr bool rowsInOrder() {
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
        if (static_cast<std::size_t>(kTexts[i].which) != i) {
            return false;
        }
    }
    return true;
}
static_assert(rowsInOrder(), "one row a text, in the order of FileText");

} // namespace

std::string_view fileText(FileText which, int languageCode) {
    const FileTextRow& row = kTexts[static_cast<std::size_t>(which)];
    return languageCode == kEnglish ? row.english : row.italian;
}

std::string fileProblemText(const FileProblem& problem, int languageCode) {
    const auto words = [&](FileText which) { return std::string(fileText(which, languageCode)); };
    switch (problem.kind) {
    case FileProblemKind::None:
    case FileProblemKind::System:
        break;
    case FileProblemKind::Directory:
        return words(T::IsDirectory);
    case FileProblemKind::NamedPipe:
        return words(T::IsNamedPipe);
    case FileProblemKind::Socket:
        return words(T::IsSocket);
    case FileProblemKind::Device:
        return words(T::IsDevice);
    case FileProblemKind::NotRegular:
        return words(T::IsNotRegular);
    case FileProblemKind::Stream:
        return words(T::IsStream);
    case FileProblemKind::ReadOnly:
        return words(T::ReadOnly);
    case FileProblemKind::Changed:
        return words(T::ChangedOnDisk);
    case FileProblemKind::Appeared:
        return words(T::AppearedOnDisk);
    }
    return problem.system;
}

std::string lockHolderText(const LockHolder& holder, int languageCode) {
    if (holder.program.empty()) {
        return std::string(fileText(T::UnknownHolder, languageCode));
    }
    return withArguments(
        fileText(T::Holder, languageCode),
        {holder.program, std::to_string(holder.pid), holder.user, holder.host, holder.since});
}

Message fileInUseMessage(std::string_view fileName, const LockHolder& holder, int languageCode) {
    return {MessageIcon::Error, withArguments(fileText(T::InUse, languageCode),
                                              {fileName, lockHolderText(holder, languageCode)})};
}

} // namespace rooftop
