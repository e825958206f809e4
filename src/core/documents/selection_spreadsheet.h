#pragma once

#include "core/calculation/load_selection.h"
#include "core/documents/spreadsheet.h"

// The selection by load as a workbook: the ranking and the models left out
// with the columns of the window's tables, figures as numbers with the places
// the window shows, and what the selection was asked.

namespace rooftop {

// In the request's language; the routine's messages in `messages`, Italian as
// on the screens unless asked otherwise.
Spreadsheet selectionSpreadsheet(const LoadSelectionRequest& request,
                                 const LoadSelection& selection,
                                 MessageLanguage messages = MessageLanguage::Italian);

} // namespace rooftop
