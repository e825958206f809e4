#pragma once

#include "core/accessories/burner.h"
#include "ui/accessories/accessory_form_window.h"

#include <optional>

namespace rooftop {

// Form6: the burner that fits the unit last calculated, for the chosen fuel.
class BurnerWindow final : public AccessoryFormWindow {
    Q_OBJECT
  public:
    BurnerWindow(ProgramState& state, MessagePresenter& messages, QWidget* parent = nullptr);

  private:
    void activated() override;
    void optionClicked(std::string_view fuel) override;
    void saveClicked() override;

    BurnerBoxes readBoxes() const;
    void writeBoxes(const BurnerBoxes& boxes);

    std::optional<SizedUnit> sizedFor_; // of the figures shown
};

} // namespace rooftop
