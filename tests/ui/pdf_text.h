#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QtTest/qtestcase.h>

namespace rooftop::test {

// The text of a PDF as a reader's tool extracts it, blanks run together; the
// number of pages in `pages`.
inline QString pdfText(const QString& path, int& pages) {
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty()) {
        qFatal("pdftotext is missing: scripts/install-deps installs poppler-utils");
    }
    QProcess process;
    process.start(tool, {"-layout", "-enc", "UTF-8", path, "-"});
    if (!process.waitForFinished() || process.exitCode() != 0) {
        qFatal("pdftotext failed on %s", qPrintable(path));
    }
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    pages = static_cast<int>(text.count('\f'));
    return text.simplified();
}

} // namespace rooftop::test
