#include "ui/documents/data_sheet_window.h"

#include "core/documents/data_sheet_commands.h"
#include "ui/common/program_state.h"
#include "ui/documents/data_sheet_painter.h"
#include "ui/platform/locale_dates.h"
#include "ui/platform/locale_numbers.h"
#include "ui/platform/message_presenter.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/twips.h"
#include "ui/platform/window_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include <string>

namespace rooftop {

namespace {

// The page area, picCanvas: paints what the window holds.
class SheetCanvas final : public QWidget {
  public:
    SheetCanvas(const DataSheetPage& page, QWidget* parent) : QWidget(parent), page_(page) {
        setObjectName("picCanvas");
        setFixedSize(twipsToPixels(kSheetPageWidth), twipsToPixels(kSheetPageHeight));
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const Page page{QSizeF(kSheetPageWidth, kSheetPageHeight),
                        [this](QPainter& p) { paintDataSheet(p, page_); }};
        paintPage(page, painter, QRectF(rect()));
    }

  private:
    const DataSheetPage& page_;
};

QPushButton* makeButton(const SheetButton& button, QWidget* parent) {
    auto* b = new QPushButton(qtText(button.caption), parent);
    b->setObjectName(qtText(button.control));
    b->setGeometry(twipsToPixels(button.box.left), twipsToPixels(button.box.top),
                   twipsToPixels(button.box.width), twipsToPixels(button.box.height));
    return b;
}

} // namespace

DataSheetWindow::DataSheetWindow(ProgramState& state, MessagePresenter& messages,
                                 PageOutput& output, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state), messages_(messages), output_(output), page_(newDataSheetPage()) {
    setObjectName(qtText(kSheetWindowCaption));
    setWindowTitle(qtText(kSheetWindowCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);

    canvas_ = new SheetCanvas(page_, this);
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setObjectName("VScroll1");
    connect(scroll_, &QScrollBar::valueChanged, this, [this] { moveCanvas(); });

    connect(makeButton(kSheetPrintButton, this), &QPushButton::clicked, this, [this] { print(); });
    pdfButton_ = makeButton(kSheetPdfButton, this);
    connect(pdfButton_, &QPushButton::clicked, this, [this] { savePdf(); });
    connect(makeButton(kSheetCancelButton, this), &QPushButton::clicked, this, [this] { close(); });

    setOuterSize(kSheetWindowWidth, kSheetWindowHeight);
}

void DataSheetWindow::fill() {
    DataSheetContext context;
    context.languageCode = state_.LanguageCode;
    context.seriesInUse = state_.seriesInUse;
    context.dateText = todayText();
    context.decimalSeparator = decimalSeparator();
    fillDataSheet(page_, state_.report, context);
    pdfButton_->setText(qtText(sheetPdfButtonCaption(state_.LanguageCode)));
    canvas_->update();
}

Page DataSheetWindow::printPage() const {
    Page page = dataSheetPrintPage(page_);
    page.title = qtText(sheetPdfTitle(state_.report, state_.LanguageCode));
    return page;
}

void DataSheetWindow::print() {
    if (output_.printThroughDialog(printPage(), this)) {
        close();
    }
}

void DataSheetWindow::savePdf() {
    output_.saveAsPdf(printPage(), qtText(sheetPdfFileName(state_.report, state_.LanguageCode)),
                      this);
}

void DataSheetWindow::printAtOnce() {
    if (const QScreen* s = screen()) {
        move(s->geometry().topLeft());
    }
    setOuterSize(kSheetPrintMenuWindowWidth, kSheetPrintMenuWindowHeight);
    const Page page = printPage();
    if (output_.hasPrinter()) {
        output_.printAtOnce(page, this);
    } else {
        messages_.show(noPrinterMessage(state_.LanguageCode), this);
        output_.saveAsPdf(page, qtText(sheetPdfFileName(state_.report, state_.LanguageCode)), this);
    }
    close();
}

void DataSheetWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        fill();
    }
}

void DataSheetWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fill();
    runScrollRange();
}

void DataSheetWindow::wheelEvent(QWheelEvent* event) {
    if (scroll_->isVisible()) {
        QCoreApplication::sendEvent(scroll_, event);
        return;
    }
    QWidget::wheelEvent(event);
}

void DataSheetWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    runScrollRange();
}

void DataSheetWindow::setOuterSize(int widthTwips, int heightTwips) {
    setFixedSize(clientPixels(widthTwips, heightTwips));
}

void DataSheetWindow::runScrollRange() {
    const double innerHeight = height() * kTwipsPerPixel;
    const SheetScroll s = sheetScroll(innerHeight, scroll_->value());
    scroll_->setGeometry(twipsToPixels(s.bar.left), twipsToPixels(s.bar.top),
                         twipsToPixels(s.bar.width), height());
    scroll_->setRange(0, s.maximum);
    scroll_->setSingleStep(s.smallStep);
    scroll_->setPageStep(s.largeStep);
    scroll_->setValue(s.value);
    scroll_->setVisible(s.visible);
    scroll_->raise();
    moveCanvas();
}

void DataSheetWindow::moveCanvas() {
    canvas_->move(0, twipsToPixels(-scroll_->value()));
}

} // namespace rooftop
