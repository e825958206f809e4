// The performance map opened from a calculation screen with a result: the
// table and chart it shows, the choice of the swept input, the comparison of
// refrigerants and the two exports.
#include "fake_page_output.h"
#include "faroven_screen.h"
#include "scripted_file_output.h"
#include "ui/calculation/calculation_screen.h"
#include "ui/calculation/performance_map_window.h"
#include "ui/common/program_state.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QLineEdit>
#include <QMap>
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
#include <QtCharts/QScatterSeries>

#include <memory>

using namespace rooftop;

namespace {

// The chart's series whose names begin with start are returned in chart order. Because it matches
// a prefix, "Resa frigorifera" also finds "Resa frigorifera R407C". An empty list comes back when
// nothing matches, so callers check the size before indexing.
QList<QAbstractSeries*> seriesNamed(QChart* chart, const QString& start) {
    QList<QAbstractSeries*> found;
    for (QAbstractSeries* s : chart->series()) {
        if (s->name().startsWith(start)) {
            found << s;
        }
    }
    return found;
}

} // namespace

// Each slot builds its own Fixture on a fresh screen. initTestCase sets the Italian locale that
// the expected decimal commas rely on.
class PerformanceMapWindowTest : public QObject {
    Q_OBJECT

    struct Fixture : test::FarovenScreen {
        using FarovenScreen::FarovenScreen;
        // Index 1 of Combo3 is the mode whose window title reads "Heating" in heatingInEnglish.
        void chooseMode(int index) { choose("Combo3", index); }
        // Faroven 78 with 20 % outdoor air, heard from 10 m, calculated.
        void calculate(bool heating = false) {
            // The mode is set before the model is chosen, so the calculation below runs in that
            // mode.
            if (heating) {
                chooseMode(1);
            }
            chooseModel("Faroven 78");
            find(screen.get(), "Text4")->setText("20");
            find(screen.get(), "Text25")->setText("10");
            pressCalculate();
        }
        // The window is found by object name after the trigger. The result is null when the screen
        // refused to open it.
        PerformanceMapWindow* openMap() {
            find<QAction>(screen.get(), "mnuMappa")->trigger();
            return screen->findChild<PerformanceMapWindow*>("MappaPrestazioni");
        }
    };

    static QTableWidget* table(PerformanceMapWindow* w) {
        return w->findChild<QTableWidget*>("Tabella");
    }
    static QChart* chart(PerformanceMapWindow* w) {
        return w->findChild<QChartView*>("Grafico")->chart();
    }
    static QString cell(PerformanceMapWindow* w, int row, int column) {
        return table(w)->item(row, column)->text();
    }

  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void refusedUntilAResultIsShown() {
        Fixture f;
        QCOMPARE(f.find<QAction>(f.screen.get(), "mnuMappa")->text(),
                 QString("&Mappa prestazioni"));
        QVERIFY(f.openMap() == nullptr);
        // take() empties the list of shown messages, so the next comparison sees only the second
        // refusal.
        QCOMPARE(f.messages.take(), (Messages{{MessageIcon::Error, "Prima calcola valori"}}));

        f.calculate();
        // Editing Text6 after the calculation leaves no result on the screen, so the map is
        // refused again.
        f.find(f.screen.get(), "Text6")->setText("55"); // the results go
        QVERIFY(f.openMap() == nullptr);
        QCOMPARE(f.messages.take(), (Messages{{MessageIcon::Error, "Prima calcola valori"}}));
    }

    void showsTheMapAroundTheScreensResult() {
        Fixture f;
        f.calculate();
        QVERIFY(f.messages.shown.empty());
        PerformanceMapWindow* w = f.openMap();
        QVERIFY(w != nullptr);
        QVERIFY(w->isVisible());
        QVERIFY(f.messages.shown.empty());
        QCOMPARE(w->windowTitle(),
                 QString("Mappa prestazioni - Faroven 78 - R407C - Raffreddamento"));

        // 20 to 45 degC; the screen's own row reads as the screen does.
        QTableWidget* t = table(w);
        // There are 26 rows for 20 to 45 °C in steps of 1 °C, so row 15 is 35 °C, the row of the
        // screen's own result.
        QCOMPARE(t->rowCount(), 26);
        QCOMPARE(t->columnCount(), 8);
        QCOMPARE(cell(w, 0, 0), QString("20"));
        QCOMPARE(cell(w, 15, 0), QString("35"));
        // Columns 1 to 6 are compared as text with the screen's six boxes in this order, so that
        // row matches the screen's rounding too.
        const char* boxes[] = {"Text7", "Text8", "Text22", "Text9", "Text10", "Text21"};
        for (int c = 0; c < 6; ++c) {
            QCOMPARE(cell(w, 15, c + 1), f.text(boxes[c]));
        }
        // Only the screen's own row is bold. Row 14, next to it, is not.
        QVERIFY(t->item(15, 1)->font().bold());
        QVERIFY(!t->item(14, 1)->font().bold());
        // Rows 23 to 25 (43 to 45 °C) are past the outdoor limit. Their value cells are empty and
        // column 7 gives the reason.
        for (int row = 23; row < 26; ++row) {
            QVERIFY(cell(w, row, 1).isEmpty());
            QCOMPARE(cell(w, row, 7), QString("oltre il limite di temperatura esterna"));
        }

        // The chart: capacity and COP, the marked point, the limit at T_max.
        QChart* c = chart(w);
        const auto capacity = seriesNamed(c, "Resa frigorifera");
        QCOMPARE(capacity.size(), 1);
        // 23 points are the 26 rows less the three with no result, so the curve leaves out the
        // rows past the limit.
        QCOMPARE(static_cast<QLineSeries*>(capacity[0])->count(), 23);
        QCOMPARE(seriesNamed(c, "COP").size(), 1);
        const auto limit = seriesNamed(c, "Limite temperatura esterna");
        QCOMPARE(limit.size(), 1);
        // The limit is drawn as a vertical line: two points that share the x value T_max.
        const QList<QPointF> limitPoints = static_cast<QLineSeries*>(limit[0])->points();
        QCOMPARE(limitPoints.size(), 2);
        QCOMPARE(limitPoints[0].x(), double(f.state.report.T_max));
        QCOMPARE(limitPoints[1].x(), double(f.state.report.T_max));
        const auto marked = seriesNamed(c, "Punto di funzionamento");
        QCOMPARE(marked.size(), 2); // on the capacity and on the COP scale
        const QPointF at = static_cast<QScatterSeries*>(marked[0])->at(0);
        QCOMPARE(at.x(), 35.0);
        // Rounding the marked point's y to one decimal gives the screen's Text7 text, so the point
        // itself keeps the full value.
        QCOMPARE(QLocale().toString(at.y(), 'f', 1), f.text("Text7")); // unrounded there
        // The three rows with no result are drawn as a separate scatter series.
        QCOMPARE(static_cast<QScatterSeries*>(seriesNamed(c, "Senza risultato")[0])->count(), 3);

        // A second opening is a window of its own.
        f.openMap();
        QCOMPARE(f.screen->findChildren<PerformanceMapWindow*>().size(), 2);
    }

    void sweepsTheAirFlowOnRequest() {
        Fixture f;
        f.calculate();
        PerformanceMapWindow* w = f.openMap();
        auto* variable = w->findChild<QComboBox*>("Variabile");
        QCOMPARE(variable->currentIndex(), 0);
        variable->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so it is emitted by hand to make the window
        // sweep the air flow.
        emit variable->activated(1);
        // There are 11 flows from 9480 to 17380 m3/h in steps of 790. Row 8 is 9480 + 8 × 790 =
        // 15800, the screen's flow.
        QCOMPARE(table(w)->rowCount(), 11);
        QCOMPARE(cell(w, 0, 0), QString("9480"));
        QCOMPARE(cell(w, 10, 0), QString("17380"));
        QVERIFY(table(w)->item(8, 0)->font().bold()); // 15800, the screen's flow
        QCOMPARE(table(w)->horizontalHeaderItem(0)->text(), QString("Portata aria\ntotale (m3/h)"));
        // Each flow has its own limit, drawn as a curve.
        const auto limit = seriesNamed(chart(w), "Limite temperatura esterna");
        QCOMPARE(limit.size(), 1);
        // The limit becomes a curve with one point per flow. At row 8, the screen's flow, its y
        // equals the report's T_max.
        QCOMPARE(static_cast<QLineSeries*>(limit[0])->count(), 11);
        QCOMPARE(static_cast<QLineSeries*>(limit[0])->at(8).y(), double(f.state.report.T_max));
    }

    void comparesTheThreeRefrigerants() {
        Fixture f;
        f.calculate();
        PerformanceMapWindow* w = f.openMap();
        auto* compare = w->findChild<QCheckBox*>("Refrigeranti");
        // setChecked emits toggled without any other step, and the chart gains curves for R22 and
        // R134a next to R407C.
        compare->setChecked(true);
        QChart* c = chart(w);
        QCOMPARE(seriesNamed(c, "Resa frigorifera R407C").size(), 1);
        QVERIFY(!seriesNamed(c, "Resa frigorifera R22").isEmpty());
        QVERIFY(!seriesNamed(c, "Resa frigorifera R134a").isEmpty());
        QCOMPARE(table(w)->rowCount(), 26); // the table stays the screen's refrigerant's
        // Every entry of the legend in a colour of its own.
        QMap<QRgb, QString> colours;
        // Series with no legend marker, or a hidden one, are skipped. A scatter's colour comes
        // from its brush colour and a line's from its pen.
        for (QAbstractSeries* s : c->series()) {
            const QList<QLegendMarker*> markers = c->legend()->markers(s);
            if (markers.isEmpty() || !markers[0]->isVisible()) {
                continue;
            }
            const QRgb colour = s->type() == QAbstractSeries::SeriesTypeScatter
                                    ? static_cast<QScatterSeries*>(s)->color().rgb()
                                    : static_cast<QLineSeries*>(s)->pen().color().rgb();
            // A colour may be shared only by series of the same name, such as the two
            // operating-point markers on the capacity and COP scales.
            QVERIFY2(!colours.contains(colour) || colours[colour] == s->name(),
                     qPrintable(s->name() + " drawn like " + colours.value(colour)));
            colours[colour] = s->name();
        }
        QVERIFY(colours.size() >= 5);
        // Unchecking removes the other refrigerants' curves again.
        compare->setChecked(false);
        QVERIFY(seriesNamed(chart(w), "Resa frigorifera R22").isEmpty());
    }

    void exportsTheTableAsCsv() {
        Fixture f;
        f.calculate();
        PerformanceMapWindow* w = f.openMap();
        test::ScriptedFileOutput files;
        test::FakePageOutput pdf;
        w->setOutputs(pdf, files);

        QTest::mouseClick(w->findChild<QPushButton*>("EsportaCsv"), Qt::LeftButton);
        QCOMPARE(files.saves.size(), std::size_t(1));
        const test::ScriptedFileOutput::Save& csv = files.saves.back();
        QCOMPARE(csv.suggestedName, QString("Faroven_78_R407C_Raffreddamento_outdoor-temp.csv"));
        // The save carries the file filter shown in the dialog, and the language code the screen's
        // state holds.
        QCOMPARE(csv.kind.filter, QString("CSV (*.csv)"));
        QCOMPARE(csv.languageCode, f.state.LanguageCode);
        const QStringList lines = QString::fromStdString(csv.bytes).split('\n', Qt::SkipEmptyParts);
        // 27 lines are the header and the 26 rows. Splitting with SkipEmptyParts drops the empty
        // part after a trailing newline.
        QCOMPARE(lines.size(), 27);
        QCOMPARE(lines[0], QString("Temperatura aria esterna (°C);Resa frigorifera (kW);"
                                   "Potenza assorbita compressori (kW);COP;"
                                   "Temperatura aria di mandata (°C);Umidità aria di mandata (%);"
                                   "Max temperatura aria esterna (°C);Note"));
        QVERIFY(lines[16].startsWith("35;" + f.text("Text7") + ";" + f.text("Text8") + ";"));
        // A row past the limit keeps all seven separators, with empty fields before the note.
        QCOMPARE(lines[26], QString("45;;;;;;;oltre il limite di temperatura esterna"));
        QVERIFY(f.messages.shown.empty());
    }

    void exportsChartAndTableAsPdf() {
        Fixture f;
        f.calculate();
        PerformanceMapWindow* w = f.openMap();
        test::ScriptedFileOutput files;
        test::FakePageOutput pdf;
        w->setOutputs(pdf, files);
        QTemporaryDir dir;
        pdf.pdfPath = dir.filePath("map.pdf");
        QTest::mouseClick(w->findChild<QPushButton*>("EsportaPdf"), Qt::LeftButton);
        QCOMPARE(pdf.suggestedNames,
                 std::vector<QString>{"Faroven_78_R407C_Raffreddamento_outdoor-temp.pdf"});
        QFile file(pdf.pdfPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // The size threshold tells a page holding the chart and table apart from a nearly empty
        // PDF.
        QVERIFY2(bytes.size() > 20000, "chart and table drawn as vectors and text");
    }

    void heatingInEnglish() {
        Fixture f(1);
        QCOMPARE(f.find<QAction>(f.screen.get(), "mnuMappa")->text(), QString("Performance map"));
        f.calculate(true);
        QVERIFY(f.messages.shown.empty());
        PerformanceMapWindow* w = f.openMap();
        QCOMPARE(w->windowTitle(), QString("Performance map - Faroven 78 - R407C - Heating"));
        QCOMPARE(table(w)->rowCount(), 26);
        // In heating the sweep starts at -5 °C, so row 15 is -5 + 15 = 10 °C.
        QCOMPARE(cell(w, 0, 0), QString("-5"));
        QCOMPARE(table(w)->horizontalHeaderItem(1)->text(), QString("Heating capacity\n(kW)"));
        QCOMPARE(table(w)->horizontalHeaderItem(6)->text(),
                 QString("Min outdoor air\ntemperature (°C)"));
        // 10 degC outdoors, the screen's default, is the sixteenth row.
        QCOMPARE(cell(w, 15, 1), f.text("Text7"));
        // The screen's COP with the column's one place, kept where it is 0.
        const QString cop = f.text("Text22");
        // The screen may show a COP without decimals, for example "3", while the column always
        // writes one place, "3,0". A comma in the screen's text means both already agree.
        QCOMPARE(cell(w, 15, 3), cop.contains(',') ? cop : cop + ",0");
        const auto limit = seriesNamed(chart(w), "Outdoor temperature limit");
        // In heating the limit line stands at the report's T_min instead of T_max.
        QCOMPARE(static_cast<QLineSeries*>(limit[0])->at(0).x(), double(f.state.report.T_min));
    }

    // The map has Italian and English words: every other language the
    // options screen offers reads the English ones.
    void otherLanguagesReadTheMapInEnglish() {
        // Each code gets its own Fixture and screen, so each pass starts without a result.
        for (const int languageCode : {3, 4, 5, 6}) {
            Fixture f(languageCode);
            QCOMPARE(f.find<QAction>(f.screen.get(), "mnuMappa")->text(),
                     QString("Performance map"));
            f.calculate();
            PerformanceMapWindow* w = f.openMap();
            QVERIFY2(w != nullptr, qPrintable(QString::number(languageCode)));
            QVERIFY2(w->windowTitle().startsWith("Performance map - Faroven 78 - R407C - "),
                     qPrintable(w->windowTitle()));
            QCOMPARE(table(w)->horizontalHeaderItem(1)->text(), QString("Cooling capacity\n(kW)"));
            // Row 25 is the last row, 45 °C, which lies past the limit, so its note is shown in
            // English.
            QCOMPARE(cell(w, 25, 7), QString("beyond the outdoor temperature limit"));
            QCOMPARE(w->findChild<QCheckBox*>("Refrigeranti")->text(),
                     QString("Compare the three refrigerants"));
            QCOMPARE(seriesNamed(chart(w), "Outdoor temperature limit").size(), 1);
        }
    }

    void closes() {
        Fixture f;
        f.calculate();
        QPointer<PerformanceMapWindow> w = f.openMap();
        QTest::mouseClick(w->findChild<QPushButton*>("Chiudi"), Qt::LeftButton);
        // The Close button deletes the window, which the QPointer shows by turning null, and the
        // screen stays visible.
        QTRY_VERIFY(w.isNull());
        QVERIFY(f.screen->isVisible());
    }
};

QTEST_MAIN(PerformanceMapWindowTest)
#include "performance_map_window_test.moc"
