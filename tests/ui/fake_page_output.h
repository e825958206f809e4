#pragma once

#include "ui/platform/page_output.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

namespace rooftop::test {

// Stands in for the print and file dialogs and the printer: answers as told
// and keeps what it was asked to print or save. With `pdfPath` set, a
// confirmed save writes the PDF there.
class FakePageOutput final : public PageOutput {
  public:
    bool hasPrinter() const override { return printerInstalled; }
    bool printThroughDialog(const Page& page, QWidget* parent) override {
        record("printThroughDialog", page, parent);
        return printConfirmed;
    }
    bool printAtOnce(const Page& page, QWidget* parent) override {
        record("printAtOnce", page, parent);
        return printTaken;
    }
    bool saveAsPdf(const Page& page, const QString& suggestedName, QWidget* parent) override {
        record("saveAsPdf", page, parent);
        suggestedNames.push_back(suggestedName);
        if (!saveConfirmed) {
            return false;
        }
        return pdfPath.isEmpty() || writePdf(page, pdfPath);
    }
    bool saveAsPdf(const std::vector<Page>& pages, const QString& suggestedName,
                   QWidget* parent) override {
        record("saveAsPdf", pages.front(), parent);
        lastPages = pages;
        suggestedNames.push_back(suggestedName);
        if (!saveConfirmed) {
            return false;
        }
        return pdfPath.isEmpty() || writePdf(pages, pdfPath);
    }

    bool printerInstalled = true;
    bool printConfirmed = true; // false: the print dialog is cancelled
    bool printTaken = true;     // false: the default printer refuses the page
    bool saveConfirmed = true;
    QString pdfPath;

    std::vector<std::string> calls;
    std::vector<QString> suggestedNames;
    std::optional<Page> lastPage;
    std::vector<Page> lastPages; // of a document of several pages
    QRect parentFrame;           // the asking window's frame position and inner size

  private:
    void record(const char* call, const Page& page, QWidget* parent) {
        calls.push_back(call);
        lastPage = page;
        parentFrame = parent != nullptr ? QRect(parent->pos(), parent->size()) : QRect();
    }
};

} // namespace rooftop::test
