// The desktop program.
#include "core/texts/language_texts.h"
#include "core/texts/text_language.h"
#include "ui/documents/submittal_export.h"
#include "ui/documents/submittal_writer.h"
#include "ui/program/app_windows.h"
#include "ui/program/project_handoff.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Bad usage, as rooftop-calc says it.
constexpr int kUsageStatus = 2;

// Qt's own options, taken off the command line by QApplication. They are
// known here so that the early reading accepts them; the list is that of the
// QGuiApplication and QApplication references.
void addQtOptions(QCommandLineParser& parser) {
    // Each of these Qt options takes a value. Declaring them lets the early parse accept, for
    // example, "-style fusion" instead of failing on an unknown option before QApplication can
    // take it.
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                             "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display",
                             "geometry", "style", "stylesheet", "qmljsdebugger"}) {
        QCommandLineOption option(name, QString(), "value");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // These Qt options are plain switches with no value.
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The language rooftop-calc takes from the environment.
bool environmentSpeaksItalian() {
    // An unset variable becomes an empty view. The three are passed in the order LC_ALL,
    // LC_MESSAGES, LANG.
    const auto value = [](const char* name) {
        const char* text = std::getenv(name);
        return text == nullptr ? std::string_view() : std::string_view(text);
    };
    return rooftop::environmentLanguage(value("LC_ALL"), value("LC_MESSAGES"), value("LANG")) ==
           rooftop::MessageLanguage::Italian;
}

// The raw argv is converted with the local 8-bit encoding, since QCoreApplication::arguments()
// needs the application object, which does not exist yet.
QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

} // namespace

int main(int argc, char** argv) {
    // The command line is read before any window system is touched: help,
    // version and a wrong option need no display.
    QCommandLineParser parser;
    // Qt's own options are written with one dash. This mode reads "-style" as one long option
    // rather than as the letters -s -t -y -l -e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        "Selection of rooftop air-conditioning units.\n"
        "A project given while the program runs opens in the program already running, which "
        "asks about unsaved changes first, and this start ends.");
    // Not Qt's own help and version options: theirs name the program from
    // the application object, which does not exist yet.
    const QCommandLineOption help({"h", "help"}, "Show this help and end.");
    const QCommandLineOption version({"v", "version"}, "Show the version and end.");
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption exportPdf(
        "export-pdf", "Write the submittal of FILE.rooftop to OUT.pdf and end, without a window.");
    const QCommandLineOption language(
        "language",
        "Language of the submittal: Italian (it) or English (en); by default Italian where "
        "LC_ALL, LC_MESSAGES or LANG, the first set, names an Italian locale, English otherwise, "
        "as rooftop-calc speaks.",
        "it|en");
    const QCommandLineOption charts(
        "charts", "With --export-pdf: each unit's psychrometric chart after its data sheet.");
    const QCommandLineOption ratings(
        "ratings",
        "With --export-pdf: each unit's part-load and seasonal ratings after its data sheet.");
    parser.addOption(exportPdf);
    parser.addOption(language);
    parser.addOption(charts);
    parser.addOption(ratings);
    addQtOptions(parser);
    // Both positionals are optional in the syntax; the counts each mode needs are checked after
    // parsing.
    parser.addPositionalArgument("FILE.rooftop", "A project to open at start.", "[FILE.rooftop]");
    parser.addPositionalArgument("OUT.pdf", "With --export-pdf: the PDF to write.", "[OUT.pdf]");

    QTextStream errors(stderr);
    // For an unknown option or a missing value, errorText names it and the start ends with status
    // 2.
    if (!parser.parse(argumentsOf(argc, argv))) {
        errors << "rooftop: " << parser.errorText() << "\nrooftop --help lists the options.\n";
        return kUsageStatus;
    }
    if (parser.isSet(help)) {
        // Without an application object, the help's usage line carries the placeholder; it is
        // replaced with the program's name.
        std::fputs(qPrintable(parser.helpText().replace("<executable_name>", "rooftop")), stdout);
        std::fputs("\nExit status: 0; with --export-pdf, 0 when every unit has its data sheet, 1 "
                   "when some units have no result (listed without a sheet), 2 when the project "
                   "is refused or the PDF cannot be written; 2 for bad usage.\n",
                   stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        // ROOFTOP_VERSION is a macro that the build must define.
        std::printf("rooftop %s\n", ROOFTOP_VERSION);
        return 0;
    }
    const QStringList files = parser.positionalArguments();
    // An explicit --language wins over the environment. Its value is compared as written, so "IT"
    // is refused below.
    const QString languageName = parser.isSet(language) ? parser.value(language)
                                 : environmentSpeaksItalian()  ? QString("it")
                                                               : QString("en");
    if (languageName != "it" && languageName != "en") {
        errors << "--language: the submittal is written in Italian (it) or English (en), not "
               << languageName << '\n';
        return kUsageStatus;
    }
    const bool exporting = parser.isSet(exportPdf);
    // Export needs exactly two positionals: the project, then the PDF.
    if (exporting && files.size() != 2) {
        errors << "usage: rooftop --export-pdf FILE.rooftop OUT.pdf [--language it|en] "
                  "[--charts] [--ratings]\n";
        return kUsageStatus;
    }
    // Without export, zero or one positional: the project to open.
    if (!exporting && files.size() > 1) {
        errors << "usage: rooftop [FILE.rooftop]\n";
        return kUsageStatus;
    }

    // The export shows no window and needs no display.
    if (exporting) {
        // Set before QApplication is constructed, because the platform plugin is chosen during
        // construction.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // QApplication removes its own options from argc and argv here, the same ones addQtOptions let
    // the early parse accept.
    QApplication app(argc, argv);
    QApplication::setApplicationName("rooftop");
    QApplication::setApplicationDisplayName("Selezione Rooftop");
    QApplication::setApplicationVersion(ROOFTOP_VERSION);
    QApplication::setWindowIcon(QIcon(":/pictures/program_icon.svg"));
    // Wayland desktops find the menu entry, and its icon, by this name.
    QGuiApplication::setDesktopFileName(ROOFTOP_APP_ID);

    if (exporting) {
        // Anything other than "en" has already been narrowed to "it". exportSubmittal's result
        // becomes the exit status directly.
        const int code = languageName == "en" ? rooftop::kEnglish : rooftop::kItalian;
        return rooftop::exportSubmittal(rooftop::SubmittalWriter(), files[0], files[1], code,
                                        {parser.isSet(charts), parser.isSet(ratings)}, errors);
    }

    // A project double-clicked while the program runs opens in that run.
    const QString file = files.isEmpty() ? QString() : QFileInfo(files[0]).absoluteFilePath();
    rooftop::ProjectHandoff handoff;
    // Only HandedOver ends this start; Listening, AnotherRuns and Alone all go on to open windows.
    // With an empty file, start never hands over.
    if (handoff.start(file) == rooftop::ProjectHandoff::Outcome::HandedOver) {
        errors << "rooftop: " << QDir::toNativeSeparators(file)
               << " opens in the program already running.\n";
        return 0;
    }

    rooftop::ProgramState state;
    rooftop::BoxMessagePresenter messages;
    // state and messages are declared before windows, so they are destroyed after it.
    rooftop::AppWindows windows(state, messages);
    // Not from within the handoff's socket: opening may ask questions.
    QObject::connect(&handoff, &rooftop::ProjectHandoff::projectGiven, &windows,
                     &rooftop::AppWindows::openHandedProject, Qt::QueuedConnection);
    // Called before exec, so the first window is ready when the event loop starts.
    windows.start(file);
    return app.exec();
}
