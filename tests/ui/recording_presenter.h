#pragma once

#include "ui/platform/message_presenter.h"

#include <QtTest/qtestcase.h>

#include <functional>
#include <string>
#include <utility>

namespace rooftop::test {

// Records the messages a window would show instead of blocking on a box.
class RecordingPresenter final : public MessagePresenter {
  public:
    void show(const Message& message, QWidget*) override {
        shown.push_back(message);
        if (whenShown) {
            whenShown();
        }
    }
    Messages take() { return std::exchange(shown, {}); }

    Messages shown;
    std::function<void()> whenShown; // to look at the window while a box is up
};

} // namespace rooftop::test

namespace rooftop {

// How QCOMPARE prints messages when they differ.
inline char* toString(const Messages& messages) {
    std::string out = "[";
    for (const Message& m : messages) {
        out.append("{").append(std::to_string(static_cast<int>(m.icon))).append(", \"");
        out.append(m.text).append("\"} ");
    }
    out += "]";
    return qstrdup(out.c_str());
}

} // namespace rooftop
