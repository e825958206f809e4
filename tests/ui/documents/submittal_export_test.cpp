// rooftop --export-pdf FILE OUT run as a script would run it: no display, no
// window, the PDF read back, and the exit status of each outcome.
#include "../../core/files/other_user.h"
#include "pdf_text.h"
#include "run_rooftop.h"

#include "core/documents/project_file.h"
#include "ui/platform/page_output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

#include <sys/stat.h>

namespace {

const QString kExample = QStringLiteral(ROOFTOP_SOURCE_DIR "/docs/project-example.rooftop");

using rooftop::test::RooftopRun;
using rooftop::test::runRooftop;

// The example project with its Corvalo too hot outdoors to give a result.
QString exampleWithAUnitWithoutResult(const QTemporaryDir& folder) {
    std::ifstream in(kExample.toStdString(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rooftop::Project project = *rooftop::readProjectFile(bytes).project;
    project.units[1].conditions.outdoorTemperature = -30;
    const QString path = folder.filePath("freddo.rooftop");
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(QByteArray::fromStdString(rooftop::writeProjectFile(project)));
    return path;
}

// The example project with a unit for each tag, the example's units in turn.
QString exampleWithTags(const QTemporaryDir& folder, const QStringList& tags) {
    std::ifstream in(kExample.toStdString(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rooftop::Project project = *rooftop::readProjectFile(bytes).project;
    const std::vector<rooftop::ProjectUnit> units = project.units;
    project.units.clear();
    for (const QString& tag : tags) {
        project.units.push_back(units[project.units.size() % units.size()]);
        project.units.back().tag = tag.toStdString();
    }
    const QString path = folder.filePath("sigle.rooftop");
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(QByteArray::fromStdString(rooftop::writeProjectFile(project)));
    return path;
}

const rooftop::test::PdfWord& wordOf(const std::vector<rooftop::test::PdfWord>& words,
                                     const QString& text) {
    const auto it = std::find_if(words.begin(), words.end(),
                                 [&](const rooftop::test::PdfWord& w) { return w.text == text; });
    if (it == words.end()) {
        qFatal("no word %s", qPrintable(text));
    }
    return *it;
}

} // namespace

class SubmittalExportTest : public QObject {
    Q_OBJECT

  private slots:
    void everyUnitWithASheetEndsWithZero() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("submittal.pdf");
        const RooftopRun run = runRooftop({"--export-pdf", kExample, pdf, "--language", "it"});
        QCOMPARE(run.status, 0);
        int pages = 0;
        const QString text = rooftop::test::pdfText(pdf, pages);
        QCOMPARE(pages, 3); // the cover and a sheet for each of the two units
        for (const char* expected : {"Rossi Impianti S.r.l.", "Centro commerciale Le Vele", "RTU-1",
                                     "RTU-2", "81.2", "95.6", "ELENCO UNITÀ", "Pagina 1 di 3",
                                     "Pagina 3 di 3", "Faroven 78", "Corvalo 120"}) {
            QVERIFY2(text.contains(QString::fromUtf8(expected)),
                     qPrintable(QString::fromUtf8(expected) + " missing in " + text));
        }
    }

    // Without --language the submittal speaks as rooftop-calc does: Italian for
    // an Italian locale, English for any other.
    void languageOfTheLocaleByDefault() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("submittal.pdf");
        const struct {
            const char* locale;
            const char* heading;
        } cases[] = {
            {"it_IT.UTF-8", "ELENCO UNITÀ"},  {"it_CH.UTF-8", "ELENCO UNITÀ"},
            {"de_DE.UTF-8", "UNIT SCHEDULE"}, {"en_GB.UTF-8", "UNIT SCHEDULE"},
            {"C.UTF-8", "UNIT SCHEDULE"},
        };
        for (const auto& c : cases) {
            QCOMPARE(runRooftop({"--export-pdf", kExample, pdf}, c.locale).status, 0);
            int pages = 0;
            const QString text = rooftop::test::pdfText(pdf, pages);
            QVERIFY2(text.contains(QString::fromUtf8(c.heading)), c.locale);
        }
    }

    void englishOnRequest() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("submittal.pdf");
        QCOMPARE(runRooftop({"--export-pdf", kExample, pdf, "--language", "en"}).status, 0);
        int pages = 0;
        const QString text = rooftop::test::pdfText(pdf, pages);
        QVERIFY(text.contains("UNIT SCHEDULE"));
        QVERIFY(text.contains("Page 2 of 3"));
        QVERIFY(text.contains("Cooling capacity"));
        // English throughout: the example's first unit was saved from an
        // Italian screen, yet no Italian caption is left on its sheet.
        QVERIFY(text.contains("Heat capacity"));
        QVERIFY(text.contains("Sensible capacity"));
        for (const char* italian : {"Resa frigorifera", "Resa termica", "Max temperatura aria",
                                    "Min temperatura aria", "Raffreddamento", "Riscaldamento"}) {
            QVERIFY2(!text.contains(QString::fromUtf8(italian)), italian);
        }
        // The schedule's further columns, with their units (headings broken
        // into lines), and its totals: cooling and heating apart, the
        // accessories' heat on its own lines.
        for (const char* expected :
             {"m3/h", "Return", "Outdoor", "Sensible", "absorbed", "Weight", "price", "€",
              "Total 2 Cooling 162.4 46.6", "Total 1 Heating 95.6 26.7", "Hot-water", "228.8",
              "Burners,", "182.0", "Total 3 136.7 5740 88300", "6.50 C"}) {
            QVERIFY2(text.contains(QString::fromUtf8(expected)),
                     qPrintable(QString::fromUtf8(expected) + " missing in " + text));
        }
    }

    // Every page on the paper of the locale, the schedule across it, with the
    // margins kept.
    void pagesAreOnThePaperOfTheLocale() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("submittal.pdf");
        QCOMPARE(runRooftop({"--export-pdf", kExample, pdf, "--charts", "--language", "it"}).status,
                 0);
        QProcess info;
        info.start(QStandardPaths::findExecutable("pdfinfo"), {"-f", "1", "-l", "5", pdf});
        QVERIFY(info.waitForFinished());
        const QString sizes = QString::fromUtf8(info.readAllStandardOutput());
        const bool letter = rooftop::userPaper() == rooftop::Paper::Letter;
        const QString across = letter ? "792 x 612 pts \\(letter\\)" : "842 x 595 pts \\(A4\\)";
        const QString upright = letter ? "612 x 792 pts \\(letter\\)" : "595 x 842 pts \\(A4\\)";
        for (int page = 1; page <= 5; ++page) {
            const QRegularExpression size(QString("Page +%1 size: +").arg(page) +
                                          (page == 1 ? across : upright));
            QVERIFY2(sizes.contains(size), qPrintable(sizes));
        }
        // Nothing nearer the edge than 10 mm (28.3 pt).
        for (int page = 1; page <= 5; ++page) {
            const double width = page == 1 ? (letter ? 792 : 841.89) : (letter ? 612 : 595.276);
            for (const rooftop::test::PdfWord& word : rooftop::test::pdfWords(pdf, page)) {
                QVERIFY2(word.box.left() >= 28.3 && word.box.right() <= width - 28.3 &&
                             word.box.top() >= 28.3,
                         qPrintable(QString("page %1: %2").arg(page).arg(word.text)));
            }
        }
    }

    void chartsFollowTheirSheetsOnRequest() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("submittal.pdf");
        QCOMPARE(runRooftop({"--export-pdf", kExample, pdf, "--charts", "--language", "it"}).status,
                 0);
        int pages = 0;
        QString text = rooftop::test::pdfText(pdf, pages);
        QCOMPARE(pages, 5);
        // Each chart between its unit's sheet and the next unit's.
        const auto at = [&text](const char* words) {
            return text.indexOf(QString::fromUtf8(words));
        };
        QVERIFY(at("Pagina 2 di 5") < at("Diagramma psicrometrico - Faroven 78"));
        QVERIFY(at("Diagramma psicrometrico - Faroven 78") < at("Pagina 3 di 5"));
        QVERIFY(at("Pagina 4 di 5") < at("Diagramma psicrometrico - Corvalo 120"));
        QVERIFY(at("Aria di mandata") > 0);

        // A unit without result has neither sheet nor chart.
        QCOMPARE(runRooftop({"--export-pdf", exampleWithAUnitWithoutResult(folder), pdf, "--charts",
                             "--language", "en"})
                     .status,
                 1);
        text = rooftop::test::pdfText(pdf, pages);
        QCOMPARE(pages, 3);
        QVERIFY(text.contains("Psychrometric chart - Faroven 78"));
        QVERIFY(!text.contains("Psychrometric chart - Corvalo 120"));
    }

    void ratingsFollowEachSheetAndChartOnRequest() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("submittal.pdf");
        QCOMPARE(
            runRooftop({"--export-pdf", kExample, pdf, "--charts", "--ratings", "--language", "en"})
                .status,
            0);
        int pages = 0;
        const QString text = rooftop::test::pdfText(pdf, pages);
        QCOMPARE(pages, 7);
        const auto at = [&text](const char* words, int from = 0) {
            return text.indexOf(QString::fromUtf8(words), from);
        };
        // Sheet, chart, ratings; then the next unit's.
        const int chart = at("Psychrometric chart - Faroven 78");
        const int ratings = at("Part load and seasonal ratings", chart);
        QVERIFY(chart > 0 && ratings > chart);
        QVERIFY(ratings < at("Page 5 of 7"));
        QVERIFY(at("calculated by the program from its own model", ratings) > ratings);
        QVERIFY(at("IEER, compressors only (fans and controls not included): 6.50 W/W", ratings) >
                ratings);
        QVERIFY(at("Part load and seasonal ratings", at("Psychrometric chart - Corvalo 120")) > 0);
        // The schedule's IEER column says what it is.
        QVERIFY(at("IEER: the program's calculation") < at("Page 2 of 7"));

        // Ratings alone: each after its sheet, a unit without result has none.
        QCOMPARE(runRooftop({"--export-pdf", exampleWithAUnitWithoutResult(folder), pdf,
                             "--ratings", "--language", "it"})
                     .status,
                 1);
        QCOMPARE(rooftop::test::pdfText(pdf, pages).count("Carico parziale e prestazioni"), 1);
        QCOMPARE(pages, 3);
    }

    // Tags as long as a project keeps them: with hyphens, with no break at all,
    // of words.
    void longTagsWrapWholeInTheirColumnAtAReadableSize() {
        const QStringList tags = {"RTU-12-TETTO-EST-LATO-PARCHEGGIONORD/B7X",
                                  "RTU12TETTOESTLATOPARCHEGGIONORDB7XYZWQKJ",
                                  "Tetto est lato parcheggio nord campata 7"};
        QTemporaryDir folder;
        const QString pdf = folder.filePath("submittal.pdf");
        QCOMPARE(
            runRooftop({"--export-pdf", exampleWithTags(folder, tags), pdf, "--language", "it"})
                .status,
            0);
        int pages = 0;
        const QString text = rooftop::test::pdfText(pdf, pages);
        // The cover and the schedule carried on to a second page, then the sheets.
        QCOMPARE(pages, 5);
        QVERIFY(text.contains("Pagina 1 di 5") && text.contains("Pagina 5 di 5"));

        // The tag column, read top to bottom over both pages: every tag whole,
        // in order, with nothing of the other columns in between.
        QString column;
        for (int page = 1; page <= 2; ++page) {
            std::vector<rooftop::test::PdfWord> words = rooftop::test::pdfWords(pdf, page);
            const QRectF heading = wordOf(words, "Sigla").box;
            const double quantityLeft = wordOf(words, QString::fromUtf8("Q.tà")).box.left();
            std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
                return std::pair(a.box.top(), a.box.left()) < std::pair(b.box.top(), b.box.left());
            });
            // The rows end at the totals, or at the page's band.
            double rowsEnd = wordOf(words, "Pagina").box.top();
            for (const rooftop::test::PdfWord& word : words) {
                if (word.text == "Totale") {
                    rowsEnd = std::min(rowsEnd, word.box.top());
                }
            }
            for (const rooftop::test::PdfWord& word : words) {
                if (word.box.top() > heading.bottom() && word.box.top() < rowsEnd &&
                    word.box.right() < quantityLeft) {
                    column += word.text;
                }
            }
            // No line of a tag set below 7 pt: at least 7/9 as tall as the
            // column's 9 pt heading.
            for (const rooftop::test::PdfWord& word : words) {
                if (word.box.top() > heading.bottom() && word.box.top() < rowsEnd &&
                    word.box.right() < quantityLeft) {
                    QVERIFY2(word.box.height() >= heading.height() * 7 / 9 - 0.01,
                             qPrintable(word.text + QString(" %1 pt high").arg(word.box.height())));
                }
            }
        }
        const QString wanted = tags.join(QString()).remove(' ');
        QVERIFY2(column.startsWith(wanted), qPrintable(column));
    }

    void aUnitWithoutResultIsListedWithoutASheetAndEndsWithOne() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("submittal.pdf");
        const RooftopRun run = runRooftop(
            {"--export-pdf", exampleWithAUnitWithoutResult(folder), pdf, "--language", "it"});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.errors.contains("RTU-2: nessun risultato"), qPrintable(run.errors));
        QVERIFY2(run.errors.contains("elencate senza scheda: RTU-2"), qPrintable(run.errors));
        int pages = 0;
        const QString text = rooftop::test::pdfText(pdf, pages);
        QCOMPARE(pages, 2);
        // The state column breaks it after its blank.
        QVERIFY2(text.contains("Nessun") && text.contains("risultato"), qPrintable(text));
    }

    void refusedFileOrBadUsageWritesNothingAndEndsWithTwo() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("submittal.pdf");
        const QString bad = folder.filePath("rotto.rooftop");
        QFile out(bad);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("{\"format\": \"rooftop-project\", \"version\": 9}");
        out.close();
        const RooftopRun refused = runRooftop({"--export-pdf", bad, pdf, "--language", "it"});
        QCOMPARE(refused.status, 2);
        QVERIFY2(refused.errors.contains("versione più recente"), qPrintable(refused.errors));
        QVERIFY(!QFile::exists(pdf));

        QCOMPARE(runRooftop({"--export-pdf", folder.filePath("manca.rooftop"), pdf}).status, 2);
        QCOMPARE(runRooftop({"--export-pdf", kExample}).status, 2);
        const RooftopRun german = runRooftop({"--export-pdf", kExample, pdf, "--language", "de"});
        QCOMPARE(german.status, 2);
        QVERIFY2(german.errors.contains("Italian (it) or English (en), not de"),
                 qPrintable(german.errors));
        // A PDF that cannot be written says why, in the submittal's language.
        const RooftopRun unwritable = runRooftop(
            {"--export-pdf", kExample, folder.filePath("no/such/folder.pdf"), "--language", "it"});
        QCOMPARE(unwritable.status, 2);
        QVERIFY2(unwritable.errors.contains(
                     "no/such/folder.pdf: la cartella in cui andrebbe non esiste.\n"),
                 qPrintable(unwritable.errors));
        QVERIFY(!QFile::exists(pdf));
    }

    void namesThatAreNoFileAreRefusedAtOnce() {
        QTemporaryDir folder;
        const QString pipe = folder.filePath("pipe");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
        const QString directory = folder.filePath("cartella");
        QVERIFY(QDir().mkdir(directory));
        const QString pdf = folder.filePath("submittal.pdf");
        // Nothing writes to the pipe: a reader that opened it would wait for
        // ever, and a writer too.
        const struct {
            QStringList arguments;
            QString said;
        } cases[] = {
            {{"--export-pdf", pipe, pdf, "--language", "it"},
             "Impossibile leggere il file " + pipe + ": è una pipe con nome (FIFO), non un file"},
            {{"--export-pdf", directory, pdf, "--language", "en"},
             "Cannot read the file " + directory + ": it is a directory, not a file"},
            {{"--export-pdf", kExample, directory, "--language", "it"},
             "Impossibile salvare il file " + directory + ": è una cartella, non un file"},
            {{"--export-pdf", kExample, pipe, "--language", "en"},
             "Cannot save the file " + pipe + ": it is a named pipe (FIFO), not a file"},
        };
        for (const auto& c : cases) {
            const RooftopRun run = runRooftop(c.arguments);
            QCOMPARE(run.status, 2);
            QVERIFY2(run.errors.contains(c.said), qPrintable(run.errors));
        }
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            (QStringList{"cartella", "pipe"}));
    }

    // Another user's link in a folder anyone may write (as /tmp) is not
    // written through: the file it points at keeps its content.
    void anotherUsersLinkIsNotFollowed() {
        if (!rooftop::test::mayActAsOthers()) {
            QSKIP("needs the superuser and setpriv, to make another user's link");
        }
        QTemporaryDir folder;
        // The other user goes through the test's folder to its shared one.
        QCOMPARE(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
        const QString shared = folder.filePath("tmp");
        QVERIFY(QDir().mkdir(shared));
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        const QString victim = folder.filePath("victim.pdf");
        QFile(victim).open(QIODevice::WriteOnly);
        const QString link = shared + "/submittal.pdf";
        QVERIFY(rooftop::test::linkAs(rooftop::test::kOtherUser, victim.toStdString(),
                                      link.toStdString()));
        const RooftopRun run = runRooftop({"--export-pdf", kExample, link, "--language", "en"});
        QCOMPARE(run.status, 2);
        QVERIFY2(run.errors.contains("Cannot save the file " + link + ": " + link +
                                     " is a symbolic link of user " +
                                     QString::number(rooftop::test::kOtherUser) +
                                     " in a folder anyone may write: it is not followed."),
                 qPrintable(run.errors));
        QCOMPARE(QFileInfo(victim).size(), 0);
    }
};

QTEST_GUILESS_MAIN(SubmittalExportTest)
#include "submittal_export_test.moc"
