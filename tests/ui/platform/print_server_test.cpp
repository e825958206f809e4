// The desktop's own page output against a real print server: a CUPS server
// whose default destination is a queue that writes PDF files
// (scripts/pdf-print-server, which .ci/run starts). CUPS_SERVER leads to the
// server and ROOFTOP_PDF_QUEUE_OUTPUT names the folder the queue writes to;
// without them the test reports itself skipped, and it refuses to print on a
// default printer that is not a PDF queue, so that no desk printer gets a page.
#include "accessory_navigator.h"
#include "core/texts/output_messages.h"
#include "recording_presenter.h"
#include "scripted_file_chooser.h"
#include "ui/calculation/calculation_screen.h"
#include "ui/common/program_state.h"
#include "ui/documents/capitolato_viewers.h"
#include "ui/documents/capitolato_window.h"
#include "ui/documents/data_sheet_window.h"
#include "ui/platform/page_output.h"
#include "ui/program/accessory_windows.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cups/cups.h>

#include <cstdio>
#include <functional>
#include <memory>

using namespace rooftop;

namespace {

constexpr int kSkipped = 77; // ctest's SKIP_RETURN_CODE for this test

QString outputFolder() {
    return qEnvironmentVariable("ROOFTOP_PDF_QUEUE_OUTPUT");
}

// Runs a command-line tool to the end; its standard output.
QString run(const QString& program, const QStringList& arguments) {
    const QString tool = QStandardPaths::findExecutable(program);
    if (tool.isEmpty()) {
        qFatal("%s is missing: scripts/install-deps installs it", qPrintable(program));
    }
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qFatal("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(' ')),
               process.readAllStandardError().constData());
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The default destination and its device address.
struct Queue {
    QString name;
    QString device;
};

Queue defaultQueue() {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (dest == nullptr) {
        return {};
    }
    const char* uri = cupsGetOption("device-uri", dest->num_options, dest->options);
    Queue queue{QString::fromLocal8Bit(dest->name), QString::fromLocal8Bit(uri ? uri : "")};
    cupsFreeDests(1, dest);
    return queue;
}

int activeJobs(const QString& queue) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toLocal8Bit().constData(), 0,
                                   CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(count, jobs);
    return count;
}

QSet<QString> pdfFiles() {
    const QStringList names = QDir(outputFolder()).entryList({"*.pdf"}, QDir::Files);
    return QSet<QString>(names.begin(), names.end());
}

// What a reader's tools find in a PDF the queue wrote. Its text cannot be
// read back: on its way through PostScript the fonts lose their character
// maps.
struct PrintedPdf {
    int pages = 0;
    QString pageSize; // as pdfinfo names it, "595 x 842 pts (A4)"
    double ink = 0;   // the share of the first page's area that is dark
};

PrintedPdf readPdf(const QString& path) {
    PrintedPdf pdf;
    const QStringList info = run("pdfinfo", {path}).split('\n');
    for (const QString& line : info) {
        if (line.startsWith("Pages:")) {
            pdf.pages = line.mid(6).trimmed().toInt();
        } else if (line.startsWith("Page size:")) {
            pdf.pageSize = line.mid(10).trimmed();
        }
    }
    const QString picture = path + ".pgm";
    run("pdftoppm", {"-r", "20", "-gray", "-singlefile", path, path});
    const QImage page(picture);
    QFile::remove(picture);
    qsizetype dark = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    pdf.ink = page.isNull() ? 0 : double(dark) / (double(page.width()) * page.height());
    return pdf;
}

// Answers every dialog that opens while it watches, as a user would, and
// keeps their class names.
class DialogWatcher final {
  public:
    enum class Answer { Accept, Cancel };

    explicit DialogWatcher(Answer answer) {
        QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(w);
                if (dialog != nullptr && dialog->isVisible()) {
                    seen << dialog->metaObject()->className();
                    answer == Answer::Accept ? dialog->accept() : dialog->reject();
                }
            }
        });
        timer_.start(50);
    }

    QStringList seen;

  private:
    QTimer timer_;
};

template <class T> T* child(QWidget* window, const char* name) {
    T* widget = window->findChild<T*>(name);
    if (widget == nullptr) {
        qFatal("no control named %s", name);
    }
    return widget;
}

} // namespace

class PrintServerTest : public QObject {
    Q_OBJECT

    // The program's windows over the real page output, its messages recorded.
    struct Fixture {
        ProgramState state;
        test::RecordingPresenter messages;
        test::ScriptedFileChooser files;
        DesktopPageOutput output{messages, files};
        AccessoryWindows windows{state, messages, output};
        test::AccessoryNavigator navigator{windows};
        CalculationScreen screen{Series::Faroven, state, messages, navigator};
        QWidget options;
        CapitolatoViewers viewers{output, [this] { options.show(); }};

        Fixture() { options.setObjectName("Opzioni"); }
        ~Fixture() { delete windows.dataSheetWindow(); }

        // A Faroven 78 in cooling at the defaults, calculated.
        void calculate() {
            screen.show();
            auto* model = child<QComboBox>(&screen, "Combo1");
            model->setCurrentIndex(model->findText("Faroven 78"));
            emit model->activated(model->currentIndex());
            child<QToolButton>(&screen, "Command1")->click();
            QVERIFY(!child<QLineEdit>(&screen, "Text7")->text().isEmpty());
        }
    };

    Queue queue_;

    // Runs `print`, waits until the queue has done its jobs, and gives the
    // PDF files it wrote meanwhile. `dialogs` gets the dialogs that opened.
    QStringList printed(const std::function<void()>& print, QStringList& dialogs,
                        DialogWatcher::Answer answer = DialogWatcher::Answer::Cancel) {
        const QSet<QString> before = pdfFiles();
        {
            DialogWatcher watcher(answer);
            print();
            dialogs = watcher.seen;
        }
        QElapsedTimer clock;
        clock.start();
        while (activeJobs(queue_.name) > 0 && clock.elapsed() < 120000) {
            QTest::qWait(100);
        }
        QStringList made = (pdfFiles() - before).values();
        for (QString& name : made) {
            name = QDir(outputFolder()).filePath(name);
        }
        return made;
    }

    // One new job, one A4 page, and something printed on it (the sheet and
    // the documents darken 2 % to 5 % of it).
    static void verifyOneA4Page(const QStringList& files) {
        QCOMPARE(files.size(), 1);
        const PrintedPdf pdf = readPdf(files.front());
        QCOMPARE(pdf.pages, 1);
        QVERIFY2(pdf.pageSize.endsWith("(A4)"), qPrintable(pdf.pageSize));
        QVERIFY2(pdf.ink > 0.01, qPrintable(QString::number(pdf.ink)));
    }

    static void setQueue(const QStringList& lpadminArguments) { run("lpadmin", lpadminArguments); }

  private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        queue_ = defaultQueue();
        QVERIFY2(!queue_.name.isEmpty(), "the print server has no default destination");
        QVERIFY2(queue_.device.startsWith("cups-pdf:"),
                 qPrintable("the default printer is not a PDF queue: " + queue_.device));
        QVERIFY(QDir(outputFolder()).exists());
    }

    // Whatever a test function did to the queue is undone.
    void cleanup() {
        run("cupsaccept", {queue_.name});
        setQueue({"-p", queue_.name, "-u", "allow:all"});
    }

    void printMenuPrintsOnTheDefaultPrinterAtOnce() {
        Fixture f;
        f.calculate();
        QStringList dialogs;
        const QStringList files =
            printed([&] { child<QAction>(&f.screen, "mnuFilePrint")->trigger(); }, dialogs);
        QCOMPARE(dialogs, QStringList());
        QCOMPARE(f.messages.take(), Messages());
        verifyOneA4Page(files);
        QVERIFY(f.windows.dataSheetWindow() == nullptr ||
                !f.windows.dataSheetWindow()->isVisible());
    }

    void supplyListPrintsOnTheDefaultPrinterAtOnce() {
        Fixture f;
        for (const char* name : {"Cond", "Tratt_aria_ing"}) {
            f.viewers.show(name);
            QStringList dialogs;
            const QStringList files = printed(
                [&] {
                    QTest::mouseClick(child<QPushButton>(f.viewers.window(name), "Stampa"),
                                      Qt::LeftButton);
                },
                dialogs);
            QCOMPARE(dialogs, QStringList());
            QCOMPARE(f.messages.take(), Messages());
            verifyOneA4Page(files);
            QCOMPARE(f.viewers.window(name), nullptr);
            QVERIFY(f.options.isVisible());
        }
    }

    void okButtonPrintsThroughTheDialog() {
        Fixture f;
        f.calculate();
        QPointer<DataSheetWindow> sheet = f.windows.previewDataSheet(&f.screen);
        QStringList dialogs;
        QStringList files = printed([&] { child<QPushButton>(sheet, "OKButton")->click(); },
                                    dialogs, DialogWatcher::Answer::Cancel);
        QCOMPARE(dialogs, QStringList{"QPrintDialog"});
        QCOMPARE(files, QStringList());
        QVERIFY2(sheet != nullptr && sheet->isVisible(), "a cancelled dialog keeps the preview");

        files = printed([&] { child<QPushButton>(sheet, "OKButton")->click(); }, dialogs,
                        DialogWatcher::Answer::Accept);
        QCOMPARE(dialogs, QStringList{"QPrintDialog"});
        QCOMPARE(f.messages.take(), Messages());
        verifyOneA4Page(files);
    }

    // The queue turns jobs away: each way of printing says so and prints
    // nothing; the document window comes back.
    void aRefusingPrinterIsReported() {
        run("cupsreject", {queue_.name});
        const Message refused =
            printFailedMessage(PrintFailure::PrinterRefusing, queue_.name.toStdString(), {});
        Fixture f;
        f.calculate();
        QStringList dialogs;
        QStringList files =
            printed([&] { child<QAction>(&f.screen, "mnuFilePrint")->trigger(); }, dialogs);
        QCOMPARE(files, QStringList());
        QCOMPARE(f.messages.take(), Messages{refused});

        f.viewers.show("Optionals");
        files = printed(
            [&] {
                QTest::mouseClick(child<QPushButton>(f.viewers.window("Optionals"), "Stampa"),
                                  Qt::LeftButton);
            },
            dialogs);
        QCOMPARE(files, QStringList());
        QCOMPARE(f.messages.take(), Messages{refused});
        QVERIFY(f.viewers.window("Optionals") != nullptr &&
                f.viewers.window("Optionals")->isVisible());

        QPointer<DataSheetWindow> sheet = f.windows.previewDataSheet(&f.screen);
        files = printed([&] { child<QPushButton>(sheet, "OKButton")->click(); }, dialogs,
                        DialogWatcher::Answer::Accept);
        QCOMPARE(files, QStringList());
        QCOMPARE(f.messages.take(), Messages{refused});
        QVERIFY(sheet != nullptr && sheet->isVisible());
    }

    // The queue is there and takes jobs, but not from this user: the print
    // server turns the page itself down, and that is said too.
    void aPageTurnedDownIsReported() {
        setQueue({"-p", queue_.name, "-u", "deny:" + QString::fromLocal8Bit(cupsUser())});
        Fixture f;
        f.calculate();
        QStringList dialogs;
        const QStringList files =
            printed([&] { child<QAction>(&f.screen, "mnuFilePrint")->trigger(); }, dialogs);
        QCOMPARE(files, QStringList());
        const Messages shown = f.messages.take();
        QCOMPARE(shown.size(), std::size_t{1});
        const std::string prefix =
            printFailedMessage(PrintFailure::PageRefused, queue_.name.toStdString(), {}).text;
        QVERIFY2(shown.front().text.rfind(prefix + " (", 0) == 0, shown.front().text.c_str());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (outputFolder().isEmpty() || qEnvironmentVariableIsEmpty("CUPS_SERVER")) {
        std::puts("SKIP print_server_test: no PDF print queue to print on (set CUPS_SERVER and "
                  "ROOFTOP_PDF_QUEUE_OUTPUT, as scripts/pdf-print-server start prints them)");
        return kSkipped;
    }
    PrintServerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "print_server_test.moc"
