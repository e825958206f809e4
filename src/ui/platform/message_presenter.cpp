#include "ui/platform/message_presenter.h"
#include "ui/platform/qt_text.h"

#include <QApplication>
#include <QMessageBox>

namespace rooftop {

void BoxMessagePresenter::show(const Message& message, QWidget* parent) {
    QMessageBox box(parent);
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(qtText(message.text));
    switch (message.icon) {
    case MessageIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

} // namespace rooftop
