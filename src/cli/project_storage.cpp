/*
 * Wraps the core project-file routines for the command line. openProject loads a file and, on
 * success, sizes the project's accessories against its reviews. holdProject takes the file's lock,
 * polling while another program holds it. saveProject dates the project now and writes it through
 * saveProjectFile, against the expected on-disk state. The lock is meant to be held across the
 * read, the change and the write.
 */
#include "cli/project_storage.h"

#include "core/program/project_accessories.h"
#include "core/texts/file_texts.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace rooftop::cli {

namespace {

constexpr const char* kProgram = "rooftop-calc";
// These give up to 5 s of waiting, polled every 100 ms (about 50 tries), before the file is
// reported in use.
constexpr auto kLockWait = std::chrono::seconds(5);
constexpr auto kLockPoll = std::chrono::milliseconds(100);

} // namespace

LoadedProject openProject(const std::string& path, int languageCode) {
    LoadedProject loaded = loadProject(path, path, languageCode);
    if (loaded.project) {
        // This runs only on a successful load; a refused file has no project to adjust.
        resizeAccessories(*loaded.project, loaded.reviews);
    }
    return loaded;
}

std::optional<HoldRefusal> holdProject(FileLock& lock, const std::string& path, Holding holding,
                                       int languageCode) {
    const auto until = std::chrono::steady_clock::now() + kLockWait;
    for (;;) {
        switch (lock.take(path, kProgram)) {
        case FileLock::Outcome::Taken:
            return std::nullopt;
        case FileLock::Outcome::Unavailable:
            // A path whose folder is missing is the file's problem: said as
            // its reading or its saving would say it.
            if (const std::optional<FileProblem> problem = pathProblemOf(lock)) {
                // A missing folder is reported as a failed save for a new file. For an existing
                // file it is reported as an unreadable file, built from the lock's errno and its
                // strerror text.
                if (holding == Holding::New) {
                    return HoldRefusal{fileNotSavedMessage(path, *problem, languageCode), 2};
                }
                const int error = lock.problem().error;
                return HoldRefusal{
                    fileNotReadableMessage(
                        path, {FileProblemKind::System, std::strerror(error), error}, languageCode),
                    2};
            }
            // Nothing is written without the lock: another program could be
            // writing the file at the same time, unseen.
            return HoldRefusal{lockNotTakenMessage(path, lock, languageCode), kFileBusyStatus};
        case FileLock::Outcome::HeldElsewhere:
            // A lock held elsewhere falls through to the deadline check and another try after the
            // poll delay.
            break;
        }
        // The deadline is checked after each attempt, so at least one attempt is always made.
        if (std::chrono::steady_clock::now() >= until) {
            return HoldRefusal{fileInUseMessage(path, lock.holder(), languageCode),
                               kFileBusyStatus};
        }
        std::this_thread::sleep_for(kLockPoll);
    }
}

std::string nowTimestamp() {
    // The time is counted in whole seconds since the epoch, so any fraction is dropped before
    // formatting.
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return isoTimestamp(now.count());
}

ProjectSaving saveProject(const std::string& path, Project project, const ExpectedOnDisk& expected,
                          int languageCode) {
    stampProject(project, nowTimestamp());
    return saveProjectFile(path, path, project, expected, languageCode);
}

} // namespace rooftop::cli
