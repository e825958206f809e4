#include "core/files/regular_file.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace rooftop {
namespace {

namespace fs = std::filesystem;

class RegularFileTest : public test::ScratchFolder {};

std::uint64_t hashOf(std::string_view bytes) {
    ContentHash hash;
    hash.add(bytes);
    return hash.value();
}

TEST(ContentHash, IsTheSameFedInPiecesAndTellsContentsApart) {
    ContentHash pieces;
    pieces.add("rooftop ");
    pieces.add("");
    pieces.add("project");
    EXPECT_EQ(pieces.value(), hashOf("rooftop project"));
    // FNV-1a's own check values.
    EXPECT_EQ(hashOf(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(hashOf("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_NE(hashOf("RTU-1"), hashOf("RTU-2"));
}

TEST_F(RegularFileTest, APlainFileIsReadWithItsFingerprint) {
    writeFile(at("job.rooftop"), "{\"units\": []}\n");
    const FileContent read = readRegularFile(at("job.rooftop"), 100);
    EXPECT_FALSE(read.problem);
    EXPECT_EQ(read.bytes, "{\"units\": []}\n");
    EXPECT_EQ(read.fingerprint.size, 14u);
    EXPECT_EQ(read.fingerprint.hash, hashOf(read.bytes));
    struct stat status {};
    ::stat(at("job.rooftop").c_str(), &status);
    EXPECT_EQ(read.fingerprint.modifiedNs,
              static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 +
                  status.st_mtim.tv_nsec);
    EXPECT_TRUE(stillTheSame(at("job.rooftop"), read.fingerprint));
}

TEST_F(RegularFileTest, AFileLargerThanTheLimitIsNotRead) {
    writeFile(at("big.rooftop"), std::string(1000, 'x'));
    const FileContent read = readRegularFile(at("big.rooftop"), 999);
    EXPECT_FALSE(read.problem);
    EXPECT_EQ(read.bytes, "");
    EXPECT_EQ(read.fingerprint.size, 1000u);
}

TEST_F(RegularFileTest, NamesThatAreNoPlainFileAreRefusedAtOnce) {
    ASSERT_EQ(::mkfifo(at("pipe.rooftop").c_str(), 0644), 0);
    fs::create_directory(at("folder.rooftop"));
    fs::create_symlink(at("pipe.rooftop"), at("link to pipe.rooftop"));
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = at("socket.rooftop").string();
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    // A FIFO without a writer would keep an open waiting for ever.
    const struct {
        fs::path path;
        FileProblemKind kind;
        std::string system;
    } cases[] = {
        {at("pipe.rooftop"), FileProblemKind::NamedPipe, ""},
        {at("link to pipe.rooftop"), FileProblemKind::NamedPipe, ""},
        {at("folder.rooftop"), FileProblemKind::Directory, ""},
        {at("socket.rooftop"), FileProblemKind::Socket, ""},
        {"/dev/null", FileProblemKind::Device, ""},
        {"/dev/zero", FileProblemKind::Device, ""},
        {at("missing.rooftop"), FileProblemKind::System, std::strerror(ENOENT)},
    };
    for (const auto& c : cases) {
        const FileContent read = readRegularFile(c.path, 1 << 20);
        EXPECT_EQ(read.problem.kind, c.kind) << c.path;
        EXPECT_EQ(read.problem.system, c.system) << c.path;
        EXPECT_EQ(read.bytes, "") << c.path;
        EXPECT_FALSE(stillTheSame(c.path, {})) << c.path;
    }
    ::close(listening);
}

TEST_F(RegularFileTest, ReadOnlyIsWhatNoOneShouldWrite) {
    writeFile(at("job.rooftop"), "{}");
    EXPECT_FALSE(isReadOnly(at("job.rooftop")));
    EXPECT_TRUE(mayReplace(at("job.rooftop")));
    EXPECT_FALSE(isReadOnly(at("new.rooftop")));
    EXPECT_TRUE(mayReplace(at("new.rooftop")));
    // Not even the superuser: the mode says the file is to be kept.
    fs::permissions(at("job.rooftop"), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_TRUE(isReadOnly(at("job.rooftop")));
    EXPECT_FALSE(mayReplace(at("job.rooftop")));
    if (::geteuid() != 0) {
        writeFile(at("other.rooftop"), "{}");
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(isReadOnly(at("other.rooftop")));
        EXPECT_FALSE(mayReplace(at("other.rooftop")));
    }
}

TEST(OwnStreams, NamesOfThisProcessStreamsAreKnownByTheirDescriptor) {
    const struct {
        const char* path;
        int descriptor;
    } cases[] = {
        {"/dev/stdin", 0},      {"/dev/fd/0", 0},     {"/dev/fd/63", 63},
        {"/proc/self/fd/5", 5}, {"/dev/fd/", -1},     {"/dev/fd/3x", -1},
        {"/dev/stdout", -1},    {"/proc/1/fd/0", -1}, {"points.csv", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ownStreamDescriptor(c.path), c.descriptor) << c.path;
    }
    EXPECT_TRUE(namesAStream("/dev/stdout"));
    EXPECT_TRUE(namesAStream("/dev/fd/1"));
    EXPECT_TRUE(namesAStream("/proc/self/fd/1"));
    EXPECT_FALSE(namesAStream("/dev/null"));
    EXPECT_FALSE(namesAStream(fs::temp_directory_path() / "points.csv"));
}

} // namespace
} // namespace rooftop
