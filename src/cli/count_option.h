#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>
#include <variant>

namespace rooftop::cli {

// A count as typed (--quantity, --jobs): a whole number in decimal digits,
// blanks around it allowed, so that "017" is 17, from `low` to `high`; or
// why not, quoting what was typed: hexadecimal refused, a number beyond the
// range out of range, however many digits it has.
std::variant<int, std::string> readCount(std::string_view text, int low, int high);

// An option taking such a count into `target`.
CLI::Option* addCountOption(CLI::App& app, const std::string& name, int& target, int low, int high,
                            const std::string& help);

} // namespace rooftop::cli
