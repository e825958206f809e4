#pragma once

#include "ui/platform/file_output.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rooftop::test {

// Stands in for a window's file saves: keeps what each save offered and
// answers as told, writing nothing. The desktop door itself is tested in
// file_output_test.
class ScriptedFileOutput final : public FileOutput {
  public:
    struct Save {
        QString suggestedName; // the stem with the kind's suffix
        FileKind kind;
        std::string bytes;           // of saveBytes
        std::optional<Page> picture; // of savePng
        int dotsPerInch = 0;
        int languageCode = 0;
    };

    bool saveBytes(std::string_view bytes, const FileKind& kind, const QString& stem,
                   int languageCode, QWidget*) override {
        saves.push_back(
            {stem + kind.suffix, kind, std::string(bytes), std::nullopt, 0, languageCode});
        return saved;
    }
    bool savePng(const Page& page, int dotsPerInch, const QString& stem, int languageCode,
                 QWidget*) override {
        const FileKind kind = pngFileKind();
        saves.push_back({stem + kind.suffix, kind, {}, page, dotsPerInch, languageCode});
        return saved;
    }

    bool saved = true; // false: as if cancelled or not written
    std::vector<Save> saves;
};

} // namespace rooftop::test
