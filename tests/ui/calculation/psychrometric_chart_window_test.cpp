// The psychrometric chart opened from a calculation screen with a result: its
// points against the screen, the values a hover or a click shows, how it
// follows the screen, the language, and what the two exports hand on.
#include "core/calculation/air_path_texts.h"
#include "fake_page_output.h"
#include "faroven_screen.h"
#include "scripted_file_output.h"
#include "ui/calculation/calculation_screen.h"
#include "ui/calculation/psychrometric_chart_view.h"
#include "ui/calculation/psychrometric_chart_window.h"
#include "ui/common/program_state.h"
#include "ui/platform/qt_text.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <memory>

using namespace rooftop;

namespace {

// A move of the mouse over the widget with no button held, as the window
// system delivers it to a widget that tracks the mouse.
void hover(QWidget* widget, const QPoint& at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

class PsychrometricChartWindowTest : public QObject {
    Q_OBJECT

    struct Fixture : test::FarovenScreen {
        using FarovenScreen::FarovenScreen;
        QLineEdit* box(const char* name) const { return find(screen.get(), name); }
        // Faroven 78 with 20 % outdoor air, calculated.
        void calculate(bool heating = false) {
            if (heating) {
                choose("Combo3", 1);
            }
            chooseModel("Faroven 78");
            box("Text4")->setText("20");
            pressCalculate();
        }
        PsychrometricChartWindow* openChart() {
            find<QAction>(screen.get(), "mnuPsicrometrico")->trigger();
            return screen->findChild<PsychrometricChartWindow*>("DiagrammaPsicrometrico");
        }
    };

    static const PsychrometricChartView& chart(PsychrometricChartWindow* w) {
        return *w->findChild<PsychrometricChartView*>("Grafico");
    }
    static const AirState& state(PsychrometricChartWindow* w, AirStateKind kind) {
        const AirState* s = chart(w).content().path->state(kind);
        if (s == nullptr) {
            qFatal("state %d not on the chart", int(kind));
        }
        return *s;
    }
    static QString shown(double value, int decimals) {
        return QLocale().toString(value, 'f', decimals);
    }

  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void refusedUntilAResultIsShown() {
        Fixture f;
        QCOMPARE(f.find<QAction>(f.screen.get(), "mnuPsicrometrico")->text(),
                 QString("&Diagramma psicrometrico"));
        QVERIFY(f.openChart() == nullptr);
        QCOMPARE(f.messages.take(), (Messages{{MessageIcon::Error, "Prima calcola valori"}}));

        f.calculate();
        f.box("Text6")->setText("55"); // the results go
        QVERIFY(f.openChart() == nullptr);
        QCOMPARE(f.messages.take(), (Messages{{MessageIcon::Error, "Prima calcola valori"}}));
    }

    void pointsAreTheScreensStates() {
        Fixture f;
        f.calculate();
        PsychrometricChartWindow* w = f.openChart();
        QVERIFY(w != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(f.messages.shown.empty());
        QCOMPARE(w->windowTitle(), QString("Diagramma psicrometrico"));
        QCOMPARE(f.find<QLabel>(w, "Soggetto")->text(),
                 QString("Faroven 78 - R407C - Raffreddamento"));
        QCOMPARE(f.find<QLabel>(w, "Condizioni")->text(),
                 QString("Portata aria totale 15800 m3/h · Percentuale aria esterna 20 %"));

        const AirPath& path = *chart(w).content().path;
        QCOMPARE(int(path.states.size()), 5);
        // Return and outdoor air as typed, the supply as the screen shows it.
        const AirState& r = state(w, AirStateKind::Return);
        QCOMPARE(shown(r.temperature, 0), f.box("Text1")->text());
        QCOMPARE(shown(r.relativeHumidity, 0), f.box("Text2")->text());
        const AirState& o = state(w, AirStateKind::Outdoor);
        QCOMPARE(shown(o.temperature, 0), f.box("Text5")->text());
        // The supply at the screen's temperature, saturated there: the air
        // leaving the coil, whose humidity the screen judges, holds more water.
        const AirState& s = state(w, AirStateKind::Supply);
        QCOMPARE(shown(s.temperature, 1), f.box("Text9")->text());
        QVERIFY(s.saturated);
        QCOMPARE(s.relativeHumidity, 100.0);
        const AirState& leaving = state(w, AirStateKind::CoilLeaving);
        QCOMPARE(shown(leaving.relativeHumidity, 1), f.box("Text10")->text());
        QVERIFY(leaving.humidityRatio > s.humidityRatio);
        const AirState& m = state(w, AirStateKind::Mixed);
        QCOMPARE(m.temperature, 27.8);
        // Under the chart, how the unit's rating forms the two.
        const QString note = f.find<QLabel>(w, "Nota")->text();
        QVERIFY2(note.startsWith("Aria miscelata: come nella resa"), qPrintable(note));
        QVERIFY2(note.contains("Aria di mandata:"), qPrintable(note));

        // Each point lies where its temperature and humidity ratio put it:
        // warmer to the right, wetter higher.
        const QPointF atReturn = *chart(w).pointOf(AirStateKind::Return);
        const QPointF atOutdoor = *chart(w).pointOf(AirStateKind::Outdoor);
        const QPointF atMixed = *chart(w).pointOf(AirStateKind::Mixed);
        const QPointF atSupply = *chart(w).pointOf(AirStateKind::Supply);
        QVERIFY(atReturn.x() < atMixed.x() && atMixed.x() < atOutdoor.x());
        QVERIFY(atOutdoor.y() < atMixed.y() && atMixed.y() < atReturn.y());
        QVERIFY(atSupply.x() < atReturn.x() && atSupply.y() > atMixed.y());
        // The mix lies on the straight line between return and outdoor air
        // only as far as the relative humidities mix like the ratios; it lies
        // between them in both directions.
        QVERIFY(QRectF(atReturn, atOutdoor).normalized().contains(atMixed));
    }

    void hoverAndClickShowAPointsValues() {
        Fixture f;
        f.calculate();
        PsychrometricChartWindow* w = f.openChart();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto* c = w->findChild<PsychrometricChartView*>("Grafico");
        QVERIFY(!c->shownState());

        const QPoint atMixed = c->pointOf(AirStateKind::Mixed)->toPoint();
        hover(c, atMixed);
        QCOMPARE(c->shownState(), std::optional(AirStateKind::Mixed));
        const std::vector<std::string> lines = stateLines(state(w, AirStateKind::Mixed), 0, ',');
        QCOMPARE(qtText(lines[0]), QString("Aria miscelata"));
        QCOMPARE(qtText(lines[1]), QString("t = 27,8 °C"));
        QCOMPARE(qtText(lines[2]), QString("UR = 50,0 %"));

        // Away from every point nothing shows; a click keeps the values shown.
        hover(c, QPoint(5, 5));
        QVERIFY(!c->shownState());
        const QPoint atSupply = c->pointOf(AirStateKind::Supply)->toPoint();
        QTest::mouseClick(c, Qt::LeftButton, {}, atSupply);
        hover(c, QPoint(5, 5));
        QCOMPARE(c->shownState(), std::optional(AirStateKind::Supply));
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!c->shownState());

        // Drawn with the values beside the point: the picture differs.
        const QImage plain = c->grab().toImage();
        hover(c, atMixed);
        QVERIFY(c->grab().toImage() != plain);
    }

    void followsTheScreensCalculations() {
        Fixture f;
        f.calculate();
        PsychrometricChartWindow* w = f.openChart();
        QVERIFY(w != nullptr);

        // A new result moves the points.
        f.box("Text5")->setText("30");
        f.pressCalculate();
        QCOMPARE(state(w, AirStateKind::Outdoor).temperature, 30.0);
        QCOMPARE(shown(state(w, AirStateKind::Supply).temperature, 1), f.box("Text9")->text());
        QCOMPARE(shown(state(w, AirStateKind::Mixed).temperature, 0), QString("27"));

        // No outdoor air: no outdoor point.
        f.box("Text4")->setText("0");
        f.pressCalculate();
        QVERIFY(chart(w).content().path->state(AirStateKind::Outdoor) == nullptr);

        // A run without result leaves the chart without a path, the exports off.
        f.box("Text5")->setText("47");
        f.pressCalculate();
        f.messages.take();
        QVERIFY(f.box("Text7")->text().isEmpty());
        QVERIFY(!chart(w).content().path);
        QVERIFY(!f.find<QPushButton>(w, "EsportaPng")->isEnabled());
        QVERIFY(!f.find<QPushButton>(w, "EsportaPdf")->isEnabled());
        QCOMPARE(f.find<QLabel>(w, "Soggetto")->text(),
                 QString("Nessun risultato sulla schermata di calcolo"));

        // Opening again shows the same window, with the new result.
        f.box("Text5")->setText("35");
        f.pressCalculate();
        QVERIFY(f.openChart() == w);
        QCOMPARE(f.screen->findChildren<PsychrometricChartWindow*>().size(), 1);
        QVERIFY(f.find<QPushButton>(w, "EsportaPng")->isEnabled());
        QCOMPARE(state(w, AirStateKind::Return).temperature, 26.0);
    }

    void heatingInEnglishIsAStraightSensibleLine() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        Fixture f(1);
        f.calculate(true);
        QVERIFY(!f.box("Text7")->text().isEmpty());
        QCOMPARE(f.find<QAction>(f.screen.get(), "mnuPsicrometrico")->text(),
                 QString("Psychrometric chart"));
        PsychrometricChartWindow* w = f.openChart();
        QVERIFY(w != nullptr);
        QCOMPARE(w->windowTitle(), QString("Psychrometric chart"));
        QCOMPARE(f.find<QPushButton>(w, "EsportaPng")->text(), QString("Export PNG..."));
        const AirPath& path = *chart(w).content().path;
        QCOMPARE(int(path.states.size()), 4);
        QVERIFY(path.state(AirStateKind::CoilLeaving) == nullptr);
        const AirState& m = state(w, AirStateKind::Mixed);
        const AirState& s = state(w, AirStateKind::Supply);
        QCOMPARE(s.humidityRatio, m.humidityRatio);
        QCOMPARE(shown(s.temperature, 1), f.box("Text9")->text());
        QCOMPARE(shown(s.relativeHumidity, 1), f.box("Text10")->text());
        QVERIFY(!s.saturated);
        QVERIFY2(f.find<QLabel>(w, "Nota")->text().contains("the condenser neither adds"),
                 qPrintable(f.find<QLabel>(w, "Nota")->text()));
        QCOMPARE(chart(w).pointOf(AirStateKind::Supply)->y(),
                 chart(w).pointOf(AirStateKind::Mixed)->y());
        QVERIFY(chart(w).pointOf(AirStateKind::Supply)->x() >
                chart(w).pointOf(AirStateKind::Mixed)->x());
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }

    // The chart has Italian and English words: every other language the
    // options screen offers reads the English ones.
    void otherLanguagesReadTheChartInEnglish() {
        for (const int languageCode : {3, 4, 5, 6}) {
            Fixture f(languageCode);
            f.calculate();
            PsychrometricChartWindow* w = f.openChart();
            QVERIFY2(w != nullptr, qPrintable(QString::number(languageCode)));
            QCOMPARE(w->windowTitle(), QString("Psychrometric chart"));
            QCOMPARE(f.find<QPushButton>(w, "EsportaPdf")->text(), QString("Export PDF..."));
            QVERIFY2(f.find<QLabel>(w, "Condizioni")->text().startsWith("Total air flow"),
                     qPrintable(f.find<QLabel>(w, "Condizioni")->text()));
            const std::vector<std::string> lines =
                stateLines(state(w, AirStateKind::Mixed), chart(w).content().languageCode, ',');
            QCOMPARE(qtText(lines[0]), QString("Mixed air"));
            QCOMPARE(qtText(lines[2]), QString("RH = 50,0 %"));
        }
    }

    void exportsAPictureAndAPage() {
        Fixture f;
        f.calculate();
        PsychrometricChartWindow* w = f.openChart();
        QTemporaryDir folder;
        test::FakePageOutput pdf;
        pdf.pdfPath = folder.filePath("chart.pdf");
        test::ScriptedFileOutput files;
        w->setOutputs(pdf, files);

        f.find<QPushButton>(w, "EsportaPng")->click();
        QCOMPARE(files.saves.size(), std::size_t(1));
        const test::ScriptedFileOutput::Save& png = files.saves.back();
        QCOMPARE(png.suggestedName, QString("Faroven_78_R407C_Raffreddamento_psychrometric.png"));
        QCOMPARE(png.languageCode, f.state.LanguageCode);
        QVERIFY(png.picture.has_value());
        // 18.5 cm at 300 dpi; the chart and the note under it.
        const double pixelsPerTwip = png.dotsPerInch / 1440.0;
        QCOMPARE(std::lround(png.picture->sizeTwips.width() * pixelsPerTwip), 2180L);
        QVERIFY(png.picture->sizeTwips.height() * pixelsPerTwip > 1500);

        f.find<QPushButton>(w, "EsportaPdf")->click();
        QCOMPARE(pdf.suggestedNames,
                 std::vector<QString>{"Faroven_78_R407C_Raffreddamento_psychrometric.pdf"});
        QFile written(pdf.pdfPath);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.read(5) == "%PDF-");
        QVERIFY(f.messages.shown.empty());
    }
};

QTEST_MAIN(PsychrometricChartWindowTest)
#include "psychrometric_chart_window_test.moc"
