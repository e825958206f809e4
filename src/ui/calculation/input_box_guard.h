#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace rooftop {

// The key filter and the leave check of a window's input boxes. The leave check
// runs before the focus goes to another control of the window: on Tab and
// Backtab in the box, and on a mouse press on any other control. A refusal
// keeps the focus in the box and swallows the press, so a clicked button's
// command does not run. Menus and other windows run no check.
class InputBoxGuard : public QObject {
    Q_OBJECT
  public:
    using KeyFilter = std::function<bool(QLineEdit* box, char32_t key)>;
    using LeaveCheck = std::function<bool(QLineEdit* box)>; // true: the focus may go

    InputBoxGuard(QWidget* window, KeyFilter keyFilter, LeaveCheck leaveCheck);

    void guardBox(QLineEdit* box);
    // Presses on `control` or anything inside it run the check of the box that
    // has the focus.
    void watchControl(QWidget* control);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit* focusedGuardedBox() const;

    QWidget* window_;
    KeyFilter keyFilter_;
    LeaveCheck leaveCheck_;
    bool checking_ = false;
    QPointer<QLineEdit> leaving_; // lost the focus to a press not yet seen
};

} // namespace rooftop
