// Renders the program's windows, in every language, to PNG files for looking
// at: window_gallery OUTPUT_FOLDER. With --show it also shows each one on the
// display for a second, for screenshots of the real window.
#include "app/program_state.h"
#include "calc_screen/calculation_screen.h"
#include "calc_screen/screen_navigator.h"
#include "data/model_catalogue.h"
#include "platform/message_presenter.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <cstdio>

using namespace rooftop;

namespace {

class SilentPresenter final : public MessagePresenter {
  public:
    void show(const Message& m, QWidget*) override {
        std::fprintf(stderr, "message: %s\n", m.text.c_str());
    }
};

class NowhereNavigator final : public ScreenNavigator {
  public:
    void backToOptions(QWidget*) override {}
    void showFlowScheme(QWidget*, Series) override {}
    void showAbout(QWidget*) override {}
    void previewDataSheet(QWidget*) override {}
    void printDataSheet(QWidget*) override {}
    void openBurnerWindow(QWidget*) override {}
    void openHotWaterCoilWindow(QWidget*) override {}
    void exitProgram() override {}
};

const char* languageTag(int code) {
    static const char* const tags[] = {"it", "en", "it", "de", "fr", "es", "ro"};
    return tags[code];
}

void save(QWidget* window, const QString& folder, const QString& name, bool show) {
    window->show();
    if (show) {
        QEventLoop loop;
        QTimer::singleShot(800, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QApplication::processEvents();
    const QString path = folder + "/" + name + ".png";
    window->grab().save(path);
    std::printf("%s\n", path.toUtf8().constData());
    window->hide();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Selezione Rooftop");
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: window_gallery OUTPUT_FOLDER [--show]\n");
        return 2;
    }
    const QString folder = args[1];
    const bool show = args.contains("--show");
    QDir().mkpath(folder);

    SilentPresenter messages;
    NowhereNavigator navigator;
    for (const int language : {0, 1, 5, 6}) {
        for (std::size_t s = 0; s < kSeriesNames.size(); ++s) {
            ProgramState state;
            state.LanguageCode = language;
            CalculationScreen screen(static_cast<Series>(s), state, messages, navigator);
            auto* model = screen.findChild<QComboBox*>("Combo1");
            model->setCurrentIndex(4); // size 78
            emit model->activated(4);
            if (auto* share = screen.findChild<QLineEdit*>("Text4")) {
                share->setText("20");
            }
            screen.findChild<QLineEdit*>("Text25")->setText("10");
            screen.calculate();
            save(&screen, folder,
                 QString("calculation_%1_%2")
                     .arg(QString::fromUtf8(kSeriesNames[s].data()).toLower(),
                          languageTag(language)),
                 show);
        }
    }
    return 0;
}
