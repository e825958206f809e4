#pragma once

#include "app/program_state.h"
#include "calc_screen/screen_navigator.h"
#include "platform/message_presenter.h"

#include <QObject>

class QWidget;

namespace rooftop {

// Owns the program's windows and leads from one to the other.
class AppWindows final : public QObject, public ScreenNavigator {
    Q_OBJECT
  public:
    AppWindows(ProgramState& state, MessagePresenter& messages);

    // The options screen; it lives for the whole run.
    QWidget* optionsScreen() const { return options_; }
    // A new calculation screen of `series`, shown.
    QWidget* openSeries(Series series);

    void backToOptions(QWidget* screen) override;
    void showFlowScheme(QWidget* screen, Series series) override;
    void showAbout(QWidget* screen) override;
    void previewDataSheet(QWidget* screen) override;
    void printDataSheet(QWidget* screen) override;
    void openBurnerWindow(QWidget* screen) override;
    void openHotWaterCoilWindow(QWidget* screen) override;
    void exitProgram() override;

  private:
    ProgramState& state_;
    MessagePresenter& messages_;
    QWidget* options_ = nullptr;
};

} // namespace rooftop
