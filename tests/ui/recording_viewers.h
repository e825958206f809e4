#pragma once

#include "ui/common/document_viewers.h"
#include "ui/platform/system_info.h"

#include <string>
#include <vector>

namespace rooftop::test {

// Records which supply document window would be shown.
class RecordingViewers final : public DocumentViewers {
  public:
    void show(std::string_view window) override { shown.emplace_back(window); }

    std::vector<std::string> shown;
};

// Records the about box's System Info step instead of starting anything.
class RecordingSystemInfo final : public SystemInfo {
  public:
    void start(QWidget* parent) override { parents.push_back(parent); }

    std::vector<QWidget*> parents;
};

} // namespace rooftop::test
