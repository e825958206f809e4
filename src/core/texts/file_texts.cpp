#include "core/texts/file_texts.h"

#include "core/texts/own_texts.h"
#include "core/texts/text_language.h"

#include <cerrno>
#include <optional>

namespace rooftop {

namespace {

// The words of the reasons users meet; none for the others.
std::optional<OwnTextKey> systemReason(int error) {
    switch (error) {
    case ENOENT:
        return OwnTextKey("no_such_file");
    case EACCES:
    case EPERM:
        return OwnTextKey("permission_denied");
    case ENOSPC:
    case EDQUOT:
        return OwnTextKey("no_space_left");
    case EISDIR:
        return OwnTextKey("is_directory");
    case EROFS:
        return OwnTextKey("read_only_file_system");
    case ENOTDIR:
        return OwnTextKey("path_part_not_folder");
    case ENAMETOOLONG:
        return OwnTextKey("name_too_long");
    case EIO:
        return OwnTextKey("input_output_error");
    case EFBIG:
        return OwnTextKey("file_too_big");
    default:
        return std::nullopt;
    }
}

} // namespace

std::string fileProblemText(const FileProblem& problem, int languageCode) {
    const MessageLanguage language = ownTextLanguage(languageCode);
    const auto words = [&](OwnTextKey key) { return std::string(ownText(key, language)); };
    switch (problem.kind) {
    case FileProblemKind::None:
        break;
    case FileProblemKind::System:
        if (const auto key = systemReason(problem.error)) {
            return words(*key);
        }
        break;
    case FileProblemKind::Directory:
        return words("is_directory");
    case FileProblemKind::NamedPipe:
        return words("is_named_pipe");
    case FileProblemKind::Socket:
        return words("is_socket");
    case FileProblemKind::Device:
        return words("is_device");
    case FileProblemKind::NotRegular:
        return words("is_not_regular");
    case FileProblemKind::Stream:
        return words("is_open_stream");
    case FileProblemKind::ReadOnly:
        return words("file_read_only");
    case FileProblemKind::Changed:
        return words("changed_by_another_program");
    case FileProblemKind::Appeared:
        return words("made_by_another_program");
    case FileProblemKind::NoFolder:
        return words("no_folder");
    }
    return problem.system;
}

std::string lockHolderText(const LockHolder& holder, int languageCode) {
    const MessageLanguage language = ownTextLanguage(languageCode);
    if (holder.program.empty()) {
        return std::string(ownText("another_program", language));
    }
    return ownText(
        "lock_holder", language,
        {holder.program, std::to_string(holder.pid), holder.user, holder.host, holder.since});
}

Message fileInUseMessage(std::string_view fileName, const LockHolder& holder, int languageCode) {
    return {MessageIcon::Error, ownText("file_in_use", ownTextLanguage(languageCode),
                                        {fileName, lockHolderText(holder, languageCode)})};
}

Message fileNotReadableMessage(std::string_view fileName, const FileProblem& problem,
                               int languageCode) {
    return {MessageIcon::Error, ownText("file_not_readable", languageCode,
                                        {fileName, fileProblemText(problem, languageCode)})};
}

Message fileNotSavedMessage(std::string_view fileName, const FileProblem& problem,
                            int languageCode) {
    return fileNotSavedMessage(fileName, fileProblemText(problem, languageCode),
                               problem.previousKept, languageCode);
}

Message fileNotSavedMessage(std::string_view fileName, std::string_view reason, bool previousKept,
                            int languageCode) {
    return {MessageIcon::Error, ownText(previousKept ? OwnTextKey("file_not_saved_previous_kept")
                                                     : OwnTextKey("file_not_saved"),
                                        languageCode, {fileName, reason})};
}

} // namespace rooftop
