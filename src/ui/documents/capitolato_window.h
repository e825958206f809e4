#pragma once

#include "core/documents/capitolato.h"
#include "ui/documents/capitolato_page.h"

#include <QWidget>

class QScrollBar;

namespace rooftop {

class PageOutput;

// One supply document window: the document's page image in OLE1, scrolled by
// VScroll1, and the button column. Where a button leads is the owner's
// business; the window says so through its signals.
class CapitolatoWindow final : public QWidget {
    Q_OBJECT
  public:
    CapitolatoWindow(const CapitolatoWindowData& data, PageOutput& output,
                     QWidget* parent = nullptr);

    const CapitolatoWindowData& data() const { return data_; }
    const CapitolatoPage& page() const { return page_; }

    // Shows the window where it was left, centred on the screen the first time.
    void present();

  signals:
    void optionsScreenWanted();
    void windowWanted(const QString& name);
    // The page went to the printer or to a file: the window is done with.
    void printed();

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void buildControls();
    void applyButtonCaptions();
    void setInnerSize(TwipsSize inner);
    void applyScrollRange(double innerHeight);
    void moveCanvas();
    void buttonClicked(const CapitolatoButton& button);
    void print();

    const CapitolatoWindowData& data_;
    PageOutput& output_;
    CapitolatoPage page_;
    QWidget* container_ = nullptr;    // OLE1
    QScrollBar* scrollBar_ = nullptr; // VScroll1
    double innerHeight_ = 0;
    bool placed_ = false;
};

} // namespace rooftop
