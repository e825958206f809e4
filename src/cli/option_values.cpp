#include "cli/option_values.h"

#include "cli/cli_options.h"
#include "cli/locale_separator.h"
#include "cli/map_command.h"
#include "cli/point_request.h"
#include "cli/select_command.h"
#include "core/data/model_catalogue.h"

namespace rooftop::cli {

namespace {

OptionValues words(std::vector<std::string> list) {
    return {OptionValues::Kind::Words, std::move(list)};
}

// The selection also takes every series or refrigerant at once.
OptionValues orEvery(std::string_view command, std::vector<std::string> list) {
    if (command == "select") {
        list.emplace_back(kEveryWord);
    }
    return words(std::move(list));
}

std::vector<std::string> sizeTexts() {
    std::vector<std::string> texts;
    for (const int size : kSizes) {
        texts.push_back(std::to_string(size));
    }
    return texts;
}

} // namespace

OptionValues optionValues(std::string_view command, std::string_view option) {
    if (option == "--series") {
        return orEvery(command, seriesNames());
    }
    if (option == "--refrigerant") {
        return orEvery(command, refrigerantNames());
    }
    if (option == "--model") {
        return words(modelNames());
    }
    if (option == "--size") {
        return words(sizeTexts());
    }
    if (option == "--mode") {
        return words(modeWords());
    }
    if (option == "--language") {
        return words({std::string(kItalianWord), std::string(kEnglishWord)});
    }
    if (option == "--locale") {
        return words(knownLocaleNames());
    }
    if (option == "--vary") {
        return words({std::string(kVaryOutdoorTemperature), std::string(kVaryAirFlow)});
    }
    if (option == "--max-oversize") {
        return words({std::string(kNoLimitWord)});
    }
    if (option == "--input" || option == "--output" || option == "--xlsx") {
        return {OptionValues::Kind::File, {}};
    }
    if (option == "FILE" && command.starts_with("project")) {
        return {OptionValues::Kind::ProjectFile, {}};
    }
    return {};
}

} // namespace rooftop::cli
