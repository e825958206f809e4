#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace rooftop::cli {

// The bash completion script of the command line `app`: its subcommands, the
// options of each, and the words their values take (optionValues), for
// bash's `complete`.
std::string bashCompletion(const CLI::App& app);

} // namespace rooftop::cli
