#pragma once

// Files of other users and full disks, made for real: tests run as the
// superuser (here and in CI) act as another user through setpriv, and mount a
// small file system of their own. Where either cannot be had, the tests that
// need it skip.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rooftop::test {

// Users and a group no account has, as on a shared machine.
inline constexpr unsigned kOtherUser = 4321;
inline constexpr unsigned kThirdUser = 4322;
inline constexpr unsigned kSharedGroup = 4400;

inline std::string shellWord(const std::string& text) {
    std::string out = "'";
    for (const char ch : text) {
        out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    }
    return out + "'";
}

// Whether this process may run commands as another user.
inline bool mayActAsOthers() {
    return ::geteuid() == 0 && std::system("command -v setpriv >/dev/null 2>&1") == 0;
}

// `command` run by the shell as `user` in `group`, with the umask given; the
// shell's exit status.
inline int runAs(unsigned user, unsigned group, const std::string& command,
                 const char* umask = "022") {
    const std::string line = "setpriv --reuid=" + std::to_string(user) +
                             " --regid=" + std::to_string(group) + " --clear-groups sh -c " +
                             shellWord(std::string("umask ") + umask + "; " + command);
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A symbolic link at `link` to `target`, made by `user`: its owner.
inline bool linkAs(unsigned user, const std::filesystem::path& target,
                   const std::filesystem::path& link) {
    return runAs(user, user,
                 "ln -s " + shellWord(target.string()) + " " + shellWord(link.string())) == 0;
}

// A folder of `bytes` that fills up: a tmpfs of its own, unmounted when the
// object goes. mounted() is false where this process may not mount.
class SmallDisk {
  public:
    SmallDisk(const std::filesystem::path& folder, std::size_t bytes) : folder_(folder) {
        std::filesystem::create_directories(folder_);
        const std::string options = "size=" + std::to_string(bytes);
        mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) {
            ::umount2(folder_.c_str(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    // Takes every byte left.
    void fill() const {
        const std::string filler = (folder_ / "filler").string();
        std::system(("cat /dev/zero > " + shellWord(filler) + " 2>/dev/null").c_str());
    }

  private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

} // namespace rooftop::test
