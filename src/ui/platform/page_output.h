#pragma once

#include "core/files/file_problem.h"
#include "core/geometry/paper.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

namespace rooftop {

// Paints one page in twips (1/1440 inch): the painter's window is the page,
// 0..width x 0..height, whatever the device.
using PagePainter = std::function<void(QPainter& painter)>;

struct Page {
    QSizeF sizeTwips;
    PagePainter paint;
    // The blank the page keeps at its edges, twips: it counts towards the
    // paper's margin.
    double ownMarginTwips = 0;
    // The document's title in a PDF's metadata, from its first page that has
    // one.
    QString title = QString();
};

// The paper of the user's locale: Letter where its territory uses Letter, A4
// everywhere else.
Paper userPaper();

// Paints `page` into `target` (device coordinates) keeping its proportions.
void paintPage(const Page& page, QPainter& painter, const QRectF& target);

// A one-page PDF of `page` on the user's paper, in vector form. False when the
// file cannot be written.
bool writePdf(const Page& page, const QString& path);

// `page` as a PNG picture of `dotsPerInch`, on white, written as every file
// of the program is (replacing_file.h): a name that is no plain file is
// refused before anything is drawn. False, with the reason in `problem` when
// given, when the file cannot be written.
bool writePng(const Page& page, const QString& path, int dotsPerInch,
              FileProblem* problem = nullptr);

// A PDF of the pages in order on `paper` (the user's, unless given), each at
// its own size where it fits within the margins and made smaller where not.
// False, with the reason in `problem` when given, when the file cannot be
// written.
bool writePdf(const std::vector<Page>& pages, const QString& path, FileProblem* problem = nullptr);
bool writePdf(const std::vector<Page>& pages, const QString& path, Paper paper,
              FileProblem* problem = nullptr);

// Printing and saving as PDF through the desktop's dialogs and print server.
// Window tests replace it, as a dialog would block them.
class PageOutput {
  public:
    virtual ~PageOutput() = default;

    // Whether any printer is installed.
    virtual bool hasPrinter() const = 0;
    // The system print dialog, then the page on the chosen printer. False when
    // the dialog was cancelled (nothing is printed) or the printer did not
    // take the page (the user is told).
    virtual bool printThroughDialog(const Page& page, QWidget* parent) = 0;
    // The page on the default printer, no dialog asked. False when it did not
    // take the page (the user is told).
    virtual bool printAtOnce(const Page& page, QWidget* parent) = 0;
    // A file dialog for the path, then the PDF. False when cancelled or when the
    // file could not be written (the user is told).
    virtual bool saveAsPdf(const Page& page, const QString& suggestedName, QWidget* parent) = 0;
    // The same for a document of several pages, in order.
    virtual bool saveAsPdf(const std::vector<Page>& pages, const QString& suggestedName,
                           QWidget* parent) = 0;
};

class FileChooser;
class MessagePresenter;

class DesktopPageOutput final : public PageOutput {
  public:
    // The PDF's path is asked through `files`.
    DesktopPageOutput(MessagePresenter& messages, FileChooser& files)
        : messages_(messages), files_(files) {}

    bool hasPrinter() const override;
    bool printThroughDialog(const Page& page, QWidget* parent) override;
    bool printAtOnce(const Page& page, QWidget* parent) override;
    bool saveAsPdf(const Page& page, const QString& suggestedName, QWidget* parent) override;
    bool saveAsPdf(const std::vector<Page>& pages, const QString& suggestedName,
                   QWidget* parent) override;

  private:
    bool printOn(QPrinter& printer, const Page& page, QWidget* parent);

    MessagePresenter& messages_;
    FileChooser& files_;
};

} // namespace rooftop
