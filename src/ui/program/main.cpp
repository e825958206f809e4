// The desktop program.
#include "core/texts/language_texts.h"
#include "ui/documents/submittal_export.h"
#include "ui/documents/submittal_writer.h"
#include "ui/program/app_windows.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTextStream>

#include <cstdio>
#include <cstring>

namespace {

// Bad usage, as rooftop-calc says it.
constexpr int kUsageStatus = 2;

bool exporting(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--export-pdf") == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // The export shows no window and needs no display.
    if (exporting(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("rooftop");
    QApplication::setApplicationDisplayName("Selezione Rooftop");
    QApplication::setApplicationVersion(ROOFTOP_VERSION);
    QApplication::setWindowIcon(QIcon(":/pictures/program_icon.svg"));

    QCommandLineParser parser;
    parser.setApplicationDescription("Selection of rooftop air-conditioning units.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption exportPdf(
        "export-pdf", "Write the submittal of FILE.rooftop to OUT.pdf and end, without a window.");
    const QCommandLineOption language("language", "Language of the submittal: it (default) or en.",
                                      "it|en", "it");
    const QCommandLineOption charts(
        "charts", "With --export-pdf: each unit's psychrometric chart after its data sheet.");
    parser.addOption(exportPdf);
    parser.addOption(language);
    parser.addOption(charts);
    parser.addPositionalArgument("FILE.rooftop", "A project to open at start.", "[FILE.rooftop]");
    parser.addPositionalArgument("OUT.pdf", "With --export-pdf: the PDF to write.", "[OUT.pdf]");

    QTextStream errors(stderr);
    if (!parser.parse(QApplication::arguments())) {
        errors << parser.errorText() << '\n';
        return kUsageStatus;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("rooftop %s\n", ROOFTOP_VERSION);
        return 0;
    }
    const QStringList files = parser.positionalArguments();
    const QString languageName = parser.value(language);
    if (languageName != "it" && languageName != "en") {
        errors << "--language: it or en, not " << languageName << '\n';
        return kUsageStatus;
    }
    if (parser.isSet(exportPdf)) {
        if (files.size() != 2) {
            errors << "usage: rooftop --export-pdf FILE.rooftop OUT.pdf [--language it|en] "
                      "[--charts]\n";
            return kUsageStatus;
        }
        const int code = languageName == "en" ? rooftop::kEnglish : rooftop::kItalian;
        return rooftop::exportSubmittal(rooftop::SubmittalWriter(), files[0], files[1], code,
                                        parser.isSet(charts), errors);
    }
    if (files.size() > 1) {
        errors << "usage: rooftop [FILE.rooftop]\n";
        return kUsageStatus;
    }

    rooftop::ProgramState state;
    rooftop::BoxMessagePresenter messages;
    rooftop::AppWindows windows(state, messages);
    windows.start(files.value(0));
    return app.exec();
}
