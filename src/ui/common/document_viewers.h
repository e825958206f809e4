#pragma once

#include <string_view>

namespace rooftop {

// The supply list (capitolato) windows, reached from the options screen.
class DocumentViewers {
  public:
    virtual ~DocumentViewers() = default;
    // Shows the window of that name ("Cond", "Cond_ing", "Tratt_aria", ...)
    // scrolled to its top.
    virtual void show(std::string_view window) = 0;
};

} // namespace rooftop
