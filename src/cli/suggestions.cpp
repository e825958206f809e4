#include "cli/suggestions.h"

#include "cli/command_words.h"
#include "core/strings/closest_words.h"

namespace rooftop::cli {

namespace {

std::string quotedList(const std::vector<std::string>& words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) {
            out += i + 1 == words.size() ? commandWords("or_word") : std::string_view(", ");
        }
        out += "\"" + words[i] + "\"";
    }
    return out;
}

} // namespace

std::string didYouMean(std::string_view given, const std::vector<std::string>& candidates) {
    const std::vector<std::string> closest = closestWords(given, candidates);
    return closest.empty() ? std::string() : commandWords("did_you_mean", {quotedList(closest)});
}

std::string didYouMeanAfterName(std::string_view given,
                                const std::vector<std::string>& candidates) {
    const std::vector<std::string> closest = closestWords(given, candidates);
    return closest.empty() ? std::string()
                           : commandWords("did_you_mean_after_name", {quotedList(closest)});
}

std::vector<std::string> optionNames(const CLI::App& command) {
    std::vector<std::string> names;
    for (const CLI::Option* option : command.get_options()) {
        for (const std::string& name : option->get_lnames()) {
            names.push_back("--" + name);
        }
    }
    return names;
}

std::vector<std::string> subcommandNames(const CLI::App& command) {
    std::vector<std::string> names;
    for (const CLI::App* sub : command.get_subcommands([](const CLI::App*) { return true; })) {
        names.push_back(sub->get_name());
    }
    return names;
}

} // namespace rooftop::cli
