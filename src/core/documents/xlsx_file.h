#pragma once

#include "core/documents/spreadsheet.h"
#include "core/files/file_problem.h"

#include <filesystem>

namespace rooftop {

// The workbook as an Office Open XML spreadsheet (.xlsx) at `path`, through a
// ReplacingFile: the file is the old one or the whole new one. Figures are
// numbers shown with their places, formulas keep the result the program
// computed for readers that do not compute, the header rows stay in view and
// each column is as wide as its longest text (long words wrap). False, with
// `problem` set and the old file untouched, when it cannot be written.
bool writeXlsxFile(const Spreadsheet& book, const std::filesystem::path& path,
                   FileProblem* problem = nullptr);

} // namespace rooftop
