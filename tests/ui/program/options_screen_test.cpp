// The start of the program and the options screen driven by object name: the
// splash, the series and language buttons, the supply documents and the end.
#include "recording_presenter.h"
#include "recording_viewers.h"
#include "ui/common/program_state.h"
#include "ui/program/app_windows.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace rooftop;

namespace {

// Object names of the four series buttons, which are also their captions; their order matches the
// seriesInUse flags compared below, so Faroven is the first flag and Bristane the last.
const char* const kSeries[] = {"Faroven", "Corvalo", "Ustrane", "Bristane"};

// Returns the first top-level widget with this object name that is visible, or nullptr, so a
// splash that has been hidden or deleted counts as gone.
QWidget* visibleWindow(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

} // namespace

// Each slot, and each pass of a slot's loop, builds its own Fixture, so the windows and recorders
// of one case are never seen by the next.
class OptionsScreenTest : public QObject {
    Q_OBJECT

    struct Fixture {
        // Shared program state; LanguageCode and seriesInUse are read straight from it to check
        // what the buttons wrote.
        ProgramState state;
        // Records each message the program shows instead of showing it; take() hands over the
        // recorded messages and empties the list, so a later shown.empty() sees only what came
        // after.
        test::RecordingPresenter messages;
        // Stands in for the document viewers; its shown list holds the name of each document the
        // program asked to open.
        test::RecordingViewers viewers;
        test::RecordingSystemInfo systemInfo;
        // Counts calls to the program-end callback, so a test sees the program end without the
        // process quitting.
        int ends = 0;
        // Declared last, so it is destroyed first, before the state and recorders it was handed.
        std::unique_ptr<AppWindows> windows;

        // The recorders are wired in before anything is shown; passing false leaves the options
        // screen hidden for the splash tests, which call start() themselves.
        explicit Fixture(bool showOptions = true) {
            windows = std::make_unique<AppWindows>(state, messages);
            windows->setDocumentViewers(viewers);
            windows->setSystemInfo(systemInfo);
            windows->setProgramEnd([this] { ++ends; });
            if (showOptions) {
                options()->show();
            }
        }
        QWidget* options() const { return windows->optionsScreen(); }
        // Defaults to QToolButton, the type of most controls looked up here; findChild searches
        // the whole tree, and a missing name stops the run at once with its name rather than
        // failing later on a null pointer.
        template <class T = QToolButton> T* find(const char* name) const {
            T* control = options()->findChild<T*>(name);
            if (control == nullptr) {
                qFatal("no control named %s", name);
            }
            return control;
        }
        QAction* action(const char* name) const { return find<QAction>(name); }
        // QTest presses and releases the left button at the centre of the button.
        void click(const char* button) { QTest::mouseClick(find(button), Qt::LeftButton); }
        QString label(const char* name) const { return find<QLabel>(name)->text(); }
        QString toolTip(const char* button) const { return find(button)->toolTip(); }
        // Stays nullptr until that series has been opened, as the refusal test checks.
        QWidget* screen(Series series) const { return windows->calculationScreen(series); }
        // Command2 on a calculation screen is the back button: it hides the screen and shows the
        // options screen again.
        void back(Series series) {
            QTest::mouseClick(screen(series)->findChild<QToolButton*>("Command2"), Qt::LeftButton);
        }
    };

  private slots:
    // For each of the four places a click may land, a fresh program is started: the splash is
    // modal and the options screen stays hidden until the splash is clicked.
    void startShowsTheSplashUntilItIsClicked() {
        const QString version = QString("Version ") + ROOFTOP_VERSION; // three plain parts
        // Frame1 is looked up as a child like the others unless it is the splash's own object
        // name, in which case the splash itself is clicked.
        for (const char* dismissing : {"Frame1", "Image2", "imgLogo", "Label1"}) {
            Fixture f(false);
            f.windows->start();
            QWidget* splash = visibleWindow("frmSplash");
            QVERIFY(splash != nullptr);
            QVERIFY(splash->isModal());
            QVERIFY(!f.options()->isVisible());
            QCOMPARE(splash->findChild<QLabel*>("lblVersion")->text(), version);

            // The other labels take no click.
            QTest::mouseClick(splash->findChild<QLabel*>("lblVersion"), Qt::LeftButton);
            // Clicks on the version and disclaimer labels must leave the splash up and the options
            // screen hidden.
            QTest::mouseClick(splash->findChild<QLabel*>("lblDisclaimer"), Qt::LeftButton);
            QVERIFY(splash->isVisible());
            QVERIFY(!f.options()->isVisible());

            // The splash itself is clicked when its object name is the one being tried; otherwise
            // the named child is.
            QWidget* target = splash->objectName() == dismissing
                                  ? splash
                                  : splash->findChild<QWidget*>(dismissing);
            QVERIFY2(target != nullptr, dismissing);
            // The click lands at (3, 3), just inside the target's top-left corner, not at its
            // centre.
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(3, 3));
            // The options screen must be visible as soon as the click returns.
            QVERIFY2(f.options()->isVisible(), dismissing);
            // The splash is checked only after the event loop has run briefly, so its hiding need
            // not happen within the click.
            QTest::qWait(1);
            QVERIFY2(visibleWindow("frmSplash") == nullptr, dismissing);
            QVERIFY(f.messages.shown.empty());
        }
    }

    // Keys reach the splash through its window, as typed: it must hold the
    // keyboard itself, since none of its labels takes focus.
    void theSplashGivesWayToEnterAndEscape() {
        // Return, keypad Enter and Escape dismiss the splash; Space and an ordinary letter leave
        // it up.
        const struct {
            Qt::Key key;
            bool dismisses;
        } cases[] = {{Qt::Key_Return, true},
                     {Qt::Key_Enter, true},
                     {Qt::Key_Escape, true},
                     {Qt::Key_Space, false},
                     {Qt::Key_A, false}};
        for (const auto& c : cases) {
            Fixture f(false);
            f.windows->start();
            QWidget* splash = visibleWindow("frmSplash");
            QVERIFY(splash != nullptr);
            // The key is sent only once the splash is the active window, so it reaches the splash
            // and not some other window.
            QVERIFY(QTest::qWaitForWindowActive(splash));
            // Sending to the QWindow delivers the key as the platform would, to whatever in the
            // splash holds the keyboard.
            QTest::keyClick(splash->windowHandle(), c.key);
            QCOMPARE(f.options()->isVisible(), c.dismisses);
            QTest::qWait(1);
            // Whether the splash is gone after the event loop runs must match whether the options
            // screen appeared.
            QCOMPARE(visibleWindow("frmSplash") == nullptr, c.dismisses);
        }
    }

    // The designed Italian texts, shortcuts and icons, checked before any language button is
    // pressed.
    void optionsScreenAsDesigned() {
        Fixture f;
        QCOMPARE(f.options()->windowTitle(), QString("Opzioni"));
        QCOMPARE(f.label("Label1"), QString("Capitolato di fornitura"));
        QCOMPARE(f.label("Label2"), QString("Uscita dal programma"));
        QCOMPARE(f.toolTip("Capitolato"), QString("Vedi capitolato fornitura"));
        QCOMPARE(f.toolTip("Command1"), QString("Uscita dal programma"));
        QCOMPARE(f.action("mnuScelta")->text(), QString("&Dati"));
        QCOMPARE(f.action("mnuCapitolato")->text(), QString("&Capitolato di fornitura"));
        QCOMPARE(f.action("mnuCapitolato")->shortcut(), QKeySequence("Ctrl+F"));
        QCOMPARE(f.action("mnuCalcola")->text(), QString("&Calcola"));
        QCOMPARE(f.action("mnuUscita")->text(), QString("&Uscita"));
        QCOMPARE(f.action("mnuFileExit")->text(), QString("Es&ci"));
        QCOMPARE(f.action("mnuFileExit")->shortcut(), QKeySequence("Ctrl+Q"));
        for (const char* series : kSeries) {
            QCOMPARE(f.find(series)->text(), QString(series));
            QVERIFY(!f.find(series)->icon().isNull());
        }
        // Language buttons show a flag icon with no text, and none starts checked.
        for (const char* language :
             {"Inglese", "Italiano", "Tedesco", "Francese", "Spagnolo", "Russo"}) {
            QVERIFY(f.find(language)->text().isEmpty());
            QVERIFY(!f.find(language)->icon().isNull());
            QVERIFY(!f.find(language)->isChecked());
        }
        // Fixed size, no minimize or maximize box.
        QCOMPARE(f.options()->minimumSize(), f.options()->maximumSize());
        // The window flags must carry neither the minimize nor the maximize hint.
        QVERIFY(!(f.options()->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f.options()->windowFlags() & Qt::WindowMaximizeButtonHint));
        // Zero here is the code before any language button is pressed; the buttons below write 1
        // to 6.
        QCOMPARE(f.state.LanguageCode, 0);
    }

    // Clicks the language buttons in turn on one screen, checking the code and each text written,
    // so each row also proves that the previous language's texts were replaced.
    void eachLanguageButtonWritesItsColumn() {
        struct Row {
            const char* button;
            int code;
            const char* label1;
            const char* label2;
            const char* capitolatoTip;
            const char* exitTip;
            const char* mnuScelta;
            const char* mnuCapitolato;
            const char* mnuCalcola;
            const char* mnuFileExit;
            const char* mnuUscita;
        };
        // Italian comes after English: the designed tooltips come back.
        // clang-format off
        const Row rows[] = {
            {"Inglese",  1, "Supply list", "Exit", "Supply list", "Exit", "Data", "Supply list", "Calculation", "Exit", "Exit"},
            {"Italiano", 2, "Capitolato fornitura", "Uscita dal programma", "Vedi capitolato fornitura", "Uscita dal programma", "Dati", "Capitolato", "Calcoli", "Uscita", "Esci"},
            {"Tedesco",  3, "Lieferungsvertrag", "Ausgang", "Lieferungsvertrag", "Ausgang", "Data", "Supply list", "Calculation", "Exit", "Exit"},
            {"Francese", 4, "Note de forniture", "Sortie", "Note de forniture", "Sortie", "Data", "Supply list", "Calculation", "Exit", "Exit"},
            {"Spagnolo", 5, "Alegacion de suministro", "Salida", "Alegacion de suministro", "Salida", "Data", "Alegacion de suministro", "Calculation", "Exit", "Exit"},
            {"Russo",    6, "Furnitura", "Esire", "Furnitura", "Esire", "Element", "Furnitura", "Calcul", "Esire", "Esire"},
        };
        // clang-format on
        Fixture f;
        // Size taken before any language is chosen; no language's longer texts may resize the
        // fixed window.
        const QSize size = f.options()->size();
        for (const Row& r : rows) {
            f.click(r.button);
            QCOMPARE(f.state.LanguageCode, r.code);
            QCOMPARE(f.label("Label1"), QString(r.label1));
            QCOMPARE(f.label("Label2"), QString(r.label2));
            QCOMPARE(f.toolTip("Capitolato"), QString(r.capitolatoTip));
            QCOMPARE(f.toolTip("Command1"), QString(r.exitTip));
            QCOMPARE(f.action("mnuScelta")->text(), QString(r.mnuScelta));
            QCOMPARE(f.action("mnuCapitolato")->text(), QString(r.mnuCapitolato));
            QCOMPARE(f.action("mnuCalcola")->text(), QString(r.mnuCalcola));
            QCOMPARE(f.action("mnuFileExit")->text(), QString(r.mnuFileExit));
            QCOMPARE(f.action("mnuUscita")->text(), QString(r.mnuUscita));
            // The series keep their captions; the button stays selected alone.
            QCOMPARE(f.action("mnuFaroven")->text(), QString("&Faroven"));
            QCOMPARE(f.find("Bristane")->text(), QString("Bristane"));
            QVERIFY(f.find(r.button)->isChecked());
            // The button's group reports it as its only checked button, so choosing one language
            // unchecks the previous one.
            QCOMPARE(f.find(r.button)->group()->checkedButton(), f.find(r.button));
            QCOMPARE(f.options()->size(), size);
        }
        // Clicking the chosen button again changes nothing.
        f.click("Russo");
        // Clicking Russo a second time leaves the code at 6.
        QCOMPARE(f.state.LanguageCode, 6);
    }

    // With no language chosen, each series button shows the same error and opens nothing.
    void seriesButtonBeforeALanguageIsRefused() {
        Fixture f;
        for (const char* series : kSeries) {
            f.click(series);
            QCOMPARE(f.messages.take(),
                     (Messages{{MessageIcon::Error, "Select linguage, scegliere la lingua"}}));
        }
        QVERIFY(f.options()->isVisible());
        // No series is marked in use, and none of the four screens has been created.
        QCOMPARE(f.state.seriesInUse, (std::array<bool, 4>{}));
        for (int s = 0; s < 4; ++s) {
            QVERIFY(f.screen(static_cast<Series>(s)) == nullptr);
        }

        // The menu item asks nothing and opens the screen in Italian.
        f.action("mnuCorvalo")->trigger();
        QVERIFY(f.messages.shown.empty());
        QWidget* corvalo = f.screen(Series::Corvalo);
        QVERIFY(corvalo != nullptr);
        QVERIFY(corvalo->isVisible());
        QVERIFY(!f.options()->isVisible());
        QCOMPARE(corvalo->findChild<QLabel*>("Label7")->text(), QString("Resa frigorifera"));
        // Only Corvalo's flag, the second, is set.
        QCOMPARE(f.state.seriesInUse, (std::array<bool, 4>{false, true, false, false}));
    }

    // Each series menu item has Ctrl plus its letter, and pressing it opens that series. Faroven
    // takes R, since Ctrl+F already belongs to mnuCapitolato.
    void seriesMenuShortcuts() {
        const struct {
            const char* item;
            Qt::Key key;
            Series series;
        } items[] = {{"mnuFaroven", Qt::Key_R, Series::Faroven},
                     {"mnuCorvalo", Qt::Key_C, Series::Corvalo},
                     {"mnuUstrane", Qt::Key_U, Series::Ustrane},
                     {"mnuBristane", Qt::Key_B, Series::Bristane}};
        for (const auto& item : items) {
            Fixture f;
            QCOMPARE(f.action(item.item)->shortcut(), QKeySequence(Qt::CTRL | item.key));
            // The options screen is activated and waited for so the key press reaches its
            // shortcuts.
            f.options()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f.options()));
            QTest::keyClick(f.options(), item.key, Qt::ControlModifier);
            QVERIFY2(f.screen(item.series) != nullptr, item.item);
            QVERIFY(f.screen(item.series)->isVisible());
            QVERIFY(!f.options()->isVisible());
        }
    }

    // Opens series and goes back several times on one screen, checking the in-use flags and that
    // each pick builds a new screen.
    void seriesMarksAfterBackAndForth() {
        Fixture f;
        f.click("Tedesco");
        f.click("Faroven");
        QWidget* faroven = f.screen(Series::Faroven);
        QVERIFY(faroven->isVisible());
        QVERIFY(!f.options()->isVisible());
        // The screen opens in the chosen language's screen texts.
        QCOMPARE(faroven->findChild<QLabel*>("Label7")->text(), QString("Cooling capacity"));
        // Going back hides the series screen and shows the options screen again.
        f.back(Series::Faroven);
        QVERIFY(!faroven->isVisible());
        QVERIFY(f.options()->isVisible());
        f.click("Corvalo");
        // Faroven's flag is still set after its back, and Corvalo's is added.
        QCOMPARE(f.state.seriesInUse, (std::array<bool, 4>{true, true, false, false}));
        f.back(Series::Corvalo);
        f.click("Ustrane");
        // By the time Ustrane opens, Corvalo's flag is clear while Faroven's is still set.
        QCOMPARE(f.state.seriesInUse, (std::array<bool, 4>{true, false, true, false}));
        QVERIFY(f.screen(Series::Ustrane)->isVisible());

        // A second pick of a series opens a new screen.
        f.back(Series::Ustrane);
        // The screen from the first pick is kept to compare against the second.
        QWidget* first = f.screen(Series::Ustrane);
        f.click("Ustrane");
        // A new widget is created rather than the first one being shown again, and the first stays
        // hidden.
        QVERIFY(f.screen(Series::Ustrane) != first);
        QVERIFY(!first->isVisible());
        QVERIFY(f.messages.shown.empty());
    }

    // Which supply document the Capitolato button opens for each language: English and Italian
    // each have one, the other languages open nothing, and with no language chosen the button is
    // refused.
    void capitolatoByLanguage() {
        struct Case {
            const char* button; // nullptr: no language chosen
            const char* document;
            bool refused;
        };
        const Case cases[] = {
            {nullptr, nullptr, true},     {"Inglese", "Cond_ing", false},
            {"Italiano", "Cond", false},  {"Tedesco", nullptr, false},
            {"Francese", nullptr, false}, {"Spagnolo", nullptr, false},
            {"Russo", nullptr, false},
        };
        for (const Case& c : cases) {
            Fixture f;
            if (c.button != nullptr) {
                f.click(c.button);
            }
            f.click("Capitolato");
            const QString which = c.button != nullptr ? c.button : "none";
            // A refusal shows exactly the language message; take() clears it so the check below
            // means nothing else was shown.
            if (c.refused) {
                QCOMPARE(f.messages.take(),
                         (Messages{{MessageIcon::Error, "Select linguage, scegliere la lingua"}}));
            }
            QVERIFY2(f.messages.shown.empty(), qPrintable(which));
            // Opening a document hides the options screen; when nothing opens, the screen stays
            // up.
            if (c.document != nullptr) {
                QCOMPARE(f.viewers.shown, std::vector<std::string>{c.document});
                QVERIFY2(!f.options()->isVisible(), qPrintable(which));
            } else {
                QVERIFY2(f.viewers.shown.empty(), qPrintable(which));
                QVERIFY2(f.options()->isVisible(), qPrintable(which));
            }

            // The menu item opens the Italian document whatever the language.
            f.options()->show();
            f.viewers.shown.clear();
            f.action("mnuCapitolato")->trigger();
            QCOMPARE(f.viewers.shown, std::vector<std::string>{"Cond"});
            QVERIFY(!f.options()->isVisible());
            QVERIFY(f.messages.shown.empty());
        }
    }

    // The selection-by-load item follows the chosen language and opens a top-level window named
    // Selezione_carico.
    void selectionByLoadIsInTheCalculationMenu() {
        Fixture f;
        QCOMPARE(f.action("mnuSelezione_carico")->text(), QString("&Selezione per carico"));
        f.click("Inglese");
        QCOMPARE(f.action("mnuSelezione_carico")->text(), QString("&Selection by load"));
        f.action("mnuSelezione_carico")->trigger();
        QWidget* selection = visibleWindow("Selezione_carico");
        QVERIFY(selection != nullptr);
        // The window is hidden so it does not stay visible into
        // capitolatoOpensTheProgramsOwnDocuments, which expects exactly one visible top-level
        // window.
        selection->hide();
    }

    // No viewers are set here, so the program opens the document in its own window; the only
    // visible top-level window must then be the one named Cond.
    void capitolatoOpensTheProgramsOwnDocuments() {
        ProgramState state;
        test::RecordingPresenter messages;
        AppWindows windows(state, messages);
        windows.optionsScreen()->show();
        windows.optionsScreen()->findChild<QAction*>("mnuCapitolato")->trigger();
        QVERIFY(messages.shown.empty());
        QVERIFY(!windows.optionsScreen()->isVisible());
        int visibleDocuments = 0;
        // Counts every visible top-level window, which relies on the earlier tests' windows being
        // hidden or destroyed by now.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) {
                QCOMPARE(window->objectName(), QString("Cond"));
                ++visibleDocuments;
            }
        }
        QCOMPARE(visibleDocuments, 1);
    }

    // Every exit command calls the program-end callback once, so ends rises by one each time on
    // the same fixture.
    void exitCommandsEndTheProgram() {
        Fixture f;
        f.click("Command1");
        QCOMPARE(f.ends, 1);
        f.action("mnuFileExit")->trigger();
        QCOMPARE(f.ends, 2);

        // The close box too, with a hidden calculation screen behind it.
        f.click("Italiano");
        f.click("Faroven");
        f.back(Series::Faroven);
        // close() returns true: the close is accepted and ends the program even with a hidden
        // calculation screen behind it.
        QVERIFY(f.options()->close());
        QCOMPARE(f.ends, 3);

        // And a calculation screen's exit button while the options screen is hidden.
        f.options()->show();
        f.click("Bristane");
        QTest::mouseClick(f.screen(Series::Bristane)->findChild<QToolButton*>("Command4"),
                          Qt::LeftButton);
        QCOMPARE(f.ends, 4);
        QVERIFY(f.messages.shown.empty());
    }
};

// QTEST_MAIN sets up a full application with windows, which these tests need, unlike the GUI-less
// command-line test.
QTEST_MAIN(OptionsScreenTest)
#include "options_screen_test.moc"
