#pragma once

#include "core/files/replacing_file.h"

#include <QIODevice>

namespace rooftop {

// What Qt writes, into a ReplacingFile: the file appears whole or not at all,
// keeps the old one's permissions and refuses names that are no plain file.
class ReplacingFileDevice final : public QIODevice {
  public:
    explicit ReplacingFileDevice(ReplacingFile& file) : file_(file) {}

    bool isSequential() const override { return true; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        return file_.write({data, static_cast<std::size_t>(size)}) ? size : -1;
    }

  private:
    ReplacingFile& file_;
};

} // namespace rooftop
