/*
 * Test navigator for screens: the data sheet preview and print and the two accessory openings are
 * passed to a real AccessoryWindows. Every other navigation call does nothing, exitProgram returns
 * false and projectClient returns an empty string. The accessory window opened most recently is
 * kept for the test to inspect.
 */
#pragma once

#include "ui/accessories/burner_window.h"
#include "ui/accessories/hot_water_coil_window.h"
#include "ui/common/screen_navigator.h"
#include "ui/program/accessory_windows.h"

#include <QPointer>
#include <QWidget>

namespace rooftop::test {

// A screen's navigator that leads to the real data sheet and accessory
// windows, and nowhere else.
class AccessoryNavigator final : public ScreenNavigator {
  public:
    explicit AccessoryNavigator(AccessoryWindows& windows) : windows_(windows) {}

    void backToOptions(QWidget*) override {}
    void showFlowScheme(QWidget*, Series) override {}
    void showAbout(QWidget*) override {}
    void previewDataSheet(QWidget* screen) override { windows_.previewDataSheet(screen); }
    void printDataSheet(QWidget* screen) override { windows_.printDataSheet(screen); }
    void openBurnerWindow(QWidget* screen) override {
        accessory = windows_.openBurnerWindow(screen);
    }
    void openHotWaterCoilWindow(QWidget* screen) override {
        accessory = windows_.openHotWaterCoilWindow(screen);
    }
    bool exitProgram() override { return false; }
    void addToProject(QWidget*) override {}
    std::string projectClient(const ProjectLink&) const override { return {}; }

    // Only the window opened most recently is kept; QPointer makes it read null once that window
    // is destroyed.
    QPointer<QWidget> accessory;

  private:
    // A reference, so the AccessoryWindows must outlive the navigator.
    AccessoryWindows& windows_;
};

} // namespace rooftop::test
