/*
 * Shows an options window with one button per series. A click opens a new CalculationScreen for
 * that series, marks the series as in use in the shared ProgramState and hides the options.
 * backToOptions undoes this by clearing the flags and showing the options again. The other windows
 * reply with an information message through the MessagePresenter, and exitProgram ends the Qt
 * event loop.
 */
#include "app/app_windows.h"

#include "calc_screen/calculation_screen.h"
#include "data/model_catalogue.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace rooftop {

// Stand-ins for the windows still to come: the options screen is a column of
// series buttons, the other windows say they are not there yet.

AppWindows::AppWindows(ProgramState& state, MessagePresenter& messages)
    : state_(state), messages_(messages) {
    options_ = new QWidget();
    options_->setObjectName("Opzioni");
    options_->setWindowTitle(QApplication::applicationDisplayName());
    auto* column = new QVBoxLayout(options_);
    // The buttons are parented to options_ and follow kSeriesNames order; the lambda captures the
    // index and casts it to Series, so that order must match the enum.
    for (std::size_t i = 0; i < kSeriesNames.size(); ++i) {
        auto* button = new QPushButton(QString::fromUtf8(kSeriesNames[i].data()), options_);
        column->addWidget(button);
        connect(button, &QPushButton::clicked, this,
                [this, i] { openSeries(static_cast<Series>(i)); });
    }
}

QWidget* AppWindows::openSeries(Series series) {
    state_.seriesInUse[static_cast<std::size_t>(series)] = true;
    auto* screen = new CalculationScreen(series, state_, messages_, *this);
    // With delete-on-close off, closing the screen only hides it, and the returned pointer stays a
    // live widget.
    screen->setAttribute(Qt::WA_DeleteOnClose, false);
    options_->hide();
    screen->show();
    return screen;
}

void AppWindows::backToOptions(QWidget* screen) {
    // The loop starts at index 1, so the first series' flag is left as it was.
    for (std::size_t i = 1; i < state_.seriesInUse.size(); ++i) {
        state_.seriesInUse[i] = false;
    }
    screen->hide();
    options_->show();
}

void AppWindows::showFlowScheme(QWidget*, Series) {
    messages_.show({MessageIcon::Information, "Schema di flusso: in preparazione"}, nullptr);
}

void AppWindows::showAbout(QWidget* screen) {
    QMessageBox::about(screen, QApplication::applicationDisplayName(),
                       QApplication::applicationDisplayName() + " " +
                           QApplication::applicationVersion());
}

void AppWindows::previewDataSheet(QWidget*) {
    messages_.show({MessageIcon::Information, "Scheda tecnica: in preparazione"}, nullptr);
}

void AppWindows::printDataSheet(QWidget*) {
    messages_.show({MessageIcon::Information, "Stampa: in preparazione"}, nullptr);
}

void AppWindows::openBurnerWindow(QWidget*) {
    messages_.show({MessageIcon::Information, "Bruciatore: in preparazione"}, nullptr);
}

void AppWindows::openHotWaterCoilWindow(QWidget*) {
    messages_.show({MessageIcon::Information, "Batteria acqua calda: in preparazione"}, nullptr);
}

void AppWindows::exitProgram() {
    QApplication::exit(0);
}

} // namespace rooftop
