// The six supply document windows through their owner, as the options screen
// reaches them: navigation, scroll range, printing and their lifecycle.
// Set ROOFTOP_KEEP_PDFS to a folder to keep the printed pages there.
#include "core/documents/capitolato.h"
#include "ui/documents/capitolato_viewers.h"
#include "ui/documents/capitolato_window.h"
#include "ui/platform/page_output.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace rooftop;

namespace {

// Prints to PDF files, as a desktop without a printer would, and notes what
// the window looked like when its page was taken.
class PdfPageOutput final : public PageOutput {
  public:
    // A snapshot of the window taken at the moment a PageOutput call arrives. It lets a test see
    // the state the page was printed in, such as a hidden window or a bar resized to the print
    // size, after the window has already returned to its own state.
    struct Call {
        QString route; // the PageOutput call: printAtOnce, printThroughDialog, saveAsPdf
        QString suggestedName;
        QSizeF pageSize;
        // The print tests expect false here, because the window is hidden while its page is taken.
        bool windowVisible;
        bool barShown;
        int barMaximum;
        int barValue;
        int canvasTop; // OLE1's top, pixels
        // This stays empty when confirm is false or when writePdf fails.
        QString path;
    };

    // The fixture passes either its temporary folder or the folder named by ROOFTOP_KEEP_PDFS.
    explicit PdfPageOutput(QString folder) : folder_(std::move(folder)) {}

    // hasPrinter reports this flag. With false, the print command of a window becomes saveAsPdf
    // and its caption becomes Save PDF or Salva PDF.
    bool printerPresent = true;
    bool confirm = true; // false: the printer refuses, or the user cancels the dialog
    // Calls are appended in the order they arrive. Each test clears or counts them after every
    // click, so one click must give exactly one entry.
    std::vector<Call> calls;

    bool hasPrinter() const override { return printerPresent; }
    // Every route goes through record, so they differ only in the route name and the suggested
    // file name they store.
    bool printThroughDialog(const Page& page, QWidget* parent) override {
        return record(page, parent, "printThroughDialog", {});
    }
    bool printAtOnce(const Page& page, QWidget* parent) override {
        return record(page, parent, "printAtOnce", {});
    }
    bool saveAsPdf(const Page& page, const QString& suggestedName, QWidget* parent) override {
        return record(page, parent, "saveAsPdf", suggestedName);
    }
    // The multi-page overload records and writes only the first page of the list.
    bool saveAsPdf(const std::vector<Page>& pages, const QString& suggestedName,
                   QWidget* parent) override {
        return record(pages.front(), parent, "saveAsPdf", suggestedName);
    }

  private:
    // The window must hold children named VScroll1 and OLE1, because both are used with no null
    // check. The snapshot is taken before the PDF is written, so it shows the state the window had
    // at print time.
    bool record(const Page& page, QWidget* window, const char* route, const QString& name) {
        auto* bar = window->findChild<QScrollBar*>("VScroll1");
        auto* container = window->findChild<QWidget*>("OLE1");
        Call call{route,
                  name,
                  page.sizeTwips,
                  window->isVisible(),
                  !bar->isHidden(),
                  bar->maximum(),
                  bar->value(),
                  container->y(),
                  {}};
        // When confirm is false, nothing is written and the path stays empty. The false return
        // stands for a refused page or a cancelled dialog.
        if (confirm) {
            // The file is named after the window, so each of the six documents writes its own file
            // in the folder. A second print of the same window writes over the first.
            call.path = folder_ + "/" + window->objectName() + ".pdf";
            // A failed write clears the path but still returns confirm. A later QFile::exists
            // check on that empty path then fails.
            if (!writePdf(page, call.path)) {
                call.path.clear();
            }
        }
        calls.push_back(call);
        return confirm;
    }

    QString folder_;
};

// Collects the names of top-level widgets that are visible. Tests compare the result with one-name
// lists, so an extra visible window shows up as a mismatch.
QStringList visibleWindows() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            names << w->objectName();
        }
    }
    return names;
}

} // namespace

class CapitolatoViewersTest : public QObject {
    Q_OBJECT

    struct Fixture {
        // It is declared before output, so it already exists when the constructor reads
        // folder.path(). Members are built in declaration order.
        QTemporaryDir folder;
        PdfPageOutput output;
        QWidget options;
        // The owner is built in the constructor body, because its callback captures this and needs
        // options to exist.
        std::unique_ptr<CapitolatoViewers> viewers;

        // An empty pdfFolder, which is also what an unset ROOFTOP_KEEP_PDFS gives, falls back to
        // the temporary folder.
        explicit Fixture(const QString& pdfFolder = {})
            : output(pdfFolder.isEmpty() ? folder.path() : pdfFolder) {
            options.setObjectName("Opzioni");
            // The callback is how the document windows bring back the options screen. Back
            // buttons, the close box and a finished print all end with Opzioni as the only visible
            // window.
            viewers = std::make_unique<CapitolatoViewers>(output, [this] { options.show(); });
        }
        ~Fixture() {
            // The owner goes first, while output and options still exist. Pending deferred deletes
            // are then run, so windows queued for deletion are destroyed before the fixture's
            // other members.
            viewers.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }

        // As the options screen opens a document: whatever was on the screen
        // is hidden first.
        CapitolatoWindow* open(const char* name) {
            // Every top-level widget is hidden, the options screen included. The visible list then
            // holds only what show and later clicks bring up.
            for (QWidget* w : QApplication::topLevelWidgets()) {
                w->hide();
            }
            viewers->show(name);
            // For a name the owner does not know, window returns nullptr. The caption test shows
            // this with "Cond_ing " and its trailing space.
            return viewers->window(name);
        }
        CapitolatoWindow* window(const char* name) const { return viewers->window(name); }
        QPushButton* button(const char* window, const char* name) const {
            CapitolatoWindow* w = viewers->window(window);
            QPushButton* b = w ? w->findChild<QPushButton*>(name) : nullptr;
            if (b == nullptr) {
                // qFatal ends the whole run, not just the current test function. A renamed button
                // therefore stops every later check.
                qFatal("no button %s on %s", name, window);
            }
            return b;
        }
        QScrollBar* bar(const char* window) const {
            // There is no null check: the window must already exist, which it does once open has
            // been called for that name.
            return viewers->window(window)->findChild<QScrollBar*>("VScroll1");
        }
        int canvasTop(const char* window) const {
            // The container's y is the scroll offset in pixels. It is 0 at the top and negative
            // once the bar has moved.
            return viewers->window(window)->findChild<QWidget*>("OLE1")->y();
        }
        void click(const char* window, const char* name) {
            QTest::mouseClick(button(window, name), Qt::LeftButton);
        }
    };

  private slots:
    void windowsCarryTheirCaptionsAndSizes() {
        struct Row {
            const char* window;
            const char* caption;
            QSize inner;     // pixels: outer size less the frame, widened for the buttons
            QSize container; // pixels
        };
        // clang-format off
        const Row rows[] = {
            {"Cond",           "Capitolato fornitura sezione condensante",      {912, 564}, {793, 833}},
            {"Cond_ing",       "Capitolato fornitura sezione condensante",      {912, 564}, {793, 833}},
            {"Tratt_aria",     "Capitolato fornitura sezione trattamento aria", {912, 584}, {793, 713}},
            {"Tratt_aria_ing", "Capitolato fornitura sezione trattamento aria", {912, 584}, {793, 689}},
            {"Optionals",      "Optionals disponibili",                         {912, 584}, {791, 609}},
            {"Optionals_ing",  "Optionals disponibili",                         {912, 584}, {791, 609}},
        };
        // clang-format on
        Fixture f;
        for (const Row& row : rows) {
            CapitolatoWindow* w = f.open(row.window);
            QVERIFY(w != nullptr);
            QCOMPARE(w->windowTitle(), QString(row.caption));
            // The window must match the table's inner size in pixels, and 173 requires it to be
            // fixed: the minimum equals the maximum.
            QCOMPARE(w->size(), row.inner);
            QCOMPARE(w->minimumSize(), w->maximumSize());
            QCOMPARE(w->findChild<QWidget*>("OLE1")->geometry(),
                     QRect(QPoint(0, 0), row.container));
            // Every button lies whole inside the window.
            for (QPushButton* b : w->findChildren<QPushButton*>()) {
                QVERIFY2(w->rect().contains(b->geometry()), qPrintable(b->objectName()));
            }
            w->hide();
        }
        // Names are matched exactly, so the trailing space creates no window. Every window was
        // hidden in the loop and the options screen was never shown, so nothing is visible
        // afterwards.
        f.viewers->show("Cond_ing ");
        QCOMPARE(f.viewers->window("Cond_ing "), nullptr);
        QVERIFY(visibleWindows().isEmpty());
    }

    // Each step leaves exactly one window on the screen: the target. An English
    // window never leads to an Italian one, nor the reverse.
    void navigationLeadsToTheTargetOnly() {
        struct Row {
            const char* window;
            const char* button;
            const char* caption;
            const char* target;
        };
        // clang-format off
        const Row rows[] = {
            {"Cond",           "Calcolo",     "Torna al calcolo",          "Opzioni"},
            {"Cond",           "Aria",        "Sezione trattamento aria",  "Tratt_aria"},
            {"Cond_ing",       "Calcolo",     "Came back to calculations", "Opzioni"},
            {"Cond_ing",       "Aria",        "Air treatment",             "Tratt_aria_ing"},
            {"Tratt_aria",     "Indietro",    "Torna al calcolo",          "Opzioni"},
            {"Tratt_aria",     "Condensante", "Sezione condensante",       "Cond"},
            {"Tratt_aria",     "Opt",         "Optionals",                 "Optionals"},
            {"Tratt_aria_ing", "Indietro",    "Came back to calculation",  "Opzioni"},
            {"Tratt_aria_ing", "Condensante", "Condensing unit",           "Cond_ing"},
            {"Tratt_aria_ing", "Opt",         "Optionals",                 "Optionals_ing"},
            {"Optionals",      "Indietro",    "Torna al calcolo",          "Opzioni"},
            {"Optionals",      "Condensante", "Sezione condensante",       "Cond"},
            {"Optionals",      "Aria",        "Sezione trattamento aria",  "Tratt_aria"},
            {"Optionals_ing",  "Indietro",    "Came back calculation",     "Opzioni"},
            {"Optionals_ing",  "Condensante", "Condensing section",        "Cond_ing"},
            {"Optionals_ing",  "Aria",        "Air treatment section",     "Tratt_aria_ing"},
        };
        // clang-format on
        Fixture f;
        // Each row starts from a fresh open, which hides every window. Only the button under test
        // decides what is visible next.
        for (const Row& row : rows) {
            const QString step = QString("%1.%2").arg(row.window, row.button);
            f.open(row.window);
            QCOMPARE(visibleWindows(), QStringList{row.window});
            QCOMPARE(f.button(row.window, row.button)->text(), QString(row.caption));
            f.click(row.window, row.button);
            QVERIFY2(visibleWindows() == QStringList{row.target}, qPrintable(step));
            const QString target(row.target);
            // The options screen is shared by both languages, so only document targets are checked
            // for keeping the _ing suffix.
            if (target != "Opzioni") {
                QCOMPARE(target.endsWith("_ing"), QString(row.window).endsWith("_ing"));
            }
            // Hidden, not closed.
            QVERIFY(f.window(row.window) != nullptr);
        }
        // The buttons of the table are all there is besides the print command.
        for (const CapitolatoWindowData& w : capitolatoWindows()) {
            // Each window must have as many buttons as it has rows, plus the Stampa button.
            // Tratt_aria has three rows, so it must have four buttons.
            const int buttons = f.viewers->window(w.name)->findChildren<QPushButton*>().size();
            const auto listed = std::count_if(std::begin(rows), std::end(rows),
                                              [&](const Row& r) { return w.name == r.window; });
            QCOMPARE(buttons, static_cast<int>(listed) + 1);
        }
    }

    void closeBoxLeadsBackToTheOptionsScreen() {
        Fixture f;
        CapitolatoWindow* w = f.open("Tratt_aria_ing");
        f.bar("Tratt_aria_ing")->setValue(1500);
        // close returns false because the close event is turned down. The window is hidden and
        // kept, not destroyed, and the options screen appears.
        QVERIFY(!w->close());
        QCOMPARE(visibleWindows(), QStringList{"Opzioni"});
        QCOMPARE(f.window("Tratt_aria_ing"), w);
        f.open("Tratt_aria_ing");
        // The 1500 set before the close box survives, because the same window object is shown
        // again.
        QCOMPARE(f.bar("Tratt_aria_ing")->value(), 1500);
    }

    // The scroll position lives as long as the window: kept while hidden,
    // lost with a print.
    void hiddenWindowKeepsItsPlaceInTheDocument() {
        Fixture f;
        CapitolatoWindow* cond = f.open("Cond");
        f.bar("Cond")->setValue(2000);
        // 2000 twips at 15 per pixel is 133.3, and integer division toward zero gives -133 pixels.
        QCOMPARE(f.canvasTop("Cond"), -2000 / 15);
        // Going to Tratt_aria and back through its Condensante button brings back the same object
        // with its value. Going through the options screen at 262 to 263 does the same.
        f.click("Cond", "Aria");
        f.click("Tratt_aria", "Condensante");
        QCOMPARE(f.window("Cond"), cond);
        QCOMPARE(f.bar("Cond")->value(), 2000);
        f.click("Cond", "Calcolo");
        f.open("Cond");
        QCOMPARE(f.bar("Cond")->value(), 2000);
    }

    void scrollRangeAtTheWindowsOwnSize() {
        struct Row {
            const char* window;
            // For Cond this is 12495 + 1800 - 8460 = 5835. 8460 twips is the 564-pixel inner
            // height, and 12495 is the 833-pixel container.
            int maximum; // container + 1800 - inner height
        };
        const Row rows[] = {
            {"Cond", 12495 + 1800 - 8460},       {"Cond_ing", 12495 + 1800 - 8460},
            {"Tratt_aria", 10695 + 1800 - 8760}, {"Tratt_aria_ing", 10335 + 1800 - 8760},
            {"Optionals", 9135 + 1800 - 8760},   {"Optionals_ing", 9135 + 1800 - 8760},
        };
        Fixture f;
        for (const Row& row : rows) {
            f.open(row.window);
            QScrollBar* bar = f.bar(row.window);
            QVERIFY(bar->isVisible());
            QCOMPARE(bar->maximum(), row.maximum);
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->value(), 0);
            QCOMPARE(bar->singleStep(), 500);
            QCOMPARE(bar->pageStep(), 1000);
            // The bar sits at x 787, is 17 pixels wide and runs the full height of the window.
            QCOMPARE(bar->geometry(), QRect(787, 0, 17, f.window(row.window)->height()));
            QCOMPARE(f.canvasTop(row.window), 0);
            // MoveCanvas follows the bar, to its end.
            bar->setValue(bar->maximum());
            // For Cond, 5835 / 15 = 389, so the container ends at y -389.
            QCOMPARE(f.canvasTop(row.window), -qRound(row.maximum / 15.0));
            // One page step back from 5835 gives 4835, and the canvas follows to -qRound(322.3) =
            // -322.
            bar->triggerAction(QAbstractSlider::SliderPageStepSub);
            QCOMPARE(bar->value(), row.maximum - 1000);
            QCOMPARE(f.canvasTop(row.window), -qRound((row.maximum - 1000) / 15.0));
            f.window(row.window)->hide();
        }
    }

    // The print command prints the inner area at the print size, closes the
    // window and brings back the options screen; the next showing starts anew
    // at the top.
    void printTakesThePrintSizeAndClosesTheWindow() {
        struct Row {
            const char* window;
            int valueBefore;
            bool barShown; // at the print size
            // The maximum at the print height is container + 1800 - page height. For Tratt_aria
            // that is 10695 + 1800 - 7620 = 4875. For Cond, 12495 + 1800 = 14295 fits within
            // 14535, so no bar is shown and the value is reset to 0.
            int maximum;
            int value;
            QSizeF page;
        };
        // clang-format off
        const Row rows[] = {
            // the whole container fits: no bar, top of the document
            {"Cond",           3000, false, 0,                  0,    {11730, 14535}},
            {"Cond_ing",       5835, false, 0,                  0,    {11730, 14535}},
            // the value stays where it was
            {"Tratt_aria",     3000, true,  12495 - 7620,       3000, {11730, 7620}},
            {"Tratt_aria_ing", 0,    true,  12135 - 7620,       0,    {11730, 7620}},
            // or drops to the smaller maximum
            {"Optionals",      2175, true,  10935 - 9135,       1800, {11730, 9135}},
            {"Optionals_ing",  500,  true,  10935 - 9135,       500,  {11730, 9135}},
        };
        // clang-format on
        Fixture f;
        for (const Row& row : rows) {
            f.open(row.window);
            f.bar(row.window)->setValue(row.valueBefore);
            QCOMPARE(f.button(row.window, "Stampa")->text(),
                     QString(QString(row.window).endsWith("_ing") ? "Print" : "Stampa"));
            f.click(row.window, "Stampa");

            // One click must produce exactly one output call. The list is cleared so the next row
            // starts empty.
            QCOMPARE(f.output.calls.size(), std::size_t(1));
            const PdfPageOutput::Call call = f.output.calls.back();
            f.output.calls.clear();
            // On the default printer, no dialog asked.
            QCOMPARE(call.route, QString("printAtOnce"));
            QVERIFY(!call.windowVisible);
            QCOMPARE(call.barShown, row.barShown);
            QCOMPARE(call.barMaximum, row.maximum);
            QCOMPARE(call.barValue, row.value);
            // Optionals is cut back from 2175 to the print maximum of 1800, so its container
            // stands at -qRound(120) = -120.
            QCOMPARE(call.canvasTop, -qRound(row.value / 15.0));
            QCOMPARE(call.pageSize, row.page);
            QVERIFY(QFile::exists(call.path));

            QCOMPARE(visibleWindows(), QStringList{"Opzioni"});
            // After a print the owner no longer knows the window. Deferred deletes are then run,
            // so the next open builds a new one.
            QCOMPARE(f.window(row.window), nullptr);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

            CapitolatoWindow* again = f.open(row.window);
            QVERIFY(again != nullptr);
            QCOMPARE(visibleWindows(), QStringList{row.window});
            // The new window starts at the top, unlike a hidden one, which keeps its value.
            QCOMPARE(f.bar(row.window)->value(), 0);
            QCOMPARE(f.canvasTop(row.window), 0);
            const TwipsSize inner = innerSize(again->data());
            // innerSize is in twips, and dividing by 15 gives pixels. For Cond, 8460 / 15 = 564.
            QCOMPARE(again->size(), QSize(inner.width / 15, inner.height / 15));
            again->hide();
        }
    }

    // Each document printed from its top: a PDF of the page image with the
    // document's text on it. These are the examples kept with the sources.
    void eachDocumentPrintsToAPdf() {
        // With ROOFTOP_KEEP_PDFS unset, the environment value is empty and the files go to the
        // temporary folder.
        Fixture f(qEnvironmentVariable("ROOFTOP_KEEP_PDFS"));
        for (const CapitolatoWindowData& data : capitolatoWindows()) {
            // The name is copied so the fixture's const char* parameters receive a null-terminated
            // pointer.
            const std::string name(data.name);
            f.open(name.c_str());
            f.click(name.c_str(), "Stampa");
            QCOMPARE(f.output.calls.size(), std::size_t(1));
            const QString path = f.output.calls.back().path;
            f.output.calls.clear();
            QFile pdf(path);
            QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(path));
            // A PDF file begins with the %PDF- header, so these first five bytes show that the
            // file is a PDF.
            QVERIFY(pdf.read(5) == "%PDF-");
            // Vector text with its fonts, not an empty page.
            QVERIFY2(pdf.size() > 8000, qPrintable(QString::number(pdf.size())));
        }
    }

    void withoutAPrinterThePrintCommandSavesAPdf() {
        Fixture f;
        // The flag is set before any window opens, so each window opened here is built knowing
        // there is no printer.
        f.output.printerPresent = false;
        f.open("Optionals_ing");
        QCOMPARE(f.button("Optionals_ing", "Stampa")->text(), QString("Save PDF"));
        f.open("Tratt_aria");
        QCOMPARE(f.button("Tratt_aria", "Stampa")->text(), QString("Salva PDF"));
        f.click("Tratt_aria", "Stampa");
        QCOMPARE(f.output.calls.size(), std::size_t(1));
        QCOMPARE(f.output.calls[0].route, QString("saveAsPdf"));
        // The suggested name must be whatever pdfFileName gives for that document's data.
        QCOMPARE(f.output.calls[0].suggestedName,
                 QString::fromUtf8(pdfFileName(*findCapitolatoWindow("Tratt_aria")).data()));
        QVERIFY(QFile::exists(f.output.calls[0].path));
        QCOMPARE(visibleWindows(), QStringList{"Opzioni"});
    }

    // A page the printer did not take: nothing closed, the window comes back as
    // it was.
    void refusedPrintBringsTheWindowBack() {
        Fixture f;
        f.output.confirm = false;
        CapitolatoWindow* w = f.open("Optionals");
        const QSize size = w->size();
        f.bar("Optionals")->setValue(2175);
        f.click("Optionals", "Stampa");
        QCOMPARE(f.output.calls.size(), std::size_t(1));
        // The page was taken at the print size, where the maximum of 1800 cut the value back from
        // 2175.
        QCOMPARE(f.output.calls[0].barValue, 1800);
        QCOMPARE(visibleWindows(), QStringList{"Optionals"});
        QCOMPARE(f.window("Optionals"), w);
        QCOMPARE(w->size(), size);
        // After the refusal, the window's own range and value both return to 2175. The canvas
        // stands at -qRound(2175 / 15.0) = -145.
        QCOMPARE(f.bar("Optionals")->maximum(), 2175);
        QCOMPARE(f.bar("Optionals")->value(), 2175);
        QCOMPARE(f.canvasTop("Optionals"), -145);
    }

    // The page image is the container: a document longer than that would be
    // cut off at its bottom.
    void everyDocumentFitsItsContainer() {
        Fixture f;
        for (const CapitolatoWindowData& data : capitolatoWindows()) {
            CapitolatoWindow* w = f.open(std::string(data.name).c_str());
            const double height = w->page().contentHeight();
            // The lower bound of half the container catches a page that lays out almost empty.
            QVERIFY2(height > data.container.height / 2.0,
                     qPrintable(QString("%1: %2").arg(w->objectName()).arg(height)));
            QVERIFY2(height <= data.container.height, qPrintable(QString("%1: %2 > %3")
                                                                     .arg(w->objectName())
                                                                     .arg(height)
                                                                     .arg(data.container.height)));
            w->hide();
        }
    }
};

// QTEST_MAIN builds the QApplication that the widgets need, then runs the private slots in the
// order they are declared.
QTEST_MAIN(CapitolatoViewersTest)
#include "capitolato_viewers_test.moc"
