#pragma once

#include "ui/documents/project_dialogs.h"

#include <deque>
#include <optional>
#include <vector>

namespace rooftop::test {

// Answers the project questions as the test scripted them, in order, and
// keeps what was asked. An unscripted question is answered Cancel (or
// nothing) and counted, so the test sees it.
class ScriptedProjectDialogs final : public ProjectDialogs {
  public:
    Answer ask(QWidget*, const QString& question, const QString&, const QString&, const QString&,
               Answer preferred) override {
        questions.push_back(question);
        preferredAnswers.push_back(preferred);
        return next(answers, Answer::Cancel);
    }
    std::optional<UnitPlacement> placeUnit(QWidget*,
                                           const UnitPlacementQuestion& question) override {
        placementQuestions.push_back(question);
        return next(placements, std::optional<UnitPlacement>());
    }

    std::deque<Answer> answers;
    std::deque<std::optional<UnitPlacement>> placements;

    std::vector<QString> questions;
    std::vector<Answer> preferredAnswers; // what Enter would have answered
    std::vector<UnitPlacementQuestion> placementQuestions;
    int unscripted = 0;

  private:
    template <class T> T next(std::deque<T>& queue, T otherwise) {
        if (queue.empty()) {
            ++unscripted;
            return otherwise;
        }
        T value = std::move(queue.front());
        queue.pop_front();
        return value;
    }
};

} // namespace rooftop::test
