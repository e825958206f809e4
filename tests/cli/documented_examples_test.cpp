// The rooftop-calc examples of docs/rooftop-calc.md, run as they stand: each
// command's output must be the one the page shows, so the page stays true.
#include "calc_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Example {
    std::string command; // after "$ "
    std::string shown;   // the lines after it, up to the next command or the block's end
};

std::vector<Example> examples(const std::string& readme) {
    std::vector<Example> out;
    std::istringstream in(readme);
    bool inBlock = false;
    bool afterCommand = false; // in this block
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("```")) {
            inBlock = !inBlock;
            afterCommand = false;
            continue;
        }
        if (!inBlock) {
            continue;
        }
        if (line.starts_with("$ ")) {
            out.push_back({line.substr(2), {}});
            afterCommand = true;
        } else if (afterCommand) {
            out.back().shown += line + "\n";
        }
    }
    return out;
}

TEST(DocumentedExamples, OutputIsWhatThePageShows) {
    std::ifstream file(std::string(ROOFTOP_SOURCE_DIR) + "/docs/rooftop-calc.md");
    std::stringstream readme;
    readme << file.rdbuf();
    const std::vector<Example> all = examples(readme.str());
    ASSERT_GE(all.size(), 5u) << "docs/rooftop-calc.md shows its examples";

    const auto folder =
        std::filesystem::temp_directory_path() / ("rooftop_examples_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const Example& e : all) {
        if (e.command.starts_with("cat ")) {
            // The file the next commands read.
            std::ofstream(folder / e.command.substr(4)) << e.shown;
            continue;
        }
        ASSERT_TRUE(e.command.starts_with("rooftop-calc ")) << e.command;
        const std::string run =
            "cd " + folder.string() + " && " + ROOFTOP_CALC + e.command.substr(12) + " 2>&1";
        std::string out;
        FILE* pipe = popen(run.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char buffer[4096];
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
            out.append(buffer, n);
        }
        pclose(pipe);
        EXPECT_EQ(out, e.shown) << e.command;
    }
    std::filesystem::remove_all(folder);
}

} // namespace
