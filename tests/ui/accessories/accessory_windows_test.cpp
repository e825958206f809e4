// The hot-water coil and burner windows driven by object name: the reference
// cases, the refusals, and what the save leaves in the program's record.
#include "fake_page_output.h"
#include "recording_presenter.h"
#include "ui/accessories/burner_window.h"
#include "ui/accessories/hot_water_coil_window.h"
#include "ui/common/program_state.h"
#include "ui/program/accessory_windows.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace rooftop;

namespace {

// Shows each message as a real modal dialog that closes itself at once, so the
// window goes through the activation changes a message box brings.
class ModalPresenter final : public MessagePresenter {
  public:
    // Records the message first and then runs a real modal dialog, so the window under test loses
    // activation just as it would to a message box. The single-shot timer is parented to the box,
    // so it cannot fire after the box is gone. The 50 ms delay gives the desktop time to activate
    // the box before the lambda reads isActiveWindow and accepts, which ends exec.
    void show(const Message& message, QWidget* parent) override {
        shown.push_back(message);
        QDialog box(parent);
        QTimer::singleShot(50, &box, [&box, this] {
            boxTookActivation = box.isActiveWindow();
            box.accept();
        });
        box.exec();
    }
    // Every message passed to show, in the order shown.
    Messages shown;
    // Holds the result for the latest box only, since each show overwrites it.
    bool boxTookActivation = false;
};

} // namespace

// Each slot builds its own Fixture, or its own objects, so no window, record or message carries
// over from one case to the next.
class AccessoryWindowsTest : public QObject {
    Q_OBJECT

    struct Fixture {
        // Declaration order is construction order: state, messages and output must exist before
        // windows, whose initializer takes references to them.
        ProgramState state;
        test::RecordingPresenter messages;
        test::FakePageOutput output;
        AccessoryWindows windows{state, messages, output};
        // A QPointer, so it reads null once the window has destroyed itself, for example after a
        // save.
        QPointer<QWidget> window;

        // Fills in the record fields the windows read when they open; languageCode defaults to 0,
        // which gives the Italian texts.
        Fixture(const char* model, float airFlow, int languageCode = 0) {
            state.LanguageCode = languageCode;
            state.report.Modello = model;
            state.report.Portata_totale = airFlow;
            state.report.Opzione_riscaldamento = "btr";
        }
        // Deleting through a null QPointer does nothing, so a window that is already gone is not
        // deleted twice.
        ~Fixture() { delete window; }

        // Waits for activation because activation is when the window loads its default boxes;
        // reading the boxes before that would see stale or empty values.
        void open(QWidget* w) {
            window = w;
            QVERIFY(QTest::qWaitForWindowActive(w));
        }
        // qFatal stops the whole run on a missing name, so a renamed control is reported by name
        // instead of crashing on a null pointer.
        template <class T = QLineEdit> T* find(const char* name) const {
            T* widget = window->findChild<T*>(name);
            if (widget == nullptr) {
                qFatal("no control named %s", name);
            }
            return widget;
        }
        QString text(const char* box) const { return find(box)->text(); }
        // Focus, select all, then real key events, so the typed text replaces the old one and goes
        // through the box's key handling, as it would for a user.
        void type(const char* box, const QString& keys) {
            QLineEdit* edit = find(box);
            edit->setFocus(Qt::MouseFocusReason);
            edit->selectAll();
            QTest::keyClicks(edit, keys);
        }
        // On the button's caption: an option button takes no click beside it.
        void click(const char* name) {
            auto* button = find<QAbstractButton>(name);
            const QPoint caption(std::min(button->width(), button->sizeHint().width()) / 2,
                                 button->height() / 2);
            QTest::mouseClick(button, Qt::LeftButton, {}, caption);
        }
        // Empties the box with a Delete key press on a full selection, so the window sees a user
        // edit rather than a setText call.
        void clear(const char* box) {
            find(box)->setFocus(Qt::MouseFocusReason);
            find(box)->selectAll();
            QTest::keyClick(find(box), Qt::Key_Delete);
        }
    };

    // The box's name is the failure text, so a failure names the first box that still shows a
    // number.
    static void verifyNoNumberShown(const Fixture& f, std::initializer_list<const char*> boxes) {
        for (const char* box : boxes) {
            QVERIFY2(f.text(box).isEmpty(), box);
        }
    }

  private slots:
    // Every expected number below uses the Italian decimal comma, for example "48,7".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void hotWaterCoilSizesEachRowCount() {
        struct Case {
            const char* button;
            const char* Text6;
            const char* Text7;
            const char* Text9;
        };
        // 10000 m3/h: C = 3.4 kW/K; water from 70 to 50 degC, in m3/h at 60 degC.
        const Case cases[] = {
            {"R2", "48,7", "34,3", "2,1"},
            {"R3", "63,4", "38,6", "2,8"},
            {"R4", "73,1", "41,5", "3,2"},
        };
        // A fresh fixture for each row count, so the results of one row button cannot be left in
        // the boxes for the next.
        for (const Case& c : cases) {
            Fixture f("Faroven 34", 10000);
            f.open(f.windows.openHotWaterCoilWindow(nullptr));
            QCOMPARE(f.window->objectName(), QString("Form5"));
            QCOMPARE(f.window->windowTitle(), QString("Batteria acqua calda"));
            QVERIFY(!f.window->isModal());
            QCOMPARE(f.text("Text1"), QString("10000"));
            QCOMPARE(f.text("Text2"), QString("20"));
            QCOMPARE(f.text("Text3"), QString("70"));
            QCOMPARE(f.text("Text4"), QString("50"));
            QCOMPARE(f.text("Text5"), QString("50"));
            // Clicking a row button is what runs the calculation; the boxes Text6, Text7 and Text9
            // are empty until then.
            f.click(c.button);
            QVERIFY(f.messages.shown.empty());
            QCOMPARE(f.text("Text6"), QString(c.Text6));
            QCOMPARE(f.text("Text7"), QString(c.Text7));
            QCOMPARE(f.text("Text9"), QString(c.Text9));
        }
    }

    // Tin is set to -1 before opening, so reading 20 afterwards proves the save wrote it. The
    // stored values are the rounded numbers the boxes show (48.7, 34.3), and they match the
    // Faroven reference, so the model name does not change these results.
    void hotWaterCoilSaveStoresWhatTheBoxesShow() {
        Fixture f("Corvalo 34", 10000);
        f.state.report.hotWaterCoil.Tin = -1;
        f.open(f.windows.openHotWaterCoilWindow(nullptr));
        f.click("R2");
        QCOMPARE(f.text("Text8"), QString("21,6"));
        // Edits after the calculation are stored as typed, not recomputed.
        f.type("Text5", "60");
        QCOMPARE(f.text("Text8"), QString("21,6"));
        // Indietro is the save-and-back button; a valid save shows no message.
        f.click("Indietro");
        QVERIFY(f.messages.shown.empty());
        const ReportData& r = f.state.report;
        QCOMPARE(r.hotWaterCoil.Tin, 20.0f);
        QCOMPARE(r.hotWaterCoil.TinH2O, 70.0f);
        QCOMPARE(r.hotWaterCoil.ToutH2O, 50.0f);
        QCOMPARE(r.hotWaterCoil.Resa_batteria_acqua, 48.7f);
        QCOMPARE(r.hotWaterCoil.T_uscita_batteria, 34.3f);
        QCOMPARE(r.hotWaterCoil.Umidita_uscita_batteria, 21.6f);
        QCOMPARE(r.hotWaterCoil.Portata_acqua, 2.1f); // m3/h of water at 60 degC
        QCOMPARE(r.Modello, std::string("Corvalo 34"));
        // After the save the window is either destroyed (QPointer null) or hidden; either one
        // passes.
        QVERIFY(f.window == nullptr || f.window->isHidden());
    }

    // The outlet box follows each change of the inlet box as inlet minus 20: 85 gives 65, and 72,5
    // gives 52,5.
    void inletWaterKeepsTheOutletTwentyBelow() {
        Fixture f("Faroven 34", 10000);
        f.open(f.windows.openHotWaterCoilWindow(nullptr));
        f.type("Text3", "85");
        QCOMPARE(f.text("Text4"), QString("65"));
        f.type("Text3", "72,5");
        QCOMPARE(f.text("Text4"), QString("52,5"));
        // While retyped the box holds no number, and neither does the outlet.
        f.clear("Text3");
        QCOMPARE(f.text("Text4"), QString());
        f.click("R2");
        // take returns the messages shown so far and clears them; computing with an empty inlet
        // shows exactly one.
        QCOMPARE(f.messages.take().size(), std::size_t{1});
        verifyNoNumberShown(f, {"Text6", "Text7", "Text8", "Text9"});
    }

    // Each case is refused with exactly one Error message. This includes an air flow of 0 with no
    // box touched and exponent notation such as "1e5".
    void hotWaterCoilRefusesWhatIsNoNumber() {
        struct Case {
            const char* box;   // typed into, or nullptr
            const char* typed; // empty: the box is emptied
            float airFlow;
        };
        const Case cases[] = {
            {"Text2", "", 10000},    {"Text2", "2a", 10000}, {"Text5", "-", 10000},
            {"Text3", "1e5", 10000}, {nullptr, "", 0},
        };
        for (const Case& c : cases) {
            Fixture f("Faroven 34", c.airFlow);
            // The snapshot is taken before opening. The later equality therefore shows that
            // opening, computing and the refused save all leave the record as it was; only a
            // successful save writes it.
            const ReportData before = f.state.report;
            f.open(f.windows.openHotWaterCoilWindow(nullptr));
            // With an air flow of 0 this click may already be refused; take discards whatever was
            // shown, so each case starts with no messages.
            f.click("R2"); // a result to be emptied by the refusal
            f.messages.take();
            if (c.box != nullptr) {
                if (*c.typed == '\0') {
                    f.clear(c.box);
                } else {
                    f.type(c.box, c.typed);
                }
            }
            f.click("R3");
            const Messages shown = f.messages.take();
            QCOMPARE(shown.size(), std::size_t{1});
            QCOMPARE(shown.front().icon, MessageIcon::Error);
            verifyNoNumberShown(f, {"Text6", "Text7", "Text8", "Text9"});
            // Nothing computed: the save refuses as before any row was chosen.
            f.click("Indietro");
            QCOMPARE(f.messages.take(),
                     (Messages{{MessageIcon::Error, "Scegliere numero di ranghi"}}));
            QVERIFY(f.state.report == before);
            // A refused save keeps the window open.
            QVERIFY(f.window->isVisible());
        }
    }

    // Language codes 0 and 5 give the Italian texts. Codes 1 and 3 give English captions, but code
    // 3 keeps the Italian refusal. The title stays Italian for every code.
    void hotWaterCoilLanguages() {
        struct Case {
            int languageCode;
            const char* Label1;
            const char* R3;
            const char* Indietro;
            const char* refusal;
        };
        const Case cases[] = {
            {0, "Porta d'aria totale", "3Ranghi", "Salva i dati e torna indietro",
             "Scegliere numero di ranghi"},
            {1, "Total air flow", "3 Rank", "Save data and go back to calculation", "Select rank"},
            {3, "Total air flow", "3 Rank", "Save data and go back to calculation",
             "Scegliere numero di ranghi"},
            {5, "Porta d'aria totale", "3Ranghi", "Salva i dati e torna indietro",
             "Scegliere numero di ranghi"},
        };
        for (const Case& c : cases) {
            Fixture f("Faroven 34", 10000, c.languageCode);
            f.open(f.windows.openHotWaterCoilWindow(nullptr));
            QCOMPARE(f.window->windowTitle(), QString("Batteria acqua calda"));
            QCOMPARE(f.find<QLabel>("Label1")->text(), QString(c.Label1));
            QCOMPARE(f.find<QRadioButton>("R3")->text(), QString(c.R3));
            QCOMPARE(f.find<QPushButton>("Indietro")->text(), QString(c.Indietro));
            f.click("Indietro");
            QCOMPARE(f.messages.take(), (Messages{{MessageIcon::Error, c.refusal}}));
            QVERIFY(f.window->isVisible());
        }
    }

    // Portata_totale is changed after opening, so Text1 showing 12000 proves that activation
    // re-reads the record. The typed inputs go back to their defaults, and the computed results
    // are kept.
    void eachActivationPutsTheDefaultsBack() {
        Fixture f("Faroven 34", 10000);
        f.open(f.windows.openHotWaterCoilWindow(nullptr));
        f.click("R2");
        f.type("Text2", "25");
        f.type("Text3", "80");
        f.state.report.Portata_totale = 12000;

        // A second top-level window to take the activation, so that returning to the accessory
        // window counts as a new activation.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window));
        QCOMPARE(f.text("Text1"), QString("12000"));
        QCOMPARE(f.text("Text2"), QString("20"));
        QCOMPARE(f.text("Text3"), QString("70"));
        QCOMPARE(f.text("Text4"), QString("50"));
        QCOMPARE(f.text("Text6"), QString("48,7")); // results stay
    }

    // Builds its objects by hand because Fixture always uses RecordingPresenter, and this case
    // needs the ModalPresenter.
    void aMessageBoxIsNoNewActivation() {
        ProgramState state;
        state.report.Modello = "Faroven 34";
        state.report.Portata_totale = 10000;
        ModalPresenter messages;
        test::FakePageOutput output;
        AccessoryWindows windows(state, messages, output);
        QPointer<QWidget> window = windows.openHotWaterCoilWindow(nullptr);
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* inlet = window->findChild<QLineEdit*>("Text2");
        // setText skips the key events, so "2x" reaches the calculation and its refusal shows the
        // modal box.
        inlet->setText("2x");
        auto* r2 = window->findChild<QRadioButton*>("R2");
        // x = 8 lies inside the button's left part, where the click still checks it.
        QTest::mouseClick(r2, Qt::LeftButton, {}, QPoint(8, r2->height() / 2));
        QCOMPARE(messages.shown.size(), std::size_t{1});
        QVERIFY(messages.boxTookActivation);
        // The desktop gives the activation back when the box closes.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(inlet->text(), QString("2x")); // left for the user to correct

        // Coming back from another window is an activation again.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(inlet->text(), QString("20"));
        // The window was opened without a Fixture, so it is deleted here.
        delete window;
    }

    // Two openings give two distinct windows, and a burner window can be open at the same time.
    // None of them is modal, and no modal widget is active.
    void everyOpeningIsANewModelessWindow() {
        Fixture f("Faroven 34", 10000);
        QPointer<QWidget> first = f.windows.openHotWaterCoilWindow(nullptr);
        QPointer<QWidget> second = f.windows.openHotWaterCoilWindow(nullptr);
        QPointer<QWidget> burner = f.windows.openBurnerWindow(nullptr);
        QVERIFY(first != second);
        for (QWidget* w : {first.data(), second.data(), burner.data()}) {
            QVERIFY(w->isVisible());
            QVERIFY(!w->isModal());
        }
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        delete first;
        delete second;
        delete burner;
    }

    // Each fuel button both calculates and records the burner type and fuel at once. P_ter_min
    // staying 0 while Text3 shows a value shows that the capacities reach the record only when
    // saved.
    void burnerReferenceCases() {
        struct Case {
            const char* model;
            const char* fuel;
            const char* burner;
            const char* Text3;
            const char* Text4;
            const char* Text5;
            const char* Text6;
            const char* Text7;
            const char* Text8;
        };
        const Case cases[] = {
            {"Faroven 34", "Metano", "BSD1", "16", "52", "1,6", "5,8", "24,7", "35,3"},
            {"Bristane 257", "GPL", "BSD4", "110", "246", "4,5", "9,3", "52,4", "92,4"},
            {"Ustrane 181", "Gasolio", "BSD3", "65", "189", "0", "0", "39,1", "75,6"},
        };
        for (const Case& c : cases) {
            Fixture f(c.model, 10000);
            f.open(f.windows.openBurnerWindow(nullptr));
            QCOMPARE(f.window->objectName(), QString("Form6"));
            QCOMPARE(f.window->windowTitle(), QString("Bruciatore"));
            QCOMPARE(f.text("Text1"), QString("10000"));
            QCOMPARE(f.text("Text2"), QString("20"));
            f.click(c.fuel);
            QVERIFY(f.messages.shown.empty());
            QCOMPARE(f.text("Text3"), QString(c.Text3));
            QCOMPARE(f.text("Text4"), QString(c.Text4));
            QCOMPARE(f.text("Text5"), QString(c.Text5));
            QCOMPARE(f.text("Text6"), QString(c.Text6));
            QCOMPARE(f.text("Text7"), QString(c.Text7));
            QCOMPARE(f.text("Text8"), QString(c.Text8));
            // The burner and the fuel are kept at once, saved or not.
            QCOMPARE(f.state.report.burner.Tipo_bruciatore, std::string(c.burner));
            QCOMPARE(f.state.report.burner.gas_combustibile, std::string(c.fuel));
            QCOMPARE(f.state.report.burner.P_ter_min, 0.0f);
        }
    }

    // Command2 is the burner's save button. Text4 is typed after the calculation and is stored as
    // typed (50), while Text8 keeps the value computed before.
    void burnerSaveStoresWhatTheBoxesShow() {
        Fixture f("Faroven 34", 10000);
        f.open(f.windows.openBurnerWindow(nullptr));
        f.click("Metano");
        f.type("Text4", "50"); // typed after the choice: stored, not recomputed
        QCOMPARE(f.text("Text8"), QString("35,3"));
        f.click("Command2");
        QVERIFY(f.messages.shown.empty());
        const ReportData& r = f.state.report;
        QCOMPARE(r.burner.Tin, 20.0f);
        QCOMPARE(r.burner.P_ter_min, 16.0f);
        QCOMPARE(r.burner.P_ter_max, 50.0f);
        QCOMPARE(r.burner.consumo_gas_min, 1.6f);
        QCOMPARE(r.burner.consumo_gas_max, 5.8f);
        QCOMPARE(r.burner.Tout_min, 24.7f);
        QCOMPARE(r.burner.Tout_max, 35.3f);
        QCOMPARE(r.burner.Tipo_bruciatore, std::string("BSD1"));
        QVERIFY(f.window == nullptr || f.window->isHidden());
    }

    // The snapshot is taken after the GPL click, so it already holds GPL. Equality after the
    // refused Metano click shows that the fuel choice is not replaced. The save is then refused
    // with "Prima calcola", because the refusal emptied the results.
    void burnerRefusesWhatIsNoNumber() {
        struct Case {
            const char* box;
            const char* typed;
        };
        const Case cases[] = {{"Text1", "0"}, {"Text1", ""}, {"Text2", "venti"}, {"Text1", "-"}};
        for (const Case& c : cases) {
            Fixture f("Faroven 34", 10000);
            f.open(f.windows.openBurnerWindow(nullptr));
            f.click("GPL"); // a result to be emptied by the refusal
            ReportData before = f.state.report;
            if (*c.typed == '\0') {
                f.clear(c.box);
            } else {
                f.type(c.box, c.typed);
            }
            f.click("Metano");
            const Messages shown = f.messages.take();
            QCOMPARE(shown.size(), std::size_t{1});
            QCOMPARE(shown.front().icon, MessageIcon::Error);
            verifyNoNumberShown(f, {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8"});
            QVERIFY(f.state.report == before); // the fuel is not taken either
            f.click("Command2");
            QCOMPARE(f.messages.take(), (Messages{{MessageIcon::Error, "Prima calcola"}}));
            QVERIFY(f.state.report == before);
        }
    }

    // Unlike the coil window, language code 3 keeps every Italian burner text. The Italian
    // Command2 caption ends with a space, and the comparison is exact.
    void burnerLanguages() {
        struct Case {
            int languageCode;
            const char* Label3;
            const char* Gasolio;
            const char* Command2;
            const char* refusal;
        };
        const Case cases[] = {
            {0, "Potenza termica bruciatore min", "Gasolio", "Salva i dati e torna indietro ",
             "Prima calcola"},
            {1, "Min gas burner capacity", "Oil", "Save data and go back to calculation",
             "Select gas burner"},
            {3, "Potenza termica bruciatore min", "Gasolio", "Salva i dati e torna indietro ",
             "Prima calcola"},
        };
        for (const Case& c : cases) {
            Fixture f("Faroven 34", 10000, c.languageCode);
            f.open(f.windows.openBurnerWindow(nullptr));
            QCOMPARE(f.find<QLabel>("Label3")->text(), QString(c.Label3));
            QCOMPARE(f.find<QRadioButton>("Gasolio")->text(), QString(c.Gasolio));
            QCOMPARE(f.find<QPushButton>("Command2")->text(), QString(c.Command2));
            f.click("Command2");
            QCOMPARE(f.messages.take(), (Messages{{MessageIcon::Error, c.refusal}}));
            QVERIFY(f.window->isVisible());
        }
    }

    // Every label must lie inside its window and be tall enough for its wrapped text at its width.
    // Every button must be at least as wide as its size hint, in both Italian and English. The
    // windows are opened without open(), so the fixture's window stays null, and each one is
    // deleted here.
    void everyLabelFitsItsWindow() {
        for (const int language : {0, 1}) {
            Fixture f("Faroven 34", 10000, language);
            for (QWidget* w : {static_cast<QWidget*>(f.windows.openBurnerWindow(nullptr)),
                               static_cast<QWidget*>(f.windows.openHotWaterCoilWindow(nullptr))}) {
                for (auto* label : w->findChildren<QLabel*>()) {
                    QVERIFY2(w->rect().contains(label->geometry()),
                             qPrintable(label->objectName()));
                    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                             qPrintable(label->objectName() + ": " + label->text()));
                }
                for (auto* button : w->findChildren<QAbstractButton*>()) {
                    QVERIFY2(button->sizeHint().width() <= button->width(),
                             qPrintable(button->objectName() + ": " + button->text()));
                }
                delete w;
            }
        }
    }
};

// QTEST_MAIN creates the QApplication and runs the private slots in order; the .moc include is
// needed because a Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(AccessoryWindowsTest)
#include "accessory_windows_test.moc"
