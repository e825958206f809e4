/*
 * Tests ReplacingFile, which writes new content to a temporary file beside the target and only
 * puts it in the target's place on commit. Each test gets a fresh folder holding one file with
 * "old content". It then checks the target's text and the number of entries in the folder after
 * writing, committing, dropping the object or ending the process early. The entry count is how the
 * tests see whether a temporary file was left behind.
 */
#include "core/common/replacing_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace rooftop {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed afterwards.
class ReplacingFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep the folders of concurrent test processes and of
        // different tests apart. remove_all first clears anything left by an earlier run that died
        // before TearDown.
        folder_ = fs::temp_directory_path() /
                  ("replacing_file_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        path_ = folder_ / "lavoro.rooftop";
        std::ofstream(path_) << "old content";
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string content() const {
        std::ifstream in(path_);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::size_t filesInFolder() const {
        // Counts every entry, so a leftover temporary file shows up as one extra.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {}));
    }

    fs::path folder_;
    fs::path path_;
};

TEST_F(ReplacingFileTest, CommitReplacesTheWholeFileAndKeepsItsPermissions) {
    // A non-default mode, so the check after commit shows the mode was carried over to the new
    // content.
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ReplacingFile file(path_);
    ASSERT_TRUE(file.write("new content"));
    // The temporary file must sit in the target's own folder, which keeps it on the target's
    // filesystem.
    EXPECT_EQ(file.temporaryPath().parent_path(), folder_);
    EXPECT_EQ(content(), "old content");
    ASSERT_TRUE(file.commit()) << file.error();
    EXPECT_EQ(content(), "new content");
    // One entry means the temporary file did not survive the commit as a second copy.
    EXPECT_EQ(filesInFolder(), 1u);
    EXPECT_EQ(fs::status(path_).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ReplacingFileTest, WriteWithoutCommitLeavesTheOldFile) {
    {
        ReplacingFile file(path_);
        ASSERT_TRUE(file.write("half of the new"));
        EXPECT_TRUE(fs::exists(file.temporaryPath()));
    }
    // The scope ended without commit: the target keeps its text, and a count of one shows the
    // temporary file was removed.
    EXPECT_EQ(content(), "old content");
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(ReplacingFileTest, ProcessEndingBeforeTheRenameLeavesTheOldFile) {
    // The save is cut off for real: the process ends between the written
    // temporary file and the rename, without running any destructor.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ReplacingFile file(path_);
        // The child writes 1 << 20 = 1048576 bytes. _exit then ends it without destructors or
        // atexit handlers, as a crash would.
        const bool written = file.write(std::string(1 << 20, 'n'));
        ::_exit(written ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Exit code 0 proves the child's write succeeded, so the unchanged file below is not just the
    // result of a failed write.
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(content(), "old content");
    // The orphaned temporary file is beside it, never in its place.
    EXPECT_EQ(filesInFolder(), 2u);
}

TEST_F(ReplacingFileTest, NewFileIsCreatedWhereThereWasNone) {
    const fs::path fresh = folder_ / "nuovo.rooftop";
    ReplacingFile file(fresh);
    ASSERT_TRUE(file.write("{}"));
    ASSERT_TRUE(file.commit());
    EXPECT_TRUE(fs::is_regular_file(fresh));
}

TEST_F(ReplacingFileTest, ALinkKeepsPointingAtItsFile) {
    const fs::path link = folder_ / "collegamento.rooftop";
    fs::create_symlink(path_, link);
    ReplacingFile file(link);
    ASSERT_TRUE(file.write("through the link"));
    ASSERT_TRUE(file.commit());
    // The link must still be a link, while the text read through path_ shows that its target got
    // the new content.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(content(), "through the link");
}

TEST_F(ReplacingFileTest, FileThatCannotBeCreatedFailsWithAReason) {
    ReplacingFile file(folder_ / "no such folder" / "lavoro.rooftop");
    EXPECT_FALSE(file.write("new content"));
    // The error names the failing step. A commit after a failed write must also fail and leave
    // both the file and the folder as they were.
    EXPECT_NE(file.error().find("create: "), std::string::npos) << file.error();
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(content(), "old content");
    EXPECT_EQ(filesInFolder(), 1u);
}

} // namespace
} // namespace rooftop
