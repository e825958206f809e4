#include "ui/documents/submittal_writer.h"

#include "core/calculation/air_path.h"
#include "ui/calculation/psychrometric_chart.h"
#include "ui/calculation/part_load_painter.h"
#include "ui/calculation/psychrometric_chart_painter.h"
#include "ui/documents/data_sheet_painter.h"
#include "ui/platform/qt_text.h"

#include <QPainter>

#include <memory>
#include <optional>

namespace rooftop {

namespace {

const QSizeF kContentSize(kSubmittalPageWidth, kSubmittalContentHeight);
const QSizeF kCoverContentSize(kCoverPageWidth, kCoverContentHeight);

Page contentPage(DataSheetPage page, QSizeF size = kContentSize) {
    return {size, [page = std::move(page)](QPainter& painter) { paintDataSheet(painter, page); }};
}

// The unit's psychrometric chart when the context asks for it and the unit
// has a result.
std::optional<Page> unitChartPage(const ProjectUnit& unit, const SubmittalContext& context) {
    if (!context.unitPages.psychrometricCharts) {
        return std::nullopt;
    }
    std::optional<AirPath> path = airPath(calculateUnit(unit));
    if (!path) {
        return std::nullopt;
    }
    return psychrometricChartPage(
        chartContent(std::move(path), context.languageCode, context.decimalSeparator),
        kContentSize);
}

// The part-load and seasonal ratings of the unit's model when the context
// asks for them.
std::optional<Page> unitRatingsPage(const ProjectUnit& unit, const SubmittalContext& context) {
    if (!context.unitPages.ratings) {
        return std::nullopt;
    }
    return partLoadPage(unitRequest(unit, context.decimalSeparator), context.languageCode,
                        unit.ratingPowers);
}

} // namespace

std::vector<SubmittalPage> SubmittalWriter::pages(const Project& project,
                                                  const std::vector<UnitReview>& reviews,
                                                  const SubmittalContext& context) const {
    // The schedule breaks its cells where the painter's fonts need it.
    SubmittalContext measured = context;
    if (!measured.textWidth) {
        measured.textWidth = sheetTextWidth;
    }
    std::vector<SubmittalPage> pages;
    for (DataSheetPage& cover : submittalCoverPages(project, reviews, measured)) {
        pages.push_back({contentPage(std::move(cover), kCoverContentSize), nullptr});
    }
    for (const ProjectUnit& unit : project.units) {
        std::optional<DataSheetPage> sheet = unitDataSheetPage(unit, project.info.client, context);
        if (!sheet) {
            continue; // the schedule says why
        }
        pages.push_back({contentPage(std::move(*sheet)), &unit});
        if (std::optional<Page> chart = unitChartPage(unit, context)) {
            pages.push_back({std::move(*chart), &unit});
        }
        if (std::optional<Page> ratings = unitRatingsPage(unit, context)) {
            pages.push_back({std::move(*ratings), &unit});
        }
    }
    return pages;
}

std::vector<Page> SubmittalWriter::printPages(const Project& project,
                                              const std::vector<UnitReview>& reviews,
                                              const SubmittalContext& context) const {
    std::vector<SubmittalPage> pages = this->pages(project, reviews, context);
    const int count = static_cast<int>(pages.size());
    std::vector<Page> print;
    print.reserve(pages.size());
    for (int i = 0; i < count; ++i) {
        Page content = std::move(pages[static_cast<std::size_t>(i)].content);
        const QSizeF size = content.sizeTwips;
        auto band = std::make_shared<DataSheetPage>();
        band->texts =
            submittalFooter(project, pages[static_cast<std::size_t>(i)].unit, i + 1, count,
                            context.languageCode, int(size.width()), int(size.height()));
        const QSizeF whole(size.width(), size.height() + kSubmittalBandHeight);
        print.push_back({whole,
                         [content = std::move(content), band, whole](QPainter& painter) {
                             painter.fillRect(QRectF(QPointF(0, 0), whole), Qt::white);
                             // A page of another size keeps its proportions.
                             paintPage(content, painter, QRectF(QPointF(0, 0), content.sizeTwips));
                             for (const SheetText& text : band->texts) {
                                 paintSheetText(painter, text);
                             }
                         },
                         kSubmittalPageMargin});
    }
    return print;
}

bool SubmittalWriter::write(const Project& project, const std::vector<UnitReview>& reviews,
                            const SubmittalContext& context, const QString& path,
                            FileProblem& problem) const {
    return writePdf(printPages(project, reviews, context), path, &problem);
}

} // namespace rooftop
