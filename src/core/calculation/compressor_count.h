#pragma once

#include "core/data/model_catalogue.h"
#include "core/texts/mode_words.h"

#include <optional>
#include <string>
#include <string_view>

// How many of a unit's compressors a calculation may be asked to run.

namespace rooftop {

// Fewer than all run in cooling only (a heat pump runs every one), and the
// count is from 1 to the compressors the model has fitted. The words of the
// refusal in the language of `languageCode`'s own texts; none when the count
// is taken.
std::optional<std::string> compressorCountRefusal(ModeClass mode, std::string_view model,
                                                  Refrigerant refrigerant, int count,
                                                  int languageCode);

} // namespace rooftop
