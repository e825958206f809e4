#pragma once

#include "core/documents/data_sheet_content.h"
#include "core/documents/project.h"
#include "core/documents/project_schedule.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The submittal of a project: a cover with the project's fields and the
// schedule of its units, then the pages of each unit, every page numbered in a
// band below its content. Pages are data in twips, as the data sheet is, so
// one painter draws them on any device.

namespace rooftop {

// A unit's page: the data sheet's page with the band below it.
inline constexpr int kSubmittalPageWidth = kSheetPageWidth;
inline constexpr int kSubmittalContentHeight = kSheetPageHeight;
inline constexpr int kSubmittalBandHeight = 500;
inline constexpr int kSubmittalPageHeight = kSheetPageHeight + kSubmittalBandHeight;
// The cover and the schedule's pages lie across the paper, so that every
// column of the schedule has room.
inline constexpr int kCoverPageWidth = 15900;
inline constexpr int kCoverContentHeight = 10500;
inline constexpr int kCoverPageHeight = kCoverContentHeight + kSubmittalBandHeight;
// The blank around the frames of the pages.
inline constexpr int kSubmittalPageMargin = 120;

// The width of a text in a font of the page, in twips, as the painter
// measures it.
using SheetTextWidth = std::function<double(std::string_view text, SheetFont font)>;

// The pages that may follow each unit's data sheet.
struct UnitPagesChoice {
    bool psychrometricCharts = false; // the chart of the air's path
    bool ratings = false;             // its part-load and seasonal ratings
};

struct SubmittalContext {
    int languageCode = 0;
    std::string dateText; // as sheetDateText writes it
    char decimalSeparator = ',';
    UnitPagesChoice unitPages;
    // How the schedule measures the texts it breaks into lines; without one,
    // a cell is one line, however long.
    SheetTextWidth textWidth = {};
};

// The cover, and as many pages after it as the schedule needs, each of
// kCoverPageWidth x kCoverContentHeight, the project's totals below the
// schedule's last row. A cell too wide for its
// column is set a little smaller, never below 7 pt; one too wide for that (a
// long tag) takes as many lines as it needs, its row growing with it.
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
                                       int pageNumber, int pageCount, int languageCode,
                                       int pageWidth = kSubmittalPageWidth,
                                       int contentHeight = kSubmittalContentHeight);

// The file name the PDF dialog offers: the project's name, what a file name
// cannot hold replaced by '_'.
std::string submittalFileName(const Project& project, int languageCode);

} // namespace rooftop
