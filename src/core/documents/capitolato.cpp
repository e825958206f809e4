/*
 * Holds the constant data of six specification windows, an Italian and an English one of each
 * kind, with their navigation buttons, print layouts and PDF names, and derives their geometry in
 * twips. Every lookup by window name is exact. Window and button lookups build a static map on
 * their first call; printRow and pdfFileName scan their small tables and fall back to a default
 * for unknown names. Button boxes share one left edge and differ in size only for Print, whose
 * caption becomes a save-as-PDF label when no printer is present.
 */
#include "core/documents/capitolato.h"

#include "core/geometry/twips.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

namespace rooftop {

namespace {

using enum DocumentLanguage;
using enum ButtonAction;

// clang-format off
constexpr CapitolatoWindowData kWindows[] = {
    // name              caption                                           language document               size            container
    {"Cond",           "Capitolato fornitura sezione condensante",      Italian, "cond_it.html",       {13395, 8925}, {11895, 12495}},
    {"Cond_ing",       "Capitolato fornitura sezione condensante",      English, "cond_en.html",       {13530, 8925}, {11895, 12495}},
    {"Tratt_aria",     "Capitolato fornitura sezione trattamento aria", Italian, "tratt_aria_it.html", {13380, 9225}, {11895, 10695}},
    {"Tratt_aria_ing", "Capitolato fornitura sezione trattamento aria", English, "tratt_aria_en.html", {13380, 9225}, {11895, 10335}},
    {"Optionals",      "Optionals disponibili",                         Italian, "optionals_it.html",  {13380, 9225}, {11865, 9135}},
    {"Optionals_ing",  "Optionals disponibili",                         English, "optionals_en.html",  {13380, 9225}, {11865, 9135}},
};

// A window's rows must stay adjacent. capitolatoButtons indexes each run, and because emplace
// keeps an existing key, a second run for the same window would be dropped. The y column is the
// button's top in twips.
constexpr CapitolatoButton kButtons[] = {
    // window            button         caption                       y     action          target
    {"Cond",           "Calcolo",     "Torna al calcolo",           960,  OptionsScreen, ""},
    {"Cond",           "Aria",        "Sezione trattamento aria",   1680, ShowWindow,    "Tratt_aria"},
    {"Cond",           "Stampa",      "Stampa",                     2400, Print,         ""},
    {"Cond_ing",       "Calcolo",     "Came back to calculations",  840,  OptionsScreen, ""},
    {"Cond_ing",       "Aria",        "Air treatment",              1680, ShowWindow,    "Tratt_aria_ing"},
    {"Cond_ing",       "Stampa",      "Print",                      2400, Print,         ""},
    {"Tratt_aria",     "Indietro",    "Torna al calcolo",           960,  OptionsScreen, ""},
    {"Tratt_aria",     "Condensante", "Sezione condensante",        1680, ShowWindow,    "Cond"},
    {"Tratt_aria",     "Opt",         "Optionals",                  2400, ShowWindow,    "Optionals"},
    {"Tratt_aria",     "Stampa",      "Stampa",                     3120, Print,         ""},
    {"Tratt_aria_ing", "Indietro",    "Came back to calculation",   960,  OptionsScreen, ""},
    {"Tratt_aria_ing", "Condensante", "Condensing unit",            1680, ShowWindow,    "Cond_ing"},
    {"Tratt_aria_ing", "Opt",         "Optionals",                  2400, ShowWindow,    "Optionals_ing"},
    {"Tratt_aria_ing", "Stampa",      "Print",                      3120, Print,         ""},
    {"Optionals",      "Indietro",    "Torna al calcolo",           960,  OptionsScreen, ""},
    {"Optionals",      "Condensante", "Sezione condensante",        1680, ShowWindow,    "Cond"},
    {"Optionals",      "Aria",        "Sezione trattamento aria",   2400, ShowWindow,    "Tratt_aria"},
    {"Optionals",      "Stampa",      "Stampa",                     3120, Print,         ""},
    {"Optionals_ing",  "Indietro",    "Came back calculation",      960,  OptionsScreen, ""},
    {"Optionals_ing",  "Condensante", "Condensing section",         1680, ShowWindow,    "Cond_ing"},
    {"Optionals_ing",  "Aria",        "Air treatment section",      2400, ShowWindow,    "Tratt_aria_ing"},
    {"Optionals_ing",  "Stampa",      "Print",                      3120, Print,         ""},
};

// twin names the window in the other language that shares this layout, so one row serves both.
struct PrintRow {
    std::string_view window;
    std::string_view twin;
    int left;
    int height;
};

constexpr PrintRow kPrintRows[] = {
    // windows                         left  print height
    {"Cond",       "Cond_ing",       10,   15000},
    {"Tratt_aria", "Tratt_aria_ing", 0,    8085},
    {"Optionals",  "Optionals_ing",  0,    9600},
};

struct PdfName {
    std::string_view window;
    std::string_view file;
};

constexpr PdfName kPdfNames[] = {
    {"Cond",           "Capitolato sezione condensante.pdf"},
    {"Cond_ing",       "Supply list condensing section.pdf"},
    {"Tratt_aria",     "Capitolato sezione trattamento aria.pdf"},
    {"Tratt_aria_ing", "Supply list air treatment section.pdf"},
    {"Optionals",      "Optionals disponibili.pdf"},
    {"Optionals_ing",  "Available optionals.pdf"},
};
// clang-format on

constexpr int kButtonLeft = 12240;
constexpr TwipsSize kButtonSize{1250, 500};
constexpr TwipsSize kPrintButtonSize{1215, 495};
constexpr int kBarLeft = 11800;
constexpr int kBarWidth = 250;
constexpr int kRoomBelowContainer = 1800;
constexpr int kPrintWidth = 11850;

const PrintRow& printRow(std::string_view window) {
    for (const PrintRow& row : kPrintRows) {
        if (row.window == window || row.twin == window) {
            return row;
        }
    }
    // An unknown window falls back to the first row's layout rather than failing.
    return kPrintRows[0];
}

} // namespace

std::span<const CapitolatoWindowData> capitolatoWindows() {
    return kWindows;
}

const CapitolatoWindowData* findCapitolatoWindow(std::string_view name) {
    // Built once, on the first call; names match exactly and case-sensitively.
    static const auto index = [] {
        std::unordered_map<std::string_view, const CapitolatoWindowData*> map;
        for (const CapitolatoWindowData& w : kWindows) {
            map.emplace(w.name, &w);
        }
        return map;
    }();
    const auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
}

std::span<const CapitolatoButton> capitolatoButtons(std::string_view window) {
    // A window's rows stand together in the table.
    static const auto index = [] {
        std::unordered_map<std::string_view, std::span<const CapitolatoButton>> map;
        const std::span<const CapitolatoButton> all(kButtons);
        // Splits the table into maximal runs of equal window names; for example, the first three
        // rows form the first window's span of 3.
        for (std::size_t first = 0; first < all.size();) {
            std::size_t last = first;
            while (last < all.size() && all[last].window == all[first].window) {
                ++last;
            }
            map.emplace(all[first].window, all.subspan(first, last - first));
            first = last;
        }
        return map;
    }();
    const auto it = index.find(window);
    return it == index.end() ? std::span<const CapitolatoButton>() : it->second;
}

TwipsRect buttonBox(const CapitolatoButton& button) {
    // Print buttons are 1215 by 495 twips and the others 1250 by 500; all of them start at x
    // 12240.
    const TwipsSize size = button.action == ButtonAction::Print ? kPrintButtonSize : kButtonSize;
    return {kButtonLeft, button.top, size.width, size.height};
}

std::string_view buttonCaption(const CapitolatoButton& button, bool hasPrinter) {
    // Only a Print button without a printer changes its caption. The label follows the window's
    // language, and an unknown window gets the Italian one.
    if (button.action != ButtonAction::Print || hasPrinter) {
        return button.caption;
    }
    const CapitolatoWindowData* window = findCapitolatoWindow(button.window);
    return window != nullptr && window->language == English ? "Save PDF" : "Salva PDF";
}

std::string_view pdfFileName(const CapitolatoWindowData& window) {
    for (const PdfName& row : kPdfNames) {
        if (row.window == window.name) {
            return row.file;
        }
    }
    // Used for a window that is missing from kPdfNames.
    return "Capitolato.pdf";
}

TwipsSize innerSize(const CapitolatoWindowData& window) {
    // kButtonMargin is the gap from the bar's right edge to the buttons: 12240 - (11800 + 250) =
    // 190. kColumnNeeds = 12240 + 1250 + 190 = 13680, which leaves the same gap to the right of
    // the button column. The inner width is never below that; the height is the outer height minus
    // the frame.
    constexpr int kButtonMargin = kButtonLeft - (kBarLeft + kBarWidth);
    constexpr int kColumnNeeds = kButtonLeft + kButtonSize.width + kButtonMargin;
    return {std::max(window.size.width - kWindowFrameWidth, kColumnNeeds),
            window.size.height - kWindowFrameHeight};
}

PrintPlacement printPlacement(const CapitolatoWindowData& window) {
    // Every print page has a fixed outer width of 11850 twips. Only the left offset and the height
    // come from the row, and the inner size subtracts the frame, as innerSize does.
    const PrintRow& row = printRow(window.name);
    const TwipsSize outer{kPrintWidth, row.height};
    return {
        row.left, 0, outer, {outer.width - kWindowFrameWidth, outer.height - kWindowFrameHeight}};
}

CapitolatoScroll capitolatoScroll(const CapitolatoWindowData& window, double innerHeight,
                                  int value) {
    // The scrolled extent is the container's height plus 1800 twips of room, for example 12495 +
    // 1800 = 14295 for both condensing windows.
    return pageScroll(kBarLeft, kBarWidth, window.container.height + kRoomBelowContainer,
                      innerHeight, value);
}

} // namespace rooftop
