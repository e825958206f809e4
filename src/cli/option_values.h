#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rooftop::cli {

// What the value of an option may be, as the program reads it: for the
// shell's completion.
struct OptionValues {
    enum class Kind {
        Free,        // a number or a text of the user's
        Words,       // one of `words`
        File,        // any file, or "-" for a standard stream
        ProjectFile, // a project file (.rooftop)
    };
    Kind kind = Kind::Free;
    std::vector<std::string> words;
};

// The values of `option` ("--model", or a positional's name, "FILE") in
// `command`, the subcommands after rooftop-calc ("", "select", "project add").
OptionValues optionValues(std::string_view command, std::string_view option);

} // namespace rooftop::cli
