#pragma once

#include "core/calculation/load_selection.h"
#include "core/calculation/load_selection_table.h"
#include "core/strings/message_texts.h"

#include <string>

namespace rooftop::cli {

// For a person: the conditions, the ranking, then the models left out with
// their reasons. Texts in English; numbers as the screens show them, with the
// fixed decimals of their column, right-aligned.
std::string selectionTable(const LoadSelectionRequest& request, const LoadSelection& selection,
                           MessageLanguage language);

// One JSON object: the request, the ranked models and the left-out ones, with
// unrounded figures and the screen texts.
std::string selectionJson(const LoadSelectionRequest& request, const LoadSelection& selection,
                          MessageLanguage language);

// The core's selection CSV, reasons in the command's words.
std::string selectionCsv(const LoadSelectionRequest& request, const LoadSelection& selection,
                         MessageLanguage language);

} // namespace rooftop::cli
