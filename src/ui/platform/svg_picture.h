#pragma once

#include <QSvgRenderer>
#include <QWidget>

namespace rooftop {

// A picture box that draws an SVG resource stretched over the whole control,
// sharp at any screen scale.
class SvgPicture : public QWidget {
    Q_OBJECT
  public:
    SvgPicture(const QString& resource, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QSvgRenderer renderer_;
};

} // namespace rooftop
