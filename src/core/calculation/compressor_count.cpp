/*
 * Decides whether a calculation may run a given number of compressors and, when it may not, gives
 * the refusal text in the requested language.
 */
#include "core/calculation/compressor_count.h"

#include "core/texts/own_texts.h"
#include "core/thermo/unit_compressors.h"

namespace rooftop {

std::optional<std::string> compressorCountRefusal(ModeClass mode, std::string_view model,
                                                  Refrigerant refrigerant, int count,
                                                  int languageCode) {
    // Any mode other than cooling is refused before the model is looked up.
    if (mode != ModeClass::Cooling) {
        return std::string(ownText("compressors_cooling_only", languageCode));
    }
    ModelRecord record;
    lookupModel(model, refrigerant, record);
    const int fitted = fittedCompressorCount(record);
    // With 4 fitted, counts 0 and 5 are refused; the text is given the fitted count and the model
    // text.
    if (count < 1 || count > fitted) {
        return ownText("compressors_range", languageCode,
                       {std::to_string(fitted), std::string(model)});
    }
    return std::nullopt;
}

} // namespace rooftop
