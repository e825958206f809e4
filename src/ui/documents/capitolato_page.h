#pragma once

#include "core/documents/capitolato.h"

#include <QImage>
#include <QString>

#include <memory>

class QPainter;
class QTextDocument;

namespace rooftop {

// A supply document as the page image of its container: the HTML laid out by
// Qt's text engine within the page margins, painted in twips so that the
// window, the printer and a PDF show the same page.
class CapitolatoPage {
  public:
    // `resource` is the document's file under :/documents/.
    CapitolatoPage(const QString& resource, TwipsSize container);
    ~CapitolatoPage();
    CapitolatoPage(const CapitolatoPage&) = delete;
    CapitolatoPage& operator=(const CapitolatoPage&) = delete;

    TwipsSize container() const { return container_; }
    // From the container's top to the end of the text, margins included. A
    // document taller than its container loses what lies below.
    double contentHeight() const;
    // Paints the container with its top-left corner at the painter's origin;
    // the painter works in twips.
    void paint(QPainter& painter) const;

  private:
    TwipsSize container_;
    // Lays the text out at 96 dots per inch whatever the screen, so that a
    // page breaks its lines alike on every display and on paper. Declared
    // before the document, which keeps a pointer to it.
    QImage layoutDevice_;
    std::unique_ptr<QTextDocument> document_;
};

} // namespace rooftop
