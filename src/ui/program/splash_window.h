#pragma once

#include <QWidget>

#include <string>

namespace rooftop {

// frmSplash: the product picture, the logo, the version and the warnings,
// shown once at start until a click on the frame, a picture or the title, or
// Enter or Escape.
class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    // `version` as the build names it, "major.minor.revision".
    explicit SplashWindow(const std::string& version, QWidget* parent = nullptr);

  signals:
    // The window has hidden itself.
    void dismissed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void dismiss();
};

} // namespace rooftop
