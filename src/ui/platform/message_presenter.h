#pragma once

#include "core/strings/message.h"

class QWidget;

namespace rooftop {

// Shows the core's messages as modal boxes. Window tests replace it with a
// recorder, since a modal box would block an offscreen test.
class MessagePresenter {
  public:
    virtual ~MessagePresenter() = default;
    virtual void show(const Message& message, QWidget* parent) = 0;

    void showAll(const Messages& messages, QWidget* parent) {
        for (const Message& m : messages) {
            show(m, parent);
        }
    }
};

// Modal QMessageBox with an OK button and the application's title.
class BoxMessagePresenter final : public MessagePresenter {
  public:
    void show(const Message& message, QWidget* parent) override;
};

} // namespace rooftop
