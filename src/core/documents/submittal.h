#pragma once

#include "core/documents/data_sheet_content.h"
#include "core/documents/project.h"
#include "core/documents/project_schedule.h"

#include <string>
#include <vector>

// The submittal of a project: a cover with the project's fields and the
// schedule of its units, then the pages of each unit, every page numbered in a
// band below its content. Pages are data in twips, as the data sheet is, so
// one painter draws them on any device.

namespace rooftop {

// Every page of the document: the data sheet's page with the band below it.
inline constexpr int kSubmittalPageWidth = kSheetPageWidth;
inline constexpr int kSubmittalContentHeight = kSheetPageHeight;
inline constexpr int kSubmittalPageHeight = kSheetPageHeight + 500;

struct SubmittalContext {
    int languageCode = 0;
    std::string dateText; // as sheetDateText writes it
    char decimalSeparator = ',';
    bool psychrometricCharts = false; // each unit's chart after its data sheet
};

// The cover, and as many pages after it as the schedule needs, each of
// kSubmittalPageWidth x kSubmittalContentHeight.
std::vector<DataSheetPage> submittalCoverPages(const Project& project,
                                               const std::vector<UnitReview>& reviews,
                                               const SubmittalContext& context);

// The unit's data sheet as the submittal prints it: its own record, the
// project's client, the date; nullopt for a unit without result.
std::optional<DataSheetPage> unitDataSheetPage(const ProjectUnit& unit, const std::string& client,
                                               const SubmittalContext& context);

// The band below a page's content: on the left the project and, on a unit's
// pages, its tag and quantity; on the right "Pagina 2 di 5".
std::vector<SheetText> submittalFooter(const Project& project, const ProjectUnit* unit,
                                       int pageNumber, int pageCount, int languageCode);

// The file name the PDF dialog offers: the project's name, what a file name
// cannot hold replaced by '_'.
std::string submittalFileName(const Project& project, int languageCode);

} // namespace rooftop
