#include "ui/platform/file_output.h"

#include "core/files/replacing_file.h"
#include "core/texts/file_texts.h"
#include "ui/platform/file_chooser.h"
#include "ui/platform/message_presenter.h"
#include "ui/platform/qt_text.h"

#include <QFile>

namespace rooftop {

FileKind csvFileKind() {
    return {QStringLiteral("CSV (*.csv)"), QStringLiteral(".csv")};
}

FileKind pngFileKind() {
    return {QStringLiteral("PNG (*.png)"), QStringLiteral(".png")};
}

bool DesktopFileOutput::saveBytes(std::string_view bytes, const FileKind& kind, const QString& stem,
                                  int languageCode, QWidget* parent) {
    const QString path = files_.savePath(parent, stem + kind.suffix, kind.filter, kind.suffix);
    if (path.isEmpty()) {
        return false;
    }
    FileProblem problem;
    if (!replaceFileContent(QFile::encodeName(path).toStdString(), bytes, &problem)) {
        messages_.show(fileNotSavedMessage(stdText(path), problem, languageCode), parent);
        return false;
    }
    return true;
}

bool DesktopFileOutput::savePng(const Page& page, int dotsPerInch, const QString& stem,
                                int languageCode, QWidget* parent) {
    const FileKind kind = pngFileKind();
    const QString path = files_.savePath(parent, stem + kind.suffix, kind.filter, kind.suffix);
    if (path.isEmpty()) {
        return false;
    }
    FileProblem problem;
    if (!writePng(page, path, dotsPerInch, &problem)) {
        messages_.show(fileNotSavedMessage(stdText(path), problem, languageCode), parent);
        return false;
    }
    return true;
}

} // namespace rooftop
