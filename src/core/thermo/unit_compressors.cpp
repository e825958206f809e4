/*
 * Resolves a unit's four compressor slots from its record once, so that capacity and absorbed
 * power can be summed many times without lookups. A slot whose code matches the fitted slot before
 * it shares that slot's rows and re-adds its value instead of evaluating again. The held variants
 * form one temperature's terms up front and sum the common pair, two-pair and four-alike layouts
 * without per-slot tests, in the same order. keepRunningCompressors trims a record's flags, which
 * matters only before constructing.
 */
#include "core/thermo/unit_compressors.h"

#include "core/data/compressor_capacity.h"
#include "core/data/compressor_power.h"

#include <algorithm>
#include <iterator>

namespace rooftop {

namespace {

// Pointers into the record, so that flags can be cleared in place.
std::array<double*, 4> fittedFlags(ModelRecord& record) {
    return {&record.compressor1Fitted, &record.compressor2Fitted, &record.compressor3Fitted,
            &record.compressor4Fitted};
}

} // namespace

int fittedCompressorCount(const ModelRecord& record) {
    const double flags[] = {record.compressor1Fitted, record.compressor2Fitted,
                            record.compressor3Fitted, record.compressor4Fitted};
    // Only flags exactly equal to 1 count, as the constructor also reads them.
    return static_cast<int>(std::count(std::begin(flags), std::end(flags), 1.0));
}

bool keepRunningCompressors(ModelRecord& record, RunningCompressors running) {
    if (running.isAll()) {
        return true;
    }
    if (running.count < 1 || running.count > fittedCompressorCount(record)) {
        return false;
    }
    int kept = 0;
    for (double* fitted : fittedFlags(record)) {
        // The && skips the increment for empty slots; with all four fitted and a count of 2, slots
        // 3 and 4 are cleared.
        if (*fitted == 1 && ++kept > running.count) {
            *fitted = 0;
        }
    }
    return true;
}

UnitCompressors::UnitCompressors(const ModelRecord& record) {
    const std::array<std::string_view, 4> codes{record.compressor1Code, record.compressor2Code,
                                                record.compressor3Code, record.compressor4Code};
    const std::array<double, 4> fitted{record.compressor1Fitted, record.compressor2Fitted,
                                       record.compressor3Fitted, record.compressor4Fitted};
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        slot.fitted = fitted[i] == 1;
        if (!slot.fitted) {
            continue;
        }
        slot.code = codes[i];
        // The first slot never reuses, so a chain of equal codes ends up pointing at the first
        // slot's rows.
        slot.sameAsPrevious = i > 0 && slots_[i - 1].fitted && slots_[i - 1].code == slot.code;
        slot.capacity = slot.sameAsPrevious ? slots_[i - 1].capacity : findCapacityRow(slot.code);
        slot.power = slot.sameAsPrevious ? slots_[i - 1].power : findPowerRow(slot.code);
    }
}

double UnitCompressors::capacity(double e, double c) const {
    double sum = 0;
    double value = 0;
    for (const Slot& slot : slots_) {
        // value carries over, so a reused slot adds the previous slot's value again, and an empty
        // slot adds 0.
        if (!slot.fitted) {
            value = 0;
        } else if (!slot.sameAsPrevious) {
            value = correctedCapacity(slot.capacity, e, c);
        }
        sum += value;
    }
    return sum;
}

double UnitCompressors::absorbedPower(double e, double c) const {
    double sum = 0;
    double value = 0;
    for (const Slot& slot : slots_) {
        // A slot without a power row adds 0, and so do the slots that reuse it.
        if (!slot.fitted || slot.power == nullptr) {
            value = 0;
        } else if (!slot.sameAsPrevious) {
            value = rooftop::absorbedPower(*slot.power, e, c);
        }
        sum += value;
    }
    return sum;
}

template <class Held, class Hold> Held UnitCompressors::hold(Hold&& formulasOf) const {
    Held held;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        held.fitted_[i] = slot.fitted;
        held.sameAsPrevious_[i] = slot.sameAsPrevious;
        // Other slots keep default-constructed formulas, which the sums never call.
        if (slot.fitted && !slot.sameAsPrevious) {
            formulasOf(slot, held, i);
        }
    }
    const auto& f = held.fitted_;
    const auto& same = held.sameAsPrevious_;
    using Shape = typename Held::Shape;
    // Pair means slots 1 and 2 alike with 3 and 4 empty. Four means all fitted and each like its
    // predecessor. TwoPairs means 2 like 1 and 4 like 3, with 3 different. Any other layout sums
    // slot by slot.
    if (f[0] && f[1] && same[1] && !f[2] && !f[3]) {
        held.shape_ = Shape::Pair;
    } else if (f[0] && f[1] && f[2] && f[3] && same[1] && same[3]) {
        held.shape_ = same[2] ? Shape::Four : Shape::TwoPairs;
    }
    return held;
}

UnitCompressors::AtCondensing UnitCompressors::atCondensing(double c) const {
    return hold<AtCondensing>([c](const Slot& slot, AtCondensing& held, std::size_t i) {
        held.capacity_[i] = CapacityAtCondensing(slot.capacity, c);
    });
}

UnitCompressors::AtEvaporating UnitCompressors::atEvaporating(double e) const {
    return hold<AtEvaporating>([e](const Slot& slot, AtEvaporating& held, std::size_t i) {
        held.capacity_[i] = CapacityAtEvaporating(slot.capacity, e);
        held.power_[i] = PowerAtEvaporating(slot.power, e);
    });
}

void UnitCompressors::reportMissingCodes(Messages& messages) const {
    std::array<std::string_view, 4> reported{};
    std::size_t count = 0;
    for (const Slot& slot : slots_) {
        // Codes A, A, B, B without power rows give two messages, A then B; four entries cover four
        // slots.
        if (!slot.fitted || slot.power != nullptr ||
            std::find(reported.begin(), reported.begin() + count, slot.code) !=
                reported.begin() + count) {
            continue;
        }
        reported[count++] = slot.code;
        messages.push_back(missingCompressorMessage(slot.code));
    }
}

} // namespace rooftop
