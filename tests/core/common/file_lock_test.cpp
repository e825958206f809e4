#include "core/common/file_lock.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rooftop {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

class FileLockTest : public test::ScratchFolder {
  protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        project_ = at("lavoro.rooftop");
        writeFile(project_, "{}");
    }
    fs::path project_;
};

// A child process that takes the lock and keeps it until it is killed.
pid_t holdingChild(const fs::path& project) {
    int ready[2];
    if (::pipe(ready) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        FileLock lock;
        const bool taken = lock.take(project, "rooftop-calc") == FileLock::Outcome::Taken;
        [[maybe_unused]] const ssize_t said = ::write(ready[1], taken ? "y" : "n", 1);
        for (;;) {
            ::pause();
        }
    }
    ::close(ready[1]);
    char said = 0;
    [[maybe_unused]] const ssize_t n = ::read(ready[0], &said, 1);
    ::close(ready[0]);
    return said == 'y' ? child : -1;
}

TEST_F(FileLockTest, OneHolderAtATimeNamedToTheOthers) {
    FileLock first;
    ASSERT_EQ(first.take(project_, "rooftop"), FileLock::Outcome::Taken);
    EXPECT_TRUE(first.held());
    EXPECT_EQ(first.lockPath(), folder_ / ".lavoro.rooftop.lock");
    EXPECT_EQ(names(), (Names{".lavoro.rooftop.lock", "lavoro.rooftop"}));

    // Another holder in this very process counts as another program.
    FileLock second;
    EXPECT_EQ(second.take(project_, "rooftop-calc"), FileLock::Outcome::HeldElsewhere);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(second.holder().program, "rooftop");
    EXPECT_EQ(second.holder().pid, ::getpid());
    EXPECT_FALSE(second.holder().user.empty());
    EXPECT_FALSE(second.holder().host.empty());
    EXPECT_EQ(second.holder().since.size(), 20u) << second.holder().since;

    // Let go, the lock file goes, and the next one takes it.
    first.release();
    EXPECT_EQ(names(), Names{"lavoro.rooftop"});
    EXPECT_EQ(second.take(project_, "rooftop-calc"), FileLock::Outcome::Taken);
    // Moved, it is still held once, and let go once.
    FileLock moved = std::move(second);
    EXPECT_TRUE(moved.held());
    EXPECT_FALSE(second.held());
    moved = FileLock();
    EXPECT_EQ(names(), Names{"lavoro.rooftop"});
}

TEST_F(FileLockTest, EveryNameOfOneFileSharesOneLock) {
    fs::create_symlink(project_, at("link.rooftop"));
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
    ASSERT_EQ(lock.take(project_, "rooftop"), FileLock::Outcome::HeldElsewhere);
    EXPECT_EQ(lock.holder().program, "rooftop-calc");
    EXPECT_EQ(lock.holder().pid, child);

    // Killed: no chance to let go, its lock file stays behind.
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(names(), (Names{".lavoro.rooftop.lock", "lavoro.rooftop"}));
    ASSERT_EQ(lock.take(project_, "rooftop"), FileLock::Outcome::Taken);
    FileLock other;
    ASSERT_EQ(other.take(project_, "rooftop"), FileLock::Outcome::HeldElsewhere);
    EXPECT_EQ(other.holder().pid, ::getpid());
}

TEST_F(FileLockTest, WhatALockFileSaysIsShownShortAndPrintable) {
    // Anyone may write a lock file: its holder is held by a descriptor here.
    const fs::path path = FileLock::lockPathFor(project_);
    writeFile(path, "program: evil\x1b[2J" + std::string(500, 'x') +
                        "\npid: 12x\nuser:nobody\nhost: \x07pc\nnonsense\n");
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    FileLock lock;
    ASSERT_EQ(lock.take(project_, "rooftop"), FileLock::Outcome::HeldElsewhere);
    EXPECT_EQ(lock.holder().program, "evil?[2J" + std::string(56, 'x'));
    EXPECT_EQ(lock.holder().pid, 12);
    EXPECT_EQ(lock.holder().user, "");
    EXPECT_EQ(lock.holder().host, "?pc");
    ::close(fd);
}

TEST_F(FileLockTest, AFolderThatTakesNoLockFileLeavesTheFileUnlocked) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser writes in any folder";
    }
    FileLock elsewhere;
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    FileLock lock;
    EXPECT_EQ(lock.take(project_, "rooftop"), FileLock::Outcome::Unavailable);
    EXPECT_FALSE(lock.error().empty());
    EXPECT_EQ(names(), Names{"lavoro.rooftop"});
    // A lock made there before still tells that its holder is at work.
    fs::permissions(folder_, fs::perms::owner_all);
    ASSERT_EQ(elsewhere.take(project_, "rooftop-calc"), FileLock::Outcome::Taken);
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(lock.take(project_, "rooftop"), FileLock::Outcome::HeldElsewhere);
    EXPECT_EQ(lock.holder().program, "rooftop-calc");
    fs::permissions(folder_, fs::perms::owner_all);
}

} // namespace
} // namespace rooftop
