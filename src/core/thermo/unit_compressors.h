#pragma once

#include "core/data/compressor_capacity.h"
#include "core/data/compressor_power.h"
#include "core/data/model_catalogue.h"
#include "core/strings/message.h"

#include <array>
#include <cstddef>

namespace rooftop {

// How many compressors a unit runs: every fitted one, or the first `count`
// fitted slots in slot order, so that a unit with two pairs steps through its
// first pair before its second.
struct RunningCompressors {
    bool every = true;
    int count = 0; // without `every`

    static constexpr RunningCompressors all() { return {}; }
    static constexpr RunningCompressors first(int count) { return {false, count}; }
    bool isAll() const { return every; }
};

// The fitted slots of a record: 2 or 4 in the catalogue.
int fittedCompressorCount(const ModelRecord& record);

// Leaves fitted only the first `running.count` fitted slots of `record`.
// False, with `record` unchanged, when the unit has fewer or the count is
// below 1; every fitted compressor is the record as it stands.
bool keepRunningCompressors(ModelRecord& record, RunningCompressors running);

// The four compressor slots of one unit, resolved once so that the balance
// loops evaluate the formulas without further lookups. Slots are summed in
// slot order: ((1 + 2) + 3) + 4.
class UnitCompressors {
  public:
    explicit UnitCompressors(const ModelRecord& record);

    double capacity(double e, double c) const;
    double absorbedPower(double e, double c) const;

    // The same sums with one temperature held, for the loops that vary the
    // other: the formulas' terms of the held one are formed once.
    template <class Capacity, class Power> class Held {
      public:
        double capacity(double t) const { return sum(capacity_, t); }
        double absorbedPower(double t) const { return sum(power_, t); }

      private:
        friend class UnitCompressors;
        // Summed in slot order as capacity() and absorbedPower() sum. The
        // catalogue's units fit a pair, two pairs or four alike: those sums
        // take no test per slot (an empty slot adds an exact 0).
        template <class Formula>
        double sum(const std::array<Formula, 4>& formulas, double t) const {
            switch (shape_) {
            case Shape::Pair: {
                const double a = formulas[0](t);
                return (0.0 + a) + a;
            }
            case Shape::Four: {
                const double a = formulas[0](t);
                return (((0.0 + a) + a) + a) + a;
            }
            case Shape::TwoPairs: {
                const double a = formulas[0](t);
                const double b = formulas[2](t);
                return (((0.0 + a) + a) + b) + b;
            }
            case Shape::Other:
                break;
            }
            double total = 0;
            double value = 0;
            for (std::size_t i = 0; i < 4; ++i) {
                if (!fitted_[i]) {
                    value = 0;
                } else if (!sameAsPrevious_[i]) {
                    value = formulas[i](t);
                }
                total += value;
            }
            return total;
        }
        enum class Shape : unsigned char { Other, Pair, Four, TwoPairs };
        Shape shape_ = Shape::Other;
        std::array<bool, 4> fitted_{};
        std::array<bool, 4> sameAsPrevious_{};
        std::array<Capacity, 4> capacity_;
        std::array<Power, 4> power_;
    };

    // No power with the condensing temperature held: the bisection needs none.
    struct NoPower {
        double operator()(double) const { return 0; }
    };
    using AtCondensing = Held<CapacityAtCondensing, NoPower>;
    using AtEvaporating = Held<CapacityAtEvaporating, PowerAtEvaporating>;

    // Over e at the condensing temperature c.
    AtCondensing atCondensing(double c) const;
    // Over c at the evaporating temperature e.
    AtEvaporating atEvaporating(double e) const;

    // One message per fitted code the absorbed-power table lacks.
    void reportMissingCodes(Messages& messages) const;

  private:
    template <class Held, class Hold> Held hold(Hold&& formulasOf) const;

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
