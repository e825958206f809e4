/*
 * Sets up and runs the shared parts of the command line. It gives the help text and placeholder of
 * every point field, adds the --locale, --language and --no-range-check options that fill a
 * PointReading, and adds one option per point field that writes into PointFields. The option
 * callbacks store into the caller's reading and fields by reference, so those must outlive
 * parsing. parseCommandLine turns parser failures and leftover words into a usage message on
 * standard error with status 2, and suggests near option or subcommand names. Help and version
 * still end through CLI11's own exit.
 */
#include "cli/cli_options.h"

#include "cli/command_words.h"
#include "cli/locale_separator.h"
#include "cli/suggestions.h"
#include "core/strings/unicode_text.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace rooftop::cli {

namespace {

// type is the placeholder shown after the option name in help; help is its description.
struct FieldHelp {
    std::string type;
    std::string help;
};

// The conditions' help is their quantities'; the fields that choose the unit
// and how it runs are no quantity.
// clang-format off
constexpr std::array<std::array<std::string_view, 3>, 6> kUnitFieldHelp{{
    {"series",      "NAME", "Faroven, Corvalo, Ustrane or Bristane (taken from --model if not given)"},
    {"model",       "TEXT", "model text, e.g. \"Faroven 78\""},
    {"size",        "N",    "size, with --series: 34 40 52 61 78 91 105 120 137 153 181 217 239 257"},
    {"mode",        "WORD", "cooling (default), heating, or a word of a screen's mode list "
                            "(Raffreddamento, Riscaldamento, Cooling, Heating, ...)"},
    {"refrigerant", "NAME", "R407C (default), R22 or R134a"},
    {"compressors", "K",    "cooling with the first K of the unit's compressors in slot order "
                            "(default: every one fitted, as the screens run)"},
}};
// clang-format on

std::optional<FieldHelp> helpOf(std::string_view name) {
    // The quantity table is searched first, then the unit fields; a name found in neither gives
    // nullopt.
    if (const QuantityRow* row = quantityByOption(name)) {
        return FieldHelp{std::string(row->placeholder), optionHelp(*row)};
    }
    for (const auto& [field, type, help] : kUnitFieldHelp) {
        if (field == name) {
            return FieldHelp{std::string(type), std::string(help)};
        }
    }
    return std::nullopt;
}

// The command a user was running: the last subcommand parsed.
const CLI::App& commandRun(const CLI::App& app) {
    // Follows the first parsed subcommand at each level; with none parsed, the app itself is the
    // command.
    const CLI::App* at = &app;
    while (!at->get_subcommands().empty()) {
        at = at->get_subcommands().front();
    }
    return *at;
}

std::string commandName(const CLI::App& app) {
    // The app's name followed by each parsed subcommand's name, blank-separated, for usage
    // messages.
    std::string name = app.get_name();
    const CLI::App* at = &app;
    while (!at->get_subcommands().empty()) {
        at = at->get_subcommands().front();
        name += " " + at->get_name();
    }
    return name;
}

std::string_view environmentValue(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads as an empty view, so environmentLanguage can go on to the next one.
    return value == nullptr ? std::string_view() : std::string_view(value);
}

MessageLanguage languageOfEnvironment() {
    // Passed in the order the --language help promises: LC_ALL, then LC_MESSAGES, then LANG.
    return environmentLanguage(environmentValue("LC_ALL"), environmentValue("LC_MESSAGES"),
                               environmentValue("LANG"));
}

// A message of the option parser with every long word in it (a value it
// quotes) cut to an excerpt, and the whole kept to a few lines.
std::string boundedQuotes(std::string_view text) {
    constexpr std::size_t kLongestWord = 2 * kExcerptCharacters;
    constexpr std::size_t kLongestMessage = 1000;
    std::string out;
    std::size_t at = 0;
    // Splits at single blanks, so consecutive blanks give empty words, which are kept with their
    // blanks, and the spacing survives. Only words longer than twice the excerpt length are cut.
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        out += word.size() > kLongestWord ? textExcerpt(word) : std::string(word);
        if (end < text.size()) {
            out += ' ';
        }
        at = end + 1;
    }
    return out.size() > kLongestMessage ? textExcerpt(out, kLongestMessage) : out;
}

} // namespace

const CLI::Validator& aValue() {
    // Refuses a value starting with "--", as in --model=--size, so an option cannot swallow
    // another option as its value. The empty string means accepted. The validator is built once
    // and shared by every option.
    static const CLI::Validator validator(
        [](const std::string& value) {
            return value.starts_with("--") ? commandWords("needs_a_value", {textExcerpt(value)})
                                           : std::string();
        },
        "");
    return validator;
}

std::string pointFieldHelp(std::string_view name) {
    const std::optional<FieldHelp> field = helpOf(name);
    return field ? field->help : std::string();
}

void addReadingOptions(CLI::App& app, PointReading& reading, bool rangeCheck) {
    // The environment gives the default before parsing, and a --language callback run during the
    // parse overrides it.
    reading.language = languageOfEnvironment();
    app.add_option_function<std::string>(
           "--locale",
           [&reading](const std::string& name) {
               const auto separator = decimalSeparatorOf(name);
               if (!separator) {
                   throw CLI::ValidationError("--locale",
                                              commandWords("unknown_locale", {textExcerpt(name)}));
               }
               reading.separator = *separator;
               // runBatch reads a ';' input with the decimal comma only when localeGiven is still
               // false.
               reading.localeGiven = true;
           },
           "read and write numbers as in this locale (it_IT, de, en_GB, C, ...); "
           "default: a point as decimal separator")
        ->check(aValue())
        ->type_name("NAME");
    app.add_option_function<std::string>(
           "--language",
           [&reading](const std::string& given) {
               const std::string_view name = trimmed(given);
               // The name is trimmed first; "2" and "1" are also accepted, for Italian and English
               // respectively.
               if (sameLetters(name, kItalianWord) || sameLetters(name, "italian") || name == "2") {
                   reading.language = MessageLanguage::Italian;
               } else if (sameLetters(name, kEnglishWord) || sameLetters(name, "english") ||
                          name == "1") {
                   reading.language = MessageLanguage::English;
               } else {
                   throw CLI::ValidationError(
                       "--language", commandWords("unknown_language", {textExcerpt(given)}));
               }
           },
           "Italian (it) or English (en): the language of the program's messages and "
           "captions, as the calculation screens show them in that language (default: Italian "
           "where LC_ALL, LC_MESSAGES or LANG, the first set, names an Italian locale, English "
           "otherwise)")
        ->check(aValue())
        ->type_name("LANG");
    // Only commands asking for range checks get this flag, which clears reading.rangeCheck.
    if (rangeCheck) {
        app.add_flag_function(
            "--no-range-check", [&reading](std::int64_t) { reading.rangeCheck = false; },
            "compute conditions the screens would refuse (studies outside the catalogue's "
            "range); numbers must still be numbers");
    }
}

void addPointOptions(CLI::App& app, PointFields& fields,
                     const std::vector<std::string_view>& names) {
    for (const std::string_view name : names) {
        const std::optional<FieldHelp> field = helpOf(name);
        // Each callback stores the raw text under the field's name; name is captured as a view, so
        // the characters it views must outlive parsing.
        app.add_option_function<std::string>(
               "--" + std::string(name),
               [&fields, name](const std::string& value) { fields[std::string(name)] = value; },
               field->help)
            ->check(aValue())
            ->type_name(field->type);
    }
}

std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A parse error with exit code 0 is a help or version request; app.exit prints it and
        // returns that code.
        if (e.get_exit_code() == 0) {
            return app.exit(e); // help or version, on standard output
        }
        // The parser's own words may quote what was given: at most a few
        // dozen characters of it.
        return usageError(commandName(app), boundedQuotes(e.what()));
    }
    // remaining(true) also collects the subcommands' leftover words.
    std::vector<std::string> extra = app.remaining(true);
    // What follows "--" is no option, whatever it looks like.
    const bool afterSeparator = !extra.empty() && extra.front() == "--";
    if (afterSeparator) {
        extra.erase(extra.begin());
    }
    if (!extra.empty()) {
        const std::string& first = extra.front();
        const CLI::App& command = commandRun(app);
        // A lone "-" is not taken for an option, and neither is anything after "--".
        if (!afterSeparator && first.size() > 1 && first[0] == '-') {
            // "--outdor-temp=35" names "--outdor-temp".
            const std::string option = first.substr(0, first.find('='));
            return usageError(commandName(app),
                              commandWords("unknown_option", {textExcerpt(first)}) +
                                  didYouMean(option, optionNames(command)));
        }
        // A word no command takes may be a subcommand misspelt.
        return usageError(commandName(app),
                          commandWords("unexpected_argument", {textExcerpt(first)}) +
                              didYouMean(first, subcommandNames(command)));
    }
    // No value means parsing succeeded and the caller goes on.
    return std::nullopt;
}

// Prints "name: why", then the see_help line, to standard error; the 2 returned is meant as the
// exit status, as parseCommandLine passes it on.
int usageError(std::string_view command, const std::string& why) {
    const std::string name(command);
    std::fprintf(stderr, "%s: %s\n%s\n", name.c_str(), why.c_str(),
                 commandWords("see_help", {name}).c_str());
    return 2;
}

} // namespace rooftop::cli
