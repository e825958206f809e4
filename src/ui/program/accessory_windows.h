#pragma once

#include "core/calculation/screen_commands.h"

#include <QPointer>

class QWidget;

namespace rooftop {

struct ProgramState;
class MessagePresenter;
class PageOutput;
class DataSheetWindow;
class BurnerWindow;
class HotWaterCoilWindow;
class AccessoryFormWindow;

// The windows a calculation screen opens beside itself: the data sheet and the
// two heating accessories. The navigator of the screens hands its calls here.
class AccessoryWindows {
  public:
    AccessoryWindows(ProgramState& state, MessagePresenter& messages, PageOutput& output);

    // The data sheet, shown modeless and centred; the one open window is
    // filled again and brought forward when there is one.
    DataSheetWindow* previewDataSheet(QWidget* screen);
    // The data sheet printed at once (saved as PDF where there is no printer),
    // then closed.
    void printDataSheet(QWidget* screen);
    // A new window at each call, modeless, centred; windows opened before stay
    // as they are.
    BurnerWindow* openBurnerWindow(QWidget* screen);
    HotWaterCoilWindow* openHotWaterCoilWindow(QWidget* screen);

    // The open data sheet window, if any.
    DataSheetWindow* dataSheetWindow() const;

  private:
    DataSheetWindow* sheetWindow(QWidget* screen);
    void keepSavedData(AccessoryFormWindow* window, QWidget* screen, HeatingOption option);

    ProgramState& state_;
    MessagePresenter& messages_;
    PageOutput& output_;
    QPointer<DataSheetWindow> sheet_;
};

} // namespace rooftop
