/*
 * Reads CSV from a stream without holding the file. fill, take and peekByte hand out bytes one at
 * a time from a 64 KiB block and count them. next builds one record from those bytes as a small
 * state machine of quoted and unquoted fields, keeping line numbers across the line breaks inside
 * quotes. The constructor fills the first block before anything else, so it can drop a byte-order
 * mark and guess the delimiter from the header line. parseCsv runs the same reader over a string.
 */
#include "cli/csv.h"

#include <sstream>

namespace rooftop::cli {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

// Only the first line is looked at. A semicolon wins over a tab, and a tab over a comma: "a;b\tc"
// gives ';'. A semicolon inside a quoted header name counts too.
char guessDelimiter(std::string_view headerLine) {
    const std::string_view line = headerLine.substr(0, headerLine.find_first_of("\r\n"));
    for (const char candidate : {';', '\t'}) {
        if (line.find(candidate) != std::string_view::npos) {
            return candidate;
        }
    }
    return ',';
}

CsvReader::CsvReader(std::istream& in, std::optional<char> delimiter)
    : in_(in), buffer_(kBufferSize) {
    fill();
    // Only the first block is seen here, so a header line longer than 64 KiB is guessed from its
    // start.
    if (std::string_view(buffer_.data(), size_).starts_with(kByteOrderMark)) {
        at_ = kByteOrderMark.size();
    }
    delimiter_ = delimiter ? *delimiter
                           : guessDelimiter(std::string_view(buffer_.data() + at_, size_ - at_));
}

// Reads more only once the block is used up. A size of 0 means the end of the input or a failed
// read; failed() tells the two apart.
bool CsvReader::fill() {
    if (at_ < size_) {
        return true;
    }
    in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    size_ = static_cast<std::size_t>(in_.gcount());
    at_ = 0;
    return size_ > 0;
}

int CsvReader::take() {
    if (!fill()) {
        return -1;
    }
    ++consumed_;
    const char ch = buffer_[at_++];
    // Remembered so that a row ending inside a quote can report the line its last line break
    // closed rather than the line after it.
    afterLineEnd_ = ch == '\n' || ch == '\r';
    return static_cast<unsigned char>(ch);
}

int CsvReader::peekByte() {
    return fill() ? static_cast<unsigned char>(buffer_[at_]) : -1;
}

// CR LF is taken as one line end. line_ advances only when a line end was actually found, not at
// the end of the input.
void CsvReader::skipLine(int ch) {
    while (ch >= 0 && ch != '\n' && ch != '\r') {
        ch = take();
    }
    if (ch == '\r' && peekByte() == '\n') {
        take();
    }
    if (ch >= 0) {
        ++line_;
    }
}

bool CsvReader::next(CsvLine& row) {
    for (;;) {
        // The row passed in is reused, so every member is reset for each record, including after a
        // skipped blank line.
        row.fields.clear();
        row.fault = CsvFault::None;
        row.lineNumber = line_;
        row.lastLine = line_;
        row.quoteOpen = false;
        std::string field;
        bool quoted = false;
        bool fieldStarted = false;
        bool any = false;            // a byte of this row was read
        std::size_t recordBytes = 0; // of this row, taken so far
        for (;;) {
            const int ch = take();
            // With nothing read there is no row. Inside a quote, the partial field is still
            // returned, flagged. For example, for `"a` LF then the end, line_ went to 2 at the LF,
            // so lastLine is 1.
            if (ch < 0) {
                if (!any) {
                    return false;
                }
                if (quoted) {
                    row.fault = CsvFault::UnclosedQuote;
                    row.quoteOpen = true;
                    row.lastLine = afterLineEnd_ ? line_ - 1 : line_;
                    row.fields.push_back(std::move(field));
                    return true;
                }
                break;
            }
            any = true;
            // The bound is checked before the byte is used. Once the delimiters have filled
            // kMaxCsvFields, the next byte faults, even when that byte is the line end. skipLine
            // then counts that line end.
            if (++recordBytes > kMaxCsvRecordBytes || row.fields.size() >= kMaxCsvFields) {
                row.fault =
                    recordBytes > kMaxCsvRecordBytes ? CsvFault::TooLong : CsvFault::TooManyFields;
                row.fields.clear();
                row.lastLine = line_;
                row.quoteOpen = quoted;
                skipLine(ch);
                return true;
            }
            // A line ends at LF, at CR LF and at a CR alone.
            const bool lineEnd = ch == '\n' || ch == '\r';
            // Inside quotes a line break is kept as written: CR LF stays as both bytes, and a lone
            // CR stays a CR.
            const bool crlf = ch == '\r' && peekByte() == '\n';
            if (crlf) {
                take();
                ++recordBytes;
            }
            if (lineEnd) {
                ++line_;
            }
            if (quoted) {
                if (ch == '"') {
                    if (peekByte() == '"') {
                        take();
                        ++recordBytes;
                        field += '"';
                    } else {
                        quoted = false;
                    }
                } else {
                    field += static_cast<char>(ch);
                    if (crlf) {
                        field += '\n';
                    }
                }
                continue;
            }
            if (lineEnd) {
                break;
            }
            // A quote opens a quoted field only at the start of a field; a later quote is ordinary
            // text, so `ab"c` stays as typed. Bytes after a closing quote join the field: `"a"b`
            // gives `ab`.
            if (ch == '"' && !fieldStarted) {
                quoted = true;
                fieldStarted = true;
            } else if (ch == delimiter_) {
                row.fields.push_back(std::move(field));
                field.clear();
                fieldStarted = false;
            } else {
                field += static_cast<char>(ch);
                fieldStarted = true;
            }
        }
        row.fields.push_back(std::move(field));
        row.lastLine = line_;
        // A line holding a single empty field with no fault is skipped. This includes a line of
        // just `""`.
        const bool blank =
            row.fields.size() == 1 && row.fields[0].empty() && row.fault == CsvFault::None;
        if (!blank) {
            return true;
        }
    }
}

std::vector<CsvLine> parseCsv(std::string_view text, char delimiter) {
    // The delimiter is always given here, so nothing is guessed. Each row is copied out because
    // `row` is reused by next.
    std::istringstream in{std::string(text)};
    CsvReader reader(in, delimiter);
    std::vector<CsvLine> rows;
    CsvLine row;
    while (reader.next(row)) {
        rows.push_back(row);
    }
    return rows;
}

} // namespace rooftop::cli
