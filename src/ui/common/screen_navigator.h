#pragma once

#include "core/data/series.h"

class QWidget;

namespace rooftop {

// Where a calculation screen's commands lead: the windows other parts of the
// program own.
class ScreenNavigator {
  public:
    virtual ~ScreenNavigator() = default;

    // Clears the marks of Corvalo, Ustrane and Bristane, hides the screen and
    // shows the options screen.
    virtual void backToOptions(QWidget* screen) = 0;
    // Hides the screen behind the flow scheme of its series.
    virtual void showFlowScheme(QWidget* screen, Series series) = 0;
    virtual void showAbout(QWidget* screen) = 0;
    virtual void previewDataSheet(QWidget* screen) = 0;
    virtual void printDataSheet(QWidget* screen) = 0;
    virtual void openBurnerWindow(QWidget* screen) = 0;
    virtual void openHotWaterCoilWindow(QWidget* screen) = 0;
    virtual void exitProgram() = 0;
};

} // namespace rooftop
