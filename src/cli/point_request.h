#pragma once

#include "core/calculation/calculation_driver.h"

#include <map>
#include <string>
#include <variant>

namespace rooftop::cli {

// The fields of one calculation as the user names them on the command line
// and in batch files: "series", "mode", "refrigerant", "model", "size",
// "return-temp", "return-rh", "flow", "outdoor-share", "outdoor-temp",
// "outdoor-rh", "distance". Missing fields take the values a model choice
// fills in on the screen.
using PointFields = std::map<std::string, std::string>;

bool isPointField(const std::string& name);

struct RequestError {
    std::string text;
};

// What the Calculate command of that series' screen would be given. Numbers
// in `fields` use `separator` (a comma is read as well); the request carries
// the screen texts in the same separator.
std::variant<CalculationRequest, RequestError> buildRequest(const PointFields& fields,
                                                            char separator);

} // namespace rooftop::cli
