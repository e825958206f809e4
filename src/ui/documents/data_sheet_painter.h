#pragma once

#include "core/documents/data_sheet_content.h"
#include "ui/platform/page_output.h"

#include <QFont>
#include <QString>

#include <string_view>

class QPainter;

// Paints the data sheet page, so the preview, the printer and PDF show the same
// vector page.

namespace rooftop {

// The font of a role on a painter whose unit is the twip; an installed sans
// stands in for Verdana where the machine lacks it.
QFont sheetFont(SheetFont role);

// The font `text` is painted with: the font of its role, made smaller when the
// text (its widest line) would not fit the width of its box in it.
QFont fittedSheetFont(const SheetText& text);

// The picture resource a key of the page names ("logo" or a series word);
// empty for none.
QString sheetPictureResource(std::string_view key);

// The width of a text in the font of its role, in twips: what decides whether
// it fits its box.
double sheetTextWidth(std::string_view text, SheetFont role);

// One text of a page, on a painter whose unit is the twip.
void paintSheetText(QPainter& painter, const SheetText& text);

// The page on a painter whose window is the page in twips, 0..11730 x 0..12200.
void paintDataSheet(QPainter& painter, const DataSheetPage& page);

// The page as the preview, the printer and PDF take it.
Page dataSheetPrintPage(DataSheetPage page);

} // namespace rooftop
