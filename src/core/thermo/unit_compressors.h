#pragma once

#include "core/common/message.h"
#include "core/data/model_catalogue.h"

#include <array>

namespace rooftop {

struct CapacityRow;
struct PowerRow;

// The four compressor slots of one unit, resolved once so that the balance
// loops evaluate the formulas without further lookups. Slots are summed in
// slot order: ((1 + 2) + 3) + 4.
class UnitCompressors {
  public:
    explicit UnitCompressors(const ModelRecord& record);

    double capacity(double e, double c) const;
    double absorbedPower(double e, double c) const;

    // One message per fitted code the absorbed-power table lacks.
    void reportMissingCodes(Messages& messages) const;

  private:
    struct Slot {
        bool fitted = false;
        bool sameAsPrevious = false; // same code as the slot before: reuse its value
        std::string_view code;
        const CapacityRow* capacity = nullptr;
        const PowerRow* power = nullptr;
    };
    std::array<Slot, 4> slots_;
};

} // namespace rooftop
