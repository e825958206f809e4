#pragma once

#include "core/accessories/accessory_form_rules.h"

#include <QWidget>

#include <span>
#include <string_view>
#include <vector>

class QLineEdit;

namespace rooftop {

struct ProgramState;
class MessagePresenter;

// What the hot-water coil and burner windows share: their controls placed in
// twips from the core's tables, white captions on a dark picture, the
// activation that puts the defaults back, and the save that stores the record
// and hides the window. Modeless; each opening makes a new window.
class AccessoryFormWindow : public QWidget {
    Q_OBJECT
  public:
    struct Design {
        AccessoryCaption title;
        const AccessoryWindowLayout& layout;
        std::span<const AccessoryRow> rows;
        std::span<const AccessoryOption> options;
        const AccessoryCommand& command;
    };

  signals:
    // The save stored the window's values in the record.
    void saved();

  protected:
    AccessoryFormWindow(const Design& design, ProgramState& state, MessagePresenter& messages,
                        QWidget* parent);

    QLineEdit* box(std::string_view name) const;
    // Writes a box only when its text changes, so its change handler runs as
    // for a typed change and no more.
    void setBoxText(std::string_view name, const std::string& text);
    std::string boxText(std::string_view name) const;

    void applyCaptions(const std::vector<AccessoryCaption>& captions);
    void showMessages(const Messages& messages);
    // Stores the record and hides the window, or shows why not.
    void finishSave(const AccessorySaveOutcome& outcome);

    // Each activation of the window; not when it comes back from one of its
    // own message boxes.
    virtual void activated() = 0;
    virtual void optionClicked(std::string_view code) = 0;
    virtual void saveClicked() = 0;

    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    ProgramState& state_;
    MessagePresenter& messages_;

  private:
    void build(const Design& design);

    bool backFromModal_ = false;
};

} // namespace rooftop
