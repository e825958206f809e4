#include "ui/documents/capitolato_page.h"

#include "core/geometry/twips.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPainter>
#include <QTextDocument>

namespace rooftop {

namespace {

// The layout works at the screen's resolution.
constexpr double kTwipsPerLayoutPixel = kTwipsPerPixel;
constexpr int kDotsPerMeterAt96Dpi = 3780;

QString documentText(const QString& resource) {
    QFile file(QStringLiteral(":/documents/") + resource);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace

CapitolatoPage::CapitolatoPage(const QString& resource, TwipsSize container)
    : container_(container), layoutDevice_(1, 1, QImage::Format_RGB32),
      document_(std::make_unique<QTextDocument>()) {
    layoutDevice_.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    layoutDevice_.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
    document_->documentLayout()->setPaintDevice(&layoutDevice_);
    document_->setDocumentMargin(0);
    document_->setHtml(documentText(resource));
    const int textWidth = container.width - kDocumentMargins.left - kDocumentMargins.right;
    document_->setTextWidth(textWidth / kTwipsPerLayoutPixel);
}

CapitolatoPage::~CapitolatoPage() = default;

double CapitolatoPage::contentHeight() const {
    return kDocumentMargins.top + document_->size().height() * kTwipsPerLayoutPixel +
           kDocumentMargins.bottom;
}

void CapitolatoPage::paint(QPainter& painter) const {
    const QRectF area(0, 0, container_.width, container_.height);
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, Qt::white);
    painter.translate(kDocumentMargins.left, kDocumentMargins.top);
    painter.scale(kTwipsPerLayoutPixel, kTwipsPerLayoutPixel);
    const double bottom = container_.height - kDocumentMargins.top;
    document_->drawContents(&painter,
                            QRectF(0, 0, document_->textWidth(), bottom / kTwipsPerLayoutPixel));
    painter.restore();
}

} // namespace rooftop
