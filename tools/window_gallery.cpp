// Renders the program's windows, in every language, to PNG files for looking
// at: window_gallery OUTPUT_FOLDER [--only NAME] [--show]. With --show each
// window also stays on the display for three seconds, for a screenshot of the
// real window.
#include "core/data/model_catalogue.h"
#include "core/documents/unit_tag.h"
#include "ui/accessories/burner_window.h"
#include "ui/accessories/hot_water_coil_window.h"
#include "ui/calculation/calculation_screen.h"
#include "ui/calculation/load_selection_window.h"
#include "ui/calculation/part_load_window.h"
#include "ui/calculation/performance_map_window.h"
#include "ui/calculation/psychrometric_chart_painter.h"
#include "ui/calculation/psychrometric_chart_view.h"
#include "ui/calculation/psychrometric_chart_window.h"
#include "ui/common/program_state.h"
#include "ui/common/screen_navigator.h"
#include "ui/documents/add_unit_dialog.h"
#include "ui/documents/data_sheet_window.h"
#include "ui/documents/project_dialogs.h"
#include "ui/documents/project_document.h"
#include "ui/documents/project_session.h"
#include "ui/documents/project_window.h"
#include "ui/platform/file_chooser.h"
#include "ui/platform/message_presenter.h"
#include "ui/platform/page_output.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/system_info.h"
#include "ui/program/about_box.h"
#include "ui/program/accessory_windows.h"
#include "ui/program/flow_scheme_window.h"
#include "ui/program/options_screen.h"
#include "ui/program/splash_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <vector>

using namespace rooftop;

namespace {

// Every message the windows would show in a dialog goes to standard error as one line instead, so
// a run never stops waiting for a click; the parent widget is ignored.
class SilentPresenter final : public MessagePresenter {
  public:
    void show(const Message& m, QWidget*) override {
        std::fprintf(stderr, "message: %s\n", m.text.c_str());
    }
};

// Every navigation request from a calculation screen is dropped and exitProgram answers false, so
// a screen drawn here cannot open other windows, go back or quit; projectClient gives an empty
// string for any link.
class NowhereNavigator final : public ScreenNavigator {
  public:
    void backToOptions(QWidget*) override {}
    void showFlowScheme(QWidget*, Series) override {}
    void showAbout(QWidget*) override {}
    void previewDataSheet(QWidget*) override {}
    void printDataSheet(QWidget*) override {}
    void openBurnerWindow(QWidget*) override {}
    void openHotWaterCoilWindow(QWidget*) override {}
    bool exitProgram() override { return false; }
    void addToProject(QWidget*) override {}
    std::string projectClient(const ProjectLink&) const override { return {}; }
};

// The options screen's counterpart of NowhereNavigator: no request leads anywhere, and with
// hasProject false and an empty recent list the screen is drawn as with no project open.
class NowhereOptions final : public OptionsNavigator {
  public:
    void openSeries(Series) override {}
    void openDocument(std::string_view) override {}
    void openLoadSelection() override {}
    void languageChanged() override {}
    bool exitProgram() override { return false; }
    void newProject(QWidget*) override {}
    void openProject(QWidget*) override {}
    void openRecentProject(QWidget*, const QString&) override {}
    void saveProject(QWidget*) override {}
    void saveProjectAs(QWidget*) override {}
    QStringList recentProjects() const override { return {}; }
    bool hasProject() const override { return false; }
};

// start does nothing, so the about box gets a system-info hook that never opens a window.
class NoSystemInfo final : public SystemInfo {
  public:
    void start(QWidget*) override {}
};

// Gives the short tag used in file names for a language code. The code must lie from 0 to 6, the
// table's size; codes 0 and 2 both give "it", which is why the calculation loop in main uses 0 and
// not 2.
const char* languageTag(int code) {
    static const char* const tags[] = {"it", "en", "it", "de", "fr", "es", "ro"};
    return tags[code];
}

struct Options {
    QString folder;
    QString only; // render just the window of this name
    // Set by --show anywhere on the command line; only save reads it.
    bool show = false;
};

// Renders one window to OUTPUT_FOLDER/NAME.png, for example folder "out" and name "splash" give
// "out/splash.png". The window is shown at the top-left corner, optionally held on the display,
// then grabbed and hidden again. Callers keep ownership of the window; save neither deletes nor
// closes it.
void save(QWidget* window, const Options& options, const QString& name) {
    // With --only, every other name returns here before the window is even shown, so just the
    // matching PNG is written.
    if (!options.only.isEmpty() && name != options.only) {
        return;
    }
    window->move(0, 0);
    window->show();
    if (options.show) {
        // A local event loop, unlike a sleep, keeps the window painted and responsive for the 3000
        // ms it stays up.
        QEventLoop loop;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Lets pending show, layout and paint events run, so grab captures the finished window and not
    // a half-drawn one.
    QApplication::processEvents();
    const QString path = options.folder + "/" + name + ".png";
    // grab renders the widget itself into a pixmap; whether the file was written is not checked.
    window->grab().save(path);
    // Each written path goes to standard output, one per line, so a caller can collect the list of
    // files.
    std::printf("%s\n", path.toUtf8().constData());
    window->hide();
}

// Leads a screen to the accessory windows and the data sheet.
class DataSheetRunNavigator final : public ScreenNavigator {
  public:
    // Holds the accessory windows by reference; in saveDataSheetExamples they are declared before
    // the navigator, so they outlive it.
    explicit DataSheetRunNavigator(AccessoryWindows& windows) : windows_(windows) {}
    void backToOptions(QWidget*) override {}
    void showFlowScheme(QWidget*, Series) override {}
    void showAbout(QWidget*) override {}
    void previewDataSheet(QWidget* screen) override { windows_.previewDataSheet(screen); }
    void printDataSheet(QWidget*) override {}
    // Keeps the window the accessory windows return, so the caller can reach the window a
    // radio-button click opened.
    void openBurnerWindow(QWidget* screen) override {
        accessory = windows_.openBurnerWindow(screen);
    }
    void openHotWaterCoilWindow(QWidget* screen) override {
        accessory = windows_.openHotWaterCoilWindow(screen);
    }
    bool exitProgram() override { return false; }
    void addToProject(QWidget*) override {}
    std::string projectClient(const ProjectLink&) const override { return {}; }

    // Set only by the two open methods and null until one runs; as a QPointer it turns null again
    // if that window is destroyed.
    QPointer<QWidget> accessory;

  private:
    AccessoryWindows& windows_;
};

// Every print and PDF request reports failure and hasPrinter is false, so no printer is touched;
// the files here are written with writePdf instead.
class NoPrinterOutput final : public PageOutput {
  public:
    bool hasPrinter() const override { return false; }
    bool printThroughDialog(const Page&, QWidget*) override { return false; }
    bool printAtOnce(const Page&, QWidget*) override { return false; }
    bool saveAsPdf(const Page&, const QString&, QWidget*) override { return false; }
    bool saveAsPdf(const std::vector<Page>&, const QString&, QWidget*) override { return false; }
};

// The data sheet of two whole runs, as PDF and as its preview window, and the
// two accessory windows they pass through, in Italian and in English.
void saveDataSheetExamples(const Options& options, MessagePresenter& messages) {
    struct Run {
        // Goes both to ProgramState and to languageTag for the file names.
        int language;
        const char* mode;
        const char* option; // Bruciatore or Batteria
        const char* choice; // the fuel or the row button
        const char* save;   // the accessory's save button
        // Middle part of the data sheet's PDF name.
        const char* name;
        QLocale locale; // of a user of the language
    };
    const Run runs[] = {
        {0, "Raffreddamento", "Bruciatore", "Metano", "Command2", "cooling_burner",
         QLocale(QLocale::Italian, QLocale::Italy)},
        {1, "Heating", "Batteria", "R3", "Indietro", "heating_coil",
         QLocale(QLocale::English, QLocale::UnitedKingdom)},
    };
    // A default-built QLocale copies the current default, which is restored at the end so later
    // functions start from it.
    const QLocale before;
    for (const Run& run : runs) {
        // Set before the screen is built, so its fields write numbers the way the run's user
        // would.
        QLocale::setDefault(run.locale);
        ProgramState state;
        state.LanguageCode = run.language;
        state.seriesInUse[0] = true;
        NoPrinterOutput output;
        AccessoryWindows windows(state, messages, output);
        DataSheetRunNavigator navigator(windows);
        CalculationScreen screen(Series::Faroven, state, messages, navigator);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
        // signal is emitted by hand to run the screen's reaction to the choice.
        auto* mode = screen.findChild<QComboBox*>("Combo3");
        mode->setCurrentIndex(mode->findText(run.mode));
        emit mode->activated(mode->currentIndex());
        auto* model = screen.findChild<QComboBox*>("Combo1");
        model->setCurrentIndex(model->findText("Faroven 78"));
        emit model->activated(model->currentIndex());
        screen.findChild<QLineEdit*>("Text4")->setText("20");
        screen.findChild<QLineEdit*>("Text25")->setText("10");
        // The next line relies on this click reaching openBurnerWindow or openHotWaterCoilWindow
        // through the screen; if it does not, accessory stays null.
        screen.findChild<QRadioButton*>(run.option)->click();
        QWidget* accessory = navigator.accessory;
        accessory->findChild<QAbstractButton*>(run.choice)->click();
        const QString tag = languageTag(run.language);
        // The file name is the accessory's object name in lower case plus the tag, so an object
        // named "Abc" in run 0 gives "abc_it".
        save(accessory, options, accessory->objectName().toLower() + "_" + tag);
        // Pressed after the picture, so the chosen fuel or row is in place before the data sheet
        // is previewed.
        accessory->findChild<QAbstractButton*>(run.save)->click();

        // The preview window returned here is deleted at the end of the run, so this loop owns it.
        DataSheetWindow* sheet = windows.previewDataSheet(&screen);
        // For run 0 this gives "datasheet_cooling_burner_it".
        const QString name = QString("datasheet_%1_%2").arg(run.name, tag);
        // The same --only test as in save, repeated by hand because the PDF does not pass through
        // save.
        if (options.only.isEmpty() || options.only == name) {
            const QString pdf = options.folder + "/" + name + ".pdf";
            writePdf(sheet->printPage(), pdf);
            std::printf("%s\n", pdf.toUtf8().constData());
        }
        // The preview's name has only the tag, which stays distinct because the two runs use
        // different languages.
        save(sheet, options, "datasheet_preview_" + tag);
        delete sheet;
    }
    QLocale::setDefault(before);
}

// The performance map of Faroven 78 opened from a screen with a result, in
// cooling and in heating, with 20 % outdoor air heard from 10 m; in cooling
// with R134a too, whose points from 39 to 42 degC the fallback finds; and over
// the air flow with the three refrigerants compared.
void savePerformanceMaps(const Options& options, MessagePresenter& messages,
                         ScreenNavigator& navigator) {
    const QLocale before;
    // All four maps use the Italian locale; the language code is left at ProgramState's default.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    for (const char* name : {"performance_map_cooling", "performance_map_cooling_r134a",
                             "performance_map_heating", "performance_map_flow_compared"}) {
        // Heating takes index 1 of the mode combo and the three other names take index 0.
        const bool heating = std::string_view(name) == "performance_map_heating";
        ProgramState state;
        CalculationScreen screen(Series::Faroven, state, messages, navigator);
        auto* mode = screen.findChild<QComboBox*>("Combo3");
        mode->setCurrentIndex(heating ? 1 : 0);
        emit mode->activated(mode->currentIndex());
        auto* model = screen.findChild<QComboBox*>("Combo1");
        model->setCurrentIndex(model->findText("Faroven 78"));
        emit model->activated(model->currentIndex());
        // Only this case changes the refrigerant, after mode and model are chosen.
        if (std::string_view(name) == "performance_map_cooling_r134a") {
            auto* refrigerant = screen.findChild<QComboBox*>("Combo2");
            refrigerant->setCurrentIndex(refrigerant->findText("R134a"));
            emit refrigerant->activated(refrigerant->currentIndex());
        }
        screen.findChild<QLineEdit*>("Text4")->setText("20");
        screen.findChild<QLineEdit*>("Text25")->setText("10");
        // The screen is calculated before the map is asked for; if openPerformanceMap gives null,
        // that name gets no PNG and no PDF.
        screen.calculate();
        if (PerformanceMapWindow* map = screen.openPerformanceMap()) {
            // The variable and the check box are set before save, so the PNG and the PDF both show
            // the compared flows.
            if (std::string_view(name) == "performance_map_flow_compared") {
                map->showVariable(MapVariable::AirFlow);
                map->findChild<QCheckBox*>("Refrigeranti")->setChecked(true);
            }
            save(map, options, name);
            if (options.only.isEmpty() || options.only == name) {
                const QString pdf = options.folder + "/" + name + ".pdf";
                writePdf(map->page(), pdf);
                std::printf("%s\n", pdf.toUtf8().constData());
            }
            // The map window belongs to this loop once opened, so it is deleted before the next
            // screen is built.
            delete map;
        }
    }
    QLocale::setDefault(before);
}

// The part-load window of a two-compressor unit in Italian and of a
// four-compressor unit in English, and on the unit basis a four-compressor
// unit whose first step has no operating point at the low points, each also
// as its PDF page.
void savePartLoadWindows(const Options& options, MessagePresenter& messages,
                         ScreenNavigator& navigator) {
    const QLocale before;
    struct Case {
        const char* name;
        const char* model;
        int languageCode;
        const char* powers[3]; // typed in the boxes; null for none
    };
    // The empty braces leave all three powers null, so the first two cases type nothing.
    for (const Case c :
         {Case{"part_load_faroven78_it", "Faroven 78", 2, {}},
          Case{"part_load_faroven137_en", "Faroven 137", 1, {}},
          Case{"part_load_faroven105_unit_en", "Faroven 105", 1, {"6.5", "2.4", "0.3"}}}) {
        // Code 1 gets the English locale and every other code, 2 here, the Italian one.
        QLocale::setDefault(c.languageCode == 1 ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                                : QLocale(QLocale::Italian, QLocale::Italy));
        ProgramState state;
        state.LanguageCode = c.languageCode;
        CalculationScreen screen(Series::Faroven, state, messages, navigator);
        auto* model = screen.findChild<QComboBox*>("Combo1");
        model->setCurrentIndex(model->findText(c.model));
        emit model->activated(model->currentIndex());
        screen.calculate();
        // A null window skips the case without any file.
        if (PartLoadWindow* window = screen.openPartLoad()) {
            const char* boxes[] = {"VentilatoreInterno", "VentilatoriEsterni", "Controlli"};
            // The powers and the boxes pair by index: in the third case "6.5" goes to
            // VentilatoreInterno, "2.4" to VentilatoriEsterni and "0.3" to Controlli.
            for (int i = 0; i < 3; ++i) {
                if (c.powers[i] != nullptr) {
                    auto* box = window->findChild<QLineEdit*>(boxes[i]);
                    box->setText(QString::fromUtf8(c.powers[i]));
                    // setText does not emit editingFinished, so it is emitted by hand to make the
                    // window react as to a value typed and confirmed.
                    emit box->editingFinished();
                }
            }
            save(window, options, c.name);
            if (options.only.isEmpty() || options.only == c.name) {
                const QString pdf = options.folder + "/" + c.name + ".pdf";
                writePdf(window->page(), pdf);
                std::printf("%s\n", pdf.toUtf8().constData());
            }
            delete window;
        }
    }
    QLocale::setDefault(before);
}

// The psychrometric chart of Faroven 78 with 20 % outdoor air, in cooling
// with the supply's values shown and in heat-pump heating, in Italian and in
// English; each also as its PNG picture and PDF page.
void savePsychrometricCharts(const Options& options, MessagePresenter& messages,
                             ScreenNavigator& navigator) {
    const QLocale before;
    struct Chart {
        const char* name;
        bool heating;
        bool english;
    };
    const Chart charts[] = {
        {"psychrometric_chart_cooling", false, false},
        {"psychrometric_chart_cooling_en", false, true},
        {"psychrometric_chart_heating", true, false},
        {"psychrometric_chart_heating_en", true, true},
    };
    // Structured bindings unpack each row into its name and its two flags.
    for (const auto& [chartName, heating, english] : charts) {
        const QString name = chartName;
        QLocale::setDefault(english ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                    : QLocale(QLocale::Italian, QLocale::Italy));
        ProgramState state;
        // English charts use code 1, Italian ones code 0.
        state.LanguageCode = english ? 1 : 0;
        CalculationScreen screen(Series::Faroven, state, messages, navigator);
        auto* mode = screen.findChild<QComboBox*>("Combo3");
        mode->setCurrentIndex(heating ? 1 : 0);
        emit mode->activated(mode->currentIndex());
        auto* model = screen.findChild<QComboBox*>("Combo1");
        model->setCurrentIndex(model->findText("Faroven 78"));
        emit model->activated(model->currentIndex());
        // Only Text4 is filled here; Text25 keeps the screen's own value.
        screen.findChild<QLineEdit*>("Text4")->setText("20");
        screen.calculate();
        PsychrometricChartWindow* window = screen.openPsychrometricChart();
        // No chart window means no files for that name.
        if (window == nullptr) {
            continue;
        }
        // The window is placed and pending events run before the click below, whose position comes
        // from the chart view as it is laid out.
        window->move(0, 0);
        QApplication::processEvents();
        // Only the cooling charts get a click; the heating charts are saved as they open.
        if (!heating) {
            auto* chart = window->findChild<PsychrometricChartView*>("Grafico");
            // pointOf gives an optional position; when the supply has no point, no click is sent.
            if (const auto at = chart->pointOf(AirStateKind::Supply)) {
                // A left-button press is built at that point, with its global position mapped from
                // the view, and sent straight to the view as a user's click would be.
                QMouseEvent click(QEvent::MouseButtonPress, *at, chart->mapToGlobal(*at),
                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(chart, &click);
            }
        }
        save(window, options, name);
        if (options.only.isEmpty() || options.only == name) {
            const QString picture = options.folder + "/" + name + "_picture.png";
            writePng(window->picture(), picture, kChartPictureDotsPerInch);
            const QString pdf = options.folder + "/" + name + ".pdf";
            writePdf(window->page(), pdf);
            // Both the picture path and the PDF path are printed, one per line.
            std::printf("%s\n%s\n", picture.toUtf8().constData(), pdf.toUtf8().constData());
        }
        delete window;
    }
    QLocale::setDefault(before);
}

// The selection by load with results: 60 kW of cooling, 45 kW of it sensible,
// with 20 % outdoor air over every series and refrigerant, in Italian and in
// English.
void saveLoadSelections(const Options& options, MessagePresenter& messages) {
    const QLocale before;
    for (const int language : {0, 1}) {
        QLocale::setDefault(language == 1 ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                          : QLocale(QLocale::Italian, QLocale::Italy));
        ProgramState state;
        state.LanguageCode = language;
        // The factory gives null for every series, so this window is given no calculation screen
        // to open.
        LoadSelectionWindow window(state, messages,
                                   [](Series) -> CalculationScreen* { return nullptr; });
        window.findChild<QLineEdit*>("Carico")->setText("60");
        window.findChild<QLineEdit*>("Carico_sensibile")->setText("45");
        window.findChild<QLineEdit*>("Text4")->setText("20");
        // Selection runs after the three fields are filled and before the picture, so the results
        // are on it.
        window.select();
        save(&window, options, QString("load_selection_%1").arg(languageTag(language)));
    }
    QLocale::setDefault(before);
}

// Answers every project question with "no".
class NoProjectDialogs final : public ProjectDialogs {
  public:
    // The default answer passed in is ignored; the reply is always No.
    Answer ask(QWidget*, const QString&, const QString&, const QString&, const QString&,
               Answer) override {
        return Answer::No;
    }
    // Every placement question is declined by returning no placement.
    std::optional<UnitPlacement> placeUnit(QWidget*, const UnitPlacementQuestion&) override {
        return std::nullopt;
    }
};

// Chooses no file.
class NoFiles final : public FileChooser {
  public:
    // Both choosers return an empty path, meaning no file was chosen.
    QString openPath(QWidget*, const QString&) override { return {}; }
    QString savePath(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
};

// The project window with the documented example project, in both languages.
void saveProjectWindows(const Options& options, MessagePresenter& messages) {
    const QLocale before;
    // The temporary folder and all it holds are removed when the function returns; the session
    // works on a copy there, not on the file in the source tree.
    QTemporaryDir folder;
    const QString example = folder.filePath("Le Vele.rooftop");
    // The source folder comes from a compile-time macro joined to the literal; whether the copy
    // succeeded is not checked.
    QFile::copy(ROOFTOP_SOURCE_DIR "/docs/project-example.rooftop", example);
    NoProjectDialogs dialogs;
    NoFiles files;
    for (const int language : {0, 1}) {
        QLocale::setDefault(language == 1 ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                          : QLocale(QLocale::Italian, QLocale::Italy));
        ProgramState state;
        state.LanguageCode = language;
        // The recovery path lies inside the same temporary folder, so nothing is left behind after
        // the run.
        ProjectSession session(state, messages, dialogs, files, folder.filePath("recovery"),
                               [](Series) -> CalculationScreen* { return nullptr; });
        session.openFile(example, nullptr);
        // The first unit is chosen before the picture, so its details are shown.
        session.window()->chooseUnit(0);
        save(session.window(), options, QString("project_%1").arg(languageTag(language)));

        // Adding a Faroven 91 from a screen that came from RTU-1, with RTU-1
        // typed over the free tag offered.
        const Project& project = session.document().project();
        UnitPlacementQuestion question;
        question.suggestedTag = suggestTag(project);
        question.languageCode = language;
        question.model = "Faroven 91";
        // The three lists run in parallel, one entry per project unit, with sameMachines false for
        // every one.
        for (const ProjectUnit& unit : project.units) {
            question.tags.push_back(unit.tag);
            question.models.push_back(unit.model);
            question.sameMachines.push_back(false);
        }
        // The dialog is built but never run with exec, so save shows it without a modal loop and
        // nothing waits for an answer.
        AddUnitDialog dialog(question, messages, nullptr);
        dialog.findChild<QLineEdit*>("Sigla")->setText("RTU-1");
        save(&dialog, options, QString("add_unit_%1").arg(languageTag(language)));
    }
    QLocale::setDefault(before);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Selezione Rooftop");
    // The program's own name is entry 0, so the folder is entry 1.
    const QStringList args = QApplication::arguments();
    // Without a folder the program prints its usage and exits with status 2.
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: window_gallery OUTPUT_FOLDER [--only NAME] [--show]\n");
        return 2;
    }
    Options options;
    options.folder = args[1];
    options.show = args.contains("--show");
    // indexOf gives -1 when the flag is absent; at > 0 rules that out, and at + 1 < size needs a
    // name after it. "window_gallery out --only splash" gives at 2 and only "splash"; a trailing
    // "--only" is ignored.
    if (const auto at = args.indexOf("--only"); at > 0 && at + 1 < args.size()) {
        options.only = args[at + 1];
    }
    // mkpath creates any missing parent folders too.
    QDir().mkpath(options.folder);

    SilentPresenter messages;
    NowhereNavigator navigator;
    // Captured before any change, so every language but German renders in the machine's own
    // locale.
    const QLocale systemLocale;
    // These codes give the tags it, en, de, es and ro, so no two calculation files share a name.
    for (const int language : {0, 1, 3, 5, 6}) {
        // A German user's screens write numbers with the German comma.
        QLocale::setDefault(language == 3 ? QLocale(QLocale::German, QLocale::Germany)
                                          : systemLocale);
        // One screen per series, each with its own fresh ProgramState.
        for (std::size_t s = 0; s < kSeriesNames.size(); ++s) {
            ProgramState state;
            state.LanguageCode = language;
            CalculationScreen screen(static_cast<Series>(s), state, messages, navigator);
            auto* model = screen.findChild<QComboBox*>("Combo1");
            model->setCurrentIndex(4); // size 78
            emit model->activated(4);
            // Some series' screens may lack Text4, so it is looked up with a check; Text25 is used
            // without one.
            if (auto* share = screen.findChild<QLineEdit*>("Text4")) {
                share->setText("20");
            }
            screen.findChild<QLineEdit*>("Text25")->setText("10");
            screen.calculate();
            save(&screen, options,
                 QString("calculation_%1_%2")
                     .arg(qtText(kSeriesNames[s]).toLower(), languageTag(language)));
        }
    }
    // Puts the machine's locale back after the German screens.
    QLocale::setDefault(systemLocale);

    // The options screen before a language is chosen, then after each choice.
    const char* const languageButtons[] = {"",         "Inglese",  "Italiano", "Tedesco",
                                           "Francese", "Spagnolo", "Russo"};
    for (const int language : {0, 1, 2, 3, 4, 5, 6}) {
        ProgramState state;
        NowhereOptions nowhere;
        OptionsScreen screen(state, messages, nowhere);
        // Code 0 keeps the screen as it starts and is saved as options_start, so it does not clash
        // with code 2's "it".
        if (language != 0) {
            screen.findChild<QToolButton*>(languageButtons[language])->click();
        }
        save(&screen, options,
             QString("options_%1").arg(language == 0 ? "start" : languageTag(language)));
    }

    // The version comes from a compile-time macro.
    SplashWindow splash(ROOFTOP_VERSION);
    save(&splash, options, "splash");
    NoSystemInfo systemInfo;
    AboutBox about(ROOFTOP_VERSION, systemInfo, nullptr);
    save(&about, options, "about");
    // The facts are gathered from the machine running this program, so this picture differs from
    // one machine to the next.
    SystemInfoWindow facts(systemInfoRows(gatherSystemFacts()), nullptr);
    save(&facts, options, "system_info");
    for (std::size_t s = 0; s < kSeriesNames.size(); ++s) {
        FlowSchemeWindow scheme(static_cast<Series>(s), nullptr);
        // The window lives on the stack, so delete-on-close is turned off; a close would otherwise
        // delete a stack object.
        scheme.setAttribute(Qt::WA_DeleteOnClose, false);
        save(&scheme, options, QString("flow_scheme_%1").arg(qtText(kSeriesNames[s]).toLower()));
    }
    // Each of these functions sets its own locales and puts the default back before returning.
    saveDataSheetExamples(options, messages);
    savePerformanceMaps(options, messages, navigator);
    savePartLoadWindows(options, messages, navigator);
    savePsychrometricCharts(options, messages, navigator);
    saveLoadSelections(options, messages);
    saveProjectWindows(options, messages);
    return 0;
}
