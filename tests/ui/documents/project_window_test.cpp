// Projects driven as a user does: units added from two calculation screens,
// the project saved, closed, opened again, a unit brought back into its
// screen, the submittal exported; the unsaved-changes question; and the
// recovery copy offered after the program was killed for real.
#include "../../core/documents/project_samples.h"
#include "pdf_text.h"
#include "recording_presenter.h"
#include "scripted_file_chooser.h"
#include "scripted_project_dialogs.h"
#include "ui/calculation/calculation_screen.h"
#include "ui/calculation/part_load_window.h"
#include "ui/calculation/performance_map_window.h"
#include "ui/common/program_state.h"
#include "ui/documents/add_unit_dialog.h"
#include "ui/documents/data_sheet_window.h"
#include "ui/documents/project_document.h"
#include "ui/documents/project_recovery.h"
#include "ui/documents/project_session.h"
#include "ui/documents/project_window.h"
#include "ui/program/app_windows.h"

#include "core/documents/project_file.h"
#include "core/documents/project_schedule.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>

using namespace rooftop;

namespace {

// Looks the control up by object name among all descendants and stops the whole test program with
// qFatal when it is missing, so every caller may use the pointer without a null check; a renamed
// control ends the run with its name rather than crashing later on a null pointer.
template <class T> T* child(const QObject* window, const char* name) {
    T* control = window->findChild<T*>(name);
    if (control == nullptr) {
        qFatal("no control named %s", name);
    }
    return control;
}

// A failing QVERIFY or QCOMPARE here returns only from this helper: the failure is recorded, but
// the calling test goes on to its next step.
void writeFile(const QString& path, const std::string& bytes) {
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(bytes.data(), static_cast<qint64>(bytes.size())),
             static_cast<qint64>(bytes.size()));
}

// Gives an empty string when the file cannot be opened, so a missing file and an empty one read
// the same and both fail a comparison with real content.
std::string contentOf(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll().toStdString() : std::string();
}

// Only shown windows count, so a window of the same name that was closed but not yet deleted is
// passed over; when several are shown, the first in Qt's top-level list wins.
QWidget* visibleWindow(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// The sample units of the core's tests, as typed on their screens.
CalculationRequest farovenWithBurner() {
    // The value goes in as text, as it would be typed into the screen's box, not as a number.
    CalculationRequest q = samples::farovenCooling();
    q.conditions[Condition::ReturnTemperature] = "26.5";
    return q;
}

// What a screen shows: its lists, option buttons and boxes, results included.
QStringList screenState(QWidget* screen) {
    // Each control gives one "name=value" line; sorting them makes the list independent of the
    // order in which findChildren finds the boxes, so two screens built separately compare equal
    // when they show the same values.
    QStringList state;
    for (const char* list : {"Combo1", "Combo2", "Combo3"}) {
        state << QString(list) + "=" + child<QComboBox>(screen, list)->currentText();
    }
    // Whether the third list is enabled is part of what a screen shows, so a unit brought back
    // must restore that as well as the list's text.
    state << QString("Combo3 enabled=%1").arg(child<QComboBox>(screen, "Combo3")->isEnabled());
    for (const char* option : {"Bruciatore", "Batteria", "Pompa"}) {
        state << QString(option) + "=" +
                     (child<QRadioButton>(screen, option)->isChecked() ? "on" : "off");
    }
    // Only line edits whose object name starts with "Text" are taken; other line edits on the
    // screen are left out of the comparison.
    for (QLineEdit* box : screen->findChildren<QLineEdit*>()) {
        if (box->objectName().startsWith("Text")) {
            state << box->objectName() + "=" + box->text();
        }
    }
    state.sort();
    return state;
}

// Centred on the origin, or as near as the screen lets it be: against the
// screen's edge on the side it would have gone beyond.
bool centredOn(const QWidget* window, const QWidget* origin) {
    // Works with frame geometries, title bar included, and the screen's available area, which
    // leaves out any task bar.
    const QRect frame = window->frameGeometry();
    const QRect screen = window->screen()->availableGeometry();
    // Positive x means the window's centre lies right of the origin's centre, positive y means
    // below it.
    const QPoint offset = frame.center() - origin->frameGeometry().center();
    // An axis passes when the centres are within 2 pixels, or when the window was pushed away from
    // the origin by an edge. Example: origin centred at x 100, a window 400 wide would start at
    // -100; kept inside a screen starting at 0, its centre is at 200, the offset is +100 and its
    // left edge equals the screen's, so it passes.
    const auto axis = [](int off, int low, int high, int screenLow, int screenHigh) {
        return std::abs(off) <= 2 || (off > 0 && low == screenLow) ||
               (off < 0 && high == screenHigh);
    };
    return axis(offset.x(), frame.left(), frame.right(), screen.left(), screen.right()) &&
           axis(offset.y(), frame.top(), frame.bottom(), screen.top(), screen.bottom());
}

// Text for failure messages only: position and size of the window, of the origin and of the
// screen's available area.
QString placement(const QWidget* window, const QWidget* origin) {
    const auto text = [](const QRect& r) {
        return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return text(window->frameGeometry()) + " over " + text(origin->frameGeometry()) + " on " +
           text(window->screen()->availableGeometry());
}

} // namespace

// QTest::qExec runs initTestCase first and then each private slot as a test function; each test
// builds its own Fixture, so no window, document or file is shared between tests.
class ProjectWindowTest : public QObject {
    Q_OBJECT

    struct Fixture {
        // Every file the test writes lives under this folder, which QTemporaryDir deletes when the
        // fixture goes.
        QTemporaryDir folder;
        ProgramState state;
        test::RecordingPresenter messages;
        test::ScriptedProjectDialogs dialogs;
        test::ScriptedFileChooser files;
        // Declared last, so it is destroyed first, before the state, presenter, dialogs and file
        // chooser it was given in the constructor.
        std::unique_ptr<AppWindows> windows;

        // The dialogs, file chooser and recovery folder are set before any project action can run,
        // so every question goes to the scripted objects and every recovery copy to the test's
        // folder.
        Fixture() {
            windows = std::make_unique<AppWindows>(state, messages);
            windows->setProjectDialogs(dialogs);
            windows->setFileChooser(files);
            windows->setRecoveryFolder(recoveryFolder());
            // An empty program-end callback, so whatever the windows would run to end the program
            // does nothing inside the test.
            windows->setProgramEnd([] {});
            // The options screen is shown first, as at a start, because the test's windows are
            // opened from it and are expected to return to it.
            windows->optionsScreen()->show();
        }
        // A subfolder of the temporary folder, so recovery copies go when the fixture does.
        QString recoveryFolder() const { return folder.filePath("recovery"); }
        QString file(const char* name) const { return folder.filePath(name); }
        // Questions and file choices the test did not script.
        int unscripted() const { return dialogs.unscripted + files.unscripted; }
        // The document and window are read through the session on every call, so after a close and
        // an open these return the current ones, not stale ones.
        ProjectSession& session() { return windows->projects(); }
        ProjectDocument& document() { return session().document(); }
        ProjectWindow* projectWindow() { return session().window(); }

        // The static cast relies on calculationScreen giving back a CalculationScreen for the
        // opened series; the request is entered and calculated so the screen has a result to add.
        CalculationScreen* screenWith(const CalculationRequest& request) {
            windows->openSeries(request.series);
            auto* screen =
                static_cast<CalculationScreen*>(windows->calculationScreen(request.series));
            screen->enterAndCalculate(request);
            return screen;
        }
        // Add to project, answering the tag question as told.
        void add(CalculationScreen* screen, const char* tag, int quantity) {
            // The tag and quantity are queued before the menu item is triggered, because the add
            // dialog takes its answer from this queue while the trigger runs.
            dialogs.placements.push_back(UnitPlacement{tag, quantity});
            QAction* item = child<QAction>(screen, "mnuAggiungiProgetto");
            // The item is enabled only while a result is on the screen; if it is not, QVERIFY
            // returns from add without triggering it.
            QVERIFY(item->isEnabled());
            item->trigger();
        }
        // Needs an open project window; the table is found by its object name.
        QTableWidget* table() { return child<QTableWidget>(projectWindow(), "Unita"); }
        QString cell(int row, int column) { return table()->item(row, column)->text(); }
        // Finds the column by its place in kScheduleReadingOrder, so the tests keep working if the
        // schedule's columns are reordered. Example: a column fourth in that order is read from
        // table column 3.
        QString cell(int row, rooftop::ScheduleColumn column) {
            const auto& order = rooftop::kScheduleReadingOrder;
            return cell(row, int(std::find(order.begin(), order.end(), column) - order.begin()));
        }
    };

    // The recovery copies the tests make are their own: test mode keeps them
    // and the recent files away from the user's.
  private slots:
    // Runs once before the first test, so every fixture after it already uses the test-mode
    // standard locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The fans' and controls' powers typed in a unit's part-load window go
    // into the project with it, put its IEER on the unit basis in the
    // schedule, and come back with the unit into its screen.
    void aUnitsFanPowersGoWithItIntoTheProjectAndBack() {
        Fixture f;
        CalculationScreen* faroven = f.screenWith(samples::farovenCooling());
        PartLoadWindow* ratings = faroven->openPartLoad();
        QVERIFY(ratings != nullptr);
        auto* indoor = child<QLineEdit>(ratings, "VentilatoreInterno");
        // Formatted with the default locale, so the decimal separator is the one a user would type
        // and the box parses it as typed.
        const QString typed = QLocale().toString(4.5);
        indoor->setText(typed);
        // setText alone does not emit editingFinished, so the signal is emitted by hand for the
        // window to take the value as if the user had left the box.
        emit indoor->editingFinished();
        ratings->close();
        f.add(faroven, "RTU-1", 1);
        // Only the indoor fan's power was typed; the other two powers stay empty.
        const RatingPowers given{4.5, std::nullopt, std::nullopt};
        QVERIFY(f.document().project().units.at(0).ratingPowers == given);
        // The " U" suffix marks an IEER computed on the unit basis, the one the typed powers make
        // possible.
        QVERIFY(f.cell(0, ScheduleColumn::Ieer).endsWith(" U"));
        QVERIFY(child<QLabel>(f.projectWindow(), "TotaliProgetto")
                    ->text()
                    .contains("U: l'unità, con le sue potenze di ventilatori e controlli"));

        const QString path = f.file("Ventilatori.rooftop");
        // A project not yet saved asks for a file, so the path is queued before the save; the same
        // path is queued again for the open below.
        f.files.paths.push_back(path);
        child<QAction>(f.projectWindow(), "mnuSalvaProgetto")->trigger();
        // close returns true only if nothing stopped it; having just saved, no unsaved-changes
        // question is asked.
        QVERIFY(f.projectWindow()->close());
        f.files.paths.push_back(path);
        child<QAction>(f.windows->optionsScreen(), "mnuApriProgetto")->trigger();
        QVERIFY(f.document().project().units.at(0).ratingPowers == given);

        // chooseUnit selects the table row and openUnit opens it; the screen of the unit's series
        // is looked up again afterwards, as it is the one openUnit filled.
        f.projectWindow()->chooseUnit(0);
        f.projectWindow()->openUnit();
        auto* again =
            static_cast<CalculationScreen*>(f.windows->calculationScreen(Series::Faroven));
        PartLoadWindow* reopened = again->openPartLoad();
        QVERIFY(reopened != nullptr);
        QCOMPARE(child<QLineEdit>(reopened, "VentilatoreInterno")->text(), typed);
        QVERIFY(reopened->ratingPowers() == given);
        // take empties the presenter's record, so comparing with an empty list asserts that
        // nothing was shown from the start of the test.
        QCOMPARE(f.messages.take(), Messages{});
    }

    void addUnitsSaveReopenOpenUnitBackAndExport() {
        Fixture f;
        // A Faroven with its burner saved from the burner window.
        CalculationScreen* faroven = f.screenWith(farovenWithBurner());
        // A non-empty Text7 shows the calculation produced a result before the burner is sized.
        QVERIFY(!child<QLineEdit>(faroven, "Text7")->text().isEmpty());
        // Clicking the burner option opens the burner window, found below by its object name.
        QTest::mouseClick(child<QRadioButton>(faroven, "Bruciatore"), Qt::LeftButton);
        QWidget* burner = visibleWindow("Form6");
        QVERIFY(burner != nullptr);
        child<QRadioButton>(burner, "Metano")->click();
        child<QPushButton>(burner, "Command2")->click();
        // Also checks that sizing the burner showed no message.
        QCOMPARE(f.messages.take(), Messages{});
        // With no event loop running, deleteLater requests wait; this carries them out now, so
        // windows closed by the click are gone before the screen's state is read and before
        // windows are next looked up by name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The snapshot is taken after the burner is set and before the add, to be compared with
        // the screen the unit is opened back into.
        const QStringList farovenShown = screenState(faroven);

        f.add(faroven, "RTU-1", 2);
        // The last placement question shows which tag the add dialog suggested.
        QCOMPARE(f.dialogs.placementQuestions.back().suggestedTag, std::string("RTU-1"));
        QVERIFY(f.projectWindow() != nullptr && f.projectWindow()->isVisible());

        CalculationScreen* corvalo = f.screenWith(test::corvaloHeatingReference('.'));
        QTest::mouseClick(child<QRadioButton>(corvalo, "Pompa"), Qt::LeftButton);
        // Taken after the Pompa option was clicked, so the restored screen must bring that option
        // back too.
        const QStringList corvaloShown = screenState(corvalo);
        f.add(corvalo, "RTU-2", 1);
        QCOMPARE(f.dialogs.placementQuestions.back().suggestedTag, std::string("RTU-2"));

        // One row per unit, in the order they were added.
        QCOMPARE(f.table()->rowCount(), 2);
        QCOMPARE(f.cell(0, 0), QString("RTU-1"));
        QCOMPARE(f.cell(0, 1), QString("2"));
        // The schedule must show the screen's capacity exactly as the screen wrote it, so the text
        // is compared, not a number.
        QCOMPARE(f.cell(0, ScheduleColumn::Capacity), child<QLineEdit>(faroven, "Text7")->text());
        QCOMPARE(f.cell(1, 2), QString("Corvalo 120"));
        QCOMPARE(f.cell(1, ScheduleColumn::Cop), child<QLineEdit>(corvalo, "Text22")->text());

        // The project's own fields, typed.
        QTest::keyClicks(child<QLineEdit>(f.projectWindow(), "NomeProgetto"), "Centro Le Vele");
        QTest::keyClicks(child<QLineEdit>(f.projectWindow(), "Cliente"), "Rossi Impianti");
        QTest::keyClicks(child<QLineEdit>(f.projectWindow(), "Riferimento"), "Tetto est");
        QTest::keyClicks(child<QPlainTextEdit>(f.projectWindow(), "Note"), "Offerta 117");
        QVERIFY(f.document().isModified());
        QVERIFY(f.projectWindow()->isWindowModified());

        // The data sheet of a unit of the project names the client.
        QTest::mouseClick(child<QToolButton>(corvalo, "Command3"), Qt::LeftButton);
        auto* sheet = qobject_cast<DataSheetWindow*>(visibleWindow("Stampante"));
        QVERIFY(sheet != nullptr);
        QCOMPARE(sheet->page().text("Cliente").text, std::string("Rossi Impianti"));
        sheet->close();

        // Saved, closed, opened again: the same units, as saved.
        const QString path = f.file("Le Vele.rooftop");
        f.files.paths.push_back(path);
        // The first save of an untitled project takes its path from the file chooser.
        child<QAction>(f.projectWindow(), "mnuSalvaProgetto")->trigger();
        QVERIFY(QFile::exists(path));
        QVERIFY(!f.document().isModified());
        // A copy of the saved project is kept, since the document's project is closed and read
        // again below.
        const Project saved = f.document().project();
        QVERIFY(f.projectWindow()->close());
        QVERIFY(!f.document().isOpen());
        // No question at all was asked: the close found nothing unsaved.
        QVERIFY(f.dialogs.questions.empty());
        // With the project closed, the sheet names no client.
        QCOMPARE(f.state.report.Cliente, std::string());

        f.files.paths.push_back(path);
        // Opening from the options screen takes the queued path; the units must equal the saved
        // ones field by field.
        child<QAction>(f.windows->optionsScreen(), "mnuApriProgetto")->trigger();
        QVERIFY(f.document().isOpen());
        QCOMPARE(f.document().project().units, saved.units);
        QCOMPARE(f.document().project().info.client, std::string("Rossi Impianti"));
        QCOMPARE(f.messages.take(), Messages{});
        // The file just opened comes first in the recent projects, with its absolute path.
        QCOMPARE(f.session().recentProjects().value(0), QFileInfo(path).absoluteFilePath());

        // Each unit back in a new screen of its series: every list, option
        // and box as it was, the results computed again.
        f.projectWindow()->chooseUnit(0);
        // The button opens the selected unit the same way openUnit does.
        QTest::mouseClick(child<QPushButton>(f.projectWindow(), "ApriUnita"), Qt::LeftButton);
        auto* farovenAgain =
            static_cast<CalculationScreen*>(f.windows->calculationScreen(Series::Faroven));
        // Opening the unit gives a new screen, so the comparison below tests what was restored
        // from the file, not what was left on the old screen.
        QVERIFY(farovenAgain != faroven);
        QCOMPARE(screenState(farovenAgain), farovenShown);
        // The report the data sheet prints is filled from the restored unit, burner choice
        // included.
        QCOMPARE(f.state.report.Opzione_riscaldamento, std::string("bruc"));
        QCOMPARE(f.state.report.burner.Tipo_bruciatore, std::string("BSD2"));
        QCOMPARE(f.state.report.Cliente, std::string("Rossi Impianti"));
        f.projectWindow()->chooseUnit(1);
        f.projectWindow()->openUnit();
        QCOMPARE(screenState(f.windows->calculationScreen(Series::Corvalo)), corvaloShown);

        // Changed there and added again: the same unit, updated in its place.
        auto* corvaloAgain =
            static_cast<CalculationScreen*>(f.windows->calculationScreen(Series::Corvalo));
        // A changed input, then a new calculation so that there is a result to add again.
        child<QLineEdit>(corvaloAgain, "Text25")->setText("20");
        child<QAction>(corvaloAgain, "mnuCalcola")->trigger();
        // Adding with the tag the unit already has updates that unit in its place: the count stays
        // at two and the quantity becomes the newly given one.
        f.add(corvaloAgain, "RTU-2", 3);
        QCOMPARE(f.dialogs.placementQuestions.back().suggestedTag, std::string("RTU-2"));
        QCOMPARE(f.document().project().units.size(), std::size_t(2));
        QCOMPARE(f.document().project().units[1].conditions.distance, 20.0);
        QCOMPARE(f.cell(1, 1), QString("3"));

        // The submittal: a cover and one sheet a unit, each page numbered.
        const QString pdf = f.file("Le Vele.pdf");
        // The export asks for its file, so the PDF path is queued first.
        f.files.paths.push_back(pdf);
        QTest::mouseClick(child<QPushButton>(f.projectWindow(), "EsportaPdf"), Qt::LeftButton);
        QCOMPARE(f.messages.take(), Messages{});
        // pdfText writes the number of pages read into pages and returns the whole text.
        int pages = 0;
        const QString text = test::pdfText(pdf, pages);
        // Three pages: the cover and one sheet for each of the two units.
        QCOMPARE(pages, 3);
        // The capacities are taken from the restored screens, so the PDF must carry the same
        // figures the screens show.
        for (const QString& expected :
             {QString("Rossi Impianti"), QString("Centro Le Vele"), QString("RTU-1"),
              QString("RTU-2"), child<QLineEdit>(farovenAgain, "Text7")->text(),
              child<QLineEdit>(corvaloAgain, "Text7")->text(), QString("Pagina 3 di 3")}) {
            // On a miss the message prints the whole PDF text, to show what was there instead.
            QVERIFY2(text.contains(expected), qPrintable(expected + " missing in " + text));
        }

        // Asked for, each unit's chart follows its sheet.
        child<QCheckBox>(f.projectWindow(), "DiagrammiNelPdf")->setChecked(true);
        f.files.paths.push_back(pdf);
        QTest::mouseClick(child<QPushButton>(f.projectWindow(), "EsportaPdf"), Qt::LeftButton);
        QCOMPARE(f.messages.take(), Messages{});
        QCOMPARE(test::pdfText(pdf, pages).count("Diagramma psicrometrico"), 2);
        // One chart page per unit: three pages plus two gives five.
        QCOMPARE(pages, 5);

        // And its ratings after the chart.
        child<QCheckBox>(f.projectWindow(), "PrestazioniNelPdf")->setChecked(true);
        f.files.paths.push_back(pdf);
        QTest::mouseClick(child<QPushButton>(f.projectWindow(), "EsportaPdf"), Qt::LeftButton);
        QCOMPARE(f.messages.take(), Messages{});
        QCOMPARE(test::pdfText(pdf, pages).count("Carico parziale e prestazioni stagionali"), 2);
        // Then one ratings page per unit: five plus two gives seven.
        QCOMPARE(pages, 7);
        QCOMPARE(f.unscripted(), 0);
    }

    // Fault of a day's work: a Faroven 61 with its three-row hot-water coil is
    // added as RTU-1; the screen is switched to a Faroven 78 R134a with "Heat
    // coil" still ticked, calculated and added as RTU-2. RTU-2 must hold its
    // own coil figures or none, never RTU-1's.
    void accessoryFiguresStayWithTheUnitTheyWereSizedFor() {
        Fixture f;
        // The first unit is a Faroven 61 at an air flow of 12600, the one its coil is sized for
        // below.
        CalculationRequest first = samples::farovenCooling();
        first.model = "Faroven 61";
        first.conditions[Condition::AirFlow] = "12600";
        CalculationScreen* screen = f.screenWith(first);
        // Opens the coil window from the Batteria option, picks R3 and checks its three results
        // before going back. A failing check returns from the lambda only, so the test continues
        // with its next step.
        const auto sizeCoil = [&](const char* heatOutput, const char* outletTemperature,
                                  const char* waterFlow) {
            QTest::mouseClick(child<QRadioButton>(screen, "Batteria"), Qt::LeftButton);
            QWidget* coil = visibleWindow("Form5");
            QVERIFY(coil != nullptr);
            child<QRadioButton>(coil, "R3")->click();
            QCOMPARE(child<QLineEdit>(coil, "Text6")->text(), QString(heatOutput));
            QCOMPARE(child<QLineEdit>(coil, "Text7")->text(), QString(outletTemperature));
            QCOMPARE(child<QLineEdit>(coil, "Text9")->text(), QString(waterFlow));
            child<QPushButton>(coil, "Indietro")->click();
            QCOMPARE(f.messages.take(), Messages{});
            // Runs pending deletions, so the next visibleWindow lookup cannot find this coil
            // window again.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        // Opens the data sheet, reads the text of one named control and closes it again; an empty
        // result means the sheet prints nothing there.
        const auto sheetShows = [&](const char* control) {
            QTest::mouseClick(child<QToolButton>(screen, "Command3"), Qt::LeftButton);
            auto* sheet = qobject_cast<DataSheetWindow*>(visibleWindow("Stampante"));
            const std::string text = sheet->page().text(control).text;
            sheet->close();
            return QString::fromStdString(text);
        };

        // 1. RTU-1 with its coil: 124.4 kW, 49 degC, and its water in m3/h.
        sizeCoil("124.4", "49.0", "5.4");
        f.add(screen, "RTU-1", 1);
        QCOMPARE(f.document().project().units[0].hotWaterCoil->Resa_batteria_acqua, 124.4f);

        // 2. Another model and refrigerant on the same screen; the coil
        //    option stays ticked.
        auto* model = child<QComboBox>(screen, "Combo1");
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so it
        // is emitted by hand for the screen to react as it does to a pick from the list.
        model->setCurrentIndex(model->findText("Faroven 78"));
        emit model->activated(model->currentIndex());
        auto* refrigerant = child<QComboBox>(screen, "Combo2");
        refrigerant->setCurrentIndex(refrigerant->findText("R134a"));
        emit refrigerant->activated(refrigerant->currentIndex());
        // The scenario needs the coil option still ticked when the other machine is calculated.
        QVERIFY(child<QRadioButton>(screen, "Batteria")->isChecked());
        child<QAction>(screen, "mnuCalcola")->trigger();
        // The report now holds the new model, so the sheets read below are those of the Faroven
        // 78.
        QCOMPARE(f.state.report.Modello, std::string("Faroven 78"));
        // The sheet prints no coil it was not sized for.
        QCOMPARE(sheetShows("Label35"), QString());
        QCOMPARE(sheetShows("Label30"), QString());

        // 3. Added: another machine gets a new tag; RTU-1 is replaced only
        //    when asked by name.
        f.dialogs.placements.push_back(UnitPlacement{"RTU-1", 1});
        f.dialogs.answers.push_back(test::ScriptedProjectDialogs::Answer::Cancel);
        child<QAction>(screen, "mnuAggiungiProgetto")->trigger();
        // The dialog itself suggests a new tag, RTU-2, since the screen shows another machine than
        // RTU-1's.
        QCOMPARE(f.dialogs.placementQuestions.back().suggestedTag, std::string("RTU-2"));
        QCOMPARE(f.dialogs.questions.back(),
                 QString("Sostituire RTU-1 (Faroven 61) con Faroven 78?"));
        // Enter alone replaces nothing.
        QVERIFY(f.dialogs.preferredAnswers.back() == test::ScriptedProjectDialogs::Answer::Cancel);
        // Cancelled, the replace left the project with its one unit.
        QCOMPARE(f.document().project().units.size(), std::size_t(1));
        f.add(screen, "RTU-2", 1);
        const Project& project = f.document().project();
        QCOMPARE(project.units.size(), std::size_t(2));
        QCOMPARE(project.units[1].model, std::string("Faroven 78"));
        // The failure message names the case this test guards: RTU-2 carrying RTU-1's coil.
        QVERIFY2(!project.units[1].hotWaterCoil.has_value(), "RTU-1's coil went with RTU-2");
        QCOMPARE(project.units[0].hotWaterCoil->Resa_batteria_acqua, 124.4f);

        // 4. Its own coil, sized and added: 138.1 kW, 45.7 degC.
        sizeCoil("138.1", "45.7", "6.0");
        QCOMPARE(sheetShows("Label35"), QString("138.1  kW"));
        QCOMPARE(sheetShows("Label40"), QString("6.0  m3/h"));
        // Added with the same tag, RTU-2 is updated in place: two units still, RTU-2 with its new
        // coil and RTU-1 with its old one.
        f.add(screen, "RTU-2", 1);
        QCOMPARE(f.dialogs.placementQuestions.back().suggestedTag, std::string("RTU-2"));
        QCOMPARE(f.document().project().units.size(), std::size_t(2));
        QCOMPARE(f.document().project().units[1].hotWaterCoil->Resa_batteria_acqua, 138.1f);
        QCOMPARE(f.document().project().units[1].hotWaterCoil->T_uscita_batteria, 45.7f);
        QCOMPARE(f.document().project().units[0].hotWaterCoil->Resa_batteria_acqua, 124.4f);

        // 5. The burner follows the same rule: sized for the 78 at 15800
        //    m3/h, it is not the burner of the 78 at another air flow.
        QTest::mouseClick(child<QRadioButton>(screen, "Bruciatore"), Qt::LeftButton);
        QWidget* burner = visibleWindow("Form6");
        QVERIFY(burner != nullptr);
        child<QRadioButton>(burner, "Metano")->click();
        child<QPushButton>(burner, "Command2")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The burner sized at the current air flow is printed on the sheet.
        QCOMPARE(sheetShows("Label46"), QString("91.0  kW"));
        // A different air flow in Text3 and a new calculation make the burner's sizing no longer
        // the unit's, so the sheet prints no burner and adding carries none.
        child<QLineEdit>(screen, "Text3")->setText("15000");
        child<QAction>(screen, "mnuCalcola")->trigger();
        QCOMPARE(sheetShows("Label46"), QString());
        QCOMPARE(sheetShows("Lunghezza"), QString());
        f.add(screen, "RTU-2", 1);
        QVERIFY(!f.document().project().units[1].burner.has_value());
        QCOMPARE(f.messages.take(), Messages{});
        QCOMPARE(f.unscripted(), 0);
    }

    // Typed as a user types them, through the active window: the project
    // window's keys save and open; the Faroven screen keeps Ctrl+S for its
    // own command.
    void projectWindowKeysAndTheModifiedDate() {
        Fixture f;
        // A new project from the options screen opens the project window.
        child<QAction>(f.windows->optionsScreen(), "mnuNuovoProgetto")->trigger();
        ProjectWindow* window = f.projectWindow();
        // Key events sent to the window handle go to the active window, so the test waits until
        // the project window really is active.
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* dates = child<QLabel>(window, "Date");
        const QString created = dates->text();
        // Waiting over a second makes the modified time differ from the created one at the dates'
        // one-second precision; with less, both could read the same second.
        QTest::qWait(1100); // the dates are to the second
        QTest::keyClicks(child<QLineEdit>(window, "Cliente"), "Bianchi");
        QVERIFY(dates->text() != created);
        // The first four characters of the modified date are expected to be the current year.
        QCOMPARE(f.document().project().info.modified.substr(0, 4),
                 QDate::currentDate().toString("yyyy").toStdString());

        const QString first = f.file("primo.rooftop");
        f.files.paths.push_back(first);
        // Sent as a key press to the window, so the shortcut is resolved as for a user; the first
        // save asks the chooser for the queued path.
        QTest::keyClick(window->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!f.document().isModified());
        QCOMPARE(f.document().path(), first);

        QTest::keyClicks(child<QLineEdit>(window, "Cliente"), " Srl");
        QTest::keyClick(window->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!f.document().isModified());
        // Still one file question: Ctrl+S on a project that has a path saves there without asking.
        QCOMPARE(f.files.questions.size(), std::size_t(1)); // saved in place

        const QString second = f.file("secondo.rooftop");
        f.files.paths.push_back(second);
        // Ctrl+Shift+S asks for a path even though the project has one.
        QTest::keyClick(window->windowHandle(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.document().path(), second);
        QCOMPARE(f.files.questions.size(), std::size_t(2));

        f.files.paths.push_back(first);
        QTest::keyClick(window->windowHandle(), Qt::Key_O, Qt::ControlModifier);
        // Ctrl+O asks for a file with no suggested name; no unsaved-changes question comes first,
        // since the project was just saved.
        QCOMPARE(f.files.questions.size(), std::size_t(3));
        QVERIFY(f.files.questions.back().suggested.isEmpty());
        QCOMPARE(f.document().path(), first);
        QCOMPARE(f.unscripted(), 0);

        f.windows->openSeries(Series::Faroven);
        QWidget* screen = f.windows->calculationScreen(Series::Faroven);
        // Waits for the screen to be active, so the Ctrl+S below reaches the screen's shortcut and
        // not the project window's.
        QVERIFY(QTest::qWaitForWindowActive(screen));
        QTest::keyClick(screen->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        // Still three file questions: the screen's Ctrl+S asked for no project file.
        QCOMPARE(f.files.questions.size(), std::size_t(3));
        QVERIFY(!screen->isVisible()); // its own Ctrl+S: back to the options
        QVERIFY(f.windows->optionsScreen()->isVisible());
    }

    void unsavedChangesAreAskedAbout() {
        Fixture f;
        child<QAction>(f.windows->optionsScreen(), "mnuNuovoProgetto")->trigger();
        QVERIFY(f.document().isOpen());
        QTest::keyClicks(child<QLineEdit>(f.projectWindow(), "Cliente"), "Bianchi");

        // Cancel keeps the project and its window.
        f.dialogs.answers.push_back(ProjectDialogs::Answer::Cancel);
        QVERIFY(!f.projectWindow()->close());
        QCOMPARE(f.dialogs.questions.size(), std::size_t(1));
        QVERIFY(f.dialogs.questions[0].contains("modifiche non salvate"));
        QVERIFY(f.projectWindow()->isVisible());
        QCOMPARE(f.document().project().info.client, std::string("Bianchi"));

        // A file that is no project is refused before anything is asked, and
        // the open project stays as it is.
        const QString bad = f.file("rotto.rooftop");
        QFile out(bad);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // A project file cut off inside its units list, for the refusal below.
        out.write("{\"format\": \"rooftop-project\", \"version\": 1, \"units\": [");
        out.close();
        f.files.paths.push_back(bad);
        child<QAction>(f.projectWindow(), "mnuApriProgetto")->trigger();
        // The refusal is one message naming the file and saying it is truncated.
        const Messages refused = f.messages.take();
        QCOMPARE(refused.size(), std::size_t(1));
        QVERIFY(refused[0].text.find("rotto.rooftop non è un progetto leggibile: il file è "
                                     "troncato") != std::string::npos);
        // Still only the earlier question: the bad file is refused before the unsaved-changes
        // question would be asked.
        QCOMPARE(f.dialogs.questions.size(), std::size_t(1));
        QCOMPARE(f.document().project().info.client, std::string("Bianchi"));
        // The refused open leaves the changed project as it was, still unsaved.
        QVERIFY(f.document().isModified());

        // A new project asks too; Save goes through the file dialog.
        const QString path = f.file("Bianchi.rooftop");
        // Yes saves before the new project: an untitled project has no path, so the save asks the
        // chooser, which records the suggested name and takes the queued path.
        f.dialogs.answers.push_back(ProjectDialogs::Answer::Yes);
        f.files.paths.push_back(path);
        child<QAction>(f.projectWindow(), "mnuNuovoProgetto")->trigger();
        QCOMPARE(f.dialogs.questions.size(), std::size_t(2));
        QCOMPARE(f.files.suggestions.back(), QString("Progetto.rooftop"));
        QCOMPARE(f.document().project().info.client, std::string());
        // The written file is read back from disk to check the client reached it.
        const LoadedProject written = loadProjectFile(path, 2);
        QVERIFY(written.project);
        QCOMPARE(written.project->info.client, std::string("Bianchi"));

        // Don't save: the changes go, and so does their recovery copy.
        QTest::keyClicks(child<QLineEdit>(f.projectWindow(), "NomeProgetto"), "Prova");
        // Writes the recovery copy at once instead of after its usual short wait, so the test can
        // see it exist.
        f.document().keepRecoveryCopyNow();
        QVERIFY(QFile::exists(f.document().recovery().copyPath()));
        // No discards the change on close and deletes the recovery copy with it.
        f.dialogs.answers.push_back(ProjectDialogs::Answer::No);
        QVERIFY(f.projectWindow()->close());
        QVERIFY(!f.document().isOpen());
        QVERIFY(!QFile::exists(f.document().recovery().copyPath()));
        QCOMPARE(f.unscripted(), 0);
    }

    void recoveryCopyIsOfferedAfterTheProgramWasKilled() {
        QTemporaryDir folder;
        const QString recovery = folder.filePath("recovery");
        // The test program starts itself again in child mode, which builds a project with a
        // recovery copy and then waits to be killed.
        QProcess child;
        // The child's error output is forwarded to this process's, so its messages show in the
        // test log.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {"--recovery-child", recovery});
        // Waits up to 30 seconds for the child's "ready" line, printed only once its copy exists
        // on disk.
        QVERIFY(child.waitForReadyRead(30000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
        // No chance to tidy up: the process ends as in a power cut or a crash.
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        // A run that is alive keeps its copy to itself.
        ProjectRecovery alive(recovery);
        QVERIFY(alive.keep("{}", QString()));
        const QList<RecoveryCopy> orphans = ProjectRecovery::orphans(recovery);
        QCOMPARE(orphans.size(), 1);
        QVERIFY(orphans[0].copyPath != alive.copyPath());
        // The child gave its project the path folder/recovery/../interrotto.rooftop; cleaned, that
        // is folder/interrotto.rooftop.
        QCOMPARE(orphans[0].originalPath, folder.filePath("interrotto.rooftop"));

        // The next start offers it; restored, it is the project as typed, not
        // yet saved, with the file it belongs to.
        const QString copy = orphans[0].copyPath;
        const QDateTime written = QFileInfo(copy).lastModified();
        QTest::qWait(20); // a copy written again would show a later time
        // A start of the program that offers what the folder holds.
        struct Start {
            ProgramState state;
            test::RecordingPresenter messages;
            test::ScriptedFileChooser files;
            AppWindows windows{state, messages};
            Start(const QString& folder, test::ScriptedProjectDialogs& dialogs,
                  std::optional<ProjectDialogs::Answer> answer) {
                windows.setProjectDialogs(dialogs);
                windows.setFileChooser(files);
                windows.setRecoveryFolder(folder);
                // With no answer, nothing is queued: the next start is expected to ask nothing.
                if (answer) {
                    dialogs.answers.push_back(*answer);
                }
                windows.projects().offerRecovery(windows.optionsScreen());
            }
        };
        // Each call builds a Start on the recovery folder, which offers the copies found there in
        // its constructor.
        const auto nextStart = [&recovery](test::ScriptedProjectDialogs& dialogs,
                                           std::optional<ProjectDialogs::Answer> answer) {
            return std::make_unique<Start>(recovery, dialogs, answer);
        };
        test::ScriptedProjectDialogs dialogs;
        std::unique_ptr<Start> start = nextStart(dialogs, ProjectDialogs::Answer::Yes);
        AppWindows* windows = &start->windows;
        QCOMPARE(dialogs.questions.size(), std::size_t(1));
        // The offer names the project as the child named it.
        QVERIFY(dialogs.questions[0].contains("\"Lavoro interrotto\""));
        ProjectDocument& document = windows->projects().document();
        QVERIFY(document.isOpen());
        // The restored project counts as unsaved and carries the path of the file it belongs to.
        QVERIFY(document.isModified());
        QCOMPARE(document.project().info.name, std::string("Lavoro interrotto"));
        QCOMPARE(document.project().units.size(), std::size_t(1));
        QCOMPARE(document.path(), folder.filePath("interrotto.rooftop"));
        QVERIFY(windows->projects().window()->isVisible());
        // The copy is this run's now: no other run offers it meanwhile.
        QCOMPARE(document.recovery().copyPath(), copy);
        QVERIFY(ProjectRecovery::orphans(recovery).isEmpty());
        // The live copy made earlier is dropped, so it does not remain in the folder for the
        // checks below.
        alive.drop();

        // "Don't save" on the next question leaves the copy for the next start.
        dialogs.answers.push_back(ProjectDialogs::Answer::No);
        QVERIFY(windows->projects().window()->close());
        QVERIFY(!document.isOpen());
        QVERIFY(QFile::exists(copy));
        // Unchanged since it was restored, it still dates from the work.
        QCOMPARE(QFileInfo(copy).lastModified(), written);
        // Destroying the Start ends that run, and its copy is an orphan once more.
        start.reset();
        QCOMPARE(ProjectRecovery::orphans(recovery).size(), 1);

        // Put off, it stays; discarded, it goes, and nothing is offered again.
        test::ScriptedProjectDialogs later;
        // Cancel puts the offer off: no project is opened and the copy stays.
        start = nextStart(later, ProjectDialogs::Answer::Cancel);
        QCOMPARE(later.questions.size(), std::size_t(1));
        QVERIFY(!start->windows.projects().hasProject());
        start.reset();
        QVERIFY(QFile::exists(copy));
        test::ScriptedProjectDialogs discard;
        // No discards the copy, so a later start has nothing to offer.
        start = nextStart(discard, ProjectDialogs::Answer::No);
        QCOMPARE(discard.questions.size(), std::size_t(1));
        QVERIFY(!QFile::exists(copy));
        start.reset();
        test::ScriptedProjectDialogs none;
        start = nextStart(none, std::nullopt);
        QVERIFY(none.questions.empty());
        // The folder holds no file at all: neither the child's copy nor the live run's.
        QVERIFY(QDir(recovery).entryList(QDir::Files).isEmpty());
    }

    // Restored work kept through a "Don't save" goes once it is saved.
    void restoredWorkSavedLeavesNoCopy() {
        Fixture f;
        // An earlier run's copy is made by hand: the project of a new document, renamed, kept with
        // the file it belongs to.
        ProjectRecovery earlier(f.recoveryFolder());
        f.document().create();
        Project project = f.document().project();
        f.document().close();
        project.info.name = "Ripresa";
        QVERIFY(earlier.keep(QByteArray::fromStdString(writeProjectFile(project)),
                             f.file("ripresa.rooftop")));
        const QString copy = earlier.copyPath();
        // Released, the copy is no longer held by a live run, so offerRecovery finds it as an
        // orphan.
        earlier.release();

        f.dialogs.answers.push_back(ProjectDialogs::Answer::Yes);
        f.session().offerRecovery(f.windows->optionsScreen());
        QVERIFY(f.document().isModified());
        // No path is queued: the restored project saves to its own file without asking.
        child<QAction>(f.projectWindow(), "mnuSalvaProgetto")->trigger();
        QCOMPARE(loadProjectFile(f.file("ripresa.rooftop"), 2).project->info.name,
                 std::string("Ripresa"));
        // Once the work is saved, its copy is deleted and no orphan remains.
        QVERIFY(!QFile::exists(copy));
        QVERIFY(ProjectRecovery::orphans(f.recoveryFolder()).isEmpty());
        QVERIFY(f.projectWindow()->close());
        // Only the offer was asked: the save asked nothing, and the close found nothing unsaved.
        QVERIFY(f.dialogs.questions.size() == 1);
    }

    // Work restored after a crash does not replace what another program has
    // saved to its file since the work began.
    void restoredWorkKeepsAFileChangedSince() {
        Fixture f;
        f.document().create();
        Project project = f.document().project();
        f.document().close();
        const QString file = f.file("condiviso.rooftop");
        project.info.name = "Letto";
        writeFile(file, writeProjectFile(project));
        // The fingerprint of the file as it was read is kept with the copy, to tell later whether
        // the file changed.
        const FileFingerprint read = loadProjectFile(file, 2).fingerprint;

        ProjectRecovery earlier(f.recoveryFolder());
        project.info.name = "Ripresa";
        QVERIFY(earlier.keep(QByteArray::fromStdString(writeProjectFile(project)), file, read));
        earlier.release();
        // Another program writes the file after the copy was kept, so its fingerprint no longer
        // matches.
        project.info.name = "Altrui";
        const std::string theirs = writeProjectFile(project);
        writeFile(file, theirs);

        f.dialogs.answers.push_back(ProjectDialogs::Answer::Yes);
        f.session().offerRecovery(f.windows->optionsScreen());
        QCOMPARE(f.document().project().info.name, std::string("Ripresa"));
        // The save asks before writing over the changed file; Cancel keeps the other program's
        // content.
        f.dialogs.answers.push_back(ProjectDialogs::Answer::Cancel);
        child<QAction>(f.projectWindow(), "mnuSalvaProgetto")->trigger();
        QCOMPARE(f.dialogs.questions.size(), std::size_t(2));
        // The second question names the file that changed.
        QVERIFY(f.dialogs.questions[1].contains("condiviso.rooftop"));
        QCOMPARE(contentOf(file), theirs);
        QVERIFY(f.document().isModified());
        // Closed directly, so no unsaved-changes question is asked at the end of the test.
        f.document().close();
    }

    // Before a language is chosen, the offer speaks the system's language;
    // the date is always the system's way.
    void recoveryOfferSpeaksTheUsersLanguage() {
        // Per case: the default locale, the program's language code, and three parts the offer
        // must contain.
        struct Case {
            QLocale locale;
            int languageCode;
            const char* opening;
            const char* date;
            const char* later;
        };
        const QLocale italian(QLocale::Italian, QLocale::Italy);
        const QLocale british(QLocale::English, QLocale::UnitedKingdom);
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale american(QLocale::English, QLocale::UnitedStates);
        // clang-format off
        const Case cases[] = {
            {italian,  0, "Il programma si è chiuso", "del 03/05/24 14:07",   "\"Più tardi\" conserva"},
            {british,  0, "The program ended",        "of 03/05/2024 14:07",  "\"Later\" keeps"},
            {american, 0, "The program ended",        "of 5/3/24 2:07 PM",    "\"Later\" keeps"},
            {german,   0, "The program ended",        "of 03.05.24 14:07",    "\"Later\" keeps"},
            {italian,  1, "The program ended",        "of 03/05/24 14:07",    "\"Later\" keeps"},
            {italian,  3, "The program ended",        "of 03/05/24 14:07",    "\"Later\" keeps"},
            {british,  2, "Il programma si è chiuso", "del 03/05/2024 14:07", "\"Più tardi\" conserva"},
        };
        // clang-format on
        Fixture f;
        // One orphaned copy with no original path is made, offered once per case below.
        ProjectRecovery earlier(f.recoveryFolder());
        f.document().create();
        QVERIFY(earlier.keep(QByteArray::fromStdString(writeProjectFile(f.document().project())),
                             QString()));
        f.document().close();
        earlier.release();
        QFile copy(ProjectRecovery::orphans(f.recoveryFolder()).value(0).copyPath);
        QVERIFY(copy.open(QIODevice::ReadWrite));
        // A fixed modification time makes each case's expected date text known in advance.
        QVERIFY(copy.setFileTime(QDateTime(QDate(2024, 5, 3), QTime(14, 7)),
                                 QFileDevice::FileModificationTime));
        copy.close();
        // The scope guard puts back the default locale when the test ends, even if a check returns
        // early.
        const auto restoreLocale =
            qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
        for (const Case& c : cases) {
            QLocale::setDefault(c.locale);
            f.state.LanguageCode = c.languageCode;
            // No answer is queued, so each offer is put off and the copy stays for the next case.
            f.session().offerRecovery(f.windows->optionsScreen()); // put off again
            QVERIFY(!f.dialogs.questions.empty());
            const QString question = f.dialogs.questions.back();
            QVERIFY2(question.startsWith(QString::fromUtf8(c.opening)), qPrintable(question));
            QVERIFY2(question.contains(QString::fromUtf8(c.date)), qPrintable(question));
            QVERIFY2(question.contains(QString::fromUtf8(c.later)), qPrintable(question));
        }
        // One question per case, and the copy still there after all of them.
        QCOMPARE(f.dialogs.questions.size(), std::size_t(std::size(cases)));
        QVERIFY(QFile::exists(copy.fileName()));
    }

    // A unit whose conditions in the file its screen's boxes would refuse:
    // listed without a result and the boxes' words why, not computed when
    // opened back, and saved with its values as they were.
    void aUnitTheScreenRefusesOpensWithoutAResult() {
        Fixture f;
        Project project = samples::sampleProject();
        // RTU-2 is given a return temperature the screen's boxes refuse, written into the file as
        // a value.
        project.units[1].conditions.returnTemperature = 50;
        const QString path = f.file("fuori.rooftop");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(writeProjectFile(project)));
        file.close();

        f.files.paths.push_back(path);
        child<QAction>(f.windows->optionsScreen(), "mnuApriProgetto")->trigger();
        QVERIFY(f.document().isOpen());
        // The open shows one message, which names the unit and gives the box's reason.
        const Messages said = f.messages.take();
        QCOMPARE(said.size(), std::size_t(1));
        const std::string why = "RTU-2: nessun risultato, condizioni non accettate dalla maschera "
                                "di calcolo (Temperatura aria non corretta";
        QVERIFY2(said[0].text.find(why) != std::string::npos, said[0].text.c_str());
        QCOMPARE(f.cell(1, ScheduleColumn::Capacity), QString());
        QCOMPARE(f.cell(1, ScheduleColumn::State), QString("Nessun risultato"));
        // The row's tooltip starts with the same reason as the message.
        QVERIFY(f.table()->item(1, 0)->toolTip().toStdString().starts_with(why));

        f.projectWindow()->chooseUnit(1);
        f.projectWindow()->openUnit();
        auto* corvalo =
            static_cast<CalculationScreen*>(f.windows->calculationScreen(Series::Corvalo));
        // Opened back, the screen shows the value as read from the file but computes no result,
        // and the box's error is shown.
        QCOMPARE(child<QLineEdit>(corvalo, "Text1")->text(), QString("50"));
        QCOMPARE(child<QLineEdit>(corvalo, "Text7")->text(), QString());
        const Messages refused = f.messages.take();
        QVERIFY(!refused.empty());
        QCOMPARE(refused[0], (Message{MessageIcon::Error, "Temperatura aria non corretta"}));

        f.files.paths.push_back(path);
        // Save-as to the same path, queued for the chooser, writes the file again.
        child<QAction>(f.projectWindow(), "mnuSalvaProgettoConNome")->trigger();
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Read back, the refused unit's conditions equal the ones written at the start: they were
        // kept as they were, not corrected.
        const ProjectReading again = readProjectFile(saved.readAll().toStdString());
        QVERIFY(again.project.has_value());
        QCOMPARE(again.project->units[1].conditions, project.units[1].conditions);
    }

    void addUnitDialogRefusesTagsAProjectCannotKeep() {
        test::RecordingPresenter messages;
        // The screen shows a Faroven 78, the machine of RTU-2 but not of RTU-1.
        const UnitPlacementQuestion question{
            "RTU-3",      1, {"RTU-1", "RTU-2"}, 1, "Faroven 78", {"Faroven 61", "Faroven 78"},
            {false, true}};
        AddUnitDialog dialog(question, messages);
        // The dialog opens with the suggested tag and no update note.
        auto* tag = child<QLineEdit>(&dialog, "Sigla");
        QCOMPARE(tag->text(), QString("RTU-3"));
        QCOMPARE(child<QLabel>(&dialog, "Aggiorna")->text(), QString());
        // Spaces around the tag are ignored: it matches RTU-2, whose machine is on the screen, so
        // the unit would be updated.
        tag->setText("  RTU-2 ");
        QCOMPARE(child<QLabel>(&dialog, "Aggiorna")->text(),
                 QString("Tag RTU-2 is already in the project: the unit will be updated."));
        // Letter case is ignored and the tag is named as the project writes it; RTU-1 holds
        // another machine, so the note warns of a replacement.
        tag->setText("rtu-1");
        QCOMPARE(child<QLabel>(&dialog, "Aggiorna")->text(),
                 QString("Tag RTU-1 is already in the project: RTU-1 (Faroven 61) would be "
                         "replaced with Faroven 78."));
        tag->setText("RTU-2");
        child<QSpinBox>(&dialog, "Quantita")->setValue(4);
        // placement gives the tag as it will be stored, with the quantity from the spin box.
        QCOMPARE(dialog.placement().tag, std::string("RTU-2"));
        QCOMPARE(dialog.placement().quantity, 4);
        tag->setText("   ");
        // accept with a blank tag does not close the dialog: the result stays Rejected and an
        // error is shown.
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(messages.take(), (Messages{{MessageIcon::Error, "Enter the unit's tag"}}));
        // A tag that reads as one of the project's is that unit's, named as the
        // project writes it; one holding what cannot be seen is refused.
        tag->setText(QString::fromUtf8("\uFF52\uFF54\uFF55-2"));
        QCOMPARE(child<QLabel>(&dialog, "Aggiorna")->text(),
                 QString("Tag RTU-2 is already in the project: the unit will be updated."));
        // U+200D comes after the three letters RTU, so the message counts it as character 4,
        // counting from 1.
        tag->setText(QString::fromUtf8("RTU\u200D9"));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(messages.take(),
                 (Messages{{MessageIcon::Error,
                            "The tag holds an invisible character (U+200D, character 4)"}}));
        // Kept composed, whatever form the keyboard gave.
        tag->setText(QString::fromUtf8("Cafe\u0301"));
        QCOMPARE(dialog.placement().tag, std::string("Caf\u00e9"));
        tag->setText("RTU-9");
        dialog.accept();
        // A plain new tag is accepted.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void projectTextsFollowTheLanguage() {
        Fixture f;
        QMenu* menu = child<QMenu>(f.windows->optionsScreen(), "mnuProgetto");
        // The program starts with Italian texts.
        QCOMPARE(menu->title(), QString("&Progetto"));
        QCOMPARE(child<QAction>(menu, "mnuSalvaProgettoConNome")->text(),
                 QString("Salva progetto con nome…"));
        // The English flag changes the menus already built as well as windows opened afterwards.
        QTest::mouseClick(child<QToolButton>(f.windows->optionsScreen(), "Inglese"),
                          Qt::LeftButton);
        QCOMPARE(menu->title(), QString("&Project"));
        QCOMPARE(child<QAction>(menu, "mnuApriProgetto")->text(), QString("Open project…"));
        child<QAction>(menu, "mnuNuovoProgetto")->trigger();
        QCOMPARE(child<QLabel>(f.projectWindow(), "LabelCliente")->text(), QString("Client:"));
        QCOMPARE(child<QPushButton>(f.projectWindow(), "ApriUnita")->text(), QString("Open unit"));
        QCOMPARE(f.table()->horizontalHeaderItem(0)->text(), QString("Tag"));
        // An untitled project's window title begins with the untitled name in the chosen language.
        QVERIFY(f.projectWindow()->windowTitle().startsWith("Untitled"));
        CalculationScreen* screen = f.screenWith(farovenWithBurner());
        QCOMPARE(child<QAction>(screen, "mnuAggiungiProgetto")->text(), QString("Add to project"));
        f.add(screen, "RTU-1", 1);
        // The mode column's text follows the language too.
        QCOMPARE(f.cell(0, 4), QString("Cooling"));

        // The window showing beside the options screen changes with the flags.
        f.windows->optionsScreen()->show();
        QTest::mouseClick(child<QToolButton>(f.windows->optionsScreen(), "Italiano"),
                          Qt::LeftButton);
        // The open project window, its headers and its cells are translated in place, without
        // opening it again.
        QCOMPARE(child<QLabel>(f.projectWindow(), "LabelCliente")->text(), QString("Cliente:"));
        QCOMPARE(f.table()->horizontalHeaderItem(0)->text(), QString("Sigla"));
        QCOMPARE(f.cell(0, 4), QString("Raffreddamento"));
        QVERIFY(f.projectWindow()->windowTitle().startsWith("Senza nome"));
    }

    // The program's own windows have no German texts: a German user reads
    // them in English, as the calculation screens' captions.
    void aGermanUserReadsTheProjectInEnglish() {
        Fixture f;
        QTest::mouseClick(child<QToolButton>(f.windows->optionsScreen(), "Tedesco"),
                          Qt::LeftButton);
        // The German flag sets language code 3.
        QCOMPARE(f.state.LanguageCode, 3);
        QMenu* menu = child<QMenu>(f.windows->optionsScreen(), "mnuProgetto");
        QCOMPARE(menu->title(), QString("&Project"));
        QCOMPARE(child<QAction>(menu, "mnuSalvaProgettoConNome")->text(),
                 QString("Save project as…"));
        child<QAction>(menu, "mnuNuovoProgetto")->trigger();
        QVERIFY(f.projectWindow()->windowTitle().startsWith("Untitled"));
        QCOMPARE(child<QLabel>(f.projectWindow(), "LabelCliente")->text(), QString("Client:"));
        QCOMPARE(child<QPushButton>(f.projectWindow(), "RimuoviUnita")->text(), QString("Remove"));
        QCOMPARE(child<QCheckBox>(f.projectWindow(), "DiagrammiNelPdf")->text(),
                 QString("With psychrometric charts"));
        QCOMPARE(child<QCheckBox>(f.projectWindow(), "PrestazioniNelPdf")->text(),
                 QString("With part-load ratings"));
        // All headers are collected, so a failure can print them joined.
        QStringList headers;
        for (int column = 0; column < f.table()->columnCount(); ++column) {
            headers << f.table()->horizontalHeaderItem(column)->text();
        }
        QCOMPARE(headers.first(), QString("Tag"));
        QVERIFY2(headers.contains("Status") && headers.contains("Mode"),
                 qPrintable(headers.join('|')));

        CalculationScreen* screen = f.screenWith(farovenWithBurner());
        QCOMPARE(child<QAction>(screen, "mnuAggiungiProgetto")->text(), QString("Add to project"));
        f.add(screen, "RTU-1", 2);
        QCOMPARE(f.cell(0, 0), QString("RTU-1"));
        QCOMPARE(f.cell(0, 4), QString("Cooling"));

        f.dialogs.answers.push_back(ProjectDialogs::Answer::Cancel);
        QVERIFY(!f.projectWindow()->close());
        QCOMPARE(f.dialogs.questions.size(), std::size_t(1));
        // The unsaved-changes question is in English too.
        QVERIFY2(f.dialogs.questions[0].contains("has unsaved changes"),
                 qPrintable(f.dialogs.questions[0]));
    }

    void newWindowsOpenCentredOnTheWindowTheyComeFrom() {
        Fixture f;
        QWidget* options = f.windows->optionsScreen();
        // Moved near the screen's top left corner, so centring on it may push windows against the
        // screen's edge, which centredOn accepts.
        options->move(40, 30);
        CalculationScreen* screen = f.screenWith(farovenWithBurner());
        QVERIFY2(centredOn(screen, options), qPrintable(placement(screen, options)));
        // Moved after opening, so the map must centre on the screen's new place, not where it
        // opened.
        screen->move(screen->x() + 30, screen->y() + 20);
        // The unique_ptr deletes the map at the end of the test.
        std::unique_ptr<QWidget> map(screen->openPerformanceMap());
        QVERIFY(map != nullptr);
        QVERIFY2(centredOn(map.get(), screen), qPrintable(placement(map.get(), screen)));
        f.add(screen, "RTU-1", 1);
        // The project window opened by the add is centred on the screen that added the unit.
        QVERIFY2(centredOn(f.projectWindow(), screen),
                 qPrintable(placement(f.projectWindow(), screen)));
    }

    void addToProjectNeedsAResultOnScreen() {
        Fixture f;
        f.windows->openSeries(Series::Ustrane);
        QWidget* screen = f.windows->calculationScreen(Series::Ustrane);
        QAction* item = child<QAction>(screen, "mnuAggiungiProgetto");
        // Ustrane's screen also has the item, with Italian text; disabled, as no result is on the
        // screen yet.
        QCOMPARE(item->text(), QString("Aggiungi al progetto"));
        QVERIFY(!item->isEnabled());
        CalculationRequest ustrane = farovenWithBurner();
        ustrane.series = Series::Ustrane;
        ustrane.model = "Ustrane 78";
        static_cast<CalculationScreen*>(screen)->enterAndCalculate(ustrane);
        QVERIFY(item->isEnabled());
        // Any change of an input empties the results, and the item goes with them.
        child<QLineEdit>(screen, "Text1")->setText("27");
        QVERIFY(!item->isEnabled());
    }
};

// The program the recovery test kills: a project with an unsaved change and
// its recovery copy, then nothing more until the end comes.
int runRecoveryChild(int argc, char** argv) {
    // The child needs its own QApplication to create windows and to run the timers that write the
    // recovery copy.
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    // The recovery folder comes as the second argument; main passes it only when there are exactly
    // three arguments.
    const QString folder = QString::fromLocal8Bit(argv[2]);
    ProjectDocument document(std::make_unique<ProjectRecovery>(folder));
    document.create();
    // The project is given a path beside the recovery folder, so the copy records the file it
    // belongs to.
    document.install(document.project(), {},
                     QDir::cleanPath(QDir(folder).filePath("../interrotto.rooftop")),
                     FileFingerprint{}, FileLock(), false);
    document.setField(ProjectDocument::Field::Name, "Lavoro interrotto");
    ProjectUnit unit;
    unit.tag = "RTU-1";
    unit.model = "Faroven 34";
    unit.refrigerant = "R407C";
    unit.mode = "Raffreddamento";
    // The conditions are set in the order of the struct's fields.
    unit.conditions = {26, 50, 6500, 0, 35, 50, 15};
    document.placeUnit(unit);
    // The copy follows the changes after a short wait, as it does for typing.
    while (!QFile::exists(document.recovery().copyPath())) {
        QTest::qWait(20);
    }
    // Flushed, since standard output through a pipe is buffered and the parent must see "ready" at
    // once.
    std::puts("ready");
    std::fflush(stdout);
    // The process then only sleeps, and writes nothing more, until the parent kills it.
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}

int main(int argc, char** argv) {
    // The child run is chosen only with exactly three arguments whose second is the flag, so
    // argv[2] exists.
    if (argc == 3 && std::string_view(argv[1]) == "--recovery-child") {
        return runRecoveryChild(argc, argv);
    }
    QApplication app(argc, argv);
    ProjectWindowTest test;
    // The command line goes to qExec, so it can still select single test functions.
    return QTest::qExec(&test, argc, argv);
}

#include "project_window_test.moc"
