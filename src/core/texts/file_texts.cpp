/*
 * Turns file and lock failures into the sentences users read, in the language languageCode
 * selects. reasonText gives the words for a FileProblem, lockProblemText those for a FileLock's
 * problem and lockHolderText names who holds a lock; the Message functions set these reasons
 * inside a sentence naming the file, with an icon. A failed system call on the lock is phrased
 * through the same FileProblem path as file errors, and a lock left by another program is quoted
 * with a shell command to remove it.
 */
#include "core/texts/file_texts.h"

#include "core/texts/own_texts.h"
#include "core/texts/text_language.h"

#include <cerrno>
#include <cstring>
#include <optional>

namespace rooftop {

namespace {

// The words of the reasons users meet; none for the others.
std::optional<OwnTextKey> systemReason(int error) {
    // An error without its own entry gives nullopt, and reasonText then falls back to the system's
    // text.
    switch (error) {
    case ENOENT:
        return OwnTextKey("no_such_file");
    case EACCES:
    case EPERM:
        return OwnTextKey("permission_denied");
    case ENOSPC:
    // A full disk and an exhausted quota get the same words.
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

std::string reasonText(const FileProblem& problem, int languageCode) {
    const MessageLanguage language = ownTextLanguage(languageCode);
    const auto words = [&](OwnTextKey key) { return std::string(ownText(key, language)); };
    switch (problem.kind) {
    case FileProblemKind::None:
        break;
    case FileProblemKind::System:
        if (const auto key = systemReason(problem.error)) {
            return words(*key);
        }
        // A system error without its own words breaks out to the fallback below instead of
        // returning.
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
    case FileProblemKind::ForeignLink:
        // The only kind here whose words take arguments: the link's path fills %1 and its owner
        // %2.
        return ownText("is_foreign_link", language, {problem.path, problem.owner});
    }
    // Reached for None and for system errors systemReason does not know: the system text held in
    // the problem is returned as it stands.
    return problem.system;
}

} // namespace

std::string fileProblemText(const FileProblem& problem, int languageCode) {
    std::string text = reasonText(problem, languageCode);
    // A nonempty keptCopy adds, after the reason, where the new content was kept.
    if (!problem.keptCopy.empty()) {
        text += ownText("new_content_kept_in", ownTextLanguage(languageCode), {problem.keptCopy});
    }
    return text;
}

std::string lockHolderText(const LockHolder& holder, int languageCode) {
    const MessageLanguage language = ownTextLanguage(languageCode);
    // An empty program name stands for an unknown holder: the generic words are used and pid,
    // user, host and since are not shown.
    if (holder.program.empty()) {
        return std::string(ownText("another_program", language));
    }
    return ownText(
        "lock_holder", language,
        {holder.program, std::to_string(holder.pid), holder.user, holder.host, holder.since});
}

// Each single quote inside becomes '\'' so "it's" is written 'it'\''s' and the shell reads the
// whole text as one word.
std::string shellQuoted(std::string_view text) {
    std::string out = "'";
    for (const char ch : text) {
        out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    }
    return out + "'";
}

std::string lockProblemText(const FileLock& lock, int languageCode) {
    const MessageLanguage language = ownTextLanguage(languageCode);
    const std::string path = lock.lockPath().string();
    const auto at = [&](OwnTextKey key) { return ownText(key, language, {path}); };
    switch (lock.problem().kind) {
    case LockProblem::Kind::None:
        break;
    case LockProblem::Kind::Directory:
        return at("lock_is_directory");
    case LockProblem::Kind::NamedPipe:
        return at("lock_is_named_pipe");
    case LockProblem::Kind::Socket:
        return at("lock_is_socket");
    case LockProblem::Kind::Device:
        return at("lock_is_device");
    case LockProblem::Kind::Link:
        return at("lock_is_link");
    case LockProblem::Kind::Special:
        return at("lock_is_special");
    case LockProblem::Kind::NotALock:
        return at("lock_is_not_a_lock");
    case LockProblem::Kind::System: {
        // The errno is phrased as for a file: systemReason's words where it has some, otherwise
        // the strerror text carried in the FileProblem.
        const FileProblem system{FileProblemKind::System, std::strerror(lock.problem().error),
                                 lock.problem().error};
        return ownText("lock_not_made", language, {path, fileProblemText(system, languageCode)});
    }
    case LockProblem::Kind::LeftByOther:
        // The removal command quotes the path with shellQuoted, and "--" keeps a path that starts
        // with a dash from being read as an option.
        return ownText(
            "lock_left_by_other", language,
            {path, lockHolderText(lock.holder(), languageCode), "rm -- " + shellQuoted(path)});
    }
    return {};
}

// Only a System lock problem with ENOENT or ENOTDIR is treated as a problem of the file's path:
// ENOENT becomes NoFolder, ENOTDIR stays a System problem, everything else gives nullopt.
std::optional<FileProblem> pathProblemOf(const FileLock& lock) {
    if (lock.problem().kind != LockProblem::Kind::System) {
        return std::nullopt;
    }
    switch (lock.problem().error) {
    case ENOENT:
        return FileProblem{FileProblemKind::NoFolder, {}, 0};
    case ENOTDIR:
        return FileProblem{FileProblemKind::System, std::strerror(ENOTDIR), ENOTDIR};
    default:
        return std::nullopt;
    }
}

Message lockNotTakenMessage(std::string_view fileName, const FileLock& lock, int languageCode) {
    return {MessageIcon::Error, ownText("lock_not_taken", ownTextLanguage(languageCode),
                                        {fileName, lockProblemText(lock, languageCode)})};
}

Message readOnlyWithoutLockMessage(std::string_view fileName, const FileLock& lock,
                                   int languageCode) {
    return {MessageIcon::Warning, ownText("opened_read_only_no_lock", ownTextLanguage(languageCode),
                                          {fileName, lockProblemText(lock, languageCode)})};
}

// The lock's reason is wrapped in its own sentence and passed as text to the fileNotSavedMessage
// overload that takes a reason string.
Message notSavedWithoutLockMessage(std::string_view fileName, const FileLock& lock,
                                   bool previousKept, int languageCode) {
    return fileNotSavedMessage(fileName,
                               ownText("lock_not_taken_reason", ownTextLanguage(languageCode),
                                       {lockProblemText(lock, languageCode)}),
                               previousKept, languageCode);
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
    // previousKept only picks between two texts; both take the file name and the reason.
    return {MessageIcon::Error, ownText(previousKept ? OwnTextKey("file_not_saved_previous_kept")
                                                     : OwnTextKey("file_not_saved"),
                                        languageCode, {fileName, reason})};
}

} // namespace rooftop
