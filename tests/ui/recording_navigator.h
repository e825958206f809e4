#pragma once

#include "ui/common/screen_navigator.h"

#include <string>
#include <vector>

namespace rooftop::test {

// Records where a screen's commands would lead.
class RecordingNavigator final : public ScreenNavigator {
  public:
    void backToOptions(QWidget*) override { calls.push_back("backToOptions"); }
    void showFlowScheme(QWidget*, Series) override { calls.push_back("showFlowScheme"); }
    void showAbout(QWidget*) override { calls.push_back("showAbout"); }
    void previewDataSheet(QWidget*) override { calls.push_back("previewDataSheet"); }
    void printDataSheet(QWidget*) override { calls.push_back("printDataSheet"); }
    void openBurnerWindow(QWidget*) override { calls.push_back("openBurnerWindow"); }
    void openHotWaterCoilWindow(QWidget*) override { calls.push_back("openHotWaterCoilWindow"); }
    bool exitProgram() override {
        calls.push_back("exitProgram");
        return true;
    }
    void addToProject(QWidget*) override { calls.push_back("addToProject"); }
    std::string projectClient(const ProjectLink&) const override { return client; }

    std::string client;

    std::vector<std::string> calls;
};

} // namespace rooftop::test
