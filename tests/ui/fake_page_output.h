#pragma once

#include "ui/platform/page_output.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

namespace rooftop::test {

// Stands in for the print and file dialogs: answers as told and keeps what it
// was asked to print or save. With `pdfPath` set, a confirmed save writes the
// PDF there.
class FakePageOutput final : public PageOutput {
  public:
    bool hasPrinter() const override { return printerInstalled; }
    bool print(const Page& page, QWidget* parent) override {
        calls.push_back("print");
        lastPage = page;
        parentFrame = parent != nullptr ? QRect(parent->pos(), parent->size()) : QRect();
        return printConfirmed;
    }
    bool saveAsPdf(const Page& page, const QString& suggestedName, QWidget* parent) override {
        calls.push_back("saveAsPdf");
        lastPage = page;
        parentFrame = parent != nullptr ? QRect(parent->pos(), parent->size()) : QRect();
        suggestedNames.push_back(suggestedName);
        if (!saveConfirmed) {
            return false;
        }
        return pdfPath.isEmpty() || writePdf(page, pdfPath);
    }

    bool printerInstalled = true;
    bool printConfirmed = true;
    bool saveConfirmed = true;
    QString pdfPath;

    std::vector<std::string> calls;
    std::vector<QString> suggestedNames;
    std::optional<Page> lastPage;
    QRect parentFrame; // the asking window's frame position and inner size
};

} // namespace rooftop::test
