#include "ui/documents/capitolato_window.h"

#include "ui/platform/fonts.h"
#include "ui/platform/page_output.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/twips.h"
#include "ui/platform/window_frame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace rooftop {

namespace {

QRect pixels(const TwipsRect& r) {
    return {twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
            twipsToPixels(r.height)};
}

QSize pixels(TwipsSize s) {
    return {twipsToPixels(s.width), twipsToPixels(s.height)};
}

// The document's page image, drawn from twips at the screen's scale.
class PageView final : public QWidget {
  public:
    PageView(const CapitolatoPage& page, QWidget* parent) : QWidget(parent), page_(page) {
        setFixedSize(pixels(page.container()));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
        page_.paint(painter);
    }

  private:
    const CapitolatoPage& page_;
};

// A command button whose caption breaks into lines, and gets smaller when
// even then it would not fit, as the column's buttons are narrow.
class CaptionButton final : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        const QRect area = style()
                               ->subElementRect(QStyle::SE_PushButtonContents, &option, this)
                               .adjusted(1, 0, -1, 0);
        constexpr int flags = Qt::AlignCenter | Qt::TextWordWrap;
        QFont font = this->font();
        for (double size = font.pointSizeF(); size > 6.0; size -= 0.25) {
            font.setPointSizeF(size);
            const QRect needed = QFontMetrics(font).boundingRect(area, flags, text());
            if (needed.width() <= area.width() && needed.height() <= area.height()) {
                break;
            }
        }
        painter.setFont(font);
        painter.setPen(option.palette.color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                            QPalette::ButtonText));
        painter.drawText(area, flags, text());
    }
};

} // namespace

CapitolatoWindow::CapitolatoWindow(const CapitolatoWindowData& data, PageOutput& output,
                                   QWidget* parent)
    : QWidget(parent), data_(data), output_(output), page_(qtText(data.document), data.container) {
    setObjectName(qtText(data.name));
    setWindowTitle(qtText(data.caption));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    buildControls();
    setInnerSize(innerSize(data));
    applyScrollRange(innerSize(data).height);
}

void CapitolatoWindow::buildControls() {
    container_ = new PageView(page_, this);
    container_->setObjectName("OLE1");

    scrollBar_ = new QScrollBar(Qt::Vertical, this);
    scrollBar_->setObjectName("VScroll1");
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this] { moveCanvas(); });

    for (const CapitolatoButton& button : capitolatoButtons(data_.name)) {
        auto* command = new CaptionButton(this);
        command->setObjectName(qtText(button.control));
        command->setGeometry(pixels(buttonBox(button)));
        command->setFont(designedFont("MS Sans Serif", FontKind::Sans, 8.25));
        connect(command, &QPushButton::clicked, this, [this, &button] { buttonClicked(button); });
    }
}

void CapitolatoWindow::applyButtonCaptions() {
    const bool hasPrinter = output_.hasPrinter();
    for (const CapitolatoButton& button : capitolatoButtons(data_.name)) {
        if (auto* command = findChild<QPushButton*>(qtText(button.control))) {
            command->setText(qtText(buttonCaption(button, hasPrinter)));
        }
    }
}

void CapitolatoWindow::setInnerSize(TwipsSize inner) {
    setFixedSize(pixels(inner));
}

void CapitolatoWindow::applyScrollRange(double innerHeight) {
    innerHeight_ = innerHeight;
    const CapitolatoScroll scroll = capitolatoScroll(data_, innerHeight, scrollBar_->value());
    scrollBar_->setGeometry(pixels(scroll.bar));
    scrollBar_->setSingleStep(scroll.smallStep);
    scrollBar_->setPageStep(scroll.largeStep);
    scrollBar_->setRange(0, scroll.maximum);
    scrollBar_->setValue(scroll.value);
    scrollBar_->setVisible(scroll.visible);
    scrollBar_->raise();
    moveCanvas();
}

void CapitolatoWindow::moveCanvas() {
    const CapitolatoScroll scroll = capitolatoScroll(data_, innerHeight_, scrollBar_->value());
    container_->move(0, twipsToPixels(scroll.canvasTop));
}

void CapitolatoWindow::present() {
    if (!placed_) {
        placed_ = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QSize outer =
                size() + QSize(twipsToPixels(kWindowFrameWidth), twipsToPixels(kWindowFrameHeight));
            const QRect screenArea = screen->availableGeometry();
            const QPoint centred = screenArea.center() - QPoint(outer.width(), outer.height()) / 2;
            move(std::max(centred.x(), screenArea.left()), std::max(centred.y(), screenArea.top()));
        }
    }
    if (isVisible()) {
        raise();
    }
    show();
    activateWindow();
}

void CapitolatoWindow::showEvent(QShowEvent* event) {
    // Asked at each showing: a printer may have come or gone meanwhile.
    applyButtonCaptions();
    QWidget::showEvent(event);
}

void CapitolatoWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyScrollRange(height() * kTwipsPerPixel);
}

void CapitolatoWindow::closeEvent(QCloseEvent* event) {
    // The close box leaves the window as the way back does: hidden, with the
    // options screen shown, so that the program keeps a window on the screen.
    if (isVisible()) {
        event->ignore();
        hide();
        emit optionsScreenWanted();
        return;
    }
    QWidget::closeEvent(event);
}

void CapitolatoWindow::wheelEvent(QWheelEvent* event) {
    if (scrollBar_->isVisible()) {
        QCoreApplication::sendEvent(scrollBar_, event);
        return;
    }
    QWidget::wheelEvent(event);
}

void CapitolatoWindow::buttonClicked(const CapitolatoButton& button) {
    switch (button.action) {
    case ButtonAction::OptionsScreen:
        hide();
        emit optionsScreenWanted();
        break;
    case ButtonAction::ShowWindow:
        hide();
        emit windowWanted(qtText(button.target));
        break;
    case ButtonAction::Print:
        print();
        break;
    }
}

void CapitolatoWindow::print() {
    const QPoint place = pos();
    const int scrollValue = scrollBar_->value();
    const PrintPlacement placement = printPlacement(data_);
    // Hidden first, so that the move and the resize do not flash on the screen;
    // what is printed is the same.
    hide();
    move(twipsToPixels(placement.left), twipsToPixels(placement.top));
    setInnerSize(placement.inner);
    applyScrollRange(placement.inner.height);

    const int canvasTop = capitolatoScroll(data_, innerHeight_, scrollBar_->value()).canvasTop;
    const Page page{QSizeF(placement.inner.width, placement.inner.height),
                    [this, canvasTop](QPainter& painter) {
                        painter.translate(0, canvasTop);
                        page_.paint(painter);
                    }};
    const bool done = output_.hasPrinter()
                          ? output_.printAtOnce(page, this)
                          : output_.saveAsPdf(page, qtText(pdfFileName(data_)), this);
    if (done) {
        emit printed();
        return;
    }
    // Nothing printed: the window comes back as it was.
    setInnerSize(innerSize(data_));
    applyScrollRange(innerSize(data_).height);
    scrollBar_->setValue(scrollValue);
    move(place);
    show();
}

} // namespace rooftop
