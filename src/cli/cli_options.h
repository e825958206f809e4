#pragma once

#include "cli/point_request.h"

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace rooftop::cli {

// The words of --language, as its help gives them.
inline constexpr std::string_view kItalianWord = "it";
inline constexpr std::string_view kEnglishWord = "en";

// --locale, --language and, with `rangeCheck`, --no-range-check; the language
// starts as the environment's (LC_ALL, LC_MESSAGES, LANG).
void addReadingOptions(CLI::App& app, PointReading& reading, bool rangeCheck = true);

// --series, --model, ...: the point fields of `names`, each given one written
// to `fields`.
void addPointOptions(CLI::App& app, PointFields& fields,
                     const std::vector<std::string_view>& names = {kPointOptions.begin(),
                                                                   kPointOptions.end()});

// The help text of a point field's option.
std::string pointFieldHelp(std::string_view name);

// For every option with a value: an option name where the value should be
// means the value was left out, not that it is "--json".
const CLI::Validator& aValue();

// Parses argv into `app`: 0 when the command is to run, otherwise the exit
// status after the help, the version or a usage error has been written.
// Arguments no command takes are errors, after the option parser's own.
std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv);

// A usage error of `command` ("rooftop-calc", "rooftop-calc map") on standard
// error, pointing at its help; the exit status 2.
int usageError(std::string_view command, const std::string& why);

} // namespace rooftop::cli
