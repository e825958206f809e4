#pragma once

#include "core/data/series.h"

#include <QPointer>
#include <QWidget>

namespace rooftop {

// The flow scheme of one series, standing in for its calculation screen until
// Indietro (or the close box) brings that screen back as it was.
class FlowSchemeWindow : public QWidget {
    Q_OBJECT
  public:
    // `screen` is the calculation screen it stands in for; the caller hides it.
    FlowSchemeWindow(Series series, QWidget* screen);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QPointer<QWidget> screen_;
};

} // namespace rooftop
