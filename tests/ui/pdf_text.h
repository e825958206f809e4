#pragma once

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QtTest/qtestcase.h>

#include <vector>

namespace rooftop::test {

// The text of a PDF as a reader's tool extracts it, blanks run together; the
// number of pages in `pages`.
inline QString pdftotext(const QString& path, const QStringList& options) {
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty()) {
        qFatal("pdftotext is missing: scripts/install-deps installs poppler-utils");
    }
    QProcess process;
    process.start(tool, options + QStringList{"-enc", "UTF-8", path, "-"});
    if (!process.waitForFinished() || process.exitCode() != 0) {
        qFatal("pdftotext failed on %s", qPrintable(path));
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString pdfText(const QString& path, int& pages) {
    const QString text = pdftotext(path, {"-layout"});
    pages = static_cast<int>(text.count('\f'));
    return text.simplified();
}

// A word of a PDF page with its box in points, as a reader's tool finds it.
struct PdfWord {
    QRectF box;
    QString text;
};

// The words of one page (from 1) in the order the tool reads them.
inline std::vector<PdfWord> pdfWords(const QString& path, int page) {
    const QString number = QString::number(page);
    const QString xhtml = pdftotext(path, {"-bbox", "-f", number, "-l", number});
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    for (auto it = word.globalMatch(xhtml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.push_back({QRectF(topLeft, bottomRight), m.captured(5)});
    }
    return words;
}

} // namespace rooftop::test
