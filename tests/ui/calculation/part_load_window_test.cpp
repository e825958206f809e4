// The part-load window opened from a calculation screen with a result: its
// steps table against the screen's own result, both ratings, the chart, the
// exports, and the menu item that waits for a result.
#include "core/texts/text_language.h"
#include "fake_page_output.h"
#include "faroven_screen.h"
#include "scripted_file_output.h"
#include "ui/calculation/calculation_screen.h"
#include "ui/calculation/part_load_window.h"
#include "ui/common/program_state.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>

#include <memory>

using namespace rooftop;

// Each slot builds its own Fixture, so every case starts from a fresh calculation screen. The
// Italian default set in initTestCase is what gives the decimal commas the expected strings use,
// such as "23,0".
class PartLoadWindowTest : public QObject {
    Q_OBJECT

    struct Fixture : test::FarovenScreen {
        using FarovenScreen::FarovenScreen;
        // The item is looked up by object name on each call, so every check reads its current text
        // and enabled state after the screen has changed.
        QAction* item() const { return find<QAction>(screen.get(), "mnuStagionali"); }
        // The model is chosen before Calculate is pressed, so the result on the screen belongs to
        // that model. Each case that opens the window relies on a result being there.
        void calculate(const QString& model) {
            chooseModel(model);
            pressCalculate();
        }
        // Triggering the item makes the window a child of the screen under this object name. The
        // lookup gives null if no window was made, which the cases check with QVERIFY before using
        // it.
        PartLoadWindow* open() {
            item()->trigger();
            return screen->findChild<PartLoadWindow*>("PrestazioniStagionali");
        }
    };

    // There is no null check, so a wrong table name crashes the case instead of failing a
    // comparison.
    static QTableWidget* table(PartLoadWindow* w, const char* name) {
        return w->findChild<QTableWidget*>(name);
    }
    // The item is dereferenced directly, so the row and column asked for must hold an item.
    static QString cell(PartLoadWindow* w, const char* name, int row, int column) {
        return table(w, name)->item(row, column)->text();
    }

  private slots:
    // This runs once before every slot, so QLocale() here and the window's number formatting both
    // write decimal commas.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void theMenuItemWaitsForAResult() {
        Fixture f;
        QCOMPARE(f.item()->text(), QString("Carico parziale e prestazioni stagionali"));
        // The item is disabled before any calculation and is enabled only while the screen shows a
        // result.
        QVERIFY(!f.item()->isEnabled());
        f.calculate("Faroven 78");
        QVERIFY(f.item()->isEnabled());
        f.find(f.screen.get(), "Text6")->setText("55"); // the results go
        QVERIFY(!f.item()->isEnabled());
    }

    // The window is checked against the screen's own result for the two-step Faroven 78: steps,
    // ratings, chart and messages.
    void theFullStepIsTheScreensResult() {
        Fixture f;
        f.calculate("Faroven 78");
        QVERIFY(f.messages.shown.empty());
        PartLoadWindow* w = f.open();
        QVERIFY(w != nullptr);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Carico parziale e prestazioni stagionali"));
        QVERIFY(w->findChild<QLabel*>("Avvertenza")->text().contains("non sono dati certificati"));

        QTableWidget* steps = table(w, "TabellaGradini");
        // Row 0 holds step 1 and row 1 holds step 2. The last row is the step whose figures must
        // equal the screen's.
        QCOMPARE(steps->rowCount(), 2);
        QCOMPARE(steps->horizontalHeaderItem(1)->text(), QString("Resa (kW)"));
        QCOMPARE(cell(w, "TabellaGradini", 0, 0), QString("1"));
        QCOMPARE(cell(w, "TabellaGradini", 1, 0), QString("2"));
        // Both compressors at the screen's conditions: the screen's own figures,
        // with the column's places.
        const QLocale italian;
        // The cells and the boxes are compared as parsed numbers, because the two may show
        // different decimal places. The exact text check further down fixes the column's own
        // format.
        QCOMPARE(italian.toDouble(cell(w, "TabellaGradini", 1, 1)),
                 italian.toDouble(f.text("Text7")));
        QCOMPARE(italian.toDouble(cell(w, "TabellaGradini", 1, 2)),
                 italian.toDouble(f.text("Text8")));
        QCOMPARE(cell(w, "TabellaGradini", 1, 2), QString("23,0"));
        QCOMPARE(cell(w, "TabellaGradini", 1, 5), QString("100,0"));
        // One compressor: less capacity, a better EER.
        QVERIFY(italian.toDouble(cell(w, "TabellaGradini", 0, 1)) <
                italian.toDouble(f.text("Text7")));
        // Column 3 is compared between the two rows: the single-compressor row must read higher
        // than the full step.
        QVERIFY(italian.toDouble(cell(w, "TabellaGradini", 0, 3)) >
                italian.toDouble(cell(w, "TabellaGradini", 1, 3)));

        QTableWidget* ieer = table(w, "TabellaIEER");
        // Row 1 of the IEER table is point B. Its column 4 lists the steps "1-2", while row 3
        // names step 1 alone.
        QCOMPARE(ieer->rowCount(), 4);
        QCOMPARE(cell(w, "TabellaIEER", 1, 0), QString("B"));
        QCOMPARE(cell(w, "TabellaIEER", 1, 1), QString("27,5"));
        QCOMPARE(cell(w, "TabellaIEER", 1, 4), QString("1-2"));
        QCOMPARE(cell(w, "TabellaIEER", 3, 4), QString("1"));
        // The whole label is matched, so a change to the wording, the decimals or the Btu/(W·h)
        // conversion fails here. "solo compressori" marks the basis used while the three power
        // boxes are empty.
        QCOMPARE(w->findChild<QLabel*>("ValoreIEER")->text(),
                 QString("IEER, solo compressori (ventilatori e controlli esclusi): 6,50 W/W, "
                         "22,17 Btu/(W·h)"));
        QVERIFY(w->findChild<QLabel*>("Base")->text().startsWith("Base: solo compressori"));
        QCOMPARE(table(w, "TabellaEN14825")->rowCount(), 4);
        QCOMPARE(cell(w, "TabellaEN14825", 1, 2), QString("73,7"));
        QVERIFY(
            w->findChild<QLabel*>("ValoreSEERon")
                ->text()
                .startsWith("SEERon, solo compressori (ventilatori e controlli esclusi): 5,83 "));
        QVERIFY(w->findChild<QLabel*>("NotaSEERon")->text().contains("2016/2281"));
        // The steps each point used: A's full step, B's two.
        QTableWidget* figures = table(w, "FigureGradiniIEER");
        // Five rows for four points means one point appears more than once. Rows 1 and 2 are both
        // B, and row 2 carries step 2.
        QCOMPARE(figures->rowCount(), 5);
        QCOMPARE(cell(w, "FigureGradiniIEER", 1, 0), QString("B"));
        QCOMPARE(cell(w, "FigureGradiniIEER", 2, 0), QString("B"));
        QCOMPARE(cell(w, "FigureGradiniIEER", 2, 1), QString("2"));

        // Capacity and EER of each step.
        QChart* chart = w->findChild<QChartView*>("GraficoGradini")->chart();
        // The series come in pairs per step, capacity first and then EER, so index 2 is the
        // capacity of step 2. It is drawn from 26 points.
        QCOMPARE(chart->series().size(), 4);
        auto* full = static_cast<QLineSeries*>(chart->series()[2]);
        QCOMPARE(full->count(), 26);
        // This is checked again after opening, so building the window raised no message either.
        QVERIFY(f.messages.shown.empty());
    }

    void aStepWithoutOperatingPointSaysWhyInEnglish() {
        // This Fixture is constructed with 1, and the window that follows reads its words in
        // English. Faroven 105 gives four rows of steps.
        Fixture f(1);
        f.calculate("Faroven 105");
        PartLoadWindow* w = f.open();
        QVERIFY(w != nullptr);
        QCOMPARE(w->windowTitle(), QString("Part load and seasonal ratings"));
        QCOMPARE(table(w, "TabellaGradini")->rowCount(), 4);
        QVERIFY(w->findChild<QLabel*>("Avvertenza")->text().contains("not certified"));
        // One compressor of four at the rating conditions: C and D cycle the
        // second in its place, and say why, both figures given.
        QCOMPARE(cell(w, "TabellaIEER", 2, 4), QString("2"));
        // Column 9 holds the note for point C. It gives the reason the lowest reachable step
        // cycles in place of step 1.
        const QString note = cell(w, "TabellaIEER", 2, 9);
        QVERIFY2(note.startsWith("below the lowest step the model reaches here, which cycles in "
                                 "its place; step 1: no operating point in the unit model: its "
                                 "compressors give "),
                 qPrintable(note));
        QVERIFY(w->findChild<QLabel*>("ValoreIEER")->text().contains(" W/W, "));
        // Wrapped whole in its row, not cut: the row grows to hold it.
        QTableWidget* ieer = table(w, "TabellaIEER");
        // Word wrap must be on for the note to grow its row instead of being cut at the column's
        // edge.
        QVERIFY(ieer->wordWrap());
        // QTRY_VERIFY polls while events are processed, because row heights settle only after the
        // layout has run.
        QTRY_VERIFY(ieer->rowHeight(2) > ieer->rowHeight(0));
        QCOMPARE(ieer->item(2, 9)->text(), note);
        // The table's height must cover all four rows, so no row is hidden behind a scroll bar.
        QVERIFY(ieer->height() >=
                ieer->rowHeight(0) + ieer->rowHeight(1) + ieer->rowHeight(2) + ieer->rowHeight(3));
        // The chart draws the steps the model gives and lists only those: one
        // colour per step, its capacity solid and its EER dashed.
        QChart* chart = w->findChild<QChartView*>("GraficoGradini")->chart();
        // Each series has exactly one legend marker. Fewer than 8 series means at least one of the
        // four steps has no pair of curves, and so no entry in the legend.
        QCOMPARE(chart->legend()->markers().size(), chart->series().size());
        QVERIFY(chart->series().size() < 8);
        // The step of two reads the pairs as capacity at the even index and EER right after it. An
        // odd series count would read past the end.
        for (int i = 0; i < chart->series().size(); i += 2) {
            auto* capacity = static_cast<QLineSeries*>(chart->series()[i]);
            auto* eer = static_cast<QLineSeries*>(chart->series()[i + 1]);
            QVERIFY(capacity->count() > 0);
            QCOMPARE(capacity->pen().style(), Qt::SolidLine);
            QCOMPARE(eer->pen().style(), Qt::DashLine);
            QCOMPARE(capacity->pen().color(), eer->pen().color());
            QVERIFY(capacity->name().endsWith("kW"));
            QVERIFY(eer->name().endsWith("EER"));
        }
    }

    // The three boxes put the ratings on the unit basis; the screen keeps what
    // they hold for its model, and a unit added to a project takes it along.
    void theFanAndControlPowersPutTheRatingsOnTheUnitBasis() {
        Fixture f;
        f.calculate("Faroven 78");
        PartLoadWindow* w = f.open();
        QLineEdit* indoor = w->findChild<QLineEdit*>("VentilatoreInterno");
        QLineEdit* outdoor = w->findChild<QLineEdit*>("VentilatoriEsterni");
        QLineEdit* controls = w->findChild<QLineEdit*>("Controlli");
        QVERIFY(indoor && outdoor && controls);
        // The boxes start empty, which keeps the compressors-only basis. The label text is saved
        // in bare so it can be compared after the boxes are emptied again.
        QCOMPARE(indoor->text(), QString());
        const QString bare = w->findChild<QLabel*>("ValoreIEER")->text();

        // setText alone does not emit editingFinished, so the signal is emitted by hand for each
        // box to make the window read it.
        indoor->setText("4,5");
        emit indoor->editingFinished();
        outdoor->setText("1,6");
        emit outdoor->editingFinished();
        controls->setText("0,2");
        emit controls->editingFinished();
        QVERIFY(f.messages.shown.empty());
        // The Italian "4,5" is parsed as 4.5. The three values are kept in the order indoor,
        // outdoor, controls.
        QVERIFY(w->ratingPowers() == (RatingPowers{4.5, 1.6, 0.2}));
        // With fan and control power counted, the IEER falls from 6,50 to 3,17 W/W, and the label
        // names each power it used.
        QCOMPARE(w->findChild<QLabel*>("ValoreIEER")->text(),
                 QString("IEER, unità (ventilatore interno 4,5 kW, ventilatori esterni 1,6 kW, "
                         "controlli 0,2 kW): 3,17 W/W, 10,83 Btu/(W·h)"));
        QVERIFY(w->findChild<QLabel*>("Base")->text().startsWith("Base: l'unità"));
        QTableWidget* steps = table(w, "TabellaGradini");
        QCOMPARE(steps->horizontalHeaderItem(3)->text().replace(QChar('\n'), QChar(' ')),
                 QString("Resa netta (kW)"));
        // Column 3 is the capacity in column 1 less the 4.5 kW indoor fan, written with one
        // decimal in the current locale.
        QCOMPARE(
            cell(w, "TabellaGradini", 1, 3),
            QLocale().toString(QLocale().toDouble(cell(w, "TabellaGradini", 1, 1)) - 4.5, 'f', 1));

        // Not a power: said, and the box holds what it held.
        indoor->setText("abc");
        // Text that is not a number raises one message and puts back the last accepted "4,5",
        // leaving ratingPowers unchanged.
        emit indoor->editingFinished();
        QCOMPARE(f.messages.shown.size(), std::size_t(1));
        QVERIFY(f.messages.shown[0].text.starts_with("Ventilatore interno: inserire una potenza"));
        QCOMPARE(indoor->text(), QString("4,5"));
        QVERIFY(w->ratingPowers() == (RatingPowers{4.5, 1.6, 0.2}));

        // Emptied, the ratings are the compressors' again.
        for (QLineEdit* box : {indoor, outdoor, controls}) {
            box->clear();
            emit box->editingFinished();
        }
        QCOMPARE(w->findChild<QLabel*>("ValoreIEER")->text(), bare);

        // Only the indoor box keeps a value, 3, so the reopened window and the project unit can
        // each be checked for that one power.
        indoor->setText("3");
        emit indoor->editingFinished();
        // A window opened again starts from the screen's powers; the unit the
        // screen adds takes them.
        QPointer<PartLoadWindow> first = w;
        // Closing deletes the window, which the QPointer shows by turning null. The next open
        // therefore builds a fresh window, which reads the powers the screen kept.
        w->close();
        QTRY_VERIFY(first.isNull());
        PartLoadWindow* again = f.open();
        QVERIFY(again != nullptr);
        QCOMPARE(again->findChild<QLineEdit*>("VentilatoreInterno")->text(), QString("3"));
        const std::optional<ProjectUnit> unit = f.screen->projectUnit("RTU-1", 1);
        QVERIFY(unit);
        // The outdoor and controls powers stay unset optionals, not zeros, because their boxes
        // were left empty.
        QVERIFY(unit->ratingPowers == (RatingPowers{3.0, std::nullopt, std::nullopt}));
        // Another model has its own fans: none of these.
        f.calculate("Faroven 91");
        QVERIFY(!f.screen->projectUnit("RTU-1", 1)->ratingPowers.anyEntered());
        QPointer<PartLoadWindow> second = again;
        again->close();
        QTRY_VERIFY(second.isNull());
        QCOMPARE(f.open()->findChild<QLineEdit*>("VentilatoreInterno")->text(), QString());
    }

    void aHeatingResultShowsTheStepsAtTheRatingConditions() {
        Fixture f;
        auto* mode = f.find<QComboBox>(f.screen.get(), "Combo3");
        // setCurrentIndex does not emit activated, so it is emitted by hand to make the screen
        // switch to index 1 before calculating.
        mode->setCurrentIndex(1);
        emit mode->activated(1);
        f.calculate("Faroven 78");
        QVERIFY(f.item()->isEnabled());
        PartLoadWindow* w = f.open();
        QVERIFY(w != nullptr);
        // In this mode the steps are not taken at the screen's conditions. The full step's 79,2
        // therefore matches the IEER table's row 0, point A, and not the screen's boxes.
        QVERIFY(!w->content()->atScreenConditions);
        // The steps are those of the IEER's point A.
        QCOMPARE(cell(w, "TabellaGradini", 1, 1), QString("79,2"));
        QCOMPARE(w->findChild<QLabel*>("Condizioni")->text(),
                 QString("26,7 °C, 50,7 %, 15800 m3/h, 0 % - 35 °C, 50,7 %"));
        QCOMPARE(cell(w, "TabellaIEER", 0, 3), QString("79,2"));
    }

    void exportsCsvAndPdf() {
        Fixture f;
        f.calculate("Faroven 78");
        PartLoadWindow* w = f.open();
        test::ScriptedFileOutput files;
        test::FakePageOutput pdf;
        // Fakes replace the window's outputs before any click, so no file dialog opens and each
        // save is recorded in files.saves.
        w->setOutputs(pdf, files);
        QTemporaryDir dir;

        QTest::mouseClick(w->findChild<QPushButton*>("EsportaCsv"), Qt::LeftButton);
        QCOMPARE(files.saves.size(), std::size_t(1));
        QCOMPARE(files.saves[0].suggestedName, QString("Faroven_78_R407C_ratings.csv"));
        QCOMPARE(files.saves[0].kind.suffix, QString(".csv"));
        // The window's own words speak Italian before a language is chosen.
        QCOMPARE(files.saves[0].languageCode, kItalian);
        const QString csv = QString::fromStdString(files.saves[0].bytes);
        QVERIFY(csv.contains("non sono dati certificati"));
        // Fields are separated by ';'. The full step's row starts with its step number, the
        // screen's own Text7 text and "23,0".
        QVERIFY(csv.contains("2;" + f.text("Text7") + ";23,0;"));
        QVERIFY(csv.contains("IEER, solo compressori (ventilatori e controlli esclusi): 6,50 W/W"));
        QVERIFY(csv.contains("Figure dei gradini usati a ogni punto"));

        // The fake page output writes to pdfPath, so it is set before the click. The temporary
        // directory removes the file when the case ends.
        pdf.pdfPath = dir.filePath("ratings.pdf");
        QTest::mouseClick(w->findChild<QPushButton*>("EsportaPdf"), Qt::LeftButton);
        QCOMPARE(pdf.suggestedNames, std::vector<QString>{"Faroven_78_R407C_ratings.pdf"});
        QFile printed(pdf.pdfPath);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        QVERIFY(printed.readAll().startsWith("%PDF"));
        QVERIFY(f.messages.shown.empty());
    }

    void closes() {
        Fixture f;
        f.calculate("Faroven 78");
        QPointer<PartLoadWindow> w = f.open();
        QTest::mouseClick(w->findChild<QPushButton*>("Chiudi"), Qt::LeftButton);
        // The Close button deletes the window and not only hides it. The screen that opened it
        // stays visible.
        QTRY_VERIFY(w.isNull());
        QVERIFY(f.screen->isVisible());
    }
};

QTEST_MAIN(PartLoadWindowTest)
#include "part_load_window_test.moc"
