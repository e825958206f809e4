/*
 * Gives each test a fresh folder under the system temp directory and deletes it afterwards. It
 * also offers helpers to build paths in the folder, read and write files there, and list its
 * entries. SetUp creates folder_, the test body works through at(), writeFile(), contentOf() and
 * names() against it, and TearDown removes it. folder_ is only meaningful between SetUp and
 * TearDown.
 */
#pragma once

#include "file_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace rooftop::test {

// A folder of the test's own, removed afterwards, and what is in it.
class ScratchFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        // The name joins suite, process id and test name, so the same test run by two processes at
        // once gets two separate folders.
        folder_ = std::filesystem::temp_directory_path() /
                  (std::string(::testing::UnitTest::GetInstance()->current_test_suite()->name()) +
                   "_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears out a folder left by an earlier run with the same name, so the test never starts
        // with stale files.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        // Owner permissions are added back to the folder first, so a test that took them away does
        // not leave remove_all unable to delete what is inside.
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path at(const std::string& name) const { return folder_ / name; }

    static std::string contentOf(const std::filesystem::path& path) {
        return test::contentOf(path);
    }
    static void writeFile(const std::filesystem::path& path, const std::string& bytes) {
        test::writeFile(path, bytes);
    }
    // The names in the folder, sorted.
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            all.push_back(entry.path().filename().string());
        }
        // directory_iterator gives no order, so sorting makes the list comparable with an expected
        // vector.
        std::sort(all.begin(), all.end());
        return all;
    }

    std::filesystem::path folder_;
};

} // namespace rooftop::test
