#pragma once

#include "core/calculation/report_data.h"
#include "core/documents/project.h"

#include <optional>
#include <vector>

// A project's burners and hot-water coils sized again when it is opened, as
// its units are computed again: a unit saved with figures its accessory window
// computed for another unit (an earlier version carried them over from one
// unit of a screen to the next), or with the water flow of earlier versions,
// opens with the figures of its own accessory.

namespace rooftop {

// The coil of `unit` sized again from the inputs the saved data keep: the row
// code and the inlet air humidity, or, where a file of an earlier version kept
// neither, the row code that gives the saved heat output for some size and the
// inlet humidity that gives the saved outlet humidity. Nothing when no such
// inputs exist or the window would refuse them.
std::optional<HotWaterCoilData> resizedHotWaterCoil(const HotWaterCoilData& saved,
                                                    const SizedUnit& unit);

// The burner of `unit` for the saved fuel, inlet temperature and air flow (the
// unit's air flow where a file of an earlier version kept none). Outputs typed
// over the table's are the table's again. Nothing when the window would refuse.
std::optional<BurnerData> resizedBurner(const BurnerData& saved, const SizedUnit& unit);

// Every unit's accessory sized again and kept as sized; the unit's review
// (one a unit, in order) gets what changed or was taken out.
void resizeAccessories(Project& project, std::vector<UnitReview>& reviews);

} // namespace rooftop
