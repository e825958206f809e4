#pragma once

#include "core/documents/project.h"
#include "core/documents/submittal.h"
#include "ui/platform/page_output.h"

#include <QString>

#include <functional>
#include <vector>

namespace rooftop {

// One page of the submittal with what its band below says of it.
struct SubmittalPage {
    Page content;                      // drawn into the page above the band
    const ProjectUnit* unit = nullptr; // the unit it belongs to; none on the cover
};

// The submittal PDF: the cover pages, then each unit's pages in the project's
// order, every page numbered. A unit's pages come from the page makers in the
// order they were added; the data sheet is the first.
class SubmittalWriter {
  public:
    // The pages of one unit; none for a unit a maker has nothing to say about.
    using UnitPages = std::function<std::vector<Page>(
        const Project& project, const ProjectUnit& unit, const SubmittalContext& context)>;

    SubmittalWriter();

    // More pages for each unit, after those of the makers added before.
    void addUnitPages(UnitPages maker);

    std::vector<SubmittalPage> pages(const Project& project, const std::vector<UnitReview>& reviews,
                                     const SubmittalContext& context) const;
    // The whole document as the PDF takes it, each page with its band.
    std::vector<Page> printPages(const Project& project, const std::vector<UnitReview>& reviews,
                                 const SubmittalContext& context) const;
    // False, with the reason in the context's language in `why`, when the file
    // cannot be written.
    bool write(const Project& project, const std::vector<UnitReview>& reviews,
               const SubmittalContext& context, const QString& path, QString& why) const;

  private:
    std::vector<UnitPages> unitPages_;
};

// The unit's data sheet page, as the submittal's first page of a unit.
std::vector<Page> dataSheetPages(const Project& project, const ProjectUnit& unit,
                                 const SubmittalContext& context);

// The unit's psychrometric chart when the context asks for it and the unit
// has a result.
std::vector<Page> psychrometricChartPages(const Project& project, const ProjectUnit& unit,
                                          const SubmittalContext& context);

} // namespace rooftop
