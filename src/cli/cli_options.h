#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace rooftop::cli {

// What every command reads the same way.
struct CommonOptions {
    bool help = false;    // "--help" or "-h" came; reading stopped there
    char separator = '.'; // from "--locale NAME"
};

// Takes one of the command's flags ("--json"); empty, or why it cannot be taken.
using FlagReader = std::function<std::string(std::string_view flag)>;

// Takes "--name value" or "--name=value", the name without its dashes; false
// for a name the command does not know.
using OptionReader = std::function<bool(const std::string& name, const std::string& value)>;

// Reads argv[1] on in order, the flags in `flags` alone and every other option
// with its value, and stops at the first argument that cannot be used. Empty,
// or why the arguments cannot be used.
std::string readOptions(int argc, char** argv, std::initializer_list<std::string_view> flags,
                        const FlagReader& takeFlag, const OptionReader& takeOption,
                        CommonOptions& common);

} // namespace rooftop::cli
