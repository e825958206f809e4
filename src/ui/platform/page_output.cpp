#include "ui/platform/page_output.h"

#include "core/geometry/twips.h"
#include "core/texts/output_messages.h"
#include "ui/platform/file_chooser.h"
#include "ui/platform/message_presenter.h"
#include "ui/platform/print_server.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/replacing_file_device.h"

#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include <cmath>

namespace rooftop {

void paintPage(const Page& page, QPainter& painter, const QRectF& target) {
    const double scale = std::min(target.width() / page.sizeTwips.width(),
                                  target.height() / page.sizeTwips.height());
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(QPointF(0, 0), page.sizeTwips));
    page.paint(painter);
    painter.restore();
}

Paper userPaper() {
    return territoryPaper(stdText(QLocale::territoryToCode(QLocale::system().territory())));
}

namespace {

QPageSize qtPageSize(Paper paper) {
    return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

// Where `page` is drawn on a paper of `paper` twips, in twips.
QRectF placedOnPaper(const Page& page, PaperSize paper) {
    const PaperPlacement at =
        placeOnPaper(page.sizeTwips.width(), page.sizeTwips.height(), page.ownMarginTwips, paper);
    return QRectF(at.left, at.top, page.sizeTwips.width() * at.scale,
                  page.sizeTwips.height() * at.scale);
}

} // namespace

bool writePdf(const Page& page, const QString& path) {
    return writePdf(std::vector<Page>{page}, path);
}

bool writePdf(const std::vector<Page>& pages, const QString& path, FileProblem* problem) {
    return writePdf(pages, path, userPaper(), problem);
}

bool writePdf(const std::vector<Page>& pages, const QString& path, Paper paper,
              FileProblem* problem) {
    if (pages.empty()) {
        return false;
    }
    // The file appears whole or not at all, and an older one stays until then.
    ReplacingFile file(QFile::encodeName(path).toStdString());
    const auto failed = [&] {
        if (problem != nullptr) {
            // The painter says no more than that it failed.
            *problem =
                file.problem() ? file.problem() : FileProblem{FileProblemKind::System, "PDF"};
        }
        return false;
    };
    // A name that is no file, or a read-only one, before any page is drawn.
    if (!file.write({})) {
        return failed();
    }
    ReplacingFileDevice device(file);
    device.open(QIODevice::WriteOnly);
    // A page wider than tall lies across the paper.
    const auto across = [](const Page& page) {
        return page.sizeTwips.width() > page.sizeTwips.height();
    };
    const auto paperFor = [&](const Page& page) {
        const PaperSize upright = paperSize(paper);
        return across(page) ? PaperSize{upright.height, upright.width} : upright;
    };
    const auto orientation = [&](const Page& page) {
        return across(page) ? QPageLayout::Landscape : QPageLayout::Portrait;
    };
    QPdfWriter writer(&device);
    writer.setPageSize(qtPageSize(paper));
    writer.setPageOrientation(orientation(pages.front()));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(kTwipsPerInch);
    writer.setCreator(QStringLiteral("Selezione Rooftop"));
    const auto titled = std::find_if(pages.begin(), pages.end(),
                                     [](const Page& page) { return !page.title.isEmpty(); });
    if (titled != pages.end()) {
        writer.setTitle(titled->title);
    }
    QPainter painter;
    if (!painter.begin(&writer)) {
        return failed();
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            writer.setPageOrientation(orientation(pages[i]));
            if (!writer.newPage()) {
                return failed();
            }
        }
        paintPage(pages[i], painter, placedOnPaper(pages[i], paperFor(pages[i])));
    }
    return (painter.end() && !file.problem() && file.commit()) || failed();
}

bool writePng(const Page& page, const QString& path, int dotsPerInch, FileProblem* problem) {
    ReplacingFile file(QFile::encodeName(path).toStdString());
    const auto failed = [&] {
        if (problem != nullptr) {
            *problem =
                file.problem() ? file.problem() : FileProblem{FileProblemKind::System, "PNG"};
        }
        return false;
    };
    // A name that is no file, or a read-only one, before any pixel is drawn.
    if (!file.write({})) {
        return failed();
    }
    const double pixelsPerTwip = double(dotsPerInch) / kTwipsPerInch;
    QImage image(QSize(int(std::lround(page.sizeTwips.width() * pixelsPerTwip)),
                       int(std::lround(page.sizeTwips.height() * pixelsPerTwip))),
                 QImage::Format_RGB32);
    constexpr double kInchesPerMetre = 1 / 0.0254;
    image.setDotsPerMeterX(int(std::lround(dotsPerInch * kInchesPerMetre)));
    image.setDotsPerMeterY(image.dotsPerMeterX());
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintPage(page, painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    painter.end();
    ReplacingFileDevice device(file);
    device.open(QIODevice::WriteOnly);
    QImageWriter writer(&device, "png");
    return (writer.write(image) && !file.problem() && file.commit()) || failed();
}

bool DesktopPageOutput::hasPrinter() const {
    return !QPrinterInfo::availablePrinters().isEmpty();
}

bool DesktopPageOutput::printThroughDialog(const Page& page, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(qtPageSize(userPaper()));
    QPrintDialog dialog(&printer, parent);
    // One page, on paper.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    return printOn(printer, page, parent);
}

bool DesktopPageOutput::printAtOnce(const Page& page, QWidget* parent) {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull()) {
        messages_.show(printFailedMessage(PrintFailure::NoDefaultPrinter, {}, {}), parent);
        return false;
    }
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    printer.setPageSize(qtPageSize(userPaper()));
    return printOn(printer, page, parent);
}

bool DesktopPageOutput::printOn(QPrinter& printer, const Page& page, QWidget* parent) {
    const std::string name = stdText(printer.printerName());
    if (const auto refusal = printerRefusal(printer.printerName())) {
        messages_.show(printFailedMessage(refusal->failure, name, refusal->detail), parent);
        return false;
    }
    // The page keeps its own margins on the paper the dialog left, whatever
    // the printer's unprintable edge.
    printer.setFullPage(true);
    const QRectF paperInches = printer.pageLayout().fullRect(QPageLayout::Inch);
    const PaperSize paper{paperInches.width() * kTwipsPerInch,
                          paperInches.height() * kTwipsPerInch};
    QPainter painter;
    if (!painter.begin(&printer)) {
        messages_.show(printFailedMessage(PrintFailure::PageRefused, name, {}), parent);
        return false;
    }
    const double pixelsPerTwip = double(printer.resolution()) / kTwipsPerInch;
    const QRectF twips = placedOnPaper(page, paper);
    paintPage(page, painter, QRectF(twips.topLeft() * pixelsPerTwip, twips.size() * pixelsPerTwip));
    const bool ended = painter.end();
    // Read at once: the next request to the print server would overwrite it.
    const auto refused = lastPrintServerRefusal();
    if (!ended || refused) {
        messages_.show(printFailedMessage(PrintFailure::PageRefused, name, refused.value_or("")),
                       parent);
        return false;
    }
    return true;
}

bool DesktopPageOutput::saveAsPdf(const Page& page, const QString& suggestedName, QWidget* parent) {
    return saveAsPdf(std::vector<Page>{page}, suggestedName, parent);
}

bool DesktopPageOutput::saveAsPdf(const std::vector<Page>& pages, const QString& suggestedName,
                                  QWidget* parent) {
    const QString path = files_.savePath(parent, suggestedName, QStringLiteral("PDF (*.pdf)"),
                                         QStringLiteral(".pdf"));
    if (path.isEmpty()) {
        return false;
    }
    FileProblem problem;
    if (!writePdf(pages, path, &problem)) {
        messages_.show(fileNotWrittenMessage(stdText(path), problem), parent);
        return false;
    }
    return true;
}

} // namespace rooftop
