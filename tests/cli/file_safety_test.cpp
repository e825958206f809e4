// rooftop-calc on files shared with other programs, run as users run it: one
// writer at a time on a project, names that are no file refused at once,
// saves that keep the file's mode and owner, and runs stopped by a signal that
// leave nothing behind.
#include "../core/files/file_bytes.h"
#include "calc_run.h"
#include "core/documents/project_file.h"
#include "core/files/file_lock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace rooftop {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Names = std::vector<std::string>;
using test::contentOf;
using test::DirectRun;

DirectRun project(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "project");
    return test::runCalcDirect(arguments);
}

// rooftop-calc started and left running: standard input from `input` (a
// descriptor, or nothing), its output into files.
pid_t start(const std::vector<std::string>& arguments, const fs::path& out, const fs::path& err,
            int input = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input >= 0) {
        posix_spawn_file_actions_adddup2(&actions, input, 0);
    } else {
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv{const_cast<char*>(ROOFTOP_CALC)};
    for (const std::string& a : arguments) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, ROOFTOP_CALC, &actions, nullptr, argv.data(), environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The exit status, or minus the signal that ended it; killed after `limit`
// (a run that hangs is a failure, not a test that never ends).
int finish(pid_t pid, std::chrono::seconds limit = std::chrono::seconds(30)) {
    const auto until = Clock::now() + limit;
    int raw = 0;
    while (::waitpid(pid, &raw, WNOHANG) == 0) {
        if (Clock::now() > until) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &raw, 0);
            return -1000;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
}

class FileSafety : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        folder_ = fs::temp_directory_path() /
                  ("rooftop_file_safety_" + std::to_string(::getpid()) + "_" + test);
        logs_ = fs::temp_directory_path() /
                ("rooftop_file_safety_logs_" + std::to_string(::getpid()) + "_" + test);
        fs::remove_all(folder_);
        fs::remove_all(logs_);
        fs::create_directories(folder_);
        fs::create_directories(logs_);
    }
    void TearDown() override {
        fs::remove_all(folder_);
        fs::remove_all(logs_);
    }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    fs::path log(const std::string& name) const { return logs_ / name; }
    Names names() const {
        Names all;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            all.push_back(entry.path().filename().string());
        }
        std::sort(all.begin(), all.end());
        return all;
    }

    std::string newProject(const std::string& name) {
        const std::string file = path(name);
        EXPECT_EQ(project({"new", file, "--name", "Hotel"}).status, 0);
        return file;
    }
    static std::set<std::string> tagsIn(const std::string& file) {
        std::set<std::string> tags;
        const ProjectReading read = readProjectFile(contentOf(file));
        if (read.project) {
            for (const ProjectUnit& unit : read.project->units) {
                tags.insert(unit.tag);
            }
        }
        return tags;
    }

    fs::path folder_;
    fs::path logs_;
};

TEST_F(FileSafety, EightAddsAtOnceKeepEveryUnitTheySaidTheyAdded) {
    const std::string file = newProject("job.rooftop");
    std::vector<pid_t> runs;
    for (int i = 1; i <= 8; ++i) {
        const std::string n = std::to_string(i);
        runs.push_back(start({"project", "add", file, "--tag", "P" + n, "--model", "Faroven 78"},
                             log("out" + n), log("err" + n)));
    }
    std::set<std::string> added;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        const int status = finish(runs[i]);
        EXPECT_EQ(status, 0) << contentOf(log("err" + n));
        if (status == 0) {
            added.insert("P" + n);
        }
    }
    EXPECT_EQ(tagsIn(file), added);
    EXPECT_EQ(names(), Names{"job.rooftop"});
}

TEST_F(FileSafety, ALockedFileIsWaitedForThenRefusedNamingItsHolder) {
    const std::string file = newProject("job.rooftop");
    const std::string before = contentOf(file);
    FileLock window;
    ASSERT_EQ(window.take(file, "rooftop"), FileLock::Outcome::Taken);

    const auto began = Clock::now();
    const DirectRun refused = project({"add", file, "--model", "Faroven 78", "--language", "en"});
    const auto waited = Clock::now() - began;
    EXPECT_EQ(refused.status, 3);
    EXPECT_GE(waited, std::chrono::milliseconds(4500));
    EXPECT_EQ(refused.err.rfind("rooftop-calc project add: The file " + file +
                                    " is in use by rooftop (process " + std::to_string(::getpid()) +
                                    " of user ",
                                0),
              0u)
        << refused.err;
    EXPECT_NE(refused.err.find("nothing was written."), std::string::npos) << refused.err;
    EXPECT_EQ(contentOf(file), before);

    // Let go while it waits: the unit goes in.
    const pid_t waiting =
        start({"project", "add", file, "--model", "Faroven 78"}, log("out"), log("err"));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    window.release();
    EXPECT_EQ(finish(waiting), 0) << contentOf(log("err"));
    EXPECT_EQ(tagsIn(file), std::set<std::string>{"RTU-1"});
    EXPECT_EQ(names(), Names{"job.rooftop"});
}

TEST_F(FileSafety, TheLockOfAKilledRunIsTakenOver) {
    const std::string file = newProject("job.rooftop");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        FileLock lock;
        lock.take(file, "rooftop");
        [[maybe_unused]] const ssize_t said = ::write(ready[1], "y", 1);
        for (;;) {
            ::pause();
        }
    }
    char said = 0;
    ASSERT_EQ(::read(ready[0], &said, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // Its lock file names it still; the kernel has let go of the lock.
    ASSERT_EQ(names(), (Names{".job.rooftop.lock", "job.rooftop"}));

    const auto began = Clock::now();
    const DirectRun added = project({"add", file, "--model", "Faroven 78"});
    EXPECT_EQ(added.status, 0) << added.err;
    EXPECT_LT(Clock::now() - began, std::chrono::seconds(4));
    EXPECT_EQ(names(), Names{"job.rooftop"});
}

TEST_F(FileSafety, NamesThatAreNoFileAreRefusedAtOnce) {
    const std::string file = newProject("job.rooftop");
    std::ofstream(path("points.csv")) << "model\nFaroven 78\n";
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0644), 0);
    fs::create_directory(path("folder"));
    // A device of the test's own where it may make one: were the refusal to
    // fail, no device of the system would be replaced.
    if (::geteuid() != 0 || ::mknod(path("device").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
        fs::create_symlink("/dev/null", path("device"));
    }
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = path("socket");
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const Names before = names();
    const std::string projectBefore = contentOf(file);

    const struct {
        const char* name;
        const char* is;
    } kinds[] = {
        {"pipe", "it is a named pipe (FIFO), not a file"},
        {"folder", "it is a directory, not a file"},
        {"device", "it is a device, not a file"},
        {"socket", "it is a socket, not a file"},
    };
    for (const auto& kind : kinds) {
        const std::string name = path(kind.name);
        const struct {
            std::vector<std::string> arguments;
            std::string said;
        } runs[] = {
            {{"project", name, "--language", "en"},
             "rooftop-calc project: Cannot read the file " + name + ": " + kind.is + "\n"},
            {{"project", "add", name, "--model", "Faroven 78", "--language", "en"},
             "rooftop-calc project add: Cannot read the file " + name + ": " + kind.is + "\n"},
            {{"--input", name, "--output", path("out.csv"), "--language", "en"},
             "rooftop-calc: Cannot read the file " + name + ": " + kind.is + "\n"},
            {{"--input", path("points.csv"), "--output", name, "--language", "en"},
             "rooftop-calc: Cannot save the file " + name + ": " + kind.is},
        };
        for (const auto& run : runs) {
            const pid_t pid = start(run.arguments, log("out"), log("err"));
            EXPECT_EQ(finish(pid, std::chrono::seconds(10)), 2) << kind.name;
            const std::string err = contentOf(log("err"));
            EXPECT_EQ(err.rfind(run.said, 0), 0u) << err;
            EXPECT_EQ(names(), before) << kind.name;
        }
    }
    EXPECT_EQ(contentOf(file), projectBefore);
    ::close(listening);
}

TEST_F(FileSafety, ASaveKeepsTheFilesModeAndOwner) {
    const std::string file = newProject("job.rooftop");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(file.c_str(), 4321, 8765), 0);
    }
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    const DirectRun added = project({"add", file, "--model", "Faroven 78"});
    ASSERT_EQ(added.status, 0) << added.err;
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "replaced whole, not written in place";
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(tagsIn(file), std::set<std::string>{"RTU-1"});
}

TEST_F(FileSafety, AReadOnlyFileIsRefusedNotReplaced) {
    const std::string file = newProject("job.rooftop");
    std::ofstream(path("points.csv")) << "model\nFaroven 78\n";
    std::ofstream(path("out.csv")) << "kept\n";
    for (const std::string& name : {file, path("out.csv")}) {
        fs::permissions(name, fs::perms::owner_read | fs::perms::group_read);
    }
    const std::string before = contentOf(file);
    const DirectRun added = project({"add", file, "--model", "Faroven 78", "--language", "en"});
    EXPECT_EQ(added.status, 2);
    EXPECT_EQ(added.err, "rooftop-calc project add: Cannot save the file " + file +
                             ": the file is read-only. The previous file has not been touched.\n");
    EXPECT_EQ(contentOf(file), before);

    const DirectRun batch =
        test::runCalcDirect({"--input", path("points.csv"), "--output", path("out.csv")});
    EXPECT_EQ(batch.status, 2);
    EXPECT_NE(batch.err.find("il file è di sola lettura"), std::string::npos) << batch.err;
    EXPECT_EQ(contentOf(path("out.csv")), "kept\n");
    EXPECT_EQ(names(), (Names{"job.rooftop", "out.csv", "points.csv"}));
}

TEST_F(FileSafety, AStoppedBatchLeavesNoFileBehind) {
    // Rows come as the test writes them: the batch is at work, its
    // temporary file beside the output, when the signal comes.
    const auto running = [&](int& feed) {
        int rows[2];
        EXPECT_EQ(::pipe(rows), 0);
        const pid_t pid = start({"--input", "-", "--output", path("out.csv"), "--jobs", "1"},
                                log("out"), log("err"), rows[0]);
        ::close(rows[0]);
        const std::string header = "model\nFaroven 78\nFaroven 91\n";
        EXPECT_EQ(::write(rows[1], header.data(), header.size()),
                  static_cast<ssize_t>(header.size()));
        feed = rows[1];
        for (int i = 0; i < 500 && names().size() < 2; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return pid;
    };
    std::ofstream(path("points.csv")) << "model\nFaroven 78\n";
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        int feed = -1;
        const pid_t pid = running(feed);
        const Names during = names();
        ASSERT_EQ(during.size(), 2u);
        EXPECT_EQ(during[0].rfind("out.csv.tmp-", 0), 0u) << during[0];
        ::kill(pid, signal);
        EXPECT_EQ(finish(pid), -signal);
        ::close(feed);
        EXPECT_EQ(names(), Names{"points.csv"}) << signal;
    }

    // Killed outright, a run cannot tidy up; the next one writing the same
    // output does, and only its own kind of file.
    int feed = -1;
    const pid_t killed = running(feed);
    ::kill(killed, SIGKILL);
    EXPECT_EQ(finish(killed), -SIGKILL);
    ::close(feed);
    const Names left = names();
    ASSERT_EQ(left.size(), 2u);
    std::ofstream(path("out.csv.tmp-mine")) << "the user's\n";
    const DirectRun next =
        test::runCalcDirect({"--input", path("points.csv"), "--output", path("out.csv")});
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(names(), (Names{"out.csv", "out.csv.tmp-mine", "points.csv"}));
    EXPECT_NE(contentOf(path("out.csv")).find("\n2,Faroven 78,ok,"), std::string::npos);
}

} // namespace
} // namespace rooftop
