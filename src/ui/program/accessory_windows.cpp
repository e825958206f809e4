#include "ui/program/accessory_windows.h"

#include "ui/accessories/burner_window.h"
#include "ui/accessories/hot_water_coil_window.h"
#include "ui/documents/data_sheet_window.h"

#include <QGuiApplication>
#include <QScreen>

namespace rooftop {

namespace {

void centreOnScreen(QWidget* window, QWidget* screen) {
    const QScreen* s = screen != nullptr ? screen->screen() : QGuiApplication::primaryScreen();
    if (s == nullptr) {
        return;
    }
    QRect frame = window->frameGeometry();
    frame.moveCenter(s->availableGeometry().center());
    window->move(frame.topLeft());
}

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
    if (sheet_ == nullptr) {
        sheet_ = new DataSheetWindow(state_, messages_, output_, screen);
        centreOnScreen(sheet_, screen);
    }
    return sheet_;
}

DataSheetWindow* AccessoryWindows::previewDataSheet(QWidget* screen) {
    DataSheetWindow* sheet = sheetWindow(screen);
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
    return showNew(new BurnerWindow(state_, messages_, screen), screen);
}

HotWaterCoilWindow* AccessoryWindows::openHotWaterCoilWindow(QWidget* screen) {
    return showNew(new HotWaterCoilWindow(state_, messages_, screen), screen);
}

} // namespace rooftop
