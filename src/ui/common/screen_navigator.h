#pragma once

#include "core/data/series.h"
#include "ui/common/project_link.h"

#include <string>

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
    // Ends the program once unsaved work is settled; false when the user
    // keeps it running.
    virtual bool exitProgram() = 0;
    // "Aggiungi al progetto": the unit the screen shows, into the open project.
    virtual void addToProject(QWidget* screen) = 0;
    // The client of the open project when `link` names one of its units,
    // otherwise empty.
    virtual std::string projectClient(const ProjectLink& link) const = 0;
};

} // namespace rooftop
