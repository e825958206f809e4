#pragma once

#include "core/accessories/hot_water_coil.h"
#include "ui/accessories/accessory_form_window.h"

#include <optional>

namespace rooftop {

// Form5: sizes the hot-water coil of the unit last calculated.
class HotWaterCoilWindow final : public AccessoryFormWindow {
    Q_OBJECT
  public:
    HotWaterCoilWindow(ProgramState& state, MessagePresenter& messages, QWidget* parent = nullptr);

  private:
    void activated() override;
    void optionClicked(std::string_view Ranghi) override;
    void saveClicked() override;

    HotWaterCoilBoxes readBoxes() const;
    void writeBoxes(const HotWaterCoilBoxes& boxes);

    std::optional<CoilSizing> sizing_; // of the figures shown
};

} // namespace rooftop
