#include "core/files/temporary_files.h"

#include "core/files/file_fingerprint.h"
#include "core/files/sibling_name.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rooftop {

namespace {

constexpr std::string_view kMarker = ".tmp-";
// What a temporary name adds to its target's: the marker, the host's eight hex
// digits, the pid and a number below 10^9, with their dashes.
constexpr std::size_t kAdded = kMarker.size() + 8 + 1 + 10 + 1 + 9;

// This machine, in eight hex digits: a shared folder holds other machines'
// files, whose processes this one cannot see.
const std::string& hostMark() {
    static const std::string mark = [] {
        char name[256] = {};
        ::gethostname(name, sizeof name - 1);
        ContentHash hash;
        hash.add(name);
        char text[9];
        std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(hash.value()));
        return std::string(text);
    }();
    return mark;
}

bool allDigits(std::string_view text) {
    return !text.empty() && text.size() <= 19 &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The pid in a name of the pattern for a target whose names start with
// `stem` on this machine; 0 for any other name.
pid_t leftoverPid(std::string_view name, std::string_view stem) {
    if (!name.starts_with(stem)) {
        return 0;
    }
    name.remove_prefix(stem.size());
    if (!name.starts_with(kMarker)) {
        return 0;
    }
    name.remove_prefix(kMarker.size());
    const std::string& host = hostMark();
    if (!name.starts_with(host) || name.size() <= host.size() || name[host.size()] != '-') {
        return 0;
    }
    name.remove_prefix(host.size() + 1);
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || !allDigits(name.substr(0, dash)) ||
        !allDigits(name.substr(dash + 1))) {
        return 0;
    }
    long long pid = 0;
    std::from_chars(name.data(), name.data() + dash, pid);
    return pid > 0 && pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

// The list the signal handler reads. A slot is free, being filled, watched,
// or taken by the handler; only the owner of a state touches the path, so the
// handler never reads one half written.
enum SlotState : int { kFree, kFilling, kWatched, kRemoving };

// The handler may only touch what needs no lock.
static_assert(std::atomic<int>::is_always_lock_free);

struct Slot {
    std::atomic<int> state{kFree};
    char path[PATH_MAX];
};

constexpr std::size_t kSlots = 32;
std::array<Slot, kSlots> slots;

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// While a file is rewritten in place, a signal waits for the end of it.
std::atomic<int> deferring{0};
std::atomic<int> pendingSignal{0};

extern "C" void removeAndEnd(int signal) {
    if (deferring.load() > 0) {
        pendingSignal.store(signal);
        return;
    }
    for (Slot& slot : slots) {
        int watched = kWatched;
        if (slot.state.compare_exchange_strong(watched, kRemoving)) {
            ::unlink(slot.path);
        }
    }
    // Ends as the signal would have: the parent sees which.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(signal, &standard, nullptr);
    ::raise(signal);
}

void installHandlers() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction handler {};
        handler.sa_handler = removeAndEnd;
        sigemptyset(&handler.sa_mask);
        for (const int signal : kSignals) {
            sigaddset(&handler.sa_mask, signal);
        }
        for (const int signal : kSignals) {
            struct sigaction current {};
            if (::sigaction(signal, nullptr, &current) == 0 &&
                (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_DFL) {
                ::sigaction(signal, &handler, nullptr);
            }
        }
    });
}

} // namespace

std::filesystem::path temporaryPathBeside(const std::filesystem::path& target) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    std::filesystem::path name =
        target.parent_path() / siblingStem(target.filename().string(), kAdded);
    name += std::string(kMarker) + hostMark() + "-" + std::to_string(::getpid()) + "-" +
            std::to_string(random() % 1000000000);
    return name;
}

std::size_t removeLeftoverTemporaries(const std::filesystem::path& target) {
    const std::string stem = siblingStem(target.filename().string(), kAdded);
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    std::error_code ec;
    std::filesystem::directory_iterator entries(folder, ec);
    std::size_t removed = 0;
    for (; !ec && entries != std::filesystem::directory_iterator(); entries.increment(ec)) {
        const std::filesystem::path& entry = entries->path();
        const pid_t pid = leftoverPid(entry.filename().string(), stem);
        if (pid == 0 || pid == ::getpid()) {
            continue;
        }
        // A process that is there, even one this user may not signal, is
        // alive: its file stays.
        if (::kill(pid, 0) == 0 || errno != ESRCH) {
            continue;
        }
        struct stat status {};
        if (::lstat(entry.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            ::unlink(entry.c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

int watchTemporary(const std::filesystem::path& path) {
    const std::string& text = path.native();
    if (text.size() >= PATH_MAX) {
        return -1;
    }
    installHandlers();
    for (std::size_t i = 0; i < kSlots; ++i) {
        int free = kFree;
        if (slots[i].state.compare_exchange_strong(free, kFilling)) {
            std::memcpy(slots[i].path, text.c_str(), text.size() + 1);
            slots[i].state.store(kWatched);
            return static_cast<int>(i);
        }
    }
    return -1;
}

SignalsDeferred::SignalsDeferred() {
    installHandlers();
    deferring.fetch_add(1);
}

SignalsDeferred::~SignalsDeferred() {
    if (deferring.fetch_sub(1) == 1) {
        if (const int signal = pendingSignal.exchange(0); signal != 0) {
            removeAndEnd(signal);
        }
    }
}

void forgetTemporary(int ticket) {
    if (ticket < 0 || static_cast<std::size_t>(ticket) >= kSlots) {
        return;
    }
    // A slot the handler took stays taken: the program is ending.
    int watched = kWatched;
    slots[static_cast<std::size_t>(ticket)].state.compare_exchange_strong(watched, kFree);
}

} // namespace rooftop
