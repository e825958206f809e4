#pragma once

// A Faroven calculation screen, shown, with recording fakes around it: what
// the windows opened from its Opzioni menu are tried on.

#include "recording_navigator.h"
#include "recording_presenter.h"
#include "ui/calculation/calculation_screen.h"
#include "ui/common/program_state.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace rooftop::test {

struct FarovenScreen {
    ProgramState state;
    RecordingPresenter messages;
    RecordingNavigator navigator;
    std::unique_ptr<CalculationScreen> screen;

    explicit FarovenScreen(int languageCode = 0) {
        state.LanguageCode = languageCode;
        screen = std::make_unique<CalculationScreen>(Series::Faroven, state, messages, navigator);
        screen->show();
    }
    template <class T = QLineEdit> T* find(QObject* in, const char* name) const {
        T* widget = in->findChild<T*>(name);
        if (widget == nullptr) {
            qFatal("no control named %s", name);
        }
        return widget;
    }
    QString text(const char* box) const { return find(screen.get(), box)->text(); }
    // As the user picks an entry: the screen reacts to activated().
    void choose(const char* list, int index) {
        auto* combo = find<QComboBox>(screen.get(), list);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    void chooseModel(const QString& model) {
        choose("Combo1", find<QComboBox>(screen.get(), "Combo1")->findText(model));
    }
    void pressCalculate() {
        QTest::mouseClick(find<QToolButton>(screen.get(), "Command1"), Qt::LeftButton);
    }
};

} // namespace rooftop::test
