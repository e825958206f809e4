// rooftop-calc in folders other users share, run as those users run it (the
// tests act as other users through setpriv, as the superuser they run as):
// another user's link is not written through, nothing is written without the
// project's lock, a lock another user left behind is taken over where the
// folder allows, hard links stay one file and long names can be saved.
#include "../core/files/file_bytes.h"
#include "../core/files/other_user.h"
#include "calc_run.h"
#include "core/documents/project_file.h"
#include "core/files/file_lock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rooftop {
namespace {

namespace fs = std::filesystem;
using test::CalcRun;
using test::contentOf;
using test::shellWord;
using test::writeFile;

constexpr auto kSharedFolder = fs::perms::all | fs::perms::sticky_bit;
constexpr auto kGroupFolder = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read |
                              fs::perms::others_exec | fs::perms::set_gid;

// rooftop-calc with `arguments` (words for the shell), as `user` of the
// shared group with umask 002, or as this process where `user` is 0.
CalcRun calcAs(unsigned user, const std::string& arguments) {
    const std::string command = std::string(ROOFTOP_CALC) + " " + arguments + " --language en";
    if (user == 0) {
        return test::runShell(command);
    }
    return test::runShell("setpriv --reuid=" + std::to_string(user) +
                          " --regid=" + std::to_string(test::kSharedGroup) +
                          " --clear-groups sh -c " + shellWord("umask 002; " + command));
}

std::set<std::string> tagsIn(const fs::path& file) {
    std::set<std::string> tags;
    const ProjectReading read = readProjectFile(contentOf(file));
    if (read.project) {
        for (const ProjectUnit& unit : read.project->units) {
            tags.insert(unit.tag);
        }
    }
    return tags;
}

// A process of `user` in the shared group that takes the lock of `file` and
// is killed holding it, as a run cut off by kill -9: its lock file stays.
pid_t leaveLockAs(unsigned user, mode_t mask, const fs::path& file) {
    int ready[2];
    if (::pipe(ready) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const gid_t groups[] = {test::kSharedGroup};
        ::setgroups(1, groups);
        if (::setresgid(test::kSharedGroup, test::kSharedGroup, test::kSharedGroup) != 0 ||
            ::setresuid(user, user, user) != 0) {
            ::_exit(1);
        }
        ::umask(mask);
        FileLock lock;
        const bool taken = lock.take(file, "rooftop-calc") == FileLock::Outcome::Taken;
        [[maybe_unused]] const ssize_t said = ::write(ready[1], taken ? "y" : "n", 1);
        for (;;) {
            ::pause();
        }
    }
    ::close(ready[1]);
    char said = 0;
    [[maybe_unused]] const ssize_t n = ::read(ready[0], &said, 1);
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return said == 'y' ? child : -1;
}

class SharedFolders : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test::mayActAsOthers()) {
            GTEST_SKIP() << "needs the superuser and setpriv, to act as other users";
        }
        folder_ = fs::temp_directory_path() /
                  ("rooftop_shared_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        fs::permissions(folder_, fs::perms::all);
    }
    void TearDown() override {
        if (!folder_.empty()) {
            fs::remove_all(folder_);
        }
    }

    // A folder of the test's, with `mode`, of the shared group.
    fs::path sharedFolder(const std::string& name, fs::perms mode) const {
        const fs::path made = folder_ / name;
        fs::create_directory(made);
        EXPECT_EQ(::chown(made.c_str(), 0, test::kSharedGroup), 0);
        fs::permissions(made, mode);
        return made;
    }

    fs::path folder_;
};

// Each writer of rooftop-calc given another user's link in a folder anyone
// may write (as /tmp): refused naming the link and its owner, before any
// work, and the file the link points at keeps its content.
TEST_F(SharedFolders, WritersRefuseAnotherUsersLinkInASharedFolder) {
    const fs::path tmp = sharedFolder("tmp", kSharedFolder);
    const fs::path victim = folder_ / "victim.rooftop";
    const fs::path points = folder_ / "points.csv";
    writeFile(points, "model\nFaroven 78\n");
    ASSERT_EQ(calcAs(0, "project new " + shellWord(victim.string())).status, 0);
    const std::string kept = contentOf(victim);
    const fs::path link = tmp / "out";
    ASSERT_TRUE(test::linkAs(test::kOtherUser, victim, link));

    const struct {
        const char* name;
        std::string arguments;
        int status;
    } cases[] = {
        {"batch output", "--input " + shellWord(points.string()) + " --output " + link.string(), 2},
        {"project add", "project add " + link.string() + " --model 'Faroven 78'", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CalcRun run = calcAs(0, c.arguments);
        EXPECT_EQ(run.status, c.status) << run.out;
        EXPECT_NE(run.out.find(link.string() + " is a symbolic link of user " +
                               std::to_string(test::kOtherUser) +
                               " in a folder anyone may write: it is not followed"),
                  std::string::npos)
            << run.out;
        EXPECT_EQ(run.out.find("added"), std::string::npos) << run.out;
        EXPECT_EQ(contentOf(victim), kept);
        EXPECT_TRUE(fs::is_symlink(link));
    }
    // The project's own user may: the link is theirs.
    const CalcRun own = calcAs(test::kOtherUser, "--input " + shellWord(points.string()) +
                                                     " --output " + (tmp / "own.csv").string());
    EXPECT_EQ(own.status, 0) << own.out;
}

// Whatever keeps the lock from being taken, nothing is written, the run ends
// with status 3 saying why, and what stands at the lock's name stays.
TEST_F(SharedFolders, NothingIsWrittenWithoutTheLock) {
    const fs::path file = folder_ / "job.rooftop";
    ASSERT_EQ(calcAs(0, "project new " + file.string()).status, 0);
    const std::string kept = contentOf(file);
    const fs::path lock = folder_ / ".job.rooftop.lock";
    const struct {
        const char* name;
        void (*make)(const fs::path& lock);
        std::string said;
    } cases[] = {
        {"a directory", [](const fs::path& at) { fs::create_directory(at); },
         "a directory stands at the lock's name, " + lock.string()},
        {"a FIFO", [](const fs::path& at) { ::mkfifo(at.c_str(), 0644); },
         "a named pipe (FIFO) stands at the lock's name, " + lock.string()},
        {"someone's file", [](const fs::path& at) { writeFile(at, "mine\n"); },
         "a file that is not this program's lock stands at the lock's name, " + lock.string() +
             ", and is left as it is"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(lock);
        struct stat before {};
        ASSERT_EQ(::lstat(lock.c_str(), &before), 0);
        const CalcRun run = calcAs(0, "project add " + file.string() + " --model 'Faroven 78'");
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(run.out, "rooftop-calc project add: Cannot take the lock of the file " +
                               file.string() + ": " + c.said + ". Nothing was written.\n");
        EXPECT_EQ(contentOf(file), kept);
        struct stat after {};
        ASSERT_EQ(::lstat(lock.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        fs::remove_all(lock);
    }
    // A new project whose lock cannot be made is not made either.
    fs::create_directory(folder_ / ".new.rooftop.lock");
    EXPECT_EQ(calcAs(0, "project new " + (folder_ / "new.rooftop").string()).status, 3);
    EXPECT_FALSE(fs::exists(folder_ / "new.rooftop"));
}

// Another user's run was killed holding the lock of a project in a group
// folder. A lock the group may write is taken over; one it may only read
// (made so by an earlier version) is made anew where the folder lets it be
// removed, and named with the command that removes it where it does not.
TEST_F(SharedFolders, AnotherUsersLockLeftInAGroupFolder) {
    const struct {
        const char* name;
        fs::perms folder;
        mode_t firstUsersMask;
        bool added;
    } cases[] = {
        {"a lock the group may write", kGroupFolder, 002, true},
        {"a lock the group may only read", kGroupFolder, 022, true},
        {"a lock the group may only read, in a sticky folder", kGroupFolder | fs::perms::sticky_bit,
         022, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path group = sharedFolder("group", c.folder);
        const fs::path file = group / "job.rooftop";
        ASSERT_EQ(calcAs(test::kOtherUser, "project new " + file.string()).status, 0);
        const pid_t killed = leaveLockAs(test::kOtherUser, c.firstUsersMask, file);
        ASSERT_GT(killed, 0);
        const fs::path lock = group / ".job.rooftop.lock";
        ASSERT_TRUE(fs::exists(lock));
        const std::string left = contentOf(lock);

        const CalcRun run = calcAs(test::kThirdUser, "project add " + file.string() +
                                                         " --tag RTU-1 --model 'Faroven 78'");
        if (c.added) {
            EXPECT_EQ(run.status, 0) << run.out;
            EXPECT_EQ(tagsIn(file), std::set<std::string>{"RTU-1"});
        } else {
            EXPECT_EQ(run.status, 3) << run.out;
            EXPECT_NE(run.out.find("the lock " + lock.string() +
                                   " is left by rooftop-calc (process " + std::to_string(killed) +
                                   " of user "),
                      std::string::npos)
                << run.out;
            EXPECT_NE(run.out.find("can remove it with: rm -- '" + lock.string() + "'"),
                      std::string::npos)
                << run.out;
            EXPECT_EQ(contentOf(lock), left);
            EXPECT_EQ(tagsIn(file), std::set<std::string>{});
        }
        fs::remove_all(group);
    }
}

// Eight runs of two users at once on one project of a group folder: every
// unit a run said it added is in the file. Where the lock cannot be had,
// none says so, and none is written.
TEST_F(SharedFolders, EightAddsOfTwoUsersAtOnceKeepEveryUnitTheySaidTheyAdded) {
    for (const bool lockable : {true, false}) {
        SCOPED_TRACE(lockable ? "the lock to be had" : "another user's lock left behind");
        const fs::path group = sharedFolder(
            "group", kGroupFolder | (lockable ? fs::perms::none : fs::perms::sticky_bit));
        const fs::path file = group / "job.rooftop";
        ASSERT_EQ(calcAs(test::kOtherUser, "project new " + file.string()).status, 0);
        if (!lockable) {
            // Of a user neither run is: its lock may be neither rewritten
            // nor removed by them.
            constexpr unsigned kLeaver = 4323;
            ASSERT_GT(leaveLockAs(kLeaver, 022, file), 0);
        }
        const std::string before = contentOf(file);
        std::vector<CalcRun> runs(8);
        {
            std::vector<std::jthread> started;
            for (std::size_t i = 0; i < runs.size(); ++i) {
                started.emplace_back([&runs, i, &file] {
                    const unsigned user = i % 2 == 0 ? test::kOtherUser : test::kThirdUser;
                    runs[i] = calcAs(user, "project add " + file.string() + " --tag P" +
                                               std::to_string(i) + " --model 'Faroven 78'");
                });
            }
        }
        std::set<std::string> said;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            if (runs[i].out.rfind("added P", 0) == 0) {
                said.insert("P" + std::to_string(i));
            }
            EXPECT_EQ(runs[i].status, lockable ? 0 : 3) << runs[i].out;
        }
        EXPECT_EQ(tagsIn(file), said);
        EXPECT_EQ(said.size(), lockable ? 8u : 0u);
        if (!lockable) {
            EXPECT_EQ(contentOf(file), before);
        }
        fs::remove_all(group);
    }
}

// Two names of one project are one project: what is added through either
// is in both, and they stay one file.
TEST_F(SharedFolders, AProjectWithTwoNamesStaysOneFile) {
    const fs::path first = folder_ / "job.rooftop";
    fs::create_directory(folder_ / "elsewhere");
    const fs::path second = folder_ / "elsewhere" / "same-job.rooftop";
    ASSERT_EQ(calcAs(0, "project new " + first.string()).status, 0);
    fs::create_hard_link(first, second);
    ASSERT_EQ(calcAs(0, "project add " + second.string() + " --tag A --model 'Faroven 78'").status,
              0);
    ASSERT_EQ(calcAs(0, "project add " + first.string() + " --tag B --model 'Corvalo 61'").status,
              0);
    EXPECT_EQ(tagsIn(first), (std::set<std::string>{"A", "B"}));
    EXPECT_EQ(contentOf(first), contentOf(second));
    EXPECT_EQ(fs::hard_link_count(first), 2u);
    EXPECT_TRUE(fs::equivalent(first, second));

    // Each name has a lock of its own: runs at once through both still keep
    // every unit they say they added (a run that finds the file changed under
    // it says so, and adds nothing).
    std::vector<CalcRun> runs(8);
    {
        std::vector<std::jthread> started;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            started.emplace_back([&, i] {
                runs[i] = calcAs(0, "project add " + (i % 2 == 0 ? first : second).string() +
                                        " --tag P" + std::to_string(i) + " --model 'Faroven 78'");
            });
        }
    }
    std::set<std::string> said{"A", "B"};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].out.rfind("added P", 0) == 0) {
            said.insert("P" + std::to_string(i));
        } else {
            EXPECT_EQ(runs[i].status, 3) << runs[i].out;
        }
    }
    EXPECT_EQ(tagsIn(first), said);
    EXPECT_EQ(fs::hard_link_count(first), 2u);
}

// A name the system takes is a name the project can be saved under: its
// temporary file and its lock fit beside it.
TEST_F(SharedFolders, ALongNameCanBeSaved) {
    std::string name;
    for (int i = 0; i < 119; ++i) {
        name += "ж";
    }
    const fs::path file = folder_ / (name + ".rooftop");
    ASSERT_EQ(file.filename().string().size(), 246u);
    EXPECT_EQ(calcAs(0, "project new " + shellWord(file.string())).status, 0);
    const CalcRun added =
        calcAs(0, "project add " + shellWord(file.string()) + " --tag A --model 'Faroven 78'");
    EXPECT_EQ(added.status, 0) << added.out;
    EXPECT_EQ(tagsIn(file), std::set<std::string>{"A"});
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

} // namespace
} // namespace rooftop
