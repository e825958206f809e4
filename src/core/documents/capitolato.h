#pragma once

#include "core/documents/data_sheet_content.h"

#include <span>
#include <string_view>

// The supply documents ("Capitolato di fornitura"): three documents in Italian
// and English, each in a window of its own with a scroll bar, buttons to the
// other documents of its language, a way back to the options screen and a
// print command. Everything here is in twips (1/1440 inch).

namespace rooftop {

enum class DocumentLanguage { Italian, English };

struct TwipsSize {
    int width;
    int height;

    friend bool operator==(const TwipsSize&, const TwipsSize&) = default;
};

struct CapitolatoWindowData {
    std::string_view name; // also the window's object name
    std::string_view caption;
    DocumentLanguage language;
    std::string_view document; // the HTML file under :/documents/
    TwipsSize size;            // outer, frame included
    TwipsSize container;       // OLE1, the page image of the document
};

enum class ButtonAction { OptionsScreen, ShowWindow, Print };

struct CapitolatoButton {
    std::string_view window;
    std::string_view control;
    std::string_view caption;
    int top;
    ButtonAction action;
    std::string_view target; // the window ShowWindow leads to
};

// The six windows, Italian before English for each document.
std::span<const CapitolatoWindowData> capitolatoWindows();
const CapitolatoWindowData* findCapitolatoWindow(std::string_view name);

// A window's buttons, top to bottom; empty for an unknown window.
std::span<const CapitolatoButton> capitolatoButtons(std::string_view window);

// The button column at x 12240: 1250 x 500, the print button 1215 x 495.
TwipsRect buttonBox(const CapitolatoButton& button);

// A button's caption. Without a printer the print command saves a PDF
// instead, and says so.
std::string_view buttonCaption(const CapitolatoButton& button, bool hasPrinter);

// The name offered for the PDF of a window's print.
std::string_view pdfFileName(const CapitolatoWindowData& window);

// The inner area at the window's own size. The button column (12240 + 1250)
// runs past all six outer widths, so the inner width grows to hold it whole,
// with as much room on its right as it has from the scroll bar on its left.
TwipsSize innerSize(const CapitolatoWindowData& window);

// Before printing the window is moved to (left, top) and resized to `outer`;
// its inner area at that size is what is printed.
struct PrintPlacement {
    int left;
    int top;
    TwipsSize outer;
    TwipsSize inner;
};
PrintPlacement printPlacement(const CapitolatoWindowData& window);

// The document page inside its container: room around the text, so that no
// text is lost under the scroll bar or beyond the printed width.
struct PageMargins {
    int left;
    int top;
    int right;
    int bottom;
};
inline constexpr PageMargins kDocumentMargins{720, 540, 720, 360};

// VScroll1 beside the document and where the container stands.
using CapitolatoScroll = PageScroll;

// Run when a window is first shown and whenever its size changes, with the
// inner height and the scroll value as it stands.
CapitolatoScroll capitolatoScroll(const CapitolatoWindowData& window, double innerHeight,
                                  int value);

} // namespace rooftop
