#pragma once

#include "core/documents/project.h"
#include "core/documents/submittal.h"
#include "ui/platform/page_output.h"

#include <QString>

#include <vector>

namespace rooftop {

// One page of the submittal with what its band below says of it.
struct SubmittalPage {
    Page content;                      // drawn into the page above the band
    const ProjectUnit* unit = nullptr; // the unit it belongs to; none on the cover
};

// The submittal PDF: the cover pages, then each unit's pages in the project's
// order, every page numbered. A unit's pages are its data sheet and, when the
// context asks for them, its psychrometric chart and its part-load ratings.
class SubmittalWriter {
  public:
    std::vector<SubmittalPage> pages(const Project& project, const std::vector<UnitReview>& reviews,
                                     const SubmittalContext& context) const;
    // The whole document as the PDF takes it, each page with its band.
    std::vector<Page> printPages(const Project& project, const std::vector<UnitReview>& reviews,
                                 const SubmittalContext& context) const;
    // False, with the reason in `problem`, when the file cannot be written.
    bool write(const Project& project, const std::vector<UnitReview>& reviews,
               const SubmittalContext& context, const QString& path, FileProblem& problem) const;
};

} // namespace rooftop
