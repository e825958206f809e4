// Renders the program's windows, in every language, to PNG files for looking
// at: window_gallery OUTPUT_FOLDER [--only NAME] [--show]. With --show each
// window also stays on the display for three seconds, for a screenshot of the
// real window.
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

struct Options {
    QString folder;
    QString only; // render just the window of this name
    bool show = false;
};

void save(QWidget* window, const Options& options, const QString& name) {
    if (!options.only.isEmpty() && name != options.only) {
        return;
    }
    window->move(0, 0);
    window->show();
    if (options.show) {
        QEventLoop loop;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QApplication::processEvents();
    const QString path = options.folder + "/" + name + ".png";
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
        std::fprintf(stderr, "usage: window_gallery OUTPUT_FOLDER [--only NAME] [--show]\n");
        return 2;
    }
    Options options;
    options.folder = args[1];
    options.show = args.contains("--show");
    if (const auto at = args.indexOf("--only"); at > 0 && at + 1 < args.size()) {
        options.only = args[at + 1];
    }
    QDir().mkpath(options.folder);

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
            save(&screen, options,
                 QString("calculation_%1_%2")
                     .arg(QString::fromUtf8(kSeriesNames[s].data()).toLower(),
                          languageTag(language)));
        }
    }
    return 0;
}
