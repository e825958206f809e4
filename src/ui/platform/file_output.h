#pragma once

#include "ui/platform/page_output.h"

#include <QString>

#include <string_view>

class QWidget;

namespace rooftop {

class FileChooser;
class MessagePresenter;

// A kind of file a window saves: what the file dialog lists, and the suffix
// that a name without one gets.
struct FileKind {
    QString filter; // "CSV (*.csv)"
    QString suffix; // ".csv"
};

FileKind csvFileKind();
FileKind pngFileKind();

// The one way a window saves a file of its own (PDF pages go through
// PageOutput): the user chooses where, starting at `stem` plus the kind's
// suffix in the folder used last; the program's one writer
// (replacing_file.h) puts the file there whole or not at all; and the user is
// told, in the words of `languageCode`, when it could not be written. Each
// call is false when the user cancelled or the file was not written. Window
// tests replace it, as a file dialog would block them.
class FileOutput {
  public:
    virtual ~FileOutput() = default;

    // `bytes` as the file: a text in UTF-8, or the bytes of a binary format.
    virtual bool saveBytes(std::string_view bytes, const FileKind& kind, const QString& stem,
                           int languageCode, QWidget* parent) = 0;
    // `page` as a PNG picture of `dotsPerInch`, on white.
    virtual bool savePng(const Page& page, int dotsPerInch, const QString& stem, int languageCode,
                         QWidget* parent) = 0;
};

class DesktopFileOutput final : public FileOutput {
  public:
    // The path is asked through `files`; a failure is shown through `messages`.
    DesktopFileOutput(MessagePresenter& messages, FileChooser& files)
        : messages_(messages), files_(files) {}

    bool saveBytes(std::string_view bytes, const FileKind& kind, const QString& stem,
                   int languageCode, QWidget* parent) override;
    bool savePng(const Page& page, int dotsPerInch, const QString& stem, int languageCode,
                 QWidget* parent) override;

  private:
    MessagePresenter& messages_;
    FileChooser& files_;
};

} // namespace rooftop
