#include "ui/documents/project_dialogs.h"

#include "ui/documents/add_unit_dialog.h"
#include "ui/platform/message_presenter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace rooftop {

ProjectDialogs::Answer DesktopProjectDialogs::ask(QWidget* parent, const QString& question,
                                                  const QString& yes, const QString& no,
                                                  const QString& cancel, Answer preferred) {
    QMessageBox box(parent);
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setIcon(QMessageBox::Question);
    box.setText(question);
    QPushButton* yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton* noButton = box.addButton(no, cancel.isEmpty() ? QMessageBox::RejectRole
                                                               : QMessageBox::DestructiveRole);
    QPushButton* cancelButton =
        cancel.isEmpty() ? nullptr : box.addButton(cancel, QMessageBox::RejectRole);
    box.setDefaultButton(preferred == Answer::Yes  ? yesButton
                         : preferred == Answer::No ? noButton
                         : cancelButton != nullptr ? cancelButton
                                                   : noButton);
    box.setEscapeButton(cancelButton != nullptr ? cancelButton : noButton);
    box.exec();
    if (box.clickedButton() == yesButton) {
        return Answer::Yes;
    }
    if (box.clickedButton() == noButton) {
        return Answer::No;
    }
    return Answer::Cancel;
}

std::optional<UnitPlacement>
DesktopProjectDialogs::placeUnit(QWidget* parent, const UnitPlacementQuestion& question) {
    BoxMessagePresenter messages;
    AddUnitDialog dialog(question, messages, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.placement();
}

} // namespace rooftop
