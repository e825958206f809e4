#pragma once

#include "core/program/system_info_steps.h"

#include <QDialog>

class QWidget;

namespace rooftop {

class MessagePresenter;

// The about box's System Info button. Window tests replace it, since the real
// one starts programs and opens windows.
class SystemInfo {
  public:
    virtual ~SystemInfo() = default;
    virtual void start(QWidget* parent) = 0;
};

// Where the desktop keeps a registry, starts its system-information tool as
// the registry names it; elsewhere opens a window of what the program finds
// out itself. When neither can be had, the message.
class DesktopSystemInfo final : public SystemInfo {
  public:
    explicit DesktopSystemInfo(MessagePresenter& messages) : messages_(messages) {}
    void start(QWidget* parent) override;

  private:
    MessagePresenter& messages_;
};

// What the toolkit tells about the machine.
SystemFacts gatherSystemFacts();

// The rows of systemInfoRows, with an OK button; not blocking.
class SystemInfoWindow : public QDialog {
    Q_OBJECT
  public:
    SystemInfoWindow(const std::vector<InfoRow>& rows, QWidget* parent);
};

} // namespace rooftop
