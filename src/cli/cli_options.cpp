#include "cli/cli_options.h"

#include "cli/locale_separator.h"

#include <algorithm>

namespace rooftop::cli {

std::string readOptions(int argc, char** argv, std::initializer_list<std::string_view> flags,
                        const FlagReader& takeFlag, const OptionReader& takeOption,
                        CommonOptions& common) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            common.help = true;
            return {};
        }
        if (std::find(flags.begin(), flags.end(), arg) != flags.end()) {
            if (std::string why = takeFlag(arg); !why.empty()) {
                return why;
            }
            continue;
        }
        if (!arg.starts_with("--")) {
            return "unexpected argument \"" + arg + "\"";
        }
        std::string value;
        if (const auto eq = arg.find('='); eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg.resize(eq);
        } else if (i + 1 < argc) {
            value = argv[++i];
        } else {
            return arg + " needs a value";
        }
        const std::string name = arg.substr(2);
        if (name == "locale") {
            const auto found = decimalSeparatorOf(value);
            if (!found) {
                return "unknown locale \"" + value + "\"";
            }
            common.separator = *found;
        } else if (!takeOption(name, value)) {
            return "unknown option " + arg;
        }
    }
    return {};
}

} // namespace rooftop::cli
