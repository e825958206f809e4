// The calculation screen driven by object name: a typical request on each
// series, the leave checks as a user meets them, and the commands.
#include "recording_navigator.h"
#include "recording_presenter.h"
#include "ui/calculation/calculation_screen.h"
#include "ui/calculation/screen_boxes.h"
#include "ui/common/program_state.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace rooftop;

namespace {

// Indexed by the Series value cast from 0 to 3, so the order must follow the enum. The tests also
// build model names from these by removing "Screen".
const char* const kSeriesScreens[] = {"FarovenScreen", "CorvaloScreen", "UstraneScreen",
                                      "BristaneScreen"};

} // namespace

// Each slot builds a fresh screen through Fixture, or several in turn.
class CalculationScreenTest : public QObject {
    Q_OBJECT

    struct Fixture {
        // The screen is declared last, so it is destroyed first, while the state, presenter and
        // navigator it was given still exist.
        ProgramState state;
        test::RecordingPresenter messages;
        test::RecordingNavigator navigator;
        std::unique_ptr<CalculationScreen> screen;

        // The language is set before the screen is built, because the language texts are applied
        // when the screen opens. The wait makes focus and key events land on an active window.
        explicit Fixture(Series series, int languageCode = 0) {
            state.LanguageCode = languageCode;
            screen = std::make_unique<CalculationScreen>(series, state, messages, navigator);
            screen->show();
            screen->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        }
        template <class T = QLineEdit> T* find(const char* name) const {
            T* widget = screen->findChild<T*>(name);
            if (widget == nullptr) {
                qFatal("no control named %s", name);
            }
            return widget;
        }
        QString text(const char* box) const { return find(box)->text(); }
        // setCurrentIndex alone does not emit activated, which Qt emits only for user choices. The
        // signal is emitted by hand so the screen's handler loads the model's defaults.
        void chooseModel(const QString& model) {
            auto* combo = find<QComboBox>("Combo1");
            const int index = combo->findText(model);
            QVERIFY(index >= 0);
            combo->setCurrentIndex(index);
            emit combo->activated(index);
        }
        // Types into a box as a user does: focus, select all, keys.
        void type(const char* box, const QString& keys) {
            QLineEdit* edit = find(box);
            edit->setFocus(Qt::MouseFocusReason);
            edit->selectAll();
            QTest::keyClicks(edit, keys);
        }
        // Clicks the centre of the tool button.
        void click(const char* button) {
            QTest::mouseClick(find<QToolButton>(button), Qt::LeftButton);
        }
        // Menu actions are found by object name, like the controls.
        QAction* action(const char* name) const { return find<QAction>(name); }
    };

  private slots:
    // The expected numbers and messages below assume the Italian locale, unless a slot sets
    // another one.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    // On every series the screen opens in cooling mode with R407C, 14 models and none chosen.
    // Text4 is missing only on Bristane, and every command has a tooltip.
    void opensInItsStartingState() {
        for (int s = 0; s < 4; ++s) {
            Fixture f(static_cast<Series>(s));
            QCOMPARE(f.screen->objectName(), QString(kSeriesScreens[s]));
            QCOMPARE(f.find<QComboBox>("Combo3")->currentText(), QString("Raffreddamento"));
            QCOMPARE(f.find<QComboBox>("Combo1")->currentText(), QString());
            QCOMPARE(f.find<QComboBox>("Combo1")->count(), 14);
            QCOMPARE(f.find<QComboBox>("Combo2")->currentText(), QString("R407C"));
            QCOMPARE(f.screen->findChild<QLineEdit*>("Text4") == nullptr,
                     s == static_cast<int>(Series::Bristane));
            for (const char* name :
                 {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"}) {
                QVERIFY(!f.find<QToolButton>(name)->toolTip().isEmpty());
            }
        }
    }

    // For example, "FarovenScreen" gives the model "Faroven 78". Choosing the model fills in the
    // default conditions (26, 15800, 35, 15). Bristane has no Text4, and only a non-empty result
    // is checked there. The failure text is the first message shown, if there is one.
    void typicalRequestShowsTheReferenceResults() {
        for (int s = 0; s < 4; ++s) {
            const auto series = static_cast<Series>(s);
            Fixture f(series);
            const QString model = QString(kSeriesScreens[s]).remove("Screen") + " 78";
            f.chooseModel(model);
            QCOMPARE(f.text("Text1"), QString("26"));
            QCOMPARE(f.text("Text3"), QString("15800"));
            QCOMPARE(f.text("Text5"), QString("35"));
            QCOMPARE(f.text("Text25"), QString("15"));
            if (series != Series::Bristane) {
                f.type("Text4", "20");
            }
            f.type("Text25", "10");
            f.click("Command1");
            QVERIFY2(f.messages.shown.empty(),
                     f.messages.shown.empty() ? "" : f.messages.shown.front().text.c_str());
            if (series == Series::Bristane) {
                // No outdoor air: the coil sees the return air.
                QVERIFY(!f.text("Text7").isEmpty());
                continue;
            }
            QCOMPARE(f.text("Text7"), QString("81,2"));
            QCOMPARE(f.text("Text8"), QString("23,3"));
            QCOMPARE(f.text("Text22"), QString("3,5"));
            QCOMPARE(f.text("Text9"), QString("14,9"));
            QCOMPARE(f.text("Text10"), QString("95,8"));
            QCOMPARE(f.text("Text21"), QString("42"));
            QCOMPARE(f.text("Text23"), QString("88,6"));
            QCOMPARE(f.text("Text24"), QString("60,6"));
            QCOMPARE(f.find<QLabel>("Label7")->text(), QString("Resa Frigorifera"));
            QCOMPARE(f.state.report.Modello, model.toStdString());

            // Any edit empties the results again.
            f.type("Text6", "55");
            QVERIFY(f.text("Text7").isEmpty());
        }
    }

    // A humidity of 30 is refused when the button takes the focus: two messages, the box emptied
    // and focused, and no calculation. The empty box is then refused again on Tab with a different
    // message, and only 50 lets the focus move on.
    void refusedLeaveKeepsTheFocusAndStopsTheButton() {
        Fixture f(Series::Faroven);
        f.chooseModel("Faroven 78");
        f.type("Text2", "30");
        f.click("Command1");
        QCOMPARE(f.messages.take(),
                 (Messages{{MessageIcon::Error, "Percentuale umidità non corretta"},
                           {MessageIcon::Information, " 40% < Percentuale umidità < 70%"}}));
        QVERIFY(f.text("Text2").isEmpty());
        QVERIFY(f.find("Text2")->hasFocus());
        QVERIFY2(f.text("Text7").isEmpty(), "the Calculate button must not have run");

        // Tab runs the same check; an empty box is refused with its own message.
        QTest::keyClick(f.find("Text2"), Qt::Key_Tab);
        QCOMPARE(f.messages.take(),
                 (Messages{{MessageIcon::Error, "Inserire l'umidità relativa"}}));
        QVERIFY(f.find("Text2")->hasFocus());

        // An accepted value lets the focus go.
        f.type("Text2", "50");
        QTest::keyClick(f.find("Text2"), Qt::Key_Tab);
        QVERIFY(f.messages.shown.empty());
        QVERIFY(!f.find("Text2")->hasFocus());
    }

    // The text is retyped each time because each refusal empties the box. The check runs before
    // the click takes effect, so no navigator call is made and Pompa stays unchecked.
    void clickingAnyControlRunsTheCheck() {
        Fixture f(Series::Corvalo);
        f.chooseModel("Corvalo 78");
        for (const char* target : {"Command3", "Command2", "Pompa"}) {
            f.type("Text3", "1000");
            if (std::string_view(target) == "Pompa") {
                QTest::mouseClick(f.find<QRadioButton>(target), Qt::LeftButton);
            } else {
                f.click(target);
            }
            QCOMPARE(f.messages.take(),
                     (Messages{{MessageIcon::Error, "Portata aria troppo bassa"}}));
            QVERIFY(f.find("Text3")->hasFocus());
        }
        QVERIFY(f.navigator.calls.empty());
        QVERIFY(!f.find<QRadioButton>("Pompa")->isChecked());
    }

    // A value typed and never left is checked all the same: the Calculate
    // command applies every box's leave check first, however it is reached.
    void calculateChecksEveryBoxWhicheverWayItCame() {
        // Returns a fresh list each time, for comparison with take().
        const auto outsideTheRange = [] {
            return Messages{{MessageIcon::Error, "Temperatura aria esterna non corretta"},
                            {MessageIcon::Information, "Inserire 20°C < T < 45°C"}};
        };
        // The English list's cooling word gets the cooling range, as
        // rooftop-calc gives it.
        const std::function<void(Fixture&)> ways[] = {
            [](Fixture& f) {
                // The focus elsewhere, so that the button's own press checks nothing.
                f.find<QComboBox>("Combo2")->setFocus(Qt::OtherFocusReason);
                // The button's own focus change would otherwise run Text5's leave check, so this
                // way tests only the check the Calculate command applies.
                f.click("Command1");
            },
            [](Fixture& f) { f.action("mnuCalcola")->trigger(); },
            [](Fixture& f) { QTest::keyClick(f.screen.get(), Qt::Key_N, Qt::ControlModifier); },
            [](Fixture& f) { QTest::keyClick(f.find("Text5"), Qt::Key_Return); },
        };
        // A new English screen for each way; the refrigerant signal is emitted by hand for the
        // same reason as in chooseModel.
        for (const auto& calculate : ways) {
            Fixture f(Series::Faroven, 1);
            f.chooseModel("Faroven 61");
            auto* refrigerant = f.find<QComboBox>("Combo2");
            refrigerant->setCurrentIndex(refrigerant->findText("R22"));
            emit refrigerant->activated(refrigerant->currentIndex());
            // The snapshot is taken after the choices, so the equality below shows that the
            // refused calculation wrote nothing to the record.
            const ReportData before = f.state.report;
            f.type("Text5", "-25");
            calculate(f);
            QCOMPARE(f.messages.take(), outsideTheRange());
            QVERIFY(f.text("Text5").isEmpty());
            QVERIFY(f.find("Text5")->hasFocus());
            QVERIFY(f.text("Text7").isEmpty());
            QCOMPARE(f.state.report, before);

            // Accepted values compute, whichever way.
            f.type("Text5", "35");
            // 35 is inside the 20 to 45 range, so each way now produces results with no message.
            calculate(f);
            QCOMPARE(f.messages.take(), Messages{});
            QVERIFY(!f.text("Text7").isEmpty());
        }
    }

    // The first box in screen order that its check refuses speaks, with the
    // focus; an empty box is the Calculate command's own message.
    void calculateNamesTheFirstRefusedBox() {
        // Text2 comes before Text5 in screen order, so only the humidity is reported and Text5
        // keeps "10". The Corvalo range message has a double space, and the comparison is exact.
        // On the second trigger Text2 is empty, and the command gives its own message instead of
        // reporting Text5.
        Fixture f(Series::Corvalo);
        f.chooseModel("Corvalo 52");
        f.type("Text5", "10");
        f.type("Text2", "30");
        f.action("mnuCalcola")->trigger();
        QCOMPARE(f.messages.take(),
                 (Messages{{MessageIcon::Error, "Percentuale umidità non corretta"},
                           {MessageIcon::Information, " 40% < Percentuale umidità  < 70%"}}));
        QVERIFY(f.find("Text2")->hasFocus());
        QCOMPARE(f.text("Text5"), QString("10"));
        f.action("mnuCalcola")->trigger();
        QCOMPARE(f.messages.take(),
                 (Messages{{MessageIcon::Error, "Selezionare la taglia macchina"}}));
    }

    // Letters are dropped as they are typed: "2a6,5x" leaves "26,5". The status bar names the
    // dropped key in quotes, and no message box is shown.
    void keyFilterKeepsLettersOut() {
        Fixture f(Series::Ustrane);
        f.type("Text1", "2a6,5x");
        QCOMPARE(f.text("Text1"), QString("26,5"));
        // Not without a word.
        QVERIFY(f.screen->statusBar()->currentMessage().contains("\"x\""));
        QVERIFY(f.messages.shown.empty());
    }

    // Each box with "7.5", "7,5", "-2.5" and "-2,5" typed in an Italian, an
    // English and a German locale: the separator typed stays, the number the
    // box shows is the number computed with (or refused as its leave check
    // refuses it); only the outdoor temperature takes the minus.
    void typedDecimalsReachTheCalculationAsShown() {
        // The expected outcome comes from calling leaveCheck directly, with the same condition,
        // cooling mode, R407C, Faroven 61 and a comma separator. The screen's calculation must
        // then agree with it. Accepted values must reach the record field, as a float, through the
        // condition's member pointer.
        const QLocale locales[] = {QLocale(QLocale::Italian, QLocale::Italy),
                                   QLocale(QLocale::English, QLocale::UnitedKingdom),
                                   QLocale(QLocale::German, QLocale::Germany)};
        struct Typed {
            const char* keys;
            const char* unsigned_; // what a box without a sign shows
            double value;          // and reads as
            double signedValue;    // read in the outdoor temperature
        };
        const Typed typed[] = {{"7.5", "7.5", 7.5, 7.5},
                               {"7,5", "7,5", 7.5, 7.5},
                               {"-2.5", "2.5", 2.5, -2.5},
                               {"-2,5", "2,5", 2.5, -2.5}};
        for (const QLocale& locale : locales) {
            // Changing the default locale affects only widgets created afterwards, so a new
            // Fixture is built for each case.
            QLocale::setDefault(locale);
            for (const ConditionBox& row : kConditionBoxes) {
                for (const Typed& t : typed) {
                    Fixture f(Series::Faroven);
                    f.chooseModel("Faroven 61");
                    const bool signedBox = row.condition == Condition::OutdoorTemperature;
                    f.type(row.box, t.keys);
                    const QString where = locale.name() + " " + row.box + " " + t.keys;
                    QCOMPARE(f.text(row.box), QString(signedBox ? t.keys : t.unsigned_));
                    QVERIFY2(f.messages.shown.empty(), qPrintable(where));
                    const double value = signedBox ? t.signedValue : t.value;
                    const LeaveVerdict verdict =
                        leaveCheck({Series::Faroven, row.condition, "", "Raffreddamento", "R407C",
                                    "Faroven 61", ','},
                                   value);
                    f.action("mnuCalcola")->trigger();
                    if (verdict.accepted) {
                        QCOMPARE(f.messages.take(), Messages{});
                        QCOMPARE(f.state.report.*conditionInfo(row.condition).report,
                                 static_cast<float>(value));
                    } else {
                        QVERIFY2(f.messages.take() == verdict.messages, qPrintable(where));
                        QVERIFY(f.text("Text7").isEmpty());
                    }
                }
            }
            // 87.6 dB(A) of sound power heard at 7.5 m, not at 75 m.
            Fixture f(Series::Faroven);
            f.chooseModel("Faroven 61");
            f.type("Text25", "7.5");
            f.action("mnuCalcola")->trigger();
            // The expected text is formatted with the locale under test, so the separator follows
            // that locale.
            QCOMPARE(f.text("Text24"), locale.toString(62.1, 'f', 1));
        }
        // Restores Italian so that the slots run after this one see the locale they assume.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }

    // In English the comma also counts as a separator, so the second separator is dropped, giving
    // "7.52", and an error is shown.
    void aSecondDecimalSeparatorIsRefusedWithAMessage() {
        Fixture f(Series::Faroven, 1);
        f.type("Text25", "7.5,2");
        QCOMPARE(f.text("Text25"), QString("7.52"));
        QCOMPARE(f.messages.take(),
                 (Messages{{MessageIcon::Error, "The number has its decimal separator already: "
                                                "a number has only one."}}));
    }

    // Nothing has been calculated, so Command3 and mnuFilePrint are refused and add no navigator
    // call. The six remaining triggers give the five calls listed, in that order.
    void commandsLeadWhereTheyShould() {
        Fixture f(Series::Bristane);
        f.click("Command3");
        QCOMPARE(f.messages.take(), (Messages{{MessageIcon::Error, "Prima calcola valori"}}));
        f.action("mnuFilePrint")->trigger();
        QCOMPARE(f.messages.take(), (Messages{{MessageIcon::Error, "Prima calcola valori"}}));
        f.click("Command5");
        f.click("Command6");
        f.action("mnuSchema_flusso")->trigger();
        f.click("Command2");
        f.action("mnuFileExit")->trigger();
        f.action("mnuFilePrintSetup")->trigger();
        QCOMPARE(f.navigator.calls,
                 (std::vector<std::string>{"showAbout", "showFlowScheme", "showFlowScheme",
                                           "backToOptions", "exitProgram"}));
    }

    // Before a model is chosen, Bruciatore is refused and the focus moves to Pompa. Afterwards the
    // burner runs the calculation, records "bruc", disables the mode combo and opens the burner
    // window. Batteria opens the coil window. Pompa opens nothing, re-enables the combo and
    // records "pompa". With results present, Command3 reaches previewDataSheet.
    void heatingOptions() {
        Fixture f(Series::Faroven);
        QTest::mouseClick(f.find<QRadioButton>("Bruciatore"), Qt::LeftButton);
        QCOMPARE(f.messages.take(),
                 (Messages{{MessageIcon::Error, "Selezionare la taglia macchina"}}));
        QVERIFY(f.find<QRadioButton>("Pompa")->hasFocus());
        QVERIFY(f.navigator.calls.empty());

        f.chooseModel("Faroven 78");
        QTest::mouseClick(f.find<QRadioButton>("Bruciatore"), Qt::LeftButton);
        QCOMPARE(f.state.report.Opzione_riscaldamento, std::string("bruc"));
        QVERIFY(!f.find<QComboBox>("Combo3")->isEnabled());
        QVERIFY2(!f.text("Text7").isEmpty(), "the burner runs the calculation first");
        QTest::mouseClick(f.find<QRadioButton>("Batteria"), Qt::LeftButton);
        QTest::mouseClick(f.find<QRadioButton>("Pompa"), Qt::LeftButton);
        QVERIFY(f.find<QComboBox>("Combo3")->isEnabled());
        QCOMPARE(f.state.report.Opzione_riscaldamento, std::string("pompa"));
        QCOMPARE(f.navigator.calls,
                 (std::vector<std::string>{"openBurnerWindow", "openHotWaterCoilWindow"}));
        f.click("Command3");
        QCOMPARE(f.navigator.calls.back(), std::string("previewDataSheet"));
    }

    // Codes 1, 3 and 4 give the English screen texts. Code 5 gives a Spanish mode list but English
    // menus, and code 6 gives a Romanian one. Codes 0 and 2 keep the screen's own texts, which
    // differ on Corvalo, including a trailing space and an "&" in the menu text.
    void languageTextsApplyWhenTheScreenOpens() {
        for (const int language : {1, 3, 4}) {
            Fixture f(Series::Bristane, language);
            QCOMPARE(f.find<QLabel>("Label46")->text(), QString("Noise level distance"));
            QCOMPARE(f.find<QLabel>("Label47")->text(), QString("Refrigerant"));
            QCOMPARE(f.find<QLabel>("UnitText25")->text(), QString("m"));
            QCOMPARE(f.find<QLabel>("Titolo")->text(), QString("Bristane"));
            QCOMPARE(f.screen->windowTitle(), QString("Bristane"));
            auto* mode = f.find<QComboBox>("Combo3");
            QCOMPARE(mode->count(), 2);
            QCOMPARE(mode->itemText(0), QString("Cooling"));
            QCOMPARE(mode->itemText(1), QString("Heating"));
            QCOMPARE(mode->currentText(), QString("Cooling"));
            QCOMPARE(f.find<QToolButton>("Command1")->toolTip(),
                     QString("Calculate unit capacity"));
            QCOMPARE(f.action("mnuOpzioni")->text(), QString("Options"));
        }
        // Spanish keeps English menus, but the Corvalo print item reads "Stampa".
        for (int s = 0; s < 4; ++s) {
            Fixture f(static_cast<Series>(s), 5);
            QCOMPARE(f.action("mnuFilePrint")->text(),
                     QString(s == static_cast<int>(Series::Corvalo) ? "Stampa" : "FilePrint"));
            QCOMPARE(f.find<QComboBox>("Combo3")->itemText(0), QString("Enfriamiento"));
        }
        // Romanian "Incãlzirea" is the cooling entry and runs a cooling calculation.
        Fixture ro(Series::Faroven, 6);
        QCOMPARE(ro.find<QComboBox>("Combo3")->currentText(), QString("Incãlzirea"));
        ro.chooseModel("Faroven 78");
        QCOMPARE(ro.text("Text5"), QString("35"));
        ro.click("Command1");
        QVERIFY(!ro.text("Text7").isEmpty());
        // The calculation type stored is the combo's text as shown.
        QCOMPARE(ro.state.report.Tipo_calcolo, std::string("Incãlzirea"));
        // Before any language and with Italian, the screen's own texts.
        for (const int language : {0, 2}) {
            Fixture it(Series::Faroven, language);
            QCOMPARE(it.find<QLabel>("Label7")->text(), QString("Resa"));
            QCOMPARE(it.action("mnuIndietro")->text(), QString("Indietro"));
            QCOMPARE(it.find<QRadioButton>("Batteria")->text(), QString("Batteria acqua calda"));
        }
        Fixture corvalo(Series::Corvalo, 2);
        QCOMPARE(corvalo.find<QLabel>("Label7")->text(), QString("Resa frigorifera"));
        QCOMPARE(corvalo.find<QLabel>("Label44")->text(), QString("Pressione sonora "));
        QCOMPARE(corvalo.action("mnuIndietro")->text(), QString("&Indietro"));
    }

    // whenShown runs while the notice is on screen, so it records "62,0", which shows the results
    // are filled in before the fallback notice appears. The extreme conditions that follow give no
    // operating point, so one Error naming the evaporation limit is shown and the results stay
    // empty.
    void aPointOfTheFallbackSaysSoOnceTheResultsShow() {
        Fixture f(Series::Faroven);
        f.chooseModel("Faroven 78");
        auto* refrigerant = f.find<QComboBox>("Combo2");
        refrigerant->setCurrentIndex(refrigerant->findText("R134a"));
        emit refrigerant->activated(refrigerant->currentIndex());
        f.type("Text4", "20");
        f.type("Text5", "40");
        f.type("Text25", "10");
        QString capacityWhileShown = "not shown";
        f.messages.whenShown = [&] { capacityWhileShown = f.text("Text7"); };
        f.click("Command1");
        const Message notice{MessageIcon::Information,
                             "Punto di funzionamento calcolato con il metodo di riserva"};
        QCOMPARE(f.messages.take(), Messages{notice});
        QCOMPARE(capacityWhileShown, QString("62,0"));

        // Without a point the error says why, and the results stay empty.
        f.type("Text1", "35");
        f.type("Text2", "70");
        f.type("Text4", "50");
        f.type("Text5", "45");
        f.type("Text6", "70");
        f.click("Command1");
        const Messages shown = f.messages.take();
        QCOMPARE(shown.size(), std::size_t(1));
        QCOMPARE(shown.front().icon, MessageIcon::Error);
        QVERIFY(shown.front().text.find("evaporazione superiore a 20 °C") != std::string::npos);
        QVERIFY(f.text("Text7").isEmpty());
    }

    // With the English locale both the point and the comma are taken as decimal separators. The
    // result is shown with a point, "81.2", the same capacity as the typical Faroven 78 request.
    // Italian is restored at the end for the later slots.
    void pointLocaleStillTakesDecimals() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        Fixture f(Series::Faroven);
        f.type("Text1", "26.5");
        QCOMPARE(f.text("Text1"), QString("26.5"));
        f.type("Text5", "-3,5"); // the comma reads as the decimal separator too
        QCOMPARE(f.text("Text5"), QString("-3,5"));
        f.type("Text6", "55.5"); // decimals in every box
        QCOMPARE(f.text("Text6"), QString("55.5"));
        f.chooseModel("Faroven 78");
        f.type("Text4", "20");
        f.type("Text25", "10");
        f.click("Command1");
        QCOMPARE(f.text("Text7"), QString("81.2"));
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }

    // An empty string means the action has no shortcut. Ctrl+P is the print shortcut on every
    // series.
    void shortcutsDifferBySeries() {
        struct Expected {
            Series series;
            const char* calcola;
            const char* schema;
            const char* indietro;
        };
        const Expected expected[] = {
            {Series::Faroven, "Ctrl+N", "", "Ctrl+S"},
            {Series::Corvalo, "", "", ""},
            {Series::Ustrane, "Ctrl+N", "Ctrl+O", ""},
            {Series::Bristane, "Ctrl+N", "Ctrl+O", ""},
        };
        for (const Expected& e : expected) {
            Fixture f(e.series);
            QCOMPARE(f.action("mnuCalcola")->shortcut().toString(), QString(e.calcola));
            QCOMPARE(f.action("mnuSchema_flusso")->shortcut().toString(), QString(e.schema));
            QCOMPARE(f.action("mnuIndietro")->shortcut().toString(), QString(e.indietro));
            QCOMPARE(f.action("mnuFilePrint")->shortcut().toString(), QString("Ctrl+P"));
        }
    }
};

// QTEST_MAIN creates the QApplication and runs the slots; the .moc include is needed for the
// Q_OBJECT class defined in this file.
QTEST_MAIN(CalculationScreenTest)
#include "calculation_screen_test.moc"
