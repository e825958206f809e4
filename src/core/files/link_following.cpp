#include "core/files/link_following.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <string>
#include <system_error>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rooftop {

namespace {

// As the kernel: past this many links a name is a loop.
constexpr int kMostLinks = 40;

std::string userNameOf(uid_t uid) {
    char buffer[1024];
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr) {
        return found->pw_name;
    }
    return std::to_string(uid);
}

// The rule of fs.protected_symlinks: in a sticky folder anyone may write, a
// link is followed by its owner, or when it is the folder owner's.
bool mayFollow(const struct stat& link, const std::filesystem::path& folder) {
    struct stat where {};
    if (::stat(folder.c_str(), &where) != 0) {
        return false;
    }
    const bool shared = (where.st_mode & S_ISVTX) != 0 && (where.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == ::geteuid() || link.st_uid == where.st_uid;
}

std::string readLink(const std::filesystem::path& link) {
    std::string target(PATH_MAX, '\0');
    const ssize_t n = ::readlink(link.c_str(), target.data(), target.size());
    target.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return target;
}

} // namespace

WriteTarget followLinksForWriting(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    std::deque<std::string> rest;
    for (const std::filesystem::path& part : ec ? path : absolute) {
        if (!part.empty() && part != "/") {
            rest.push_back(part.string());
        }
    }
    std::filesystem::path at = "/";
    int links = 0;
    WriteTarget target;
    while (!rest.empty()) {
        const std::string part = std::move(rest.front());
        rest.pop_front();
        if (part == ".") {
            continue;
        }
        if (part == "..") {
            at = at.parent_path();
            continue;
        }
        const std::filesystem::path next = at / part;
        struct stat status {};
        if (::lstat(next.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            // What is not there, or not to be looked at, stays as given: the
            // write says why it cannot be made.
            at = next;
            continue;
        }
        if (!mayFollow(status, at)) {
            // Something stood at the name, and stays as it was.
            target.problem = {FileProblemKind::ForeignLink, {}, 0, true};
            target.problem.path = next.string();
            target.problem.owner = userNameOf(status.st_uid);
            target.path = next;
            for (const std::string& left : rest) {
                target.path /= left;
            }
            return target;
        }
        if (++links > kMostLinks) {
            target.problem = {FileProblemKind::System, std::strerror(ELOOP), ELOOP, false};
            target.path = next;
            return target;
        }
        const std::filesystem::path to = readLink(next);
        if (to.empty()) {
            at = next;
            continue;
        }
        std::deque<std::string> inLink;
        for (const std::filesystem::path& step : to) {
            if (!step.empty() && step != "/") {
                inLink.push_back(step.string());
            }
        }
        rest.insert(rest.begin(), inLink.begin(), inLink.end());
        if (to.is_absolute()) {
            at = "/";
        }
    }
    target.path = at;
    return target;
}

} // namespace rooftop
