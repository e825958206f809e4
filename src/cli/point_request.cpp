/*
 * Turns the named fields of one calculation, from the command line or a batch row, into the
 * CalculationRequest that the series' screen would hand to its Calculate command, or into a
 * RequestError that names the field at fault. buildRequest resolves the model through modelOf,
 * then the mode through modeOf, then the refrigerant, and then each condition, and it stops at the
 * first failure. An empty condition takes the screen's default for the mode and the model's
 * nominal air flow. A given condition goes through numberProblem and then the screen's leave
 * check. Names are matched after trimming and ASCII case folding, and the name lists also feed
 * didYouMean suggestions.
 */
#include "cli/point_request.h"

#include "cli/command_words.h"
#include "cli/suggestions.h"
#include "core/calculation/compressor_count.h"
#include "core/calculation/input_rules.h"
#include "core/data/design_conditions.h"
#include "core/data/model_catalogue.h"
#include "core/strings/number_text.h"
#include "core/strings/unicode_text.h"

#include <algorithm>
#include <charconv>

namespace rooftop::cli {

namespace {

using ModeWord = ModeWordRow;

// The words the command line takes for the two modes besides the screens'.
constexpr std::string_view kCoolingOption = "cooling";
constexpr std::string_view kHeatingOption = "heating";

// The word of `mode` as the screens of `language` write it.
ModeWord screenWord(ModeClass mode, MessageLanguage language) {
    // Only two languages are told apart here: any language other than English takes the Italian
    // list.
    const int code = language == MessageLanguage::English ? kEnglish : kItalian;
    return {modeWord(code, mode), mode, code};
}

// The accepted sizes with one blank between them, for messages that list them, e.g. "78 81" for
// sizes 78 and 81.
std::string sizeList() {
    std::string out;
    for (const int size : kSizes) {
        if (!out.empty()) {
            out += ' ';
        }
        out += std::to_string(size);
    }
    return out;
}

// The whole text must be the digits of a size in kSizes. from_chars takes no leading blanks or
// '+', "78x" leaves `end` short of the text's end, and a value too large for int sets `error`;
// each of these gives nullopt.
std::optional<int> sizeFromText(std::string_view text) {
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc{} || end != text.data() + text.size() ||
        std::find(kSizes.begin(), kSizes.end(), size) == kSizes.end()) {
        return std::nullopt;
    }
    return size;
}

// A missing field and a field of blanks both read as empty. The view points into the map's string,
// so it is valid only as long as `fields` is.
std::string_view given(const PointFields& fields, std::string_view name) {
    const auto it = fields.find(std::string(name));
    return it == fields.end() ? std::string_view() : trimmed(it->second);
}

// The message texts with " | " between them; empty when there are no messages.
std::string joined(const Messages& messages, MessageLanguage language) {
    std::string out;
    for (const Message& m : messages) {
        out += (out.empty() ? "" : " | ") + messageText(m, language);
    }
    return out;
}

// A unit resolved from the fields: its series and one of kSizes.
struct Model {
    Series series;
    int size;
};

// Two ways to name a unit: "model" as "<series> <size>", or "series" with "size". A series that is
// given must be known, and model and size together are refused. With a model, a series that is
// also given must be the model's own series. Without a model, both size and series are needed.
std::variant<Model, RequestError> modelOf(const PointFields& fields) {
    const std::string_view model = given(fields, "model");
    const std::string_view seriesText = given(fields, "series");
    const std::string_view sizeText = given(fields, "size");
    std::optional<Series> series;
    if (!seriesText.empty()) {
        series = seriesFromName(seriesText);
        if (!series) {
            return RequestError{"", commandWords("unknown_series", {quotedExcerpt(seriesText)}) +
                                        didYouMean(seriesText, seriesNames())};
        }
    }
    if (!model.empty() && !sizeText.empty()) {
        return RequestError{"", std::string(commandWords("model_or_size"))};
    }
    if (!model.empty()) {
        // The model splits at its first blank or tab: "Faroven 78" gives "Faroven" as the series
        // name and "78", trimmed, as the size. A model with no blank has no size and is refused.
        const std::size_t blank = model.find_first_of(" \t");
        const std::optional<Series> modelSeries = seriesFromName(model.substr(0, blank));
        const std::optional<int> size = blank == std::string_view::npos
                                            ? std::nullopt
                                            : sizeFromText(trimmed(model.substr(blank)));
        if (!modelSeries || !size) {
            // The message says whether only the size or the series as well went unrecognised.
            return RequestError{"",
                                commandWords(modelSeries ? OwnTextKey("unknown_model")
                                                         : OwnTextKey("unknown_model_and_series"),
                                             {quotedExcerpt(model), sizeList()}) +
                                    didYouMean(model, modelNames())};
        }
        if (series && *series != *modelSeries) {
            return RequestError{"", commandWords("model_not_of_series",
                                                 {quotedExcerpt(model), seriesName(*series)})};
        }
        return Model{*modelSeries, *size};
    }
    if (sizeText.empty()) {
        return RequestError{"", std::string(commandWords("give_model_or_series_size"))};
    }
    if (!series) {
        return RequestError{"", commandWords("give_series_of_size", {quotedExcerpt(sizeText)})};
    }
    const std::optional<int> size = sizeFromText(sizeText);
    if (!size) {
        return RequestError{"",
                            commandWords("unknown_size", {quotedExcerpt(sizeText), sizeList()})};
    }
    return Model{*series, *size};
}

// The word the driver is given, and the language whose list holds it.
std::optional<ModeWord> modeOf(std::string_view text, MessageLanguage language) {
    // A screen's word as the list writes it keeps its list's language.
    for (const ModeWord& mode : kModeWords) {
        // An exact match comes first, so the word keeps the language of the list that holds it,
        // not the reading's.
        if (text == mode.word) {
            return mode;
        }
    }
    // No mode at all means cooling in the reading's language.
    if (text.empty() || sameLetters(text, kCoolingOption)) {
        return screenWord(ModeClass::Cooling, language);
    }
    if (sameLetters(text, kHeatingOption)) {
        return screenWord(ModeClass::Heating, language);
    }
    // Last comes a case-insensitive match with the list words, after "cooling" and "heating" have
    // had their chance.
    for (const ModeWord& mode : kModeWords) {
        if (sameLetters(text, mode.word)) {
            return mode;
        }
    }
    return std::nullopt;
}

// The words of the screens' mode lists, each after a blank.
std::string screenModeWords() {
    std::string out;
    for (const ModeWord& mode : kModeWords) {
        out += ' ';
        out += mode.word;
    }
    return out;
}

// What an unparsable text looks like: Digits and Exponent are numbers that parseNumber still
// refused, and Other is anything else.
enum class NumberForm { Other, Digits, Exponent };

// "123", "-1.5" (the separator as given), or the same followed by an
// exponent, "1e308".
NumberForm numberForm(std::string_view text, char separator) {
    // One leading sign is allowed.
    std::size_t at = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    // Moves `at` past a run of ASCII digits and returns how many there were.
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            ++at;
        }
        return at - from;
    };
    std::size_t mantissa = digits();
    if (at < text.size() && text[at] == separator) {
        ++at;
        mantissa += digits();
    }
    // At least one digit is needed on either side of the separator: ".5" and "5." are numbers,
    // "-." is not.
    if (mantissa == 0) {
        return NumberForm::Other;
    }
    if (at == text.size()) {
        return NumberForm::Digits;
    }
    if (text[at] != 'e' && text[at] != 'E') {
        return NumberForm::Other;
    }
    ++at;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        ++at;
    }
    // The exponent needs a digit and must end the text: "1e" and "1e5x" are Other.
    return digits() > 0 && at == text.size() ? NumberForm::Exponent : NumberForm::Other;
}

} // namespace

std::string quotedExcerpt(std::string_view text) {
    return "\"" + textExcerpt(text) + "\"";
}

std::vector<std::string> seriesNames() {
    return {kSeriesNames.begin(), kSeriesNames.end()};
}

// Every series with every size, all sizes of one series before the next series.
std::vector<std::string> modelNames() {
    std::vector<std::string> names;
    for (const std::string_view series : kSeriesNames) {
        for (const int size : kSizes) {
            names.push_back(modelText(series, size));
        }
    }
    return names;
}

std::vector<std::string> refrigerantNames() {
    std::vector<std::string> names;
    for (const Refrigerant refrigerant : kRefrigerants) {
        names.emplace_back(refrigerantText(refrigerant));
    }
    return names;
}

// "cooling" and "heating" come first, then every screen word, as candidates for suggestions.
std::vector<std::string> modeWords() {
    std::vector<std::string> words{std::string(kCoolingOption), std::string(kHeatingOption)};
    for (const ModeWord& mode : kModeWords) {
        words.emplace_back(mode.word);
    }
    return words;
}

bool sameLetters(std::string_view a, std::string_view b) {
    // The four-iterator std::equal also requires equal lengths. Only A to Z are folded, so other
    // bytes, including those of non-ASCII letters, must match exactly.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// Returns the spelling from kPointOptions, so callers can key the fields by it whatever case the
// user typed.
std::optional<std::string_view> pointField(std::string_view name) {
    for (const std::string_view field : kPointOptions) {
        if (sameLetters(trimmed(name), field)) {
            return field;
        }
    }
    return std::nullopt;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // A text of blanks only, or an empty one, gives an empty view. Blanks here are space, tab, CR
    // and LF.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string describe(const RequestError& error, std::string_view prefix) {
    // With a field of "compressors" and a prefix of "--" this gives "--compressors " followed by
    // the text. With no field it gives the text alone.
    return error.field.empty() ? error.text : std::string(prefix) + error.field + " " + error.text;
}

std::optional<Series> seriesFromName(std::string_view name) {
    for (std::size_t i = 0; i < kSeriesNames.size(); ++i) {
        if (sameLetters(trimmed(name), kSeriesNames[i])) {
            // The index into kSeriesNames is taken as the Series value, so the two must list the
            // series in the same order.
            return static_cast<Series>(i);
        }
    }
    return std::nullopt;
}

std::optional<Refrigerant> refrigerantFromName(std::string_view name) {
    for (const Refrigerant refrigerant : kRefrigerants) {
        if (sameLetters(trimmed(name), refrigerantText(refrigerant))) {
            return refrigerant;
        }
    }
    return std::nullopt;
}

std::string numberProblem(std::string_view text, char separator) {
    // Where the point is the decimal separator the comma groups thousands, and
    // the other way round: "1,000" could be one or a thousand.
    const char other = separator == '.' ? ',' : '.';
    // The other separator anywhere is refused before any parsing. With '.' as the separator,
    // "1,000" is reported as a wrong separator, not read as a number.
    if (text.find(other) != std::string_view::npos) {
        return commandWords("not_the_decimal_separator",
                            {std::string_view(&other, 1), std::string_view(&separator, 1)});
    }
    if (!parseNumber(text, separator)) {
        // A number all the same, only not one the boxes take: said so, not
        // "not a number".
        if (const NumberForm form = numberForm(text, separator); form == NumberForm::Exponent) {
            return std::string(commandWords("number_with_exponent"));
        } else if (form == NumberForm::Digits) {
            return std::string(commandWords("number_beyond_any"));
        }
        return std::string(commandWords("not_a_number"));
    }
    return {};
}

namespace {

// A whole number from 1 to the compressors the unit carries, in cooling.
std::variant<int, RequestError>
compressorsOf(std::string_view text, const CalculationRequest& request, Refrigerant refrigerant) {
    // Every refusal here is for the compressors field and quotes the text.
    auto refuse = [&](const std::string& why) {
        return RequestError{"compressors", quotedExcerpt(text) + ": " + why};
    };
    // What is no count of two digits at most is refused as out of range.
    const std::string_view digits = trimmed(text);
    const bool readable = !digits.empty() && digits.size() <= 2 &&
                          digits.find_first_not_of("0123456789") == std::string_view::npos;
    // std::stoi sees at most two ASCII digits, so it cannot overflow or throw. Unreadable text
    // goes on as 0, for compressorCountRefusal to judge.
    const int count = readable ? std::stoi(std::string(digits)) : 0;
    // The count is judged against the mode's class, the model and the refrigerant, and the refusal
    // is worded in the command line's words.
    if (const std::optional<std::string> why = compressorCountRefusal(
            classifyMode(request.mode), request.model, refrigerant, count, kCommandWordsCode)) {
        return refuse(*why);
    }
    return count;
}

} // namespace

// Checks run in a fixed order (model, mode, refrigerant, conditions, compressors), and the first
// error found is the one returned.
std::variant<CalculationRequest, RequestError> buildRequest(const PointFields& fields,
                                                            const PointReading& reading) {
    const auto model = modelOf(fields);
    if (const auto* bad = std::get_if<RequestError>(&model)) {
        return *bad;
    }
    const auto [series, size] = std::get<Model>(model);

    const std::string_view modeText = given(fields, "mode");
    const std::optional<ModeWord> mode = modeOf(modeText, reading.language);
    if (!mode) {
        return RequestError{
            "", commandWords("unknown_mode", {quotedExcerpt(modeText), screenModeWords()}) +
                    didYouMean(modeText, modeWords())};
    }
    const std::string_view refrigerantName = given(fields, "refrigerant");
    // Without a refrigerant the request uses R407C.
    const std::optional<Refrigerant> refrigerant =
        refrigerantName.empty() ? Refrigerant::R407C : refrigerantFromName(refrigerantName);
    if (!refrigerant) {
        return RequestError{"",
                            commandWords("unknown_refrigerant", {quotedExcerpt(refrigerantName)}) +
                                didYouMean(refrigerantName, refrigerantNames())};
    }

    CalculationRequest request;
    request.series = series;
    request.model = modelText(seriesName(series), size);
    request.mode = std::string(mode->word);
    request.refrigerant = std::string(refrigerantText(*refrigerant));
    // An English reading always gives English. Otherwise the mode word's list decides, so a screen
    // word from the English list keeps English even in an Italian reading.
    request.languageCode =
        reading.language == MessageLanguage::English ? kEnglish : mode->languageCode;
    request.decimalSeparator = reading.separator;

    const bool heating = classifyMode(request.mode) == ModeClass::Heating;
    const std::string_view checkedMode = checkedModeWord(request.mode);
    ModelRecord record;
    // The defaults use the model's nominal air flow as catalogued for R407C, whatever refrigerant
    // is asked for.
    lookupModel(request.model, Refrigerant::R407C, record);
    const DesignConditions defaults = defaultConditions(heating, record.nominalAirFlow);

    for (const ConditionInfo& condition : kConditions) {
        const std::string_view option = quantityRow(condition.condition).option;
        const std::string_view text = given(fields, option);
        const bool hasBox = hasCondition(series, condition.condition);
        // operator[] creates an empty entry for every condition, including those the series has no
        // box for, which stay empty.
        std::string& box = request.conditions[condition.condition];
        if (text.empty()) {
            if (hasBox) {
                // An empty condition with a box takes the default, written as shortest text with
                // the reading's separator.
                box = shortestText(defaults.*condition.value, reading.separator);
            }
            continue;
        }
        auto refuse = [&](const std::string& why) {
            return RequestError{std::string(option), quotedExcerpt(text) + ": " + why};
        };
        // Text that is no number at all gets the screen's words below.
        if (const std::string problem = numberProblem(text, reading.separator);
            !problem.empty() && (!hasBox || problem != commandWords("not_a_number"))) {
            return refuse(problem);
        }
        if (!hasBox) {
            // What the Bristane does anyway may be said.
            if (*parseNumber(text, reading.separator) != 0.0) {
                return refuse(commandWords("mixes_no_outdoor_air", {seriesName(series)}));
            }
            continue;
        }
        const LeaveVerdict verdict =
            leaveCheck({series, condition.condition, text, checkedMode, request.refrigerant,
                        request.model, reading.separator});
        // With rangeCheck every leave-check refusal stops the request. Without it, only text that
        // is no number does, and a number out of range goes on to the driver.
        if (!verdict.accepted && (reading.rangeCheck || !parseNumber(text, reading.separator))) {
            return refuse(joined(verdict.messages, reading.language));
        }
        // The text is kept as given, trimmed, not reformatted.
        box = std::string(text);
    }
    // Without a compressors field, request.compressors keeps the default that CalculationRequest
    // gives it.
    if (const std::string_view text = given(fields, "compressors"); !text.empty()) {
        const std::variant<int, RequestError> count = compressorsOf(text, request, *refrigerant);
        if (const auto* bad = std::get_if<RequestError>(&count)) {
            return *bad;
        }
        request.compressors = std::get<int>(count);
    }
    return request;
}

} // namespace rooftop::cli
