/*
 * Opens the windows a calculation screen puts beside itself. One data sheet window is reused
 * across calls and held through a QPointer, which reads as null once that window is deleted;
 * burner and hot-water-coil windows are made anew at each call. Each window is centred on the
 * available area of the calling screen's monitor, or the primary one. Accessory windows opened
 * from a CalculationScreen report their saves back to it through keepSavedData.
 */
#include "ui/program/accessory_windows.h"

#include "ui/accessories/burner_window.h"
#include "ui/accessories/hot_water_coil_window.h"
#include "ui/calculation/calculation_screen.h"
#include "ui/common/program_state.h"
#include "ui/documents/data_sheet_window.h"

#include <QGuiApplication>
#include <QScreen>

namespace rooftop {

namespace {

// Centres on the monitor rather than on the calling window, using the frame geometry the window
// has at call time.
void centreOnScreen(QWidget* window, QWidget* screen) {
    const QScreen* s = screen != nullptr ? screen->screen() : QGuiApplication::primaryScreen();
    if (s == nullptr) {
        return;
    }
    QRect frame = window->frameGeometry();
    frame.moveCenter(s->availableGeometry().center());
    window->move(frame.topLeft());
}

// Centred before show so it appears in place; raise and activateWindow bring it over the calling
// screen.
template <class Window> Window* showNew(Window* window, QWidget* screen) {
    centreOnScreen(window, screen);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace

AccessoryWindows::AccessoryWindows(ProgramState& state, MessagePresenter& messages,
                                   PageOutput& output)
    : state_(state), messages_(messages), output_(output) {}

DataSheetWindow* AccessoryWindows::dataSheetWindow() const {
    return sheet_;
}

DataSheetWindow* AccessoryWindows::sheetWindow(QWidget* screen) {
    // Made only when none exists, so a deleted sheet is made again; centring happens only at
    // creation, so a sheet the user moved keeps its place.
    if (sheet_ == nullptr) {
        sheet_ = new DataSheetWindow(state_, messages_, output_, screen);
        centreOnScreen(sheet_, screen);
    }
    return sheet_;
}

DataSheetWindow* AccessoryWindows::previewDataSheet(QWidget* screen) {
    DataSheetWindow* sheet = sheetWindow(screen);
    // Refilled on every preview so a reused window shows the current state.
    sheet->fill();
    sheet->show();
    sheet->raise();
    sheet->activateWindow();
    return sheet;
}

void AccessoryWindows::printDataSheet(QWidget* screen) {
    DataSheetWindow* sheet = sheetWindow(screen);
    sheet->show();
    sheet->printAtOnce();
}

BurnerWindow* AccessoryWindows::openBurnerWindow(QWidget* screen) {
    auto* window = new BurnerWindow(state_, messages_, screen);
    // Connected before show, so no save can come before the link exists.
    keepSavedData(window, screen, HeatingOption::Burner);
    return showNew(window, screen);
}

HotWaterCoilWindow* AccessoryWindows::openHotWaterCoilWindow(QWidget* screen) {
    auto* window = new HotWaterCoilWindow(state_, messages_, screen);
    keepSavedData(window, screen, HeatingOption::HotWaterCoil);
    return showNew(window, screen);
}

void AccessoryWindows::keepSavedData(AccessoryFormWindow* window, QWidget* screen,
                                     HeatingOption option) {
    // The screen keeps what its own windows saved, for its unit in a project.
    if (auto* calculation = qobject_cast<CalculationScreen*>(screen)) {
        // The connection ends when the screen is destroyed; state_.report is read at the moment of
        // each save, and `this` is captured, so AccessoryWindows must outlive the window.
        QObject::connect(
            window, &AccessoryFormWindow::saved, calculation,
            [this, calculation, option] { calculation->keepAccessoryData(option, state_.report); });
    }
}

} // namespace rooftop
