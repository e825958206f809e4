#pragma once

#include "core/calculation/load_selection.h"
#include "core/common/message_texts.h"

#include <string>

namespace rooftop::cli {

// "too_small", "outdoor_limit", ...: the reason of a left-out model for
// programs.
const char* rejectionKey(Rejection rejection);

// For a person: the conditions, the ranking, then the models left out with
// their reasons. Texts in English; numbers as the screens show them.
std::string selectionTable(const LoadSelectionRequest& request, const LoadSelection& selection,
                           MessageLanguage language);

// One JSON object: the request, the ranked models and the left-out ones, with
// unrounded figures and the screen texts.
std::string selectionJson(const LoadSelectionRequest& request, const LoadSelection& selection,
                          MessageLanguage language);

// One row per model, ranked first, then left out; figures as the screens show
// them. A comma decimal separator makes ';' the delimiter.
std::string selectionCsv(const LoadSelectionRequest& request, const LoadSelection& selection,
                         MessageLanguage language);

} // namespace rooftop::cli
