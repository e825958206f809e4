#pragma once

#include "core/documents/data_sheet_content.h"
#include "ui/platform/page_output.h"

#include <QWidget>

class QPushButton;
class QScrollBar;

namespace rooftop {

struct ProgramState;
class MessagePresenter;

// Stampante: the data sheet of the last calculation, previewed, printed and
// saved as PDF. It only reads the program's state; the page itself is the
// core's, painted by paintDataSheet.
class DataSheetWindow final : public QWidget {
    Q_OBJECT
  public:
    DataSheetWindow(ProgramState& state, MessagePresenter& messages, PageOutput& output,
                    QWidget* parent = nullptr);

    // Each activation: the page from the record, the language and the series in
    // use.
    void fill();

    const DataSheetPage& page() const { return page_; }
    // What the printer and the PDF get.
    Page printPage() const;

    // OKButton: the print dialog, then the page, then the window closes. A
    // cancelled dialog or a failed print leaves the preview open.
    void print();
    // PdfButton: the page as a one-page PDF through a file dialog; the preview
    // stays open.
    void savePdf();
    // The print menu of a calculation screen: the window at the screen's
    // top-left corner at its print size, the page printed at once on the
    // default printer, no dialog asked (saved as PDF on a machine without a
    // printer), and the window closed.
    void printAtOnce();

  protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The wheel scrolls the page, as in the supply-list viewers.
    void wheelEvent(QWheelEvent* event) override;

  private:
    void setOuterSize(int widthTwips, int heightTwips);
    void runScrollRange();
    void moveCanvas();

    ProgramState& state_;
    MessagePresenter& messages_;
    PageOutput& output_;
    DataSheetPage page_;
    QWidget* canvas_ = nullptr;        // picCanvas
    QScrollBar* scroll_ = nullptr;     // VScroll1
    QPushButton* pdfButton_ = nullptr; // PdfButton
};

} // namespace rooftop
