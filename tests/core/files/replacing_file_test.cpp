#include "core/files/replacing_file.h"

#include "core/files/regular_file.h"
#include "core/files/temporary_files.h"
#include "other_user.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rooftop {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

class ReplacingFileTest : public test::ScratchFolder {
  protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        path_ = at("lavoro.rooftop");
        writeFile(path_, "old content");
    }
    std::string content() const { return contentOf(path_); }

    fs::path path_;
};

// A process that has ended, and been reaped: its pid names no one.
pid_t deadPid() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

// The name a leftover of `pid` would have beside `target` on this machine.
std::string leftoverName(const fs::path& target, pid_t pid) {
    const std::string mine = temporaryPathBeside(target).filename().string();
    const std::size_t host = mine.find(".tmp-") + 5;
    return mine.substr(0, host + 9) + std::to_string(pid) + "-12345";
}

TEST_F(ReplacingFileTest, CommitReplacesTheWholeFileAndKeepsItsPermissions) {
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ReplacingFile file(path_);
    ASSERT_TRUE(file.write("new "));
    ASSERT_TRUE(file.write("content"));
    EXPECT_EQ(file.temporaryPath().parent_path(), folder_);
    EXPECT_EQ(content(), "old content");
    ASSERT_TRUE(file.commit()) << file.problem().system;
    EXPECT_EQ(content(), "new content");
    EXPECT_EQ(names(), Names{"lavoro.rooftop"});
    EXPECT_EQ(fs::status(path_).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // What the save wrote is what the next reading finds.
    EXPECT_EQ(file.written(), readRegularFile(path_, 100).fingerprint);
}

TEST_F(ReplacingFileTest, KeepsTheOwnerAndGroupWhereTheProcessMay) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser may give a file to another user";
    }
    ASSERT_EQ(::chown(path_.c_str(), 4321, 8765), 0);
    ReplacingFile file(path_);
    ASSERT_TRUE(file.write("new content"));
    ASSERT_TRUE(file.commit());
    struct stat status {};
    ASSERT_EQ(::stat(path_.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 8765u);
}

TEST_F(ReplacingFileTest, WriteWithoutCommitLeavesTheOldFile) {
    {
        ReplacingFile file(path_);
        ASSERT_TRUE(file.write("half of the new"));
        EXPECT_TRUE(fs::exists(file.temporaryPath()));
    }
    EXPECT_EQ(content(), "old content");
    EXPECT_EQ(names(), Names{"lavoro.rooftop"});
}

TEST_F(ReplacingFileTest, ProcessEndingBeforeTheRenameLeavesTheOldFile) {
    // The save is cut off for real: the process ends between the written
    // temporary file and the rename, without running any destructor.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ReplacingFile file(path_);
        const bool written = file.write(std::string(1 << 20, 'n'));
        ::_exit(written ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(content(), "old content");
    // The orphaned temporary file is beside it, never in its place; the next
    // save, its process gone, removes it.
    ASSERT_EQ(names().size(), 2u);
    ReplacingFile next(path_);
    ASSERT_TRUE(next.write("next"));
    ASSERT_TRUE(next.commit());
    EXPECT_EQ(names(), Names{"lavoro.rooftop"});
}

TEST_F(ReplacingFileTest, OnlyLeftoversOfThisTargetWhoseProcessIsGoneAreRemoved) {
    const pid_t gone = deadPid();
    const std::string mine = leftoverName(path_, gone);
    const std::string otherHost =
        "lavoro.rooftop.tmp-" +
        std::string(mine.find("-00000000-") == std::string::npos ? "00000000" : "ffffffff") + "-" +
        std::to_string(gone) + "-1";
    Names kept = {
        leftoverName(path_, ::getppid()),             // its process is alive
        leftoverName(at("altro.rooftop"), gone),      // another target's
        "lavoro.rooftop.tmp-" + std::to_string(gone), // not the pattern
        mine + "x",                                   // nor this
        otherHost,                                    // another machine's, in a shared folder
        "lavoro.rooftop",
    };
    for (const std::string& name : kept) {
        writeFile(at(name), "someone's");
    }
    writeFile(at(mine), "left by a killed save");
    ReplacingFile file(path_);
    ASSERT_TRUE(file.write("new content"));
    ASSERT_TRUE(file.commit());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(names(), kept);
}

TEST_F(ReplacingFileTest, NewFileIsCreatedWhereThereWasNone) {
    const fs::path fresh = at("nuovo.rooftop");
    ReplacingFile file(fresh);
    ASSERT_TRUE(file.write("{}"));
    ASSERT_TRUE(file.commit());
    EXPECT_TRUE(fs::is_regular_file(fresh));
}

TEST_F(ReplacingFileTest, ALinkKeepsPointingAtItsFile) {
    const fs::path link = at("collegamento.rooftop");
    fs::create_symlink(path_, link);
    ReplacingFile file(link);
    ASSERT_TRUE(file.write("through the link"));
    ASSERT_TRUE(file.commit());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(content(), "through the link");
}

// Where the kernel's protected_symlinks rule would follow a link, the save
// goes through it; where it would not (another user's link in a sticky
// folder anyone may write, as /tmp), the save is refused naming the link and
// its owner, and the file the link points at keeps its content.
TEST_F(ReplacingFileTest, LinksAreFollowedOnlyWhereTheKernelWouldFollowThem) {
    if (!test::mayActAsOthers()) {
        GTEST_SKIP() << "needs the superuser and setpriv, to make another user's link";
    }
    struct Case {
        const char* name;
        fs::perms folderMode;
        unsigned folderOwner;
        unsigned linkOwner;  // 0: this process's
        const char* written; // through the link, under the folder
        bool followed;
    };
    constexpr auto shared = fs::perms::all | fs::perms::sticky_bit;
    constexpr auto group = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read |
                           fs::perms::others_exec | fs::perms::sticky_bit;
    const Case cases[] = {
        {"another user's in a shared sticky folder", shared, 0, test::kOtherUser, "link", false},
        {"a folder on the way, another user's", shared, 0, test::kOtherUser, "link/lavoro.rooftop",
         false},
        {"one's own in a shared sticky folder", shared, 0, 0, "link", true},
        {"the folder owner's", shared, test::kOtherUser, test::kOtherUser, "link", true},
        {"another user's where others may not write", group, 0, test::kOtherUser, "link", true},
        {"another user's in a folder that is not sticky", fs::perms::all, 0, test::kOtherUser,
         "link", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = at("shared");
        fs::remove_all(folder);
        fs::create_directory(folder);
        fs::permissions(folder, fs::perms::all | fs::perms::sticky_bit);
        const bool toFolder = std::string(c.written).find('/') != std::string::npos;
        const fs::path target = toFolder ? folder_ : path_;
        if (c.linkOwner == 0) {
            fs::create_symlink(target, folder / "link");
        } else {
            ASSERT_TRUE(test::linkAs(c.linkOwner, target, folder / "link"));
        }
        ASSERT_EQ(::chown(folder.c_str(), c.folderOwner, c.folderOwner), 0);
        fs::permissions(folder, c.folderMode);
        writeFile(path_, "old content");

        ReplacingFile file(folder / c.written);
        const bool written = file.write("new content") && file.commit();
        EXPECT_EQ(written, c.followed);
        EXPECT_EQ(content(), c.followed ? "new content" : "old content");
        EXPECT_TRUE(fs::is_symlink(folder / "link"));
        if (!c.followed) {
            EXPECT_EQ(file.problem().kind, FileProblemKind::ForeignLink);
            EXPECT_EQ(file.problem().path, (folder / "link").string());
            EXPECT_EQ(file.problem().owner, std::to_string(test::kOtherUser));
        }
        fs::permissions(folder, fs::perms::all);
        fs::remove_all(folder);
        EXPECT_EQ(names(), Names{"lavoro.rooftop"}) << "nothing left beside the file";
    }
}

// Two names of one file stay two names of one file: the save is written
// whole beside it first, then into it, so every name sees the new content.
TEST_F(ReplacingFileTest, AFileWithMoreNamesKeepsThemAll) {
    fs::create_directory(at("other"));
    const fs::path second = at("other") / "copia.rooftop";
    fs::create_hard_link(path_, second);
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    struct stat before {};
    ASSERT_EQ(::stat(path_.c_str(), &before), 0);
    for (const std::string& text : {std::string(100000, 'x'), std::string("short")}) {
        const FileContent read = readRegularFile(second, 1 << 20);
        ReplacingFile file(second, ExpectedOnDisk::unchanged(read.fingerprint));
        ASSERT_TRUE(file.write(text));
        ASSERT_TRUE(file.commit()) << file.problem().system;
        EXPECT_EQ(content(), text);
        EXPECT_EQ(contentOf(second), text);
        struct stat after {};
        ASSERT_EQ(::stat(path_.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_nlink, 2u);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(file.written(), readRegularFile(path_, 1 << 20).fingerprint);
    }
    EXPECT_EQ(names(), (Names{"lavoro.rooftop", "other"}));
    EXPECT_EQ(fs::directory_iterator(at("other"))->path(), second);

    // Changed through the other name meanwhile: neither name is touched.
    const FileContent read = readRegularFile(path_, 1 << 20);
    ReplacingFile late(path_, ExpectedOnDisk::unchanged(read.fingerprint));
    ASSERT_TRUE(late.write("late"));
    writeFile(second, "someone else's");
    EXPECT_FALSE(late.commit());
    EXPECT_EQ(late.problem().kind, FileProblemKind::Changed);
    EXPECT_EQ(content(), "someone else's");
}

TEST_F(ReplacingFileTest, AFileWithMoreNamesOnAFullDiskKeepsItsContent) {
    test::SmallDisk disk(at("disk"), 256 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << "needs to mount a small file system";
    }
    const fs::path first = at("disk") / "lavoro.rooftop";
    writeFile(first, "old content");
    fs::create_hard_link(first, at("disk") / "copia.rooftop");
    ReplacingFile file(first);
    ASSERT_TRUE(file.write(std::string(100 * 1024, 'n')));
    // The new content is whole beside the file; the room it takes in the
    // file itself is not there.
    disk.fill();
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(file.problem().error, ENOSPC) << file.problem().system;
    EXPECT_TRUE(file.problem().previousKept);
    EXPECT_EQ(contentOf(first), "old content");
    EXPECT_EQ(contentOf(at("disk") / "copia.rooftop"), "old content");
    EXPECT_EQ(std::distance(fs::directory_iterator(at("disk")), fs::directory_iterator()), 3)
        << "the two names and the filler";
}

// Names of 255 bytes, the most a folder takes, and names of many bytes a
// letter: the temporary file and the leftovers of a killed save fit beside.
TEST_F(ReplacingFileTest, AnyNameTheSystemTakesCanBeSaved) {
    std::string cyrillic;
    for (int i = 0; i < 119; ++i) {
        cyrillic += "ж";
    }
    for (const std::string& name :
         {cyrillic + ".rooftop", std::string(255, 'p'), std::string(248, 'p') + "é.csv"}) {
        SCOPED_TRACE(name.size());
        const fs::path long_ = at(name);
        writeFile(long_, "old content");
        const pid_t child = ::fork();
        if (child == 0) {
            ReplacingFile killed(long_);
            ::_exit(killed.write("half") ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_EQ(names().size(), 3u) << "a leftover beside it";

        ReplacingFile file(long_);
        ASSERT_TRUE(file.write("new content")) << file.problem().system;
        EXPECT_LE(file.temporaryPath().filename().string().size(), 255u);
        ASSERT_TRUE(file.commit());
        EXPECT_EQ(contentOf(long_), "new content");
        EXPECT_EQ(names(), (Names{"lavoro.rooftop", name})) << "the leftover removed";
        fs::remove(long_);
    }
}

TEST_F(ReplacingFileTest, FileThatCannotBeCreatedFailsWithAReason) {
    ReplacingFile file(at("no such folder") / "lavoro.rooftop");
    EXPECT_FALSE(file.write("new content"));
    EXPECT_EQ(file.problem().kind, FileProblemKind::NoFolder);
    EXPECT_FALSE(file.problem().previousKept) << "there was no file to keep";
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(content(), "old content");
    EXPECT_EQ(names(), Names{"lavoro.rooftop"});
}

TEST_F(ReplacingFileTest, AReadOnlyFileIsRefusedNotReplaced) {
    fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read);
    ReplacingFile file(path_);
    EXPECT_FALSE(file.write("new content"));
    EXPECT_EQ(file.problem().kind, FileProblemKind::ReadOnly);
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(content(), "old content");
    EXPECT_EQ(fs::status(path_).permissions(), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(names(), Names{"lavoro.rooftop"});
}

TEST_F(ReplacingFileTest, NamesThatAreNoPlainFileAreRefusedBeforeAnyOpen) {
    const fs::path fifo = at("pipe.csv");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_directory(at("folder.csv"));
    // Were the refusal to fail, only the test's own files would be replaced:
    // a device node of its own where it may make one, streams of its own.
    if (::geteuid() != 0 ||
        ::mknod(at("device.csv").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
        fs::create_symlink("/dev/null", at("device.csv"));
    }
    writeFile(at("stream.txt"), "the stream's file");
    const int stream = ::open(at("stream.txt").c_str(), O_RDONLY);
    const std::string fd = std::to_string(stream);
    fs::create_symlink("/dev/fd/" + fd, at("output.csv"));
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = at("socket.csv").string();
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const Names before = names();

    const struct {
        fs::path path;
        FileProblemKind kind;
    } cases[] = {
        {fifo, FileProblemKind::NamedPipe},
        {at("folder.csv"), FileProblemKind::Directory},
        {at("device.csv"), FileProblemKind::Device},
        {at("socket.csv"), FileProblemKind::Socket},
        {at("output.csv"), FileProblemKind::Stream},
        {"/dev/fd/" + fd, FileProblemKind::Stream},
        {"/proc/self/fd/" + fd, FileProblemKind::Stream},
    };
    for (const auto& c : cases) {
        ReplacingFile file(c.path);
        EXPECT_FALSE(file.write("rows")) << c.path;
        EXPECT_EQ(file.problem().kind, c.kind) << c.path;
        EXPECT_FALSE(file.commit()) << c.path;
    }
    EXPECT_EQ(names(), before);
    EXPECT_EQ(contentOf(at("stream.txt")), "the stream's file");
    ::close(stream);
    ::close(listening);
}

struct Meanwhile {
    const char* name;
    ExpectedOnDisk::State expected;
    void (*change)(const fs::path& path); // what another program does meanwhile
    FileProblemKind problem;              // None: saved
};

TEST_F(ReplacingFileTest, AFileThatIsNoLongerAsExpectedIsNotReplaced) {
    const Meanwhile cases[] = {
        {"untouched", ExpectedOnDisk::State::Unchanged, [](const fs::path&) {},
         FileProblemKind::None},
        // Same size, same time: only the content tells.
        {"rewritten within the same instant", ExpectedOnDisk::State::Unchanged,
         [](const fs::path& p) {
             struct stat before {};
             ::stat(p.c_str(), &before);
             writeFile(p, "OLD CONTENT");
             const timespec times[2] = {before.st_atim, before.st_mtim};
             ::utimensat(AT_FDCWD, p.c_str(), times, 0);
         },
         FileProblemKind::Changed},
        {"added to", ExpectedOnDisk::State::Unchanged,
         [](const fs::path& p) { std::ofstream(p, std::ios::app) << " and more"; },
         FileProblemKind::Changed},
        {"removed", ExpectedOnDisk::State::Unchanged, [](const fs::path& p) { fs::remove(p); },
         FileProblemKind::Changed},
        {"made meanwhile", ExpectedOnDisk::State::Absent, [](const fs::path&) {},
         FileProblemKind::Appeared},
        {"still none", ExpectedOnDisk::State::Absent, [](const fs::path& p) { fs::remove(p); },
         FileProblemKind::None},
        {"anything", ExpectedOnDisk::State::Anything,
         [](const fs::path& p) { writeFile(p, "other"); }, FileProblemKind::None},
    };
    for (const Meanwhile& c : cases) {
        writeFile(path_, "old content");
        const FileContent read = readRegularFile(path_, 100);
        ReplacingFile file(path_, {c.expected, read.fingerprint});
        ASSERT_TRUE(file.write("new content")) << c.name;
        c.change(path_);
        const std::string left = fs::exists(path_) ? content() : "<none>";
        EXPECT_EQ(file.commit(), c.problem == FileProblemKind::None) << c.name;
        EXPECT_EQ(file.problem().kind, c.problem) << c.name;
        if (c.problem != FileProblemKind::None) {
            EXPECT_EQ(fs::exists(path_) ? content() : "<none>", left) << c.name;
        } else {
            EXPECT_EQ(content(), "new content") << c.name;
        }
        fs::remove(path_);
        EXPECT_EQ(names(), Names{}) << c.name;
    }
}

// The child writes a temporary file, says so and waits for the signal.
pid_t writingChild(const fs::path& path, bool ignoreHangup) {
    int ready[2];
    if (::pipe(ready) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (ignoreHangup) {
            std::signal(SIGHUP, SIG_IGN);
        }
        ReplacingFile file(path);
        const bool written = file.write(std::string(1 << 16, 'n'));
        [[maybe_unused]] const ssize_t said = ::write(ready[1], written ? "y" : "n", 1);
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

TEST_F(ReplacingFileTest, ASignalRemovesTheTemporaryFileAndEndsTheProgramAsItWould) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        const pid_t child = writingChild(path_, false);
        ASSERT_GT(child, 0);
        ASSERT_EQ(names().size(), 2u);
        ::kill(child, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << signal;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(names(), Names{"lavoro.rooftop"}) << signal;
        EXPECT_EQ(content(), "old content");
    }
}

// While a file is rewritten in place, a signal waits: the program ends as the
// signal would once the file is whole.
TEST_F(ReplacingFileTest, SignalsWaitWhileAFileIsRewrittenInPlace) {
    const pid_t child = ::fork();
    if (child == 0) {
        ReplacingFile file(path_); // sets the handlers, as any save does
        file.write("new");
        {
            const SignalsDeferred deferred;
            ::kill(::getpid(), SIGTERM);
            writeFile(path_, "whole");
        }
        ::_exit(0); // not reached: the signal ends it
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_EQ(content(), "whole");
    EXPECT_EQ(names(), Names{"lavoro.rooftop"}) << "the temporary file removed";
}

TEST_F(ReplacingFileTest, AHangupTheUserIgnoresStaysIgnored) {
    // As under nohup: the save goes on.
    const pid_t child = writingChild(path_, true);
    ASSERT_GT(child, 0);
    ::kill(child, SIGHUP);
    ::usleep(200 * 1000);
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, WNOHANG), 0);
    EXPECT_EQ(names().size(), 2u);
    ::kill(child, SIGTERM);
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_EQ(names(), Names{"lavoro.rooftop"});
}

} // namespace
} // namespace rooftop
