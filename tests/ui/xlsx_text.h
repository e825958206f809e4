#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QtTest/qtestcase.h>

namespace rooftop::test {

// One part of a workbook ("xl/sharedStrings.xml"), unzipped as a reader's
// tool unzips it; empty where the file is no workbook or has no such part.
inline QString xlsxPart(const QString& path, const QString& part) {
    const QString tool = QStandardPaths::findExecutable("unzip");
    if (tool.isEmpty()) {
        qFatal("unzip is missing: scripts/install-deps installs it");
    }
    QProcess process;
    process.start(tool, {"-p", path, part});
    if (!process.waitForFinished() || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace rooftop::test
