#pragma once

#include "core/documents/submittal.h"

#include <QString>

class QTextStream;

namespace rooftop {

class SubmittalWriter;

// rooftop --export-pdf FILE OUT: the submittal of a project file written to
// a PDF without a window. What it has to say goes to `errors`. The exit
// status: 0 when every unit has its data sheet, 1 when some units have no
// result (the PDF lists them without a sheet), 2 when the project file is
// refused or the PDF cannot be written (nothing is written then). `unitPages`
// says what follows each unit's data sheet.
int exportSubmittal(const SubmittalWriter& writer, const QString& projectPath,
                    const QString& pdfPath, int languageCode, UnitPagesChoice unitPages,
                    QTextStream& errors);

} // namespace rooftop
