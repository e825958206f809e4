#include "ui/documents/add_unit_dialog.h"

#include "core/documents/project.h"
#include "core/documents/project_messages.h"
#include "ui/platform/message_presenter.h"
#include "ui/platform/own_words.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace rooftop {

AddUnitDialog::AddUnitDialog(const UnitPlacementQuestion& question, MessagePresenter& messages,
                             QWidget* parent)
    : QDialog(parent), question_(question), messages_(messages) {
    const int language = question.languageCode;
    setObjectName("AggiungiProgetto");
    setWindowTitle(ownWords("add_to_project", language));

    tag_ = new QLineEdit(qtText(question.suggestedTag), this);
    tag_->setObjectName("Sigla");
    tag_->setMaxLength(static_cast<int>(kMaxTagLength));
    tag_->selectAll();
    quantity_ = new QSpinBox(this);
    quantity_->setObjectName("Quantita");
    quantity_->setRange(1, kMaxQuantity);
    quantity_->setValue(question.quantity);
    replaces_ = new QLabel(this);
    replaces_->setObjectName("Aggiorna");
    replaces_->setWordWrap(true);

    auto* form = new QFormLayout();
    form->addRow(ownWords("tag", language), tag_);
    form->addRow(ownWords("quantity", language), quantity_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(ownWords("ok", language));
    buttons->button(QDialogButtonBox::Cancel)->setText(ownWords("cancel", language));
    connect(buttons, &QDialogButtonBox::accepted, this, &AddUnitDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &AddUnitDialog::reject);
    connect(tag_, &QLineEdit::textChanged, this, [this] { tagEdited(); });

    auto* page = new QVBoxLayout(this);
    page->addLayout(form);
    page->addWidget(replaces_);
    page->addWidget(buttons);
    tagEdited();
    setMinimumWidth(360);
}

UnitPlacement AddUnitDialog::placement() const {
    return {normalisedTag(stdText(tag_->text())), quantity_->value()};
}

void AddUnitDialog::tagEdited() {
    // The unit it updates is the one whose tag reads alike, as it is written.
    const std::string tag = normalisedTag(stdText(tag_->text()));
    const auto known = std::find_if(question_.tags.begin(), question_.tags.end(),
                                    [&](const std::string& other) { return sameTag(other, tag); });
    if (known == question_.tags.end()) {
        replaces_->clear();
        return;
    }
    const auto at = static_cast<std::size_t>(known - question_.tags.begin());
    const bool update = at >= question_.sameMachines.size() || question_.sameMachines[at];
    replaces_->setText(update ? ownWords("tag_replaces_unit", question_.languageCode, {*known})
                              : ownWords("tag_replaces_machine", question_.languageCode,
                                         {*known, question_.models[at], question_.model}));
}

void AddUnitDialog::accept() {
    if (const auto problem = tagProblem(placement().tag)) {
        messages_.show(tagMessage(*problem, question_.languageCode), this);
        tag_->setFocus();
        return;
    }
    QDialog::accept();
}

} // namespace rooftop
