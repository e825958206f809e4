#pragma once

#include <optional>
#include <string_view>

namespace rooftop {

// Which series and size a model text names.
struct ModelIdentity {
    std::string_view series; // one of kSeriesNames
    int size = 0;            // one of kSizes

    friend bool operator==(const ModelIdentity&, const ModelIdentity&) = default;
};

// Only the 56 model texts exactly as modelText writes them ("Corvalo 105");
// anything else, however close, names no model.
std::optional<ModelIdentity> identifyModel(std::string_view modelText);

} // namespace rooftop
