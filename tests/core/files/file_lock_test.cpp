/*
 * Tests `FileLock`, which marks a project file as in use through a hidden lock file beside it
 * named ".<name>.lock". The lock file records the holder's program, pid, user, host and start
 * time. Other processes are simulated with `fork`. `holdingChild` takes the lock in a child and
 * reports over a pipe, and killing that child leaves a stale lock file behind. The tests cover
 * takeover of stale locks, several names for one file, lock files whose text cannot be trusted,
 * foreign entries at the lock's name, umask-based permissions, other users in shared folders, a
 * full disk, long names and unwritable folders. Some tests need the superuser or a mounted small
 * disk and are skipped otherwise.
 */
#include "core/files/file_lock.h"

#include "other_user.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rooftop {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

class FileLockTest : public test::ScratchFolder {
  protected:
    // Every test starts with a project file holding "{}" in the scratch folder.
    void SetUp() override {
        ScratchFolder::SetUp();
        project_ = at("lavoro.rooftop");
        writeFile(project_, "{}");
    }
    fs::path project_;
};

// In a child: becomes `user` of `group` alone, with `mask` as its umask.
void becomeUser(unsigned user, unsigned group, mode_t mask) {
    // The groups are set before the gid and the gid before the uid: once the uid is no longer the
    // superuser, the first two calls would fail. On failure the child exits with 99 through
    // `_exit`, so the parent's test state is not run down in the child.
    const gid_t groups[] = {group};
    if (::setgroups(1, groups) != 0 || ::setresgid(group, group, group) != 0 ||
        ::setresuid(user, user, user) != 0) {
        ::_exit(99);
    }
    ::umask(mask);
}

// A child process that takes the lock and keeps it until it is killed; as
// another user where `user` is given.
pid_t holdingChild(const fs::path& project, unsigned user = 0, unsigned group = 0,
                   mode_t mask = 022) {
    // The pipe makes the parent wait until the child has tried the lock. The parent closes its
    // write end first, so a child that dies before writing ends the read with nothing, and `said`
    // stays 0.
    int ready[2];
    if (::pipe(ready) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (user != 0) {
            becomeUser(user, group, mask);
        }
        FileLock lock;
        // This child takes the lock with the program name "rooftop-calc", so tests can tell its
        // lock from one taken in the parent.
        const bool taken = lock.take(project, "rooftop-calc") == FileLock::Outcome::Taken;
        [[maybe_unused]] const ssize_t said = ::write(ready[1], taken ? "y" : "n", 1);
        // The child never returns into the test framework. It waits for signals until the test
        // kills it, so it keeps its lock until then.
        for (;;) {
            ::pause();
        }
    }
    ::close(ready[1]);
    char said = 0;
    [[maybe_unused]] const ssize_t n = ::read(ready[0], &said, 1);
    ::close(ready[0]);
    // Returns -1 when the child could not take the lock or never answered, and the child's pid
    // only when it holds the lock.
    return said == 'y' ? child : -1;
}

TEST_F(FileLockTest, OneHolderAtATimeNamedToTheOthers) {
    FileLock first;
    ASSERT_EQ(first.take(project_, "rooftop"), FileLock::Outcome::Taken);
    EXPECT_TRUE(first.held());
    // The lock file sits in the same folder as the project, named with a leading dot and a ".lock"
    // suffix.
    EXPECT_EQ(first.lockPath(), folder_ / ".lavoro.rooftop.lock");
    EXPECT_EQ(names(), (Names{".lavoro.rooftop.lock", "lavoro.rooftop"}));

    // Another holder in this very process counts as another program.
    FileLock second;
    // A second `FileLock` object in the same process is refused, and reads the first holder's
    // details from the lock file.
    EXPECT_EQ(second.take(project_, "rooftop-calc"), FileLock::Outcome::HeldElsewhere);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(second.holder().program, "rooftop");
    EXPECT_EQ(second.holder().pid, ::getpid());
    EXPECT_FALSE(second.holder().user.empty());
    EXPECT_FALSE(second.holder().host.empty());
    // Only the length of `since` is checked: 20 characters.
    EXPECT_EQ(second.holder().since.size(), 20u) << second.holder().since;

    // Let go, the lock file goes, and the next one takes it.
    first.release();
    // `release` removes the lock file, so only the project remains.
    EXPECT_EQ(names(), Names{"lavoro.rooftop"});
    EXPECT_EQ(second.take(project_, "rooftop-calc"), FileLock::Outcome::Taken);
    // Moved, it is still held once, and let go once.
    FileLock moved = std::move(second);
    EXPECT_TRUE(moved.held());
    EXPECT_FALSE(second.held());
    // Assigning an empty lock releases the moved-to lock, which removes the lock file, while the
    // moved-from object holds nothing and releases nothing.
    moved = FileLock();
    EXPECT_EQ(names(), Names{"lavoro.rooftop"});
}

TEST_F(FileLockTest, EveryNameOfOneFileSharesOneLock) {
    fs::create_symlink(project_, at("link.rooftop"));
    // A symlink and a path through ".." resolve to the same file, so they must map to the same
    // lock path.
    EXPECT_EQ(FileLock::lockPathFor(at("link.rooftop")), FileLock::lockPathFor(project_));
    EXPECT_EQ(FileLock::lockPathFor(folder_ / "sub" / ".." / "lavoro.rooftop"),
              FileLock::lockPathFor(project_));
    FileLock byLink;
    ASSERT_EQ(byLink.take(at("link.rooftop"), "rooftop"), FileLock::Outcome::Taken);
    FileLock byName;
    EXPECT_EQ(byName.take(project_, "rooftop"), FileLock::Outcome::HeldElsewhere);
}

TEST_F(FileLockTest, TheLockOfAKilledProcessIsTakenOver) {
    const pid_t child = holdingChild(project_);
    ASSERT_GT(child, 0);
    FileLock lock;
    // The child holds the lock, so this take is refused and names the child's program and pid.
    ASSERT_EQ(lock.take(project_, "rooftop"), FileLock::Outcome::HeldElsewhere);
    EXPECT_EQ(lock.holder().program, "rooftop-calc");
    EXPECT_EQ(lock.holder().pid, child);

    // Killed: no chance to let go, its lock file stays behind.
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // SIGKILL gives the child no chance to release, so its lock file is still there.
    EXPECT_EQ(names(), (Names{".lavoro.rooftop.lock", "lavoro.rooftop"}));
    // The stale file alone does not block a take: the killed process no longer holds it, so this
    // process takes over.
    ASSERT_EQ(lock.take(project_, "rooftop"), FileLock::Outcome::Taken);
    FileLock other;
    ASSERT_EQ(other.take(project_, "rooftop"), FileLock::Outcome::HeldElsewhere);
    // After the takeover the lock file names this process, as a further lock object sees.
    EXPECT_EQ(other.holder().pid, ::getpid());
}

TEST_F(FileLockTest, WhatALockFileSaysIsShownShortAndPrintable) {
    // Anyone may write a lock file: its holder is held by a descriptor here.
    const fs::path path = FileLock::lockPathFor(project_);
    writeFile(path, "program: evil\x1b[2J" + std::string(500, 'x') +
                        "\npid: 12x\nuser:nobody\nhost: \x07pc\nnonsense\n");
    // A `flock` on a descriptor of the lock file counts as a live holder, whatever the file says.
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    FileLock lock;
    ASSERT_EQ(lock.take(project_, "rooftop"), FileLock::Outcome::HeldElsewhere);
    // The escape byte becomes "?" and the program is cut to 64 characters: "evil?[2J" is 8, plus
    // 56 "x".
    EXPECT_EQ(lock.holder().program, "evil?[2J" + std::string(56, 'x'));
    // "12x" gives the leading digits, 12.
    EXPECT_EQ(lock.holder().pid, 12);
    // "user:nobody" lacks the blank after the colon and is not read as a user. The "nonsense" line
    // is ignored.
    EXPECT_EQ(lock.holder().user, "");
    EXPECT_EQ(lock.holder().host, "?pc");
    ::close(fd);
}

// What another program, or the user, put at the lock's name is no lock of
// this program: nothing is written without the lock, and it stays as it is.
TEST_F(FileLockTest, SomethingElseAtTheLocksNameIsLeftAsItIs) {
    // Each case puts a different kind of entry at the lock's name. The lock must be refused as
    // Unavailable with the matching kind, and the entry left exactly as it was.
    const fs::path lockName = FileLock::lockPathFor(project_);
    struct Case {
        const char* name;
        void (*make)(const fs::path& at, const fs::path& project);
        LockProblem::Kind kind;
    };
    const Case cases[] = {
        {"a directory",
         [](const fs::path& at, const fs::path&) {
             fs::create_directory(at);
             writeFile(at / "inside", "kept");
         },
         LockProblem::Kind::Directory},
        {"a FIFO", [](const fs::path& at, const fs::path&) { ::mkfifo(at.c_str(), 0644); },
         LockProblem::Kind::NamedPipe},
        {"a link to the project",
         [](const fs::path& at, const fs::path& project) { fs::create_symlink(project, at); },
         LockProblem::Kind::Link},
        {"a link to nothing",
         [](const fs::path& at, const fs::path&) { fs::create_symlink("nowhere", at); },
         LockProblem::Kind::Link},
        {"someone's notes",
         [](const fs::path& at, const fs::path&) { writeFile(at, "notes of mine\npid: 1\n"); },
         LockProblem::Kind::NotALock},
        {"an empty file", [](const fs::path& at, const fs::path&) { writeFile(at, ""); },
         LockProblem::Kind::NotALock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(lockName, project_);
        struct stat before {};
        // `lstat` is used so a symlink is compared as itself, not as the file it points to.
        ASSERT_EQ(::lstat(lockName.c_str(), &before), 0);
        const Names there = names();
        FileLock lock;
        EXPECT_EQ(lock.take(project_, "rooftop"), FileLock::Outcome::Unavailable);
        EXPECT_EQ(lock.problem().kind, c.kind);
        EXPECT_EQ(lock.lockPath(), lockName);
        EXPECT_FALSE(lock.held());
        struct stat after {};
        ASSERT_EQ(::lstat(lockName.c_str(), &after), 0);
        // The same inode, mode, size and modification time show the entry was neither replaced nor
        // written to.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        EXPECT_EQ(names(), there) << "nothing made or removed beside";
        // The entry is cleared so the next case starts from a free lock name.
        fs::remove_all(lockName);
    }
    // No case may touch the project file itself.
    EXPECT_EQ(contentOf(project_), "{}");
}

TEST_F(FileLockTest, LockFilesTakeThePermissionsTheUmaskLeaves) {
    const struct {
        mode_t mask;
        mode_t mode;
    } cases[] = {{002, 0664}, {022, 0644}, {077, 0600}, {007, 0660}};
    for (const auto& c : cases) {
        const mode_t before = ::umask(c.mask);
        FileLock lock;
        const FileLock::Outcome outcome = lock.take(project_, "rooftop");
        ::umask(before);
        ASSERT_EQ(outcome, FileLock::Outcome::Taken);
        struct stat status {};
        ASSERT_EQ(::stat(lock.lockPath().c_str(), &status), 0);
        // Each iteration's lock is released at the end of its scope, so the next take starts with
        // no lock file.
        EXPECT_EQ(status.st_mode & 0777, c.mode) << std::oct << c.mask;
    }
}

// A stale lock of another user's killed process, in a folder a group shares:
// taken over where the folder lets this user (rewritten where the lock lets
// the group write, made anew where the folder lets it be removed), otherwise
// named with whose it was.
TEST_F(FileLockTest, AnotherUsersLockLeftInAGroupFolder) {
    // Acting as two other users needs `setresuid`, which only the superuser may call.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs the superuser, to act as two other users";
    }
    struct Case {
        const char* name;
        fs::perms folder;
        mode_t firstUsersMask;
        LockProblem::Kind problem; // None: taken over
    };
    // The folder is group-writable and set-gid, so files made in it belong to the shared group,
    // and others may only read and enter it.
    constexpr auto groupFolder = fs::perms::owner_all | fs::perms::group_all |
                                 fs::perms::others_read | fs::perms::others_exec |
                                 fs::perms::set_gid;
    // Without the sticky bit, a group member may remove the first user's read-only lock and make
    // it anew. With the sticky bit, only a lock the group may write can be taken over, by
    // rewriting it. A read-only lock in a sticky folder is reported as LeftByOther.
    const Case cases[] = {
        {"a lock the group may write", groupFolder, 002, LockProblem::Kind::None},
        {"a lock the group may only read", groupFolder, 022, LockProblem::Kind::None},
        {"a lock the group may only read, in a sticky folder", groupFolder | fs::perms::sticky_bit,
         022, LockProblem::Kind::LeftByOther},
        {"a lock the group may write, in a sticky folder", groupFolder | fs::perms::sticky_bit, 002,
         LockProblem::Kind::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path shared = at("shared");
        fs::remove_all(shared);
        fs::create_directory(shared);
        // Only the superuser may give the folder to the shared group.
        ASSERT_EQ(::chown(shared.c_str(), 0, test::kSharedGroup), 0);
        fs::permissions(shared, c.folder);
        const fs::path project = shared / "lavoro.rooftop";
        writeFile(project, "{}");

        const pid_t first =
            holdingChild(project, test::kOtherUser, test::kSharedGroup, c.firstUsersMask);
        ASSERT_GT(first, 0);
        ::kill(first, SIGKILL);
        ::waitpid(first, nullptr, 0);
        const fs::path lockName = FileLock::lockPathFor(project);
        const std::string left = contentOf(lockName);
        // The first user's killed child left a lock file naming its pid, which the second user
        // must deal with.
        ASSERT_NE(left.find("pid: " + std::to_string(first)), std::string::npos);

        // The second user's answer comes back as its exit status.
        const pid_t second = ::fork();
        if (second == 0) {
            // The third user runs with umask 022 in its own process, so its rights come only from
            // the shared group.
            becomeUser(test::kThirdUser, test::kSharedGroup, 022);
            FileLock lock;
            const FileLock::Outcome outcome = lock.take(project, "rooftop-calc");
            const bool namesFirst = lock.holder().pid == first;
            ::_exit(outcome == FileLock::Outcome::Taken ? 0
                    : outcome == FileLock::Outcome::Unavailable && namesFirst
                        ? 10 + static_cast<int>(lock.problem().kind)
                        : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(second, &status, 0), second);
        ASSERT_TRUE(WIFEXITED(status));
        if (c.problem == LockProblem::Kind::None) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
            // Let go, the lock file goes, or, where the folder keeps the first
            // user's file, stays naming the second user's ended process.
            EXPECT_TRUE(!fs::exists(lockName) ||
                        contentOf(lockName).find("pid: " + std::to_string(second)) !=
                            std::string::npos);
        } else {
            EXPECT_EQ(WEXITSTATUS(status), 10 + static_cast<int>(c.problem));
            // A lock that could not be taken over must keep the first user's text unchanged.
            EXPECT_EQ(contentOf(lockName), left) << "left as it was";
        }
        fs::remove_all(shared);
    }
}

TEST_F(FileLockTest, ALockOnAFullDiskSaysSo) {
    // A 64 KiB file system is mounted so it can be filled; where mounting fails the test is
    // skipped.
    test::SmallDisk disk(at("disk"), 64 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << "needs to mount a small file system";
    }
    const fs::path project = at("disk") / "lavoro.rooftop";
    writeFile(project, "{}");
    disk.fill();
    FileLock lock;
    EXPECT_EQ(lock.take(project, "rooftop"), FileLock::Outcome::Unavailable);
    EXPECT_EQ(lock.problem().kind, LockProblem::Kind::System);
    // The take fails with the system's ENOSPC error instead of leaving a lock that records
    // nothing.
    EXPECT_EQ(lock.problem().error, ENOSPC);
    EXPECT_FALSE(fs::exists(lock.lockPath()));
    // The two entries counted here show that the failed take left neither a partial lock file nor
    // a temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(at("disk")), fs::directory_iterator()), 2)
        << "no half-made lock file left";
}

TEST_F(FileLockTest, TheLockOfAnyNameFitsBesideIt) {
    // "ж" is two bytes in UTF-8, so the name is 246 bytes plus ".rooftop", 254 in all. The dot and
    // ".lock" would bring the lock name to 260, over the 255-byte limit for a file name.
    std::string cyrillic;
    for (int i = 0; i < 123; ++i) {
        cyrillic += "ж";
    }
    for (const std::string& name : {cyrillic + ".rooftop", std::string(255, 'p')}) {
        const fs::path project = at(name);
        writeFile(project, "{}");
        FileLock lock;
        ASSERT_EQ(lock.take(project, "rooftop"), FileLock::Outcome::Taken) << name.size();
        // The lock name must be shortened to fit, yet stay the same for every taker, which the
        // second take checks.
        EXPECT_LE(lock.lockPath().filename().string().size(), 255u);
        FileLock other;
        EXPECT_EQ(other.take(project, "rooftop"), FileLock::Outcome::HeldElsewhere);
        fs::remove(project);
    }
}

TEST_F(FileLockTest, AFolderThatTakesNoLockFileLeavesTheFileUnlocked) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser writes in any folder";
    }
    // `elsewhere` is declared first so it is destroyed last. The folder is writable again by then,
    // so it can remove its lock file.
    FileLock elsewhere;
    // With the folder read-only, no lock file can be made. The take fails with EACCES and leaves
    // the project unlocked.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    FileLock lock;
    EXPECT_EQ(lock.take(project_, "rooftop"), FileLock::Outcome::Unavailable);
    EXPECT_EQ(lock.problem().kind, LockProblem::Kind::System);
    EXPECT_EQ(lock.problem().error, EACCES);
    EXPECT_EQ(names(), Names{"lavoro.rooftop"});
    // A lock made there before still tells that its holder is at work.
    fs::permissions(folder_, fs::perms::owner_all);
    ASSERT_EQ(elsewhere.take(project_, "rooftop-calc"), FileLock::Outcome::Taken);
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    // Reading a lock file made earlier needs no write access to the folder, so a live holder is
    // still reported.
    EXPECT_EQ(lock.take(project_, "rooftop"), FileLock::Outcome::HeldElsewhere);
    EXPECT_EQ(lock.holder().program, "rooftop-calc");
    // Write access is given back so the scratch folder and the remaining lock file can be removed.
    fs::permissions(folder_, fs::perms::owner_all);
}

} // namespace
} // namespace rooftop
