#include "core/documents/capitolato.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

using namespace rooftop;

namespace {

const CapitolatoWindowData& windowNamed(std::string_view name) {
    const CapitolatoWindowData* w = findCapitolatoWindow(name);
    if (w == nullptr) {
        throw std::runtime_error("no window " + std::string(name));
    }
    return *w;
}

TEST(CapitolatoWindows, FoundByTheirExactNamesEachWithADocumentOfItsOwn) {
    std::set<std::string_view> documents;
    for (const char* name :
         {"Cond", "Cond_ing", "Tratt_aria", "Tratt_aria_ing", "Optionals", "Optionals_ing"}) {
        const CapitolatoWindowData& w = windowNamed(name);
        EXPECT_EQ(w.name, name);
        EXPECT_EQ(w.language, std::string_view(name).ends_with("_ing") ? DocumentLanguage::English
                                                                       : DocumentLanguage::Italian);
        EXPECT_TRUE(documents.insert(w.document).second) << "two windows show " << w.document;
        EXPECT_FALSE(capitolatoButtons(name).empty());
    }
    EXPECT_EQ(capitolatoWindows().size(), 6u);
    EXPECT_EQ(findCapitolatoWindow("cond"), nullptr);
    EXPECT_EQ(findCapitolatoWindow("Cond "), nullptr);
    EXPECT_EQ(findCapitolatoWindow(""), nullptr);
    EXPECT_TRUE(capitolatoButtons("Opzioni").empty());
}

TEST(CapitolatoWindows, NavigationStaysInTheWindowsLanguage) {
    for (const CapitolatoWindowData& w : capitolatoWindows()) {
        int back = 0;
        int print = 0;
        for (const CapitolatoButton& b : capitolatoButtons(w.name)) {
            back += b.action == ButtonAction::OptionsScreen;
            print += b.action == ButtonAction::Print;
            if (b.action == ButtonAction::ShowWindow) {
                const CapitolatoWindowData& target = windowNamed(b.target);
                EXPECT_EQ(target.language, w.language) << w.name << " -> " << b.target;
                EXPECT_NE(target.name, w.name);
            }
        }
        EXPECT_EQ(back, 1) << w.name;
        EXPECT_EQ(print, 1) << w.name;
    }
}

TEST(CapitolatoWindows, ButtonColumnAndThePrintButtonsOwnSize) {
    for (const CapitolatoWindowData& w : capitolatoWindows()) {
        for (const CapitolatoButton& b : capitolatoButtons(w.name)) {
            const TwipsRect box = buttonBox(b);
            EXPECT_EQ(box.left, 12240);
            EXPECT_EQ(box.top, b.top);
            const bool print = b.action == ButtonAction::Print;
            EXPECT_EQ(box.width, print ? 1215 : 1250);
            EXPECT_EQ(box.height, print ? 495 : 500);
            // The whole column lies inside the window.
            EXPECT_LE(box.left + box.width, innerSize(w).width) << w.name;
        }
    }
}

TEST(CapitolatoWindows, WithoutAPrinterThePrintCommandSavesAPdfInTheWindowsLanguage) {
    const auto captionOf = [](std::string_view window, std::string_view control, bool printer) {
        for (const CapitolatoButton& b : capitolatoButtons(window)) {
            if (b.control == control) {
                return std::string(buttonCaption(b, printer));
            }
        }
        return std::string("?");
    };
    EXPECT_EQ(captionOf("Cond", "Stampa", true), "Stampa");
    EXPECT_EQ(captionOf("Cond", "Stampa", false), "Salva PDF");
    EXPECT_EQ(captionOf("Optionals_ing", "Stampa", true), "Print");
    EXPECT_EQ(captionOf("Optionals_ing", "Stampa", false), "Save PDF");
    EXPECT_EQ(captionOf("Tratt_aria_ing", "Indietro", false), "Came back to calculation");

    std::set<std::string_view> names;
    for (const CapitolatoWindowData& w : capitolatoWindows()) {
        const std::string_view name = pdfFileName(w);
        EXPECT_TRUE(name.ends_with(".pdf")) << name;
        EXPECT_TRUE(names.insert(name).second) << name;
    }
}

TEST(CapitolatoGeometry, InnerAndPrintSizes) {
    struct Row {
        const char* window;
        TwipsSize inner;
        int printLeft;
        TwipsSize printInner;
    };
    // Frame 120 x 465; the inner width makes room for the button column
    // (12240 + 1250 and 190 to spare).
    // clang-format off
    const Row rows[] = {
        {"Cond",           {13680, 8460}, 10, {11730, 14535}},
        {"Cond_ing",       {13680, 8460}, 10, {11730, 14535}},
        {"Tratt_aria",     {13680, 8760}, 0,  {11730, 7620}},
        {"Tratt_aria_ing", {13680, 8760}, 0,  {11730, 7620}},
        {"Optionals",      {13680, 8760}, 0,  {11730, 9135}},
        {"Optionals_ing",  {13680, 8760}, 0,  {11730, 9135}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        const CapitolatoWindowData& w = windowNamed(row.window);
        EXPECT_EQ(innerSize(w), row.inner);
        const PrintPlacement p = printPlacement(w);
        EXPECT_EQ(p.left, row.printLeft);
        EXPECT_EQ(p.top, 0);
        EXPECT_EQ(p.outer.width, 11850);
        EXPECT_EQ(p.inner, row.printInner);
    }
}

TEST(CapitolatoScrollRange, BarShownWhileTheContainerAndItsMarginDoNotFit) {
    struct Row {
        const char* window;
        double innerHeight;
        int value;
        bool visible;
        int maximum;
        int keptValue;
    };
    // clang-format off
    const Row rows[] = {
        // normal sizes: container + 1800 - inner height
        {"Cond",           8460,    0,     true,  5835, 0},
        {"Cond_ing",       8460,    3000,  true,  5835, 3000},
        {"Tratt_aria",     8760,    0,     true,  3735, 0},
        {"Tratt_aria_ing", 8760,    0,     true,  3375, 0},
        {"Optionals",      8760,    2175,  true,  2175, 2175},
        // print sizes: the condensing windows fit whole, the others keep their
        // value or drop to the smaller maximum
        {"Cond",           14535,   5835,  false, 0,    0},
        {"Tratt_aria",     7620,    3735,  true,  4875, 3735},
        {"Optionals",      9135,    2175,  true,  1800, 1800},
        // exactly fitting is fitting
        {"Cond",           14295,   100,   false, 0,    0},
        {"Cond",           14294,   100,   true,  1,    1},
        // an inner height in part twips rounds the maximum to the nearest
        {"Optionals_ing",  9134.6,  0,     true,  1800, 0},
        {"Optionals_ing",  9135.4,  0,     true,  1800, 0},
        // a value beyond either end is brought inside
        {"Tratt_aria",     8760,    -500,  true,  3735, 0},
        {"Tratt_aria",     8760,    9999,  true,  3735, 3735},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.window) + " at " + std::to_string(row.innerHeight));
        const CapitolatoScroll s =
            capitolatoScroll(windowNamed(row.window), row.innerHeight, row.value);
        EXPECT_EQ(s.visible, row.visible);
        EXPECT_EQ(s.maximum, row.maximum);
        EXPECT_EQ(s.value, row.keptValue);
        EXPECT_EQ(s.canvasTop, -row.keptValue);
        EXPECT_EQ(s.bar,
                  (TwipsRect{11800, 0, 250, static_cast<int>(std::lround(row.innerHeight))}));
        EXPECT_EQ(s.smallStep, 500);
        EXPECT_EQ(s.largeStep, 1000);
    }
}

} // namespace
