#pragma once

#include <string>

namespace rooftop {

// A calculation screen's unit in the open project: the project's number (0:
// none; each project opened or made gets a new one) and the unit's tag.
struct ProjectLink {
    int project = 0;
    std::string tag;

    friend bool operator==(const ProjectLink&, const ProjectLink&) = default;
};

} // namespace rooftop
