/*
 * Maps each of the 56 model texts to its series and size through an index built once, on first
 * use. The series view in each result points into kSeriesNames, so it stays valid after the
 * lookup.
 */
#include "core/data/model_identity.h"

#include "core/data/model_catalogue.h"

#include <array>
#include <string>
#include <unordered_map>

namespace rooftop {

namespace {

constexpr std::size_t kModelCount = kSeriesNames.size() * kSizes.size();

// Built in place so the map's keys can view the stored texts.
class ModelIndex {
  public:
    // Uses the same series-major order and text form as the catalogue. The keys view texts_, which
    // is why copying is deleted.
    ModelIndex() {
        std::size_t at = 0;
        for (const std::string_view series : kSeriesNames) {
            for (const int size : kSizes) {
                texts_[at] = modelText(series, size);
                index_.emplace(texts_[at], ModelIdentity{series, size});
                ++at;
            }
        }
    }
    ModelIndex(const ModelIndex&) = delete;
    ModelIndex& operator=(const ModelIndex&) = delete;

    std::optional<ModelIdentity> find(std::string_view text) const {
        const auto it = index_.find(text);
        if (it == index_.end()) {
            return std::nullopt;
        }
        return it->second;
    }

  private:
    std::array<std::string, kModelCount> texts_;
    std::unordered_map<std::string_view, ModelIdentity> index_;
};

} // namespace

std::optional<ModelIdentity> identifyModel(std::string_view modelText) {
    static const ModelIndex index;
    return index.find(modelText);
}

} // namespace rooftop
