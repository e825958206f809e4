#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace rooftop {

// The tag and quantity a unit is added to a project under.
struct UnitPlacement {
    std::string tag;
    int quantity = 1;
};

// What the "Add to project" dialog offers.
struct UnitPlacementQuestion {
    std::string suggestedTag;
    int quantity = 1;
    std::vector<std::string> tags; // already in the project
    int languageCode = 0;
    std::string model; // of the screen's unit
    // Per tag: its unit's model, and whether the screen's unit is that machine
    // (which it updates) or another one (which would replace it).
    std::vector<std::string> models;
    std::vector<bool> sameMachines;
};

// The questions of projects. Window tests replace it, as a modal dialog would
// block them.
class ProjectDialogs {
  public:
    virtual ~ProjectDialogs() = default;

    enum class Answer { Yes, No, Cancel };

    // A question with a first answer, a second one and, when `cancel` is not
    // empty, a third that takes nothing back. Enter gives `preferred`.
    virtual Answer ask(QWidget* parent, const QString& question, const QString& yes,
                       const QString& no, const QString& cancel,
                       Answer preferred = Answer::Yes) = 0;
    // The tag and quantity of a unit to add; nullopt when the user cancels.
    virtual std::optional<UnitPlacement> placeUnit(QWidget* parent,
                                                   const UnitPlacementQuestion& question) = 0;
};

// The desktop's dialogs.
class DesktopProjectDialogs final : public ProjectDialogs {
  public:
    Answer ask(QWidget* parent, const QString& question, const QString& yes, const QString& no,
               const QString& cancel, Answer preferred = Answer::Yes) override;
    std::optional<UnitPlacement> placeUnit(QWidget* parent,
                                           const UnitPlacementQuestion& question) override;
};

} // namespace rooftop
