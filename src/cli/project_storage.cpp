#include "cli/project_storage.h"

#include "core/common/replacing_file.h"
#include "core/documents/project_file.h"
#include "core/documents/project_messages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace rooftop::cli {

namespace {

// Closes the descriptor whatever way the reading ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

} // namespace

OpenedFile openProject(const std::string& path, int languageCode) {
    const auto unreadable = [&](int error) {
        return OpenedFile{
            std::nullopt, {}, fileNotReadableMessage(path, std::strerror(error), languageCode)};
    };
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) {
        return unreadable(errno);
    }
    // A huge file is not read into memory to find it is no project.
    struct stat status {};
    if (::fstat(file.fd, &status) == 0 && S_ISREG(status.st_mode)) {
        if (const auto tooLarge =
                projectFileSizeError(static_cast<std::uintmax_t>(status.st_size))) {
            return {std::nullopt, {}, projectFileMessage(*tooLarge, path, languageCode)};
        }
    }
    // One byte past the limit is enough to tell a stream that is too long.
    std::string bytes;
    bytes.resize(kMaxProjectFileBytes + 1);
    std::size_t size = 0;
    while (size < bytes.size()) {
        const ssize_t n = ::read(file.fd, bytes.data() + size, bytes.size() - size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return unreadable(errno);
        }
        if (n == 0) {
            break;
        }
        size += static_cast<std::size_t>(n);
    }
    bytes.resize(size);
    OpenedProject opened = openProjectFile(bytes);
    if (opened.error) {
        return {std::nullopt, {}, projectFileMessage(*opened.error, path, languageCode)};
    }
    return {std::move(opened.project), std::move(opened.reviews), std::nullopt};
}

std::string nowTimestamp() {
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return isoTimestamp(now.count());
}

std::optional<Message> saveProject(const std::string& path, Project project, int languageCode) {
    stampProject(project, nowTimestamp());
    const ProjectBytes saved = projectFileBytes(project);
    if (saved.error) {
        return projectNotSavedMessage(*saved.error, path, languageCode);
    }
    ReplacingFile file(path);
    if (!file.write(saved.bytes) || !file.commit()) {
        return fileNotSavedMessage(path, file.error(), languageCode);
    }
    return std::nullopt;
}

} // namespace rooftop::cli
