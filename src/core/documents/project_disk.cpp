/*
 * Reads a project file from disk into a project with its unit reviews, or into a refusal message,
 * and saves a project by writing its bytes through a ReplacingFile. Loading stops at the first
 * problem: unreadable file, wrong size, then content the parser rejects. Saving first turns the
 * project into bytes that projectFileBytes has already read back, so a refused project never
 * reaches the disk.
 */
#include "core/documents/project_disk.h"

#include "core/documents/project_file.h"
#include "core/documents/project_messages.h"
#include "core/files/regular_file.h"
#include "core/texts/file_texts.h"

#include <filesystem>
#include <system_error>

namespace rooftop {

LoadedProject loadProject(const std::filesystem::path& path, std::string_view shownName,
                          int languageCode) {
    LoadedProject loaded;
    // A huge file is not read into memory to find it is no project.
    FileContent content = readRegularFile(path, kMaxProjectFileBytes);
    // The fingerprint is kept even on refusal, so the caller knows what was read.
    loaded.fingerprint = content.fingerprint;
    if (content.problem) {
        loaded.refusal = fileNotReadableMessage(shownName, content.problem, languageCode);
        return loaded;
    }
    // An empty or oversized file gets its own message here, before any parsing.
    if (const auto tooLarge = projectFileSizeError(content.fingerprint.size)) {
        loaded.refusal = projectFileMessage(*tooLarge, shownName, languageCode);
        return loaded;
    }
    OpenedProject opened = openProjectFile(content.bytes);
    if (opened.error) {
        loaded.refusal = projectFileMessage(*opened.error, shownName, languageCode);
        return loaded;
    }
    loaded.project = std::move(opened.project);
    loaded.reviews = std::move(opened.reviews);
    return loaded;
}

ProjectSaving saveProjectFile(const std::filesystem::path& path, std::string_view shownName,
                              const Project& project, const ExpectedOnDisk& expected,
                              int languageCode) {
    ProjectSaving saving;
    const ProjectBytes out = projectFileBytes(project);
    if (out.error) {
        std::error_code ec;
        saving.failure = projectNotSavedMessage(
            *out.error, shownName, std::filesystem::is_regular_file(path, ec), languageCode);
        return saving;
    }
    ReplacingFile file(path, expected);
    // The short-circuit means commit runs only after a full write, and a failure in either is
    // reported through the same problem.
    if (!file.write(out.bytes) || !file.commit()) {
        saving.problem = file.problem().kind;
        saving.failure = fileNotSavedMessage(shownName, file.problem(), languageCode);
        return saving;
    }
    saving.written = file.written();
    return saving;
}

} // namespace rooftop
