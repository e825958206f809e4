#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rooftop::cli {

using CsvRow = std::vector<std::string>;

// One record is bounded, so that a quote never closed cannot take the rest of
// a file into memory: a row may run to 1 MiB and, as in spreadsheets, 16384
// fields.
inline constexpr std::size_t kMaxCsvRecordBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxCsvFields = 16384;

enum class CsvFault {
    None,
    UnclosedQuote, // the input ends inside a quoted field
    TooLong,       // the record runs past kMaxCsvRecordBytes
    TooManyFields, // the record has more than kMaxCsvFields
};

struct CsvLine {
    int lineNumber = 0; // 1-based, of the line the row starts on
    CsvRow fields;      // none for a record too long or too wide
    CsvFault fault = CsvFault::None;
    int lastLine = 0; // of a record too long or too wide: the line skipped to the end of
    // A quote was open where the record stopped being read: the lines from
    // lineNumber to lastLine went into one field that was never closed.
    bool quoteOpen = false;
};

// The delimiter of a file, guessed from its header line: ';', tab or ','.
char guessDelimiter(std::string_view headerLine);

// Rows read one at a time from a stream, as spreadsheets write them: a UTF-8
// byte-order mark at the start is dropped; lines end with LF, CR LF or CR
// alone; quoted fields may hold the delimiter, doubled quotes and line breaks;
// blank lines are skipped. Without a delimiter given, the header line's is
// taken. A record past the bounds is given without its fields, and reading
// goes on after the end of the line where the bound was passed, as a
// spreadsheet shows the lines.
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
    // Takes the rest of the line after `ch`, the byte taken last.
    void skipLine(int ch);

    std::istream& in_;
    std::vector<char> buffer_;
    std::size_t at_ = 0;
    std::size_t size_ = 0;
    std::uint64_t consumed_ = 0;
    int line_ = 1;
    bool afterLineEnd_ = false; // the byte taken last ended a line
    char delimiter_ = ',';
};

// All rows of a text, as CsvReader reads them.
std::vector<CsvLine> parseCsv(std::string_view text, char delimiter);

} // namespace rooftop::cli
