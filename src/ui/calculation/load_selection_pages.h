#pragma once

#include "core/calculation/load_selection.h"
#include "ui/platform/page_output.h"

#include <vector>

// The selection on A4 pages, for the PDF: title, the request, the ranking, the
// models left out with their reasons, and on every page the note that the
// figures are the program's calculation and the page number.

namespace rooftop {

std::vector<Page> loadSelectionPages(const LoadSelectionRequest& request,
                                     const LoadSelection& selection, int languageCode);

} // namespace rooftop
