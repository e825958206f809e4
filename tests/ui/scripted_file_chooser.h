#pragma once

#include "ui/platform/file_chooser.h"

#include <QString>

#include <deque>
#include <vector>

namespace rooftop::test {

// Stands in for the file dialog: hands out the paths the test scripted, in
// order, and keeps what each question offered. An unscripted question is
// answered as a cancelled dialog and counted, so the test sees it.
class ScriptedFileChooser final : public FileChooser {
  public:
    struct Question {
        QString suggested; // empty when a file to open is asked for
        QString filter;
        QString suffix;
    };

    QString openPath(QWidget*, const QString& filter) override {
        questions.push_back({QString(), filter, QString()});
        return next();
    }
    QString savePath(QWidget*, const QString& suggested, const QString& filter,
                     const QString& suffix) override {
        suggestions.push_back(suggested);
        questions.push_back({suggested, filter, suffix});
        return next();
    }

    std::deque<QString> paths;

    std::vector<QString> suggestions; // of the saves, in order
    std::vector<Question> questions;
    int unscripted = 0;

  private:
    QString next() {
        if (paths.empty()) {
            ++unscripted;
            return {};
        }
        QString path = paths.front();
        paths.pop_front();
        return path;
    }
};

} // namespace rooftop::test
