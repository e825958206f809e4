#pragma once

#include "core/calculation/report_data.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The one-page data sheet as data: every text, rule and picture of the page
// with its place in twips (1/1440 inch, origin at the page's top-left corner),
// so that one painter serves the preview, the printer and PDF alike.
//
// The page is filled in place, as its window always was: rows that a fill
// leaves alone (an unknown mode word, the heat pump's first accessory rows) keep
// what an earlier fill of the same window wrote, or their design-time texts in
// a new one.
//
// A form kept as data: its tables name the page's controls (Label26,
// Resa_sensibile, ...), the one place outside the windows that may, so that
// each row can be checked against the form it reproduces.

namespace rooftop {

inline constexpr int kSheetPageWidth = 11730;
inline constexpr int kSheetPageHeight = 12200;

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;

    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

// Captions Verdana 9, values Verdana 9 bold, the two section headings Verdana
// 12 bold, the model title Verdana 14.25 bold.
enum class SheetFont { Caption, Value, Heading, Title };

struct FontSpec {
    std::string_view family;
    double pointSize;
    bool bold;
};

FontSpec sheetFontSpec(SheetFont font);

// The step from one line to the next of a text broken into lines, in twips:
// room for any installed sans that stands in for Verdana.
int sheetLineSpacing(SheetFont font);

// Room kept at the right of a text so that rounding on a device never lets it
// touch what follows, in twips.
inline constexpr int kSheetTextSlack = 15;

enum class SheetAlign { Left, Centre, Right };

// A text drawn from the top of its box; `wrap` breaks it into lines within
// the box's width. Without `wrap`, a line break in the text starts a line
// sheetLineSpacing below the one before.
struct SheetText {
    std::string_view control;
    TwipsRect box;
    SheetFont font;
    SheetAlign align;
    bool wrap;
    std::string text;
};

struct SheetLine {
    int x1;
    int y1;
    int x2;
    int y2;

    friend bool operator==(const SheetLine&, const SheetLine&) = default;
};

// A picture drawn at the size of its box; `picture` names it ("logo", or a
// series word for the series pictures), empty for none.
struct SheetPicture {
    std::string_view control;
    TwipsRect box;
    std::string picture;
};

// Painted in this order: pictures, lines, texts.
struct DataSheetPage {
    std::vector<SheetPicture> pictures;
    std::vector<SheetLine> lines;
    std::vector<SheetText> texts;

    // The text of a control of the page; throws std::out_of_range for a
    // control the page does not have.
    const SheetText& text(std::string_view control) const;
    SheetText& text(std::string_view control);
    const SheetPicture& picture(std::string_view control) const;
    SheetPicture& picture(std::string_view control);
};

// The series pictures are 354 x 268 pixels, placed at the screen's twips a pixel.
inline constexpr int kSeriesPictureWidthPixels = 354;
inline constexpr int kSeriesPictureHeightPixels = 268;

// A new window's page: the Italian design-time captions, the rules, empty
// values and no series picture.
DataSheetPage newDataSheetPage();

// What a fill reads besides the record.
struct DataSheetContext {
    int languageCode = 0;
    // The series-in-use marks, in the order of kSeriesNames (Faroven, Corvalo,
    // Ustrane, Bristane).
    std::array<bool, 4> seriesInUse{};
    std::string dateText; // as sheetDateText writes it
    char decimalSeparator = ',';
};

// Each activation of the window: writes the page from the record.
void fillDataSheet(DataSheetPage& page, const ReportData& report, const DataSheetContext& context);

// A new page filled once: what the print command of a calculation screen
// prints.
DataSheetPage dataSheetContent(const ReportData& report, const DataSheetContext& context);

// "dd mmm yyyy": two-digit day, the locale's abbreviated name of `month`
// (1 to 12) from `monthAbbreviations`, four-digit year.
std::string sheetDateText(int year, int month, int day,
                          const std::array<std::string, 12>& monthAbbreviations);

// The window around the page, in twips.
inline constexpr std::string_view kSheetWindowCaption = "Stampante";
inline constexpr int kSheetWindowWidth = 13350; // outer size, frame included
inline constexpr int kSheetWindowHeight = 12255;
// The print menu of a calculation screen places the window at the screen's
// top-left corner with this outer size before it prints.
inline constexpr int kSheetPrintMenuWindowWidth = 11850;
inline constexpr int kSheetPrintMenuWindowHeight = 13000;
// The print button resizes it to this before printing.
inline constexpr int kSheetPrintWindowWidth = 11750;
inline constexpr int kSheetPrintWindowHeight = 15000;

struct SheetButton {
    std::string_view control;
    std::string_view caption;
    TwipsRect box;
};

inline constexpr SheetButton kSheetPrintButton{"OKButton", "Stampa", {12000, 6240, 1215, 375}};
inline constexpr SheetButton kSheetCancelButton{
    "CancelButton", "Annulla", {12000, 7080, 1215, 375}};

// A vertical scroll bar VScroll1 beside a page and where the page stands.
struct PageScroll {
    TwipsRect bar; // at the given left, top 0, the window's inner height
    bool visible;
    int maximum;   // 0 when hidden
    int value;     // kept within 0..maximum; 0 when hidden
    int smallStep; // 500
    int largeStep; // 1000
    int canvasTop; // the page's top: minus the value
};

// The bar for a page that needs `neededHeight` twips in a window whose inner
// height is `innerHeight`, with the bar's value as it stands.
PageScroll pageScroll(int barLeft, int barWidth, double neededHeight, double innerHeight,
                      int value);

using SheetScroll = PageScroll;

// Run when the window is first shown and whenever its size changes, with the
// window's inner height in twips and the scroll bar's value as it stands.
SheetScroll sheetScroll(double innerHeight, int value);

} // namespace rooftop
