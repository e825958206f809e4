#pragma once

#include "ui/documents/project_dialogs.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QSpinBox;

namespace rooftop {

class MessagePresenter;

// "Aggiungi al progetto": the tag (the next one offered) and the quantity of
// the unit a calculation screen adds; a tag already in the project updates
// that unit. A tag the project cannot keep is refused with its reason.
class AddUnitDialog final : public QDialog {
    Q_OBJECT
  public:
    AddUnitDialog(const UnitPlacementQuestion& question, MessagePresenter& messages,
                  QWidget* parent = nullptr);

    UnitPlacement placement() const;

    // OK: accepts when the tag is one the project can keep.
    void accept() override;

  private:
    void tagEdited();

    UnitPlacementQuestion question_;
    MessagePresenter& messages_;
    QLineEdit* tag_ = nullptr;     // Sigla
    QSpinBox* quantity_ = nullptr; // Quantita
    QLabel* replaces_ = nullptr;   // Aggiorna
};

} // namespace rooftop
