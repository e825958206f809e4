#pragma once

#include "core/ratings/part_load_page.h"
#include "core/ratings/rating_table.h"
#include "core/strings/text_table.h"
#include "ui/platform/qt_text.h"

#include <QString>

#include <string>

class QChart;

namespace rooftop {

// The part-load page as the window shows it: the chart and the PDF read it.
struct PartLoadView {
    const PartLoadPage& page;
    MessageLanguage language;
    char separator;
    std::string subject;    // "Faroven 78 - R407C"
    std::string conditions; // the conditions the steps and the chart hold
};

// Capacity (solid) and EER (dashed) of each step over the outdoor temperature;
// a new chart each call, owned by the caller.
QChart* buildPartLoadChart(const PartLoadView& view);

} // namespace rooftop
