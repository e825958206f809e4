#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>
#include <vector>

// "Did you mean": what the command line adds to an error about a name it does
// not know, from the names it does (core/strings/closest_words.h says which
// are close).

namespace rooftop::cli {

// "; did you mean "Faroven 78"?" to follow an error, or nothing when no
// candidate is close.
std::string didYouMean(std::string_view given, const std::vector<std::string>& candidates);

// The same after a name in a list: " (did you mean "model"?)".
std::string didYouMeanAfterName(std::string_view given, const std::vector<std::string>& candidates);

// The long option names of `command` ("--model"), its own and its help's.
std::vector<std::string> optionNames(const CLI::App& command);

// The names of the subcommands of `command`.
std::vector<std::string> subcommandNames(const CLI::App& command);

} // namespace rooftop::cli
