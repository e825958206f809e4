// The one door the windows save files through: the path asked with the file's
// kind, the bytes or the picture written whole through the program's writer,
// and a file that cannot be written said so in the window's language.
#include "../../core/files/other_user.h"
#include "core/texts/text_language.h"
#include "recording_presenter.h"
#include "scripted_file_chooser.h"
#include "ui/platform/file_output.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

#include <sys/stat.h>

using namespace rooftop;

namespace {

// 2 x 1 inches, a black square in its middle.
Page squarePage() {
    return {QSizeF(2880, 1440),
            [](QPainter& painter) { painter.fillRect(QRectF(1240, 520, 400, 400), Qt::black); }};
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class FileOutputTest : public QObject {
    Q_OBJECT

    struct Fixture {
        test::RecordingPresenter messages;
        test::ScriptedFileChooser files;
        DesktopFileOutput door{messages, files};
        QTemporaryDir folder;
    };

  private slots:
    void savesBytesWhereTheUserChose() {
        Fixture f;
        // Cancelled: nothing written, nothing said.
        QVERIFY(!f.door.saveBytes("a;b\n", csvFileKind(), "map", kItalian, nullptr));
        QCOMPARE(f.files.questions.size(), std::size_t(1));
        QCOMPARE(f.files.questions[0].suggested, QString("map.csv"));
        QCOMPARE(f.files.questions[0].filter, QString("CSV (*.csv)"));
        QCOMPARE(f.files.questions[0].suffix, QString(".csv"));
        QVERIFY(QDir(f.folder.path()).isEmpty());
        QCOMPARE(f.messages.take(), Messages{});

        // Text and binary alike, byte for byte, over an older file.
        const QString path = f.folder.filePath("chosen name.csv");
        QFile(path).open(QIODevice::WriteOnly);
        const std::string bytes("Umidità;1,5\n\0\xff", 15);
        f.files.paths.push_back(path);
        QVERIFY(f.door.saveBytes(bytes, csvFileKind(), "map", kItalian, nullptr));
        QCOMPARE(contentOf(path), QByteArray(bytes.data(), qsizetype(bytes.size())));
        QCOMPARE(f.messages.take(), Messages{});
    }

    void savesThePageAsAPicture() {
        Fixture f;
        QVERIFY(!f.door.savePng(squarePage(), 300, "chart", kItalian, nullptr));
        QCOMPARE(f.files.questions.back().suggested, QString("chart.png"));
        QCOMPARE(f.files.questions.back().filter, QString("PNG (*.png)"));
        QCOMPARE(f.files.questions.back().suffix, QString(".png"));

        const QString path = f.folder.filePath("chart.png");
        f.files.paths.push_back(path);
        QVERIFY(f.door.savePng(squarePage(), 300, "chart", kItalian, nullptr));
        const QImage picture(path);
        QCOMPARE(picture.size(), QSize(600, 300));
        QCOMPARE(picture.dotsPerMeterX(), 11811); // 300 dpi
        QCOMPARE(picture.pixelColor(2, 2), QColor(Qt::white));
        QCOMPARE(picture.pixelColor(300, 150), QColor(Qt::black));
        QCOMPARE(f.messages.take(), Messages{});
    }

    // Each kind of save says why a file was not written, in the language the
    // window passes.
    void aFileThatCannotBeWrittenIsSaidSo() {
        Fixture f;
        const QString missing = f.folder.filePath("no/such/folder/out");
        f.files.paths = {missing + ".csv", missing + ".png"};
        QVERIFY(!f.door.saveBytes("x", csvFileKind(), "out", kItalian, nullptr));
        QVERIFY(!f.door.savePng(squarePage(), 96, "out", kEnglish, nullptr));
        QCOMPARE(f.messages.take(),
                 (Messages{
                     {MessageIcon::Error, "Impossibile salvare il file " + missing.toStdString() +
                                              ".csv: la cartella in cui andrebbe non esiste."},
                     {MessageIcon::Error, "Cannot save the file " + missing.toStdString() +
                                              ".png: the folder it would go in does not exist."}}));
    }

    // A file goes only where one is aimed: a FIFO is refused at once (no wait
    // for a reader), a device and another user's link in a shared folder too,
    // each saying why; the file a refused name stands for is left as it is.
    void savesOnlyWhereAFileIsAimed() {
        Fixture f;
        const QString fifo = f.folder.filePath("pipe.png");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        struct Case {
            QString path;
            std::string reason; // and what follows it
        };
        std::vector<Case> cases = {
            {fifo, "è una pipe con nome (FIFO), non un file."},
            {"/dev/full", "è un dispositivo, non un file."},
        };
        const QString shared = f.folder.filePath("tmp");
        const QString victim = f.folder.filePath("victim.png");
        if (test::mayActAsOthers()) {
            // The other user goes through the test's folder to its shared one.
            QCOMPARE(::chmod(QFile::encodeName(f.folder.path()).constData(), 0755), 0);
            QVERIFY(QDir().mkdir(shared));
            ::chmod(QFile::encodeName(shared).constData(), 01777);
            QFile(victim).open(QIODevice::WriteOnly);
            QVERIFY(test::linkAs(test::kOtherUser, victim.toStdString(),
                                 (shared + "/chart.png").toStdString()));
            cases.push_back({shared + "/chart.png",
                             (shared + "/chart.png").toStdString() +
                                 " è un collegamento simbolico dell'utente " +
                                 std::to_string(test::kOtherUser) +
                                 " in una cartella in cui tutti possono scrivere: non viene "
                                 "seguito. Il file precedente non è stato toccato."});
        }
        for (const bool picture : {true, false}) {
            for (const Case& c : cases) {
                f.files.paths.push_back(c.path);
                QElapsedTimer took;
                took.start();
                const bool saved =
                    picture ? f.door.savePng(squarePage(), 96, "chart", kItalian, nullptr)
                            : f.door.saveBytes("x", pngFileKind(), "chart", kItalian, nullptr);
                QVERIFY(!saved);
                QVERIFY2(took.elapsed() < 5000, qPrintable(c.path));
                QCOMPARE(
                    f.messages.take(),
                    (Messages{{MessageIcon::Error, "Impossibile salvare il file " +
                                                       c.path.toStdString() + ": " + c.reason}}));
            }
        }
        QVERIFY(QFileInfo(fifo).isFile() == false && QFileInfo::exists(fifo));
        if (test::mayActAsOthers()) {
            QCOMPARE(QFileInfo(victim).size(), 0);
        }
    }
};

QTEST_MAIN(FileOutputTest)
#include "file_output_test.moc"
