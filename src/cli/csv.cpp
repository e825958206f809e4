#include "cli/csv.h"

namespace rooftop::cli {

char guessDelimiter(std::string_view headerLine) {
    const std::string_view line = headerLine.substr(0, headerLine.find('\n'));
    for (const char candidate : {';', '\t'}) {
        if (line.find(candidate) != std::string_view::npos) {
            return candidate;
        }
    }
    return ',';
}

std::vector<CsvLine> parseCsv(std::string_view text, char delimiter) {
    std::vector<CsvLine> rows;
    CsvLine current;
    std::string field;
    bool quoted = false;
    bool fieldStarted = false;
    int line = 1;
    current.lineNumber = 1;

    auto endField = [&] {
        current.fields.push_back(std::move(field));
        field.clear();
        fieldStarted = false;
    };
    auto endRow = [&] {
        endField();
        const bool blank = current.fields.size() == 1 && current.fields[0].empty();
        if (!blank) {
            rows.push_back(std::move(current));
        }
        current = CsvLine{};
        current.lineNumber = line;
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (quoted) {
            if (ch == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (ch == '\n') {
                    ++line;
                }
                field += ch;
            }
            continue;
        }
        if (ch == '"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (ch == delimiter) {
            endField();
        } else if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        } else if (ch == '\n') {
            ++line;
            endRow();
        } else {
            field += ch;
            fieldStarted = true;
        }
    }
    if (quoted) {
        current.wellFormed = false;
    }
    if (!field.empty() || !current.fields.empty() || quoted) {
        endRow();
    }
    return rows;
}

void appendCsvRow(std::string& out, const CsvRow& row, char delimiter) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) {
            out += delimiter;
        }
        const std::string& f = row[i];
        if (f.find_first_of(std::string{delimiter, '"', '\n', '\r'}) == std::string::npos) {
            out += f;
            continue;
        }
        out += '"';
        for (const char ch : f) {
            if (ch == '"') {
                out += '"';
            }
            out += ch;
        }
        out += '"';
    }
    out += '\n';
}

} // namespace rooftop::cli
