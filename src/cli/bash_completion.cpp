/*
 * Builds a bash completion script from a CLI11 command tree. collect walks the tree into a flat
 * list of CommandShape, one per command, keyed by its blank-joined subcommand path, with each
 * parent before its subcommands. The four function builders each turn that list into a bash case
 * statement over "path/option" or path patterns. bashCompletion joins the fixed helpers of
 * kHeader, the generated functions and kFooter, whose entry point finds the current command,
 * decides whether the cursor is on an option's value, and offers values or further words
 * accordingly.
 */
#include "cli/bash_completion.h"

#include "cli/option_values.h"

#include <map>
#include <vector>

namespace rooftop::cli {

namespace {

// One command of the line, as completion sees it.
struct CommandShape {
    std::string path; // the subcommands after the program: "", "map", "project add"
    std::vector<std::string> subcommands;
    std::vector<std::string> options; // every name, "-h" and "--help"
    std::vector<std::string> valued;  // the option names a value follows
    std::vector<std::string> positionals;
};

// Positional options are kept by name only. Every other option adds each short name with one dash
// and each long name with two, so "-m" and "--model" of one option are both offered.
void collect(const CLI::App& command, const std::string& path, std::vector<CommandShape>& out) {
    CommandShape shape;
    shape.path = path;
    for (const CLI::Option* option : command.get_options()) {
        if (!option->nonpositional()) {
            shape.positionals.push_back(option->get_name(true));
            continue;
        }
        std::vector<std::string> names;
        for (const std::string& name : option->get_snames()) {
            names.push_back("-" + name);
        }
        for (const std::string& name : option->get_lnames()) {
            names.push_back("--" + name);
        }
        shape.options.insert(shape.options.end(), names.begin(), names.end());
        // Flags expect no items, so only options that take at least one item are marked as valued;
        // after those, completion offers values instead of options.
        if (option->get_items_expected_max() > 0) {
            shape.valued.insert(shape.valued.end(), names.begin(), names.end());
        }
    }
    // With a filter, get_subcommands lists every defined subcommand, not only the ones parsed, so
    // the script covers the whole tree.
    const auto all = [](const CLI::App*) { return true; };
    std::vector<const CLI::App*> subcommands;
    for (const CLI::App* sub : command.get_subcommands(all)) {
        shape.subcommands.push_back(sub->get_name());
        subcommands.push_back(sub);
    }
    // The parent is pushed before recursing, so out starts with the root and each command precedes
    // its subcommands.
    out.push_back(shape);
    for (const CLI::App* sub : subcommands) {
        // Top-level subcommands get their bare name; deeper ones are joined with a blank, as
        // "project add".
        collect(*sub, path.empty() ? sub->get_name() : path + " " + sub->get_name(), out);
    }
}

// A word as bash reads it back unchanged.
std::string quoted(const std::string& word) {
    // Each inner single quote becomes '\'' (close, escaped quote, reopen), so it's becomes
    // 'it'\''s' and bash reads back the exact word, with * or ? taken literally.
    std::string out = "'";
    for (const char c : word) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

// Quoted words joined by single blanks, ready to be passed as arguments in the script.
std::string wordList(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& word : words) {
        out += (out.empty() ? "" : " ") + quoted(word);
    }
    return out;
}

// "command/option" as a case pattern, every character literal.
std::string pattern(const std::string& command, const std::string& option) {
    // "project add" and "--model" give 'project add/--model', matched against "$1/$2" in the
    // generated case statements.
    return quoted(command + "/" + option);
}

// Joined with " | " as alternatives of a single case branch.
std::string patterns(const std::vector<std::string>& list) {
    std::string out;
    for (const std::string& p : list) {
        out += (out.empty() ? "" : " | ") + p;
    }
    return out;
}

std::string takesValueFunction(const std::vector<CommandShape>& commands) {
    std::vector<std::string> valued;
    for (const CommandShape& command : commands) {
        for (const std::string& option : command.valued) {
            valued.push_back(pattern(command.path, option));
        }
    }
    std::string out = "# Whether option $2 of command $1 is followed by a value.\n"
                      "_rooftop_calc_takes_value() {\n"
                      "    case \"$1/$2\" in\n";
    // With no valued option anywhere, the case statement has no branches and the function returns
    // 1 for every option.
    if (!valued.empty()) {
        out += "    " + patterns(valued) + ") return 0 ;;\n";
    }
    return out + "    esac\n    return 1\n}\n\n";
}

// The generated loop skips option words, and also the value after a valued option. Each subcommand
// word that matches a branch for the current path moves command one level down. A word that
// matches no branch leaves command unchanged.
std::string commandFunction(const std::vector<CommandShape>& commands) {
    std::string out =
        "# Sets `command` to the subcommands that words 1 to COMP_CWORD-1 name: \"\",\n"
        "# \"map\", \"project add\".\n"
        "_rooftop_calc_command() {\n"
        "    local i=1 word\n"
        "    command=\n"
        "    while ((i < COMP_CWORD)); do\n"
        "        word=${COMP_WORDS[i]}\n"
        "        ((i++))\n"
        "        if [[ $word == -* ]]; then\n"
        "            if _rooftop_calc_takes_value \"$command\" \"$word\"; then\n"
        "                # --model=X is three words where = breaks words.\n"
        "                [[ ${COMP_WORDS[i]} == = ]] && ((i++))\n"
        "                ((i++))\n"
        "            fi\n"
        "            continue\n"
        "        fi\n"
        "        case \"$command/$word\" in\n";
    for (const CommandShape& command : commands) {
        for (const std::string& sub : command.subcommands) {
            // Path "project" with subcommand "add" gives the branch 'project/add')
            // command='project add'.
            const std::string next = command.path.empty() ? sub : command.path + " " + sub;
            out += "        " + pattern(command.path, sub) + ") command=" + quoted(next) + " ;;\n";
        }
    }
    return out + "        esac\n    done\n}\n\n";
}

// Valued options and positionals are both looked up through optionValues by path and name. Word
// lists go to branches that offer those words. File kinds offer any file, and ProjectFile kinds
// offer folders and *.rooftop files. Free values get no branch, so nothing is offered for them.
std::string valuesFunction(const std::vector<CommandShape>& commands) {
    // Options of the same values share one branch.
    std::map<std::vector<std::string>, std::vector<std::string>> byWords;
    std::vector<std::string> files;
    std::vector<std::string> projects;
    for (const CommandShape& command : commands) {
        std::vector<std::string> names = command.valued;
        names.insert(names.end(), command.positionals.begin(), command.positionals.end());
        for (const std::string& option : names) {
            const OptionValues values = optionValues(command.path, option);
            switch (values.kind) {
            case OptionValues::Kind::Words:
                // Keying the map on the whole word list merges options with identical lists into
                // one branch, and the map's sorted order makes the output stable from run to run.
                byWords[values.words].push_back(pattern(command.path, option));
                break;
            case OptionValues::Kind::File:
                files.push_back(pattern(command.path, option));
                break;
            case OptionValues::Kind::ProjectFile:
                projects.push_back(pattern(command.path, option));
                break;
            case OptionValues::Kind::Free:
                break;
            }
        }
    }
    std::string out = "# Offers the values of option $2 of command $1 that begin with $3.\n"
                      "_rooftop_calc_values() {\n"
                      "    case \"$1/$2\" in\n";
    for (const auto& [words, options] : byWords) {
        out += "    " + patterns(options) + ")\n        _rooftop_calc_offer \"$3\" " +
               wordList(words) + " ;;\n";
    }
    if (!files.empty()) {
        out += "    " + patterns(files) + ") _rooftop_calc_files \"$3\" ;;\n";
    }
    if (!projects.empty()) {
        out += "    " + patterns(projects) + ") _rooftop_calc_files \"$3\" rooftop ;;\n";
    }
    return out + "    esac\n}\n\n";
}

// The first case offers a command's option names when the typed word starts with "-". The second
// offers its subcommands, then the values of each of its positionals.
std::string wordsFunction(const std::vector<CommandShape>& commands) {
    std::string out =
        "# Offers what may follow in command $1 that begins with $2: its options when\n"
        "# $2 begins with -, otherwise its subcommands or its file.\n"
        "_rooftop_calc_words() {\n"
        "    if [[ $2 == -* ]]; then\n"
        "        case $1 in\n";
    for (const CommandShape& command : commands) {
        out += "        " + quoted(command.path) + ") _rooftop_calc_offer \"$2\" " +
               wordList(command.options) + " ;;\n";
    }
    out += "        esac\n"
           "        return\n"
           "    fi\n"
           "    case $1 in\n";
    for (const CommandShape& command : commands) {
        // A command with neither subcommands nor positionals gets no branch here, so a non-option
        // word offers nothing.
        if (command.subcommands.empty() && command.positionals.empty()) {
            continue;
        }
        out += "    " + quoted(command.path) + ")\n";
        if (!command.subcommands.empty()) {
            out += "        _rooftop_calc_offer \"$2\" " + wordList(command.subcommands) + "\n";
        }
        for (const std::string& positional : command.positionals) {
            out += "        _rooftop_calc_values \"$1\" " + quoted(positional) + " \"$2\"\n";
        }
        out += "        ;;\n";
    }
    return out + "    esac\n}\n\n";
}

constexpr const char* kHeader =
    R"(# bash completion for rooftop-calc                         -*- shell-script -*-
# Made from the program's own command line by rooftop-calc-completion at build
# time: subcommands, options, and the words their values take.

# Offers the words from $2 on that begin with $1, as typed (a blank typed as
# "\ " is a blank). Words with blanks are quoted as file names are.
_rooftop_calc_offer() {
    local typed=${1//\\/} word
    shift
    for word; do
        [[ $word == "$typed"* ]] && COMPREPLY+=("$word")
    done
    compopt -o filenames 2>/dev/null
}

# Offers the files and folders that begin with $1; with $2, only the files
# named *.$2.
_rooftop_calc_files() {
    local line
    if [[ -n ${2-} ]]; then
        while IFS= read -r line; do COMPREPLY+=("$line"); done < <(compgen -d -- "$1")
        while IFS= read -r line; do COMPREPLY+=("$line"); done < <(compgen -f -X "!*.$2" -- "$1")
    else
        while IFS= read -r line; do COMPREPLY+=("$line"); done < <(compgen -f -- "$1")
    fi
    compopt -o filenames 2>/dev/null
}

)";

// When words break at "=", "--model=X" completes as three words. A current word of "=" means the
// option is the previous word and nothing of the value is typed yet. A previous word of "=" means
// the option is two words back, and COMP_CWORD > 1 keeps that index at or after the program word.
// Values are offered only when _rooftop_calc_takes_value confirms the option takes one; otherwise
// the command's words are offered.
constexpr const char* kFooter = R"(_rooftop_calc() {
    local typed=${2-} option= command
    local current=${COMP_WORDS[COMP_CWORD]} previous=${COMP_WORDS[COMP_CWORD-1]}
    _rooftop_calc_command
    if [[ $current == = ]]; then
        option=$previous typed=
    elif [[ $previous == = ]] && ((COMP_CWORD > 1)); then
        option=${COMP_WORDS[COMP_CWORD-2]}
    elif [[ $previous == -* ]]; then
        option=$previous
    fi
    COMPREPLY=()
    if [[ -n $option ]] && _rooftop_calc_takes_value "$command" "$option"; then
        _rooftop_calc_values "$command" "$option" "$typed"
        return
    fi
    _rooftop_calc_words "$command" "$typed"
}
complete -F _rooftop_calc rooftop-calc
)";

} // namespace

std::string bashCompletion(const CLI::App& app) {
    std::vector<CommandShape> commands;
    // The root command has the empty path, which the generated case statements use for the program
    // itself.
    collect(app, "", commands);
    return kHeader + takesValueFunction(commands) + commandFunction(commands) +
           valuesFunction(commands) + wordsFunction(commands) + kFooter;
}

} // namespace rooftop::cli
