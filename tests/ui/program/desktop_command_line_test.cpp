// rooftop's own options, read before any window system is touched: a
// machine without a display still gets its help, its version and a plain
// refusal.
#include "run_rooftop.h"

#include <QTest>

using rooftop::test::RooftopRun;
using rooftop::test::runRooftop;

class DesktopCommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void answersWithoutADisplay() {
        const struct {
            QStringList arguments;
            int status;
            const char* output; // in what it prints on standard output
            const char* errors; // in what it prints on standard error
        } cases[] = {
            {{"--help"}, 0, "Usage: rooftop [options] [FILE.rooftop]", ""},
            {{"-h"}, 0, "Italian (it) or English (en);", ""},
            {{"--version"}, 0, "rooftop " ROOFTOP_VERSION, ""},
            {{"--nothing"}, 2, "", "Unknown option 'nothing'"},
            {{"--export-pdf", "only-one.rooftop"}, 2, "", "usage: rooftop --export-pdf"},
            {{"a.rooftop", "b.rooftop"}, 2, "", "usage: rooftop [FILE.rooftop]"},
        };
        for (const auto& c : cases) {
            const RooftopRun run = runRooftop(c.arguments);
            const QString called = c.arguments.join(' ');
            QVERIFY2(run.status == c.status, qPrintable(called + ": " + run.errors));
            QVERIFY2(run.output.contains(c.output), qPrintable(called + ": " + run.output));
            QVERIFY2(run.errors.contains(c.errors), qPrintable(called + ": " + run.errors));
            if (c.status == 0) {
                QVERIFY2(run.errors.isEmpty(), qPrintable(called + ": " + run.errors));
            }
        }
    }
};

QTEST_GUILESS_MAIN(DesktopCommandLineTest)
#include "desktop_command_line_test.moc"
