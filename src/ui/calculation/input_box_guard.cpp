#include "ui/calculation/input_box_guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace rooftop {

namespace {
const char* const kGuardedProperty = "rooftopGuardedBox";
}

InputBoxGuard::InputBoxGuard(QWidget* window, KeyFilter keyFilter, LeaveCheck leaveCheck)
    : QObject(window), window_(window), keyFilter_(std::move(keyFilter)),
      leaveCheck_(std::move(leaveCheck)) {}

void InputBoxGuard::guardBox(QLineEdit* box) {
    box->setProperty(kGuardedProperty, true);
    box->installEventFilter(this);
}

void InputBoxGuard::watchControl(QWidget* control) {
    control->installEventFilter(this);
    for (QWidget* child : control->findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

QLineEdit* InputBoxGuard::focusedGuardedBox() const {
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (box == nullptr || !box->property(kGuardedProperty).toBool() || box->window() != window_) {
        return nullptr;
    }
    return box;
}

bool InputBoxGuard::eventFilter(QObject* watched, QEvent* event) {
    if (checking_) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box == nullptr || !box->property(kGuardedProperty).toBool()) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            checking_ = true;
            const bool mayLeave = leaveCheck_(box);
            checking_ = false;
            return !mayLeave;
        }
        // Shortcuts and editing keys (arrows, delete, copy and paste) carry no text.
        const QString text = key->text();
        if (text.isEmpty() || key->modifiers().testFlag(Qt::ControlModifier)) {
            return false;
        }
        for (const char32_t ch : text.toUcs4()) {
            if (!keyFilter_(box, ch)) {
                return true;
            }
        }
        return false;
    }
    // A press gives the focus to the pressed control before the control sees
    // the press, so the box being left is the one that just lost the focus.
    if (event->type() == QEvent::FocusOut) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (box != nullptr && box->property(kGuardedProperty).toBool() &&
            reason == Qt::MouseFocusReason) {
            leaving_ = box;
            QTimer::singleShot(0, this, [this] { leaving_ = nullptr; });
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        QLineEdit* box = leaving_ != nullptr ? leaving_.data() : focusedGuardedBox();
        auto* target = qobject_cast<QWidget*>(watched);
        if (box == nullptr || target == nullptr || target == box || box->isAncestorOf(target)) {
            return false;
        }
        leaving_ = nullptr;
        checking_ = true;
        const bool mayLeave = leaveCheck_(box);
        checking_ = false;
        if (!mayLeave) {
            box->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

} // namespace rooftop
