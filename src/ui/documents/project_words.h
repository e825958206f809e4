#pragma once

#include "core/texts/file_texts.h"
#include "core/texts/project_texts.h"

#include <QString>

#include <initializer_list>
#include <string_view>

namespace rooftop {

// A text of projects in a language, for a window.
inline QString projectWords(ProjectText which, int languageCode) {
    const std::string_view text = projectText(which, languageCode);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The same with its %1, %2 ... filled in.
inline QString projectWords(ProjectText which, int languageCode,
                            std::initializer_list<std::string_view> arguments) {
    return QString::fromStdString(withArguments(projectText(which, languageCode), arguments));
}

// A text of files another program holds or changed, for a window.
inline QString fileWords(FileText which, int languageCode,
                         std::initializer_list<std::string_view> arguments = {}) {
    return QString::fromStdString(withArguments(fileText(which, languageCode), arguments));
}

} // namespace rooftop
