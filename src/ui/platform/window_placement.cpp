#include "ui/platform/window_placement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace rooftop {

void centreOnWindow(QWidget* window, const QWidget* origin) {
    const QScreen* screen = origin != nullptr ? origin->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    // A window not yet shown has the size of its layout only once asked.
    window->ensurePolished();
    if (QLayout* layout = window->layout()) {
        layout->activate();
    }
    if (!window->testAttribute(Qt::WA_Resized)) {
        window->adjustSize();
    }
    const QRect available = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(origin != nullptr && origin->isVisible() ? origin->frameGeometry().center()
                                                              : available.center());
    // Whole on the screen where it fits, its title bar reachable where not.
    frame.moveLeft(std::clamp(frame.left(), available.left(),
                              std::max(available.left(), available.right() - frame.width())));
    frame.moveTop(std::clamp(frame.top(), available.top(),
                             std::max(available.top(), available.bottom() - frame.height())));
    window->move(frame.topLeft());
}

} // namespace rooftop
