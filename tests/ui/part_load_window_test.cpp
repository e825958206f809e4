// The part-load window opened from a calculation screen with a result: its
// steps table against the screen's own result, both ratings, the chart, the
// exports, and the menu item that waits for a result.
#include "fake_page_output.h"
#include "faroven_screen.h"
#include "scripted_file_chooser.h"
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
#include <QtCharts/QLineSeries>

#include <memory>

using namespace rooftop;

class PartLoadWindowTest : public QObject {
    Q_OBJECT

    struct Fixture : test::FarovenScreen {
        using FarovenScreen::FarovenScreen;
        QAction* item() const { return find<QAction>(screen.get(), "mnuStagionali"); }
        void calculate(const QString& model) {
            chooseModel(model);
            pressCalculate();
        }
        PartLoadWindow* open() {
            item()->trigger();
            return screen->findChild<PartLoadWindow*>("PrestazioniStagionali");
        }
    };

    static QTableWidget* table(PartLoadWindow* w, const char* name) {
        return w->findChild<QTableWidget*>(name);
    }
    static QString cell(PartLoadWindow* w, const char* name, int row, int column) {
        return table(w, name)->item(row, column)->text();
    }

  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void theMenuItemWaitsForAResult() {
        Fixture f;
        QCOMPARE(f.item()->text(), QString("Carico parziale e prestazioni stagionali"));
        QVERIFY(!f.item()->isEnabled());
        f.calculate("Faroven 78");
        QVERIFY(f.item()->isEnabled());
        f.find(f.screen.get(), "Text6")->setText("55"); // the results go
        QVERIFY(!f.item()->isEnabled());
    }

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
        QCOMPARE(steps->rowCount(), 2);
        QCOMPARE(steps->horizontalHeaderItem(1)->text(), QString("Resa (kW)"));
        QCOMPARE(cell(w, "TabellaGradini", 0, 0), QString("1"));
        QCOMPARE(cell(w, "TabellaGradini", 1, 0), QString("2"));
        // Both compressors at the screen's conditions: the screen's own figures,
        // with the column's places.
        const QLocale italian;
        QCOMPARE(italian.toDouble(cell(w, "TabellaGradini", 1, 1)),
                 italian.toDouble(f.text("Text7")));
        QCOMPARE(italian.toDouble(cell(w, "TabellaGradini", 1, 2)),
                 italian.toDouble(f.text("Text8")));
        QCOMPARE(cell(w, "TabellaGradini", 1, 2), QString("23,0"));
        QCOMPARE(cell(w, "TabellaGradini", 1, 5), QString("100,0"));
        // One compressor: less capacity, a better EER.
        QVERIFY(italian.toDouble(cell(w, "TabellaGradini", 0, 1)) <
                italian.toDouble(f.text("Text7")));
        QVERIFY(italian.toDouble(cell(w, "TabellaGradini", 0, 3)) >
                italian.toDouble(cell(w, "TabellaGradini", 1, 3)));

        QTableWidget* ieer = table(w, "TabellaIEER");
        QCOMPARE(ieer->rowCount(), 4);
        QCOMPARE(cell(w, "TabellaIEER", 1, 0), QString("B"));
        QCOMPARE(cell(w, "TabellaIEER", 1, 1), QString("27,5"));
        QCOMPARE(cell(w, "TabellaIEER", 1, 4), QString("1-2"));
        QCOMPARE(cell(w, "TabellaIEER", 3, 4), QString("1"));
        QCOMPARE(w->findChild<QLabel*>("ValoreIEER")->text(),
                 QString("IEER 6,50 W/W, 22,17 Btu/(W·h)"));
        QCOMPARE(table(w, "TabellaEN14825")->rowCount(), 4);
        QCOMPARE(cell(w, "TabellaEN14825", 1, 2), QString("73,7"));
        QVERIFY(w->findChild<QLabel*>("NotaSEERon")->text().startsWith("SEERon non calcolato"));

        // Capacity and EER of each step.
        QChart* chart = w->findChild<QChartView*>("GraficoGradini")->chart();
        QCOMPARE(chart->series().size(), 4);
        auto* full = static_cast<QLineSeries*>(chart->series()[2]);
        QCOMPARE(full->count(), 26);
        QVERIFY(f.messages.shown.empty());
    }

    void aStepWithoutOperatingPointSaysWhyInEnglish() {
        Fixture f(1);
        f.calculate("Faroven 105");
        PartLoadWindow* w = f.open();
        QVERIFY(w != nullptr);
        QCOMPARE(w->windowTitle(), QString("Part load and seasonal ratings"));
        QCOMPARE(table(w, "TabellaGradini")->rowCount(), 4);
        QVERIFY(w->findChild<QLabel*>("Avvertenza")->text().contains("not certified"));
        // One compressor of four at the rating conditions: C and D need it.
        QCOMPARE(cell(w, "TabellaIEER", 2, 7), QString());
        QVERIFY(cell(w, "TabellaIEER", 2, 9).startsWith("No operating point"));
        QVERIFY(w->findChild<QLabel*>("ValoreIEER")->text().startsWith("IEER: "));
    }

    void aHeatingResultShowsTheStepsAtTheRatingConditions() {
        Fixture f;
        auto* mode = f.find<QComboBox>(f.screen.get(), "Combo3");
        mode->setCurrentIndex(1);
        emit mode->activated(1);
        f.calculate("Faroven 78");
        QVERIFY(f.item()->isEnabled());
        PartLoadWindow* w = f.open();
        QVERIFY(w != nullptr);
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
        test::ScriptedFileChooser files;
        test::FakePageOutput pdf;
        w->setOutputs(pdf, files);
        QTemporaryDir dir;

        const QString path = dir.filePath("ratings.csv");
        files.paths.push_back(path);
        QTest::mouseClick(w->findChild<QPushButton*>("EsportaCsv"), Qt::LeftButton);
        QCOMPARE(files.suggestions, std::vector<QString>{"Faroven_78_R407C_ratings.csv"});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString csv = QString::fromUtf8(file.readAll());
        QVERIFY(csv.contains("non sono dati certificati"));
        QVERIFY(csv.contains("2;" + f.text("Text7") + ";23,0;"));
        QVERIFY(csv.contains("IEER 6,50 W/W"));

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
        QTRY_VERIFY(w.isNull());
        QVERIFY(f.screen->isVisible());
    }
};

QTEST_MAIN(PartLoadWindowTest)
#include "part_load_window_test.moc"
