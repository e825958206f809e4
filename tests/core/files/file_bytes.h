#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace rooftop::test {

// A file's bytes as they are on disk; empty when it cannot be read.
inline std::string contentOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace rooftop::test
