#include "cli/project_storage.h"

#include "core/program/project_accessories.h"
#include "core/texts/file_texts.h"

#include <chrono>
#include <thread>

namespace rooftop::cli {

namespace {

constexpr const char* kProgram = "rooftop-calc";
constexpr auto kLockWait = std::chrono::seconds(5);
constexpr auto kLockPoll = std::chrono::milliseconds(100);

} // namespace

LoadedProject openProject(const std::string& path, int languageCode) {
    LoadedProject loaded = loadProject(path, path, languageCode);
    if (loaded.project) {
        resizeAccessories(*loaded.project, loaded.reviews);
    }
    return loaded;
}

std::optional<Message> holdProject(FileLock& lock, const std::string& path, int languageCode) {
    const auto until = std::chrono::steady_clock::now() + kLockWait;
    for (;;) {
        switch (lock.take(path, kProgram)) {
        case FileLock::Outcome::Taken:
        case FileLock::Outcome::Unavailable:
            return std::nullopt;
        case FileLock::Outcome::HeldElsewhere:
            break;
        }
        if (std::chrono::steady_clock::now() >= until) {
            return fileInUseMessage(path, lock.holder(), languageCode);
        }
        std::this_thread::sleep_for(kLockPoll);
    }
}

std::string nowTimestamp() {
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
