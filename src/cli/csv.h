#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rooftop::cli {

using CsvRow = std::vector<std::string>;

struct CsvLine {
    int lineNumber = 0; // 1-based, of the line the row starts on
    CsvRow fields;
    bool wellFormed = true; // false for an unterminated quote
};

// The delimiter of a file, guessed from its header line: ';', tab or ','.
char guessDelimiter(std::string_view headerLine);

// Rows read one at a time from a stream, as spreadsheets write them: a UTF-8
// byte-order mark at the start is dropped; lines end with LF, CR LF or CR
// alone; quoted fields may hold the delimiter, doubled quotes and line breaks;
// blank lines are skipped. Without a delimiter given, the header line's is
// taken.
class CsvReader {
  public:
    explicit CsvReader(std::istream& in, std::optional<char> delimiter = std::nullopt);

    // The next row; false at the end of the input.
    bool next(CsvLine& row);

    char delimiter() const { return delimiter_; }
    // Bytes taken from the stream so far.
    std::uint64_t consumed() const { return consumed_; }
    // The stream broke down before its end.
    bool failed() const { return in_.bad(); }

  private:
    bool fill();
    int take();
    int peekByte();

    std::istream& in_;
    std::vector<char> buffer_;
    std::size_t at_ = 0;
    std::size_t size_ = 0;
    std::uint64_t consumed_ = 0;
    int line_ = 1;
    char delimiter_ = ',';
};

// All rows of a text, as CsvReader reads them.
std::vector<CsvLine> parseCsv(std::string_view text, char delimiter);

// One row, fields quoted where they need it, ending with a newline.
void appendCsvRow(std::string& out, const CsvRow& row, char delimiter);

} // namespace rooftop::cli
