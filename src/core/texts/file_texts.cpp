#include "core/texts/file_texts.h"

#include "core/texts/own_texts.h"
#include "core/texts/text_language.h"

namespace rooftop {

std::string fileProblemText(const FileProblem& problem, int languageCode) {
    const MessageLanguage language = ownTextLanguage(languageCode);
    const auto words = [&](OwnTextKey key) { return std::string(ownText(key, language)); };
    switch (problem.kind) {
    case FileProblemKind::None:
    case FileProblemKind::System:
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

} // namespace rooftop
