// The data sheet window: preview, scroll range, print and PDF through a fake
// desktop, and the sheet of whole runs read back from the PDF it writes.
#include "accessory_navigator.h"
#include "fake_page_output.h"
#include "pdf_text.h"
#include "recording_presenter.h"
#include "ui/accessories/burner_window.h"
#include "ui/accessories/hot_water_coil_window.h"
#include "ui/calculation/calculation_screen.h"
#include "ui/common/program_state.h"
#include "ui/documents/data_sheet_painter.h"
#include "ui/documents/data_sheet_window.h"
#include "ui/platform/twips.h"
#include "ui/platform/window_frame.h"
#include "ui/program/accessory_windows.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>

using namespace rooftop;

namespace {

// A cooling run of a Faroven 78 with a BSD3 burner, as the record holds it.
ReportData coolingWithBurner() {
    ReportData r;
    r.Tipo_calcolo = "Raffreddamento";
    r.Modello = "Faroven 78";
    r.Refrigerante = "R407C";
    r.Portata_totale = 15800;
    r.distanza = 7.5f;
    r.Resa_compressori = 162.4f;
    r.Pompaggio = 2;
    r.Assorbimento_comp = 23.3f;
    // The preview shows 4000 mm for this record with the burner, and 3000 mm once the option is
    // btr. The sheet's length is therefore not this field as stored.
    r.Lunghezza = 3000;
    r.Opzione_riscaldamento = "bruc";
    r.burner.Tipo_bruciatore = "BSD3";
    r.burner.gas_combustibile = "GPL";
    r.burner.consumo_gas_max = 6;
    // This is set after every other field, so calculatedUnit reads the record as filled above.
    r.burnerFor = calculatedUnit(r); // saved for this very unit
    return r;
}

// A missing control calls qFatal, which ends the whole run rather than failing one check.
template <class T> T* child(QWidget* window, const char* name) {
    T* widget = window->findChild<T*>(name);
    if (widget == nullptr) {
        qFatal("no control named %s", name);
    }
    return widget;
}

// The click lands on the middle of the caption. The x is half the smaller of the width and the
// size hint, so a 200-pixel radio button with an 80-pixel hint is clicked at x 40.
void click(QWidget* window, const char* name) {
    auto* button = child<QAbstractButton>(window, name);
    const QPoint caption(std::min(button->width(), button->sizeHint().width()) / 2,
                         button->height() / 2);
    QTest::mouseClick(button, Qt::LeftButton, {}, caption);
}

using test::pdfText;

// Whitespace runs in each expected string are collapsed before the search, but the text is
// searched as given. On a miss, QVERIFY2 returns from this helper only, with the whole text in the
// message, and the caller keeps running.
void verifyShows(const QString& text, const QStringList& expected) {
    for (const QString& e : expected) {
        QVERIFY2(text.contains(e.simplified()), qPrintable("missing \"" + e + "\" in: " + text));
    }
}

// Records where each text of a page is painted, in twips.
class TextRecorder final : public QPaintDevice {
  public:
    // One painted text run. Its extent is in device units, which are twips on this device.
    struct Item {
        QString text;
        QRectF extent; // from the ascent to the descent, as wide as it runs
        int pixelSize;
    };

    // engine_ is mutable because paintEngine is const but the engine must collect items.
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<Item>& items() const { return engine_.items; }

  protected:
    // The page is 11730 by 12200 units at 1440 per inch, so one unit is one twip. The page size
    // matches the rectangle painted into at 806.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return 11730;
        case PdmHeight:
            return 12200;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 1440;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 1000;
        }
    }

  private:
    // Only text is recorded. Pixmaps, paths and polygons are accepted and dropped.
    class Engine final : public QPaintEngine {
      public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // The last transform is kept so that text extents can be mapped from the painter's
        // coordinates to the device.
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & QPaintEngine::DirtyTransform) {
                transform = state.transform();
            }
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            // The extent is built from the baseline point: the top is y minus the ascent, and the
            // height is ascent plus descent.
            const QRectF extent(p.x(), p.y() - item.ascent(), item.width(),
                                item.ascent() + item.descent());
            // pixelSize is -1 for a font sized in points, which would fail the check of at least
            // 140 at 832.
            items.push_back({item.text(), transform.mapRect(extent), item.font().pixelSize()});
        }
        Type type() const override { return QPaintEngine::User; }

        QTransform transform;
        std::vector<Item> items;
    };
    mutable Engine engine_;
};

} // namespace

class DataSheetWindowTest : public QObject {
    Q_OBJECT

    struct Fixture {
        ProgramState state;
        test::RecordingPresenter messages;
        test::FakePageOutput output;
        // windows is built after state, messages and output, which are declared above it and all
        // passed to it.
        AccessoryWindows windows{state, messages, output};

        // Code 0 gives the Italian captions and code 1 the English ones, as the cases in
        // pdfButtonAndCancelButton show.
        explicit Fixture(int languageCode = 0) {
            state.LanguageCode = languageCode;
            state.seriesInUse[0] = true;
            state.report = coolingWithBurner();
        }
        // The data sheet window is deleted here. When none was made, deleting nullptr does
        // nothing.
        ~Fixture() { delete windows.dataSheetWindow(); }

        DataSheetWindow* preview() {
            // The window has no parent. If it never gets exposed, the run ends.
            DataSheetWindow* sheet = windows.previewDataSheet(nullptr);
            if (!QTest::qWaitForWindowExposed(sheet)) {
                qFatal("the data sheet is not shown");
            }
            return sheet;
        }
    };

    // Pending deferred deletes are run first, so closed means the window was destroyed, not just
    // hidden. QPointer turns null once the object is gone.
    static bool closed(const QPointer<DataSheetWindow>& sheet) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return sheet == nullptr;
    }

  private slots:
    // With the Italian default locale, numbers use a decimal comma and dates use Italian month
    // names in every test, including the English sheets.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void previewShowsTheRecord() {
        Fixture f;
        DataSheetWindow* sheet = f.preview();
        QCOMPARE(sheet->objectName(), QString("Stampante"));
        QCOMPARE(sheet->windowTitle(), QString("Stampante"));
        QVERIFY(!sheet->isModal());
        QCOMPARE(child<QPushButton>(sheet, "OKButton")->text(), QString("Stampa"));
        QCOMPARE(child<QPushButton>(sheet, "PdfButton")->text(), QString("Salva PDF"));
        QCOMPARE(child<QPushButton>(sheet, "CancelButton")->text(), QString("Annulla"));

        const DataSheetPage& page = sheet->page();
        QCOMPARE(page.text("Modello").text, std::string("Faroven 78"));
        // The two spaces before mm belong to the expected text.
        QCOMPARE(page.text("Lunghezza").text, std::string("4000  mm"));
        // distanza 7.5 shows as 7,5 because of the Italian locale.
        QCOMPARE(page.text("Label24").text, std::string("Pressione sonora a 7,5 m"));
        QCOMPARE(page.text("Label32").text, std::string("Consumo di GPL max"));
        QCOMPARE(page.text("Cliente").text, std::string());
        QCOMPARE(QString::fromStdString(page.text("Data").text),
                 QLocale().toString(QDate::currentDate(), "dd MMM yyyy"));
        QCOMPARE(page.picture("Picture1").picture, std::string("Faroven"));
    }

    void scrollRangeFollowsTheWindowHeight() {
        Fixture f;
        DataSheetWindow* sheet = f.preview();
        QCOMPARE(sheet->size(), clientPixels(13350, 12255));
        auto* bar = child<QScrollBar>(sheet, "VScroll1");
        auto* canvas = child<QWidget>(sheet, "picCanvas");
        // The window height in twips, at 15 twips per pixel.
        const double innerTwips = sheet->height() * 15.0;
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->minimum(), 0);
        // The range is the 12200 page plus an 1800 margin, less the visible height. A window 700
        // pixels high would be 10500 twips and give a maximum of 3500.
        QCOMPARE(bar->maximum(), static_cast<int>(std::lround(12200 + 1800 - innerTwips)));
        QCOMPARE(bar->singleStep(), 500);
        QCOMPARE(bar->pageStep(), 1000);
        QCOMPARE(bar->geometry(), QRect(780, 0, 17, sheet->height()));
        QCOMPARE(canvas->geometry(), QRect(0, 0, 782, 813));

        // The wheel over the page scrolls it, as in the supply-list viewers (a
        // user's wheel over the page reaches the window, which the page leaves
        // it to).
        const QPoint over = canvas->geometry().center();
        // The event is sent to the window, not to the canvas, and must still move the bar.
        QWheelEvent down(over, sheet->mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(sheet, &down);
        QVERIFY(bar->value() > 0);
        QCOMPARE(canvas->y(), -twipsToPixels(bar->value()));

        bar->setValue(1000);
        // 1000 twips is 66.7 pixels, which rounds to 67, not the 66 that truncation would give.
        QCOMPARE(canvas->y(), -67);
        bar->setValue(bar->maximum());
        // At the end of the range the page's foot is in view, with room below.
        QVERIFY(canvas->geometry().bottom() < sheet->height());

        // Tall enough for the page and its margin: no bar, the page at the top.
        sheet->setFixedSize(sheet->width(), 14000 / 15 + 1);
        QVERIFY(!bar->isVisible());
        QCOMPARE(bar->value(), 0);
        QCOMPARE(canvas->y(), 0);
    }

    void printButton() {
        Fixture f;
        QPointer<DataSheetWindow> sheet = f.preview();
        // A cancelled print dialog must leave the preview open and visible. The button goes
        // through the dialog, unlike the print menu.
        f.output.printConfirmed = false;
        click(sheet, "OKButton");
        QCOMPARE(f.output.calls, std::vector<std::string>{"printThroughDialog"});
        QVERIFY2(!closed(sheet) && sheet->isVisible(), "a cancelled dialog keeps the preview");

        f.output.printConfirmed = true;
        click(sheet, "OKButton");
        QCOMPARE(f.output.calls,
                 (std::vector<std::string>{"printThroughDialog", "printThroughDialog"}));
        QVERIFY(f.output.lastPage.has_value());
        // The printed page is the same 11730 by 12200 twips that TextRecorder reports.
        QCOMPARE(f.output.lastPage->sizeTwips, QSizeF(11730, 12200));
        QVERIFY(closed(sheet));
        QVERIFY(f.messages.shown.empty());
    }

    void pdfButtonAndCancelButton() {
        struct Case {
            int languageCode;
            const char* caption;
            const char* fileName;
        };
        const Case cases[] = {
            {0, "Salva PDF", "Scheda tecnica Faroven 78.pdf"},
            {1, "Save PDF", "Data sheet Faroven 78.pdf"},
        };
        for (const Case& c : cases) {
            Fixture f(c.languageCode);
            QPointer<DataSheetWindow> sheet = f.preview();
            QCOMPARE(child<QPushButton>(sheet, "PdfButton")->text(), QString(c.caption));
            click(sheet, "PdfButton");
            // Saving a PDF leaves the preview open. Cancel then closes it without any further
            // output call.
            QCOMPARE(f.output.calls, std::vector<std::string>{"saveAsPdf"});
            QCOMPARE(f.output.suggestedNames, std::vector<QString>{c.fileName});
            QVERIFY(!closed(sheet) && sheet->isVisible());

            click(sheet, "CancelButton");
            QVERIFY(closed(sheet));
            QCOMPARE(f.output.calls, std::vector<std::string>{"saveAsPdf"});
        }
    }

    void oneWindowAtATimeFilledAtEachShow() {
        Fixture f;
        DataSheetWindow* first = f.preview();
        f.state.report.Modello = "Faroven 91";
        f.state.report.Opzione_riscaldamento = "btr";
        DataSheetWindow* second = f.preview();
        // A second preview reuses the same window but fills it again from the changed record. With
        // btr, the length reads 3000 mm.
        QCOMPARE(second, first);
        QCOMPARE(second->page().text("Modello").text, std::string("Faroven 91"));
        QCOMPARE(second->page().text("Lunghezza").text, std::string("3000  mm"));
    }

    // The print menu of a screen with a result: the page on the default
    // printer at once, no dialog asked; without a printer, the PDF offered.
    void printMenuPrintsAtOnceOrOffersThePdf() {
        struct Case {
            bool printer;
            // done drives both printTaken and saveConfirmed, so each route is tried both when it
            // succeeds and when it is declined.
            bool done; // the printer takes the page, the PDF is saved
            std::vector<std::string> calls;
            Messages messages;
        };
        const Message noPrinter{MessageIcon::Information,
                                "Nessuna stampante installata: la scheda tecnica si può "
                                "salvare in un file PDF."};
        const Case cases[] = {
            {true, true, {"printAtOnce"}, {}},
            {true, false, {"printAtOnce"}, {}},
            {false, true, {"saveAsPdf"}, {noPrinter}},
            {false, false, {"saveAsPdf"}, {noPrinter}},
        };
        for (const Case& c : cases) {
            Fixture f;
            f.output.printerInstalled = c.printer;
            f.output.printTaken = c.done;
            f.output.saveConfirmed = c.done;
            test::AccessoryNavigator navigator(f.windows);
            CalculationScreen screen(Series::Faroven, f.state, f.messages, navigator);
            screen.show();
            auto* model = child<QComboBox>(&screen, "Combo1");
            model->setCurrentIndex(model->findText("Faroven 78"));
            // setCurrentIndex alone does not emit activated, which Qt sends only for a user's
            // choice, so it is emitted here by hand.
            emit model->activated(model->currentIndex());
            child<QToolButton>(&screen, "Command1")->click();
            // Command1 runs the calculation. A filled Text7 shows that a result exists before
            // printing.
            QVERIFY(!child<QLineEdit>(&screen, "Text7")->text().isEmpty());

            child<QAction>(&screen, "mnuFilePrint")->trigger();
            QCOMPARE(f.output.calls, c.calls);
            // The information message appears only without a printer, and take empties the list
            // for the next case.
            QCOMPARE(f.messages.take(), c.messages);
            QCOMPARE(f.output.lastPage->sizeTwips, QSizeF(11730, 12200));
            // Printed from the screen's top-left corner at the print size.
            QCOMPARE(f.output.parentFrame, QRect(QPoint(0, 0), clientPixels(11850, 13000)));
            // The sheet is closed in all four cases, even when the page or the PDF was declined.
            QVERIFY(closed(f.windows.dataSheetWindow()));
            QVERIFY(screen.isVisible());
        }
    }

    void everyTextFitsItsBoxAndNothingOverlaps() {
        struct Accessory {
            const char* option;
            const char* fuel;
        };
        const Accessory accessories[] = {
            {"bruc", "Metano"}, {"bruc", "GPL"}, {"bruc", "Gasolio"}, {"btr", ""}, {"pompa", ""}};
        // 2 languages, 2 modes and 5 accessories paint 20 pages in all.
        for (const int language : {0, 1}) {
            for (const char* mode : {"Raffreddamento", "Heating"}) {
                for (const Accessory& a : accessories) {
                    // Values as wide as the catalogue and the accessories make them.
                    ReportData r = coolingWithBurner();
                    r.Tipo_calcolo = mode;
                    r.Opzione_riscaldamento = a.option;
                    r.burner.gas_combustibile = a.fuel;
                    r.T_ricircolo = -10.25f;
                    r.Portata_totale = 65432;
                    r.Percentuale_esterna = 100;
                    r.distanza = 12.25f;
                    r.Resa_compressori = 1988.8f;
                    r.Corrente_spunto = 1234.5f;
                    r.Lunghezza = 12500;
                    r.Peso = 10250.5f;
                    r.burner.consumo_gas_max = 24.8f;
                    r.hotWaterCoil.Portata_acqua = 18.75f;
                    r.hotWaterCoil.Resa_batteria_acqua = 537.8f;
                    r.burnerFor = calculatedUnit(r);
                    r.hotWaterCoilFor = calculatedUnit(r);
                    DataSheetContext context;
                    context.languageCode = language;
                    context.seriesInUse[0] = true;
                    // A fixed date keeps the width of the date text the same from day to day.
                    context.dateText = "30 set 2026";
                    const DataSheetPage page = dataSheetContent(r, context);

                    TextRecorder recorder;
                    QPainter painter(&recorder);
                    // Painting into the recorder's full 11730 by 12200 twips makes recorded
                    // extents directly comparable with the boxes of SheetText.
                    paintPage(dataSheetPrintPage(page), painter, QRectF(0, 0, 11730, 12200));
                    painter.end();

                    // The page's own texts come after those of its pictures.
                    std::vector<const SheetText*> texts;
                    // Only non-empty texts are matched against the recorded items.
                    for (const SheetText& t : page.texts) {
                        if (!t.text.empty()) {
                            texts.push_back(&t);
                        }
                    }
                    const auto& items = recorder.items();
                    QVERIFY(items.size() >= texts.size());
                    // The page's texts are taken as the last items, in page order. With 30 items
                    // and 24 texts, matching starts at item 6.
                    const std::size_t first = items.size() - texts.size();
                    for (std::size_t i = 0; i < texts.size(); ++i) {
                        const SheetText& t = *texts[i];
                        const auto& item = items[first + i];
                        QCOMPARE(item.text, QString::fromStdString(t.text));
                        const QRectF box(t.box.left, t.box.top, t.box.width, t.box.height);
                        const QString where =
                            QString::fromUtf8(t.control.data(),
                                              static_cast<int>(t.control.size())) +
                            " \"" + item.text + "\"";
                        // Only the horizontal fit within the box is checked here. Overlap is
                        // checked at 834.
                        QVERIFY2(item.extent.left() >= box.left() &&
                                     item.extent.right() <= box.right(),
                                 qPrintable(where));
                        // Never smaller than 7 points to make it fit.
                        QVERIFY2(item.pixelSize >= 140, qPrintable(where));
                        // Each text is checked against the page texts before it, so every pair is
                        // tested once. Picture texts are not checked.
                        for (std::size_t j = first; j < first + i; ++j) {
                            QVERIFY2(!item.extent.intersects(items[j].extent),
                                     qPrintable(where + " over \"" + items[j].text + "\""));
                        }
                    }
                }
            }
        }
    }

    // A cooling run of a Faroven 78 with the burner, from the screen to the
    // PDF of the print menu.
    void pdfOfACoolingRunWithTheBurner() {
        QTemporaryDir folder;
        Fixture f;
        // Without a printer, the print menu saves a PDF to pdfPath.
        f.output.printerInstalled = false;
        f.output.pdfPath = folder.filePath("cooling.pdf");
        // The record is cleared so that every value in the PDF comes from the screen.
        f.state.report = ReportData();
        test::AccessoryNavigator navigator(f.windows);
        CalculationScreen screen(Series::Faroven, f.state, f.messages, navigator);
        screen.show();
        auto* model = child<QComboBox>(&screen, "Combo1");
        model->setCurrentIndex(model->findText("Faroven 78"));
        emit model->activated(model->currentIndex());
        // The 20 and 10 typed here appear in the expected lines as the outside-air percentage and
        // the distance.
        child<QLineEdit>(&screen, "Text4")->setText("20");
        child<QLineEdit>(&screen, "Text25")->setText("10");
        // The radio button is clicked at (8, 8), and this must open an accessory window through
        // the navigator.
        QTest::mouseClick(child<QRadioButton>(&screen, "Bruciatore"), Qt::LeftButton, {},
                          QPoint(8, 8));
        QVERIFY(navigator.accessory != nullptr);
        click(navigator.accessory, "Metano");
        click(navigator.accessory, "Command2");
        child<QAction>(&screen, "mnuFilePrint")->trigger();
        QCOMPARE(f.output.calls, std::vector<std::string>{"saveAsPdf"});
        // The single message is the no-printer notice.
        QCOMPARE(f.messages.take().size(), std::size_t{1}); // no printer here

        int pages = 0;
        // pdfText also returns the page count, which must be 1.
        const QString text = pdfText(f.output.pdfPath, pages);
        QCOMPARE(pages, 1);
        verifyShows(text, {
                              "Faroven 78",
                              "CONDIZIONI IMPOSTE",
                              "PRESTAZIONI",
                              QLocale().toString(QDate::currentDate(), "dd MMM yyyy"),
                              "Refrigerante R407C",
                              "Temperatura aria ricircolo 26,0 °C",
                              "Portata aria totale 15800 m3/h",
                              "Percentuale aria esterna 20 %",
                              "Distanza dalla macchina 10 m",
                              "Resa frigorifera 81,2 kW",
                              "Potenza assorbita compr 23,3 kW",
                              "COP Compressori 3,5",
                              "Temperatura aria mandata 14,9 °C",
                              "Umidità aria di mandata 95,8 %",
                              "Max temperatura aria esterna 42,5 °C",
                              "Potenza sonora 88,6 dB(A)",
                              "Pressione sonora a 10 m 60,6 dB(A)",
                              "Prevalenza utile ripresa 150 Pa",
                              "Lunghezza L 6500 mm",
                              "Temp.ingresso aria bruciatore 20,0 °C",
                              "Potenza termica bruciatore min 35,0 kW",
                              "Potenza termica bruciatore max 91,0 kW",
                              "Consumo di metano min 3,5 Nm3/h",
                              "Consumo di metano max 9,1 Nm3/h",
                              "Temp.uscita aria bruciatore min 26,5 °C",
                              "Temp.uscita aria bruciatore max 36,9 °C",
                          });
    }

    // A heating run of a Faroven 78 with the hot-water coil, in English, from
    // the screen to the PDF of the preview's button.
    void pdfOfAHeatingRunWithTheHotWaterCoil() {
        QTemporaryDir folder;
        // The sheet is in English, but its numbers still use a decimal comma because of the
        // Italian default locale.
        Fixture f(1);
        f.output.pdfPath = folder.filePath("heating.pdf");
        f.state.report = ReportData();
        test::AccessoryNavigator navigator(f.windows);
        CalculationScreen screen(Series::Faroven, f.state, f.messages, navigator);
        screen.show();
        auto* mode = child<QComboBox>(&screen, "Combo3");
        // The mode is set before the model, as a user would choose them.
        mode->setCurrentIndex(mode->findText("Heating"));
        emit mode->activated(mode->currentIndex());
        auto* model = child<QComboBox>(&screen, "Combo1");
        model->setCurrentIndex(model->findText("Faroven 78"));
        emit model->activated(model->currentIndex());
        child<QLineEdit>(&screen, "Text25")->setText("10");
        QTest::mouseClick(child<QRadioButton>(&screen, "Batteria"), Qt::LeftButton, {},
                          QPoint(8, 8));
        QVERIFY(navigator.accessory != nullptr);
        click(navigator.accessory, "R3");
        click(navigator.accessory, "Indietro");
        // The failure message shows the first message's text, if any.
        QVERIFY2(f.messages.shown.empty(),
                 f.messages.shown.empty() ? "" : f.messages.shown.front().text.c_str());
        child<QToolButton>(&screen, "Command3")->click();
        // Command3 must have opened the preview, as the non-null window shows.
        DataSheetWindow* sheet = f.windows.dataSheetWindow();
        QVERIFY(sheet != nullptr);
        click(sheet, "PdfButton");
        QCOMPARE(f.output.calls, std::vector<std::string>{"saveAsPdf"});

        int pages = 0;
        const QString text = pdfText(f.output.pdfPath, pages);
        QCOMPARE(pages, 1);
        verifyShows(text, {
                              "Faroven 78",
                              "Input conditions",
                              "Performance",
                              "Client",
                              "Refrigerant R407C",
                              "Heat capacity",
                              "Min temperature external air",
                              "Noise sound level at 10 m",
                              "Inlet coil air temperature 20,0 °C",
                              "Inlet coil water temperature 70,0 °C",
                              "Outlet coil water temperature 50,0 °C",
                              "Heat coil capacity 138,1 kW",
                              "Outlet coil air temperature 45,7 °C",
                              "Required water flow 6,0 m3/h",
                              "Heat capacity 82,5 kW",
                              "COP compressors 4,0",
                              "Min temperature external air -5,0 °C",
                              "Length 5800 mm",
                          });
    }
};

// QTEST_MAIN builds the QApplication and runs the private slots in the order they are declared.
QTEST_MAIN(DataSheetWindowTest)
#include "data_sheet_window_test.moc"
