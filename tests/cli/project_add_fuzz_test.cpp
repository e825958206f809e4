// rooftop-calc project add run on mutated project files: it never crashes or
// hangs, a file it refuses is left byte for byte as it was, and a file it
// writes opens with the unit added. ROOFTOP_FUZZ_RUNS sets the number of
// files (a long run under the sanitizers, by hand).
#include "../core/documents/project_mutator.h"
#include "../core/files/file_bytes.h"
#include "calc_run.h"
#include "core/documents/project_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace rooftop {
namespace {

namespace fs = std::filesystem;
using test::contentOf;
using test::DirectRun;
using test::writeFile;

std::size_t runs() {
    const char* given = std::getenv("ROOFTOP_FUZZ_RUNS");
    return given != nullptr ? std::strtoul(given, nullptr, 10) : 150;
}

TEST(ProjectAddFuzz, MutatedFilesAreAddedToOrLeftAsTheyWere) {
    const fs::path folder =
        fs::temp_directory_path() / ("rooftop_add_fuzz_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string file = (folder / "job.rooftop").string();
    ASSERT_EQ(test::runCalcDirect({"project", "new", file, "--name", "Le Vele"}).status, 0);
    for (const char* model : {"Faroven 78", "Corvalo 120", "Bristane 34"}) {
        ASSERT_EQ(test::runCalcDirect({"project", "add", file, "--model", model}).status, 0);
    }
    const std::string original = contentOf(file);

    test::Mutator mutator(20240917);
    std::size_t added = 0;
    std::size_t refused = 0;
    const std::size_t total = runs();
    for (std::size_t i = 0; i < total; ++i) {
        const std::string bytes = mutator.mutate(original);
        writeFile(file, bytes);
        const DirectRun r =
            test::runCalcDirect({"project", "add", file, "--model", "Faroven 91"}, {}, 60);
        ASSERT_EQ(r.signal, 0) << "case " << i << (r.signal == SIGALRM ? ": hung" : "") << "\n"
                               << r.err;
        ASSERT_TRUE(r.status == 0 || r.status == 2) << "case " << i << ": " << r.err;
        const std::string after = contentOf(file);
        if (r.status != 0) {
            ++refused;
            ASSERT_EQ(after, bytes) << "case " << i << ": a refused file was changed";
            continue;
        }
        ++added;
        const ProjectReading before = readProjectFile(bytes);
        const ProjectReading now = readProjectFile(after);
        ASSERT_TRUE(before.project) << "case " << i << ": added to a file it should refuse";
        ASSERT_TRUE(now.project) << "case " << i << ": " << now.error->path;
        EXPECT_EQ(now.project->units.size(), before.project->units.size() + 1) << "case " << i;
    }
    std::cout << "project add on " << total << " mutated files: " << added << " added, " << refused
              << " refused\n";
    fs::remove_all(folder);
}

} // namespace
} // namespace rooftop
