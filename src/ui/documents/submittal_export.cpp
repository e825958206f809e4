#include "ui/documents/submittal_export.h"

#include "core/documents/project_messages.h"
#include "core/texts/file_texts.h"
#include "ui/documents/project_document.h"
#include "ui/documents/submittal_writer.h"
#include "ui/platform/locale_dates.h"
#include "ui/platform/locale_numbers.h"
#include "ui/platform/qt_text.h"

#include <QDir>
#include <QTextStream>

namespace rooftop {

int exportSubmittal(const SubmittalWriter& writer, const QString& projectPath,
                    const QString& pdfPath, int languageCode, UnitPagesChoice unitPages,
                    QTextStream& errors) {
    const LoadedProject loaded = loadProjectFile(projectPath, languageCode);
    if (loaded.refusal) {
        errors << qtText(loaded.refusal->text) << '\n';
        return 2;
    }
    const char separator = decimalSeparator();
    if (const auto review =
            reviewMessage(*loaded.project, loaded.reviews, languageCode, separator)) {
        errors << qtText(review->text) << '\n';
    }
    const SubmittalContext context{languageCode, todayText(), separator, unitPages};
    FileProblem problem;
    if (!writer.write(*loaded.project, loaded.reviews, context, pdfPath, problem)) {
        errors << qtText(fileNotSavedMessage(stdText(QDir::toNativeSeparators(pdfPath)), problem,
                                             languageCode)
                             .text)
               << '\n';
        return 2;
    }
    if (const auto missing = unitsWithoutSheetMessage(*loaded.project, languageCode)) {
        errors << qtText(missing->text) << '\n';
        return 1;
    }
    return 0;
}

} // namespace rooftop
