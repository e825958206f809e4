#include "core/strings/strict_json.h"

#include "core/strings/unicode_text.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <unordered_set>
#include <vector>

namespace rooftop {

namespace {

// The parser reads through this iterator, which leaves where it read last:
// the library's events carry no position of their own.
class TrackingIterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackingIterator() = default;
    TrackingIterator(const char* at, const char** last) : at_(at), last_(last) {}

    reference operator*() const {
        *last_ = at_;
        return *at_;
    }
    TrackingIterator& operator++() {
        ++at_;
        return *this;
    }
    TrackingIterator operator++(int) {
        TrackingIterator before = *this;
        ++at_;
        return before;
    }
    friend bool operator==(const TrackingIterator& a, const TrackingIterator& b) {
        return a.at_ == b.at_;
    }

  private:
    const char* at_ = nullptr;
    const char** last_ = nullptr;
};

bool isWhiteSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

bool isNumberByte(char ch) {
    return (ch >= '0' && ch <= '9') || ch == '-' || ch == '+' || ch == '.' || ch == 'e' ||
           ch == 'E';
}

// One step of a member path: a key, or an index where `key` is empty and
// `isIndex` set.
struct PathStep {
    bool isIndex = false;
    std::string key;
    std::size_t index = 0;
};

std::vector<PathStep> pathSteps(std::string_view path) {
    std::vector<PathStep> steps;
    std::size_t i = 0;
    while (i < path.size()) {
        if (path[i] == '.') {
            ++i;
        } else if (path[i] == '[') {
            const std::size_t close = path.find(']', i);
            PathStep step{true, {}, 0};
            for (std::size_t k = i + 1; k < close && k < path.size(); ++k) {
                step.index = step.index * 10 + static_cast<std::size_t>(path[k] - '0');
            }
            steps.push_back(step);
            i = close == std::string_view::npos ? path.size() : close + 1;
        } else {
            const std::size_t end = path.find_first_of(".[", i);
            steps.push_back({false, std::string(path.substr(i, end - i)), 0});
            i = end == std::string_view::npos ? path.size() : end;
        }
    }
    return steps;
}

// What the parser found, without its own prefix and without the bytes it
// last read, which need not be text.
std::string parserFinding(std::string_view what) {
    if (const std::size_t id = what.find("] ");
        !what.empty() && what[0] == '[' && id != std::string_view::npos) {
        what.remove_prefix(id + 2);
    }
    const std::size_t dash = what.find(" - ");
    if (dash != std::string_view::npos) {
        what.remove_prefix(dash + 3);
    } else if (const std::size_t colon = what.rfind(": "); colon != std::string_view::npos) {
        what.remove_prefix(colon + 2);
    }
    return std::string(what.substr(0, what.find("; last read")));
}

// The events of the parser: each value's place in the document followed, keys
// of an object kept to find one written twice, the tree built when asked for
// and the search for one member's place stopped once it is found.
class StrictReader {
  public:
    using number_integer_t = JsonTree::number_integer_t;
    using number_unsigned_t = JsonTree::number_unsigned_t;
    using number_float_t = JsonTree::number_float_t;
    using string_t = JsonTree::string_t;
    using binary_t = JsonTree::binary_t;

    StrictReader(std::string_view bytes, const char* const& last, JsonTree* tree)
        : bytes_(bytes), last_(last) {
        if (tree != nullptr) {
            tree_.emplace(*tree, false);
        }
    }

    // Looks for where the member at `path` starts instead of building a tree.
    void lookFor(std::string_view path) { target_ = pathSteps(path); }

    const std::optional<JsonError>& error() const { return error_; }
    std::size_t found() const { return found_; }

    bool null() { return value(endOffset() + 1 - 4) && (!tree_ || tree_->null()); }
    bool boolean(bool b) {
        return value(endOffset() + 1 - (b ? 4 : 5)) && (!tree_ || tree_->boolean(b));
    }
    bool number_integer(number_integer_t n) {
        return value(numberStart(endOffset())) && (!tree_ || tree_->number_integer(n));
    }
    bool number_unsigned(number_unsigned_t n) {
        return value(numberStart(endOffset())) && (!tree_ || tree_->number_unsigned(n));
    }
    bool number_float(number_float_t n, const string_t& text) {
        return value(numberStart(endOffset())) && (!tree_ || tree_->number_float(n, text));
    }
    bool string(string_t& s) {
        return value(stringStart(endOffset())) && (!tree_ || tree_->string(s));
    }
    bool binary(binary_t& b) { return value(endOffset()) && (!tree_ || tree_->binary(b)); }

    bool start_object(std::size_t elements) {
        if (!value(endOffset())) {
            return false;
        }
        frames_.push_back({true, {}, 0, {}});
        return !tree_ || tree_->start_object(elements);
    }
    bool key(string_t& k) {
        Frame& frame = frames_.back();
        if (!frame.keys.insert(k).second) {
            const std::size_t at = stringStart(endOffset());
            error_ = JsonError{JsonFault::DuplicateKey, at,
                               member(pathThrough(frames_.size() - 1, false), textExcerpt(k)),
                               textExcerpt(k)};
            return false;
        }
        frame.key = k;
        return !tree_ || tree_->key(k);
    }
    bool end_object() {
        frames_.pop_back();
        return !tree_ || tree_->end_object();
    }
    bool start_array(std::size_t elements) {
        if (!value(endOffset())) {
            return false;
        }
        frames_.push_back({false, {}, 0, {}});
        return !tree_ || tree_->start_array(elements);
    }
    bool end_array() {
        frames_.pop_back();
        return !tree_ || tree_->end_array();
    }

    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& e) {
        // The parser's position is one past the byte it stopped at.
        const std::size_t at =
            std::min(position > 0 ? position - 1 : 0, bytes_.empty() ? 0 : bytes_.size() - 1);
        if (e.id == 406 && !bytes_.empty()) { // a number beyond what a double holds
            error_ = JsonError{JsonFault::NumberOverflow, numberStart(at),
                               pathThrough(frames_.size(), true), textExcerpt(token)};
        } else {
            const bool ended = position >= bytes_.size();
            error_ = JsonError{ended ? JsonFault::Truncated : JsonFault::NotJson,
                               at,
                               {},
                               ended ? std::string() : textExcerpt(parserFinding(e.what()))};
        }
        return false;
    }

  private:
    struct Frame {
        bool object = false;
        std::string key;       // the member being read
        std::size_t count = 0; // values begun in an array
        std::unordered_set<std::string> keys;
    };

    static std::string member(const std::string& where, std::string_view key) {
        return where.empty() ? std::string(key) : where + "." + std::string(key);
    }

    std::size_t endOffset() const { return last_ == nullptr ? 0 : last_ - bytes_.data(); }

    // The parser reads one byte past a number to see where it ends.
    std::size_t numberStart(std::size_t end) const {
        std::size_t at = end;
        while (at > 0 && !isNumberByte(bytes_[at])) {
            --at;
        }
        while (at > 0 && isNumberByte(bytes_[at - 1])) {
            --at;
        }
        return at;
    }

    // From a closing quote back to its opening one: inside a string every
    // quote follows an odd run of backslashes.
    std::size_t stringStart(std::size_t closing) const {
        std::size_t at = closing;
        while (at > 0) {
            --at;
            if (bytes_[at] != '"') {
                continue;
            }
            std::size_t slashes = 0;
            while (at > slashes && bytes_[at - 1 - slashes] == '\\') {
                ++slashes;
            }
            if (slashes % 2 == 0) {
                return at;
            }
        }
        return 0;
    }

    // The path through the first `depth` frames: to the value begun last, or
    // with `pending` to the value about to begin.
    std::string pathThrough(std::size_t depth, bool pending) const {
        std::string out;
        for (std::size_t i = 0; i < depth; ++i) {
            const Frame& frame = frames_[i];
            const bool innermost = i + 1 == frames_.size();
            out = frame.object
                      ? member(out, frame.key)
                      : out + "[" +
                            std::to_string(pending && innermost ? frame.count : frame.count - 1) +
                            "]";
        }
        return out;
    }

    // A value begins at `offset`; false ends the parse.
    bool value(std::size_t offset) {
        if (!frames_.empty() && !frames_.back().object) {
            ++frames_.back().count;
        }
        if (!target_) {
            return true;
        }
        const std::vector<PathStep>& target = *target_;
        if (frames_.size() > target.size()) {
            return true;
        }
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            const Frame& frame = frames_[i];
            const PathStep& step = target[i];
            const bool same = frame.object ? !step.isIndex && frame.key == step.key
                                           : step.isIndex && frame.count - 1 == step.index;
            if (!same) {
                return true;
            }
        }
        found_ = offset;
        return frames_.size() < target.size();
    }

    std::string_view bytes_;
    const char* const& last_;
    std::optional<nlohmann::detail::json_sax_dom_parser<JsonTree>> tree_;
    std::vector<Frame> frames_;
    std::optional<std::vector<PathStep>> target_;
    std::size_t found_ = 0;
    std::optional<JsonError> error_;
};

bool parse(std::string_view bytes, StrictReader& reader, const char*& last) {
    TrackingIterator first(bytes.data(), &last);
    TrackingIterator end(bytes.data() + bytes.size(), &last);
    // Not strict: what follows the document is judged below, a NUL byte too.
    return JsonTree::sax_parse(first, end, &reader, nlohmann::json::input_format_t::json, false);
}

} // namespace

std::variant<JsonTree, JsonError> parseStrictJson(std::string_view bytes) {
    JsonTree tree;
    const char* last = nullptr;
    StrictReader reader(bytes, last, &tree);
    const bool parsed = parse(bytes, reader, last);
    if (reader.error()) {
        return *reader.error();
    }
    if (!parsed) {
        return JsonError{JsonFault::NotJson, 0, {}, {}};
    }
    std::size_t after = last == nullptr ? 0 : static_cast<std::size_t>(last - bytes.data()) + 1;
    // The parser reads one byte past a number written alone.
    if (tree.is_number() && last != nullptr && !isNumberByte(*last)) {
        --after;
    }
    while (after < bytes.size() && isWhiteSpace(bytes[after])) {
        ++after;
    }
    if (after < bytes.size()) {
        return JsonError{JsonFault::TrailingBytes, after, {}, textExcerpt(bytes.substr(after))};
    }
    return tree;
}

std::size_t jsonValueOffset(std::string_view bytes, std::string_view path) {
    const char* last = nullptr;
    StrictReader reader(bytes, last, nullptr);
    reader.lookFor(path);
    parse(bytes, reader, last);
    return reader.found();
}

std::string_view jsonNumberText(std::string_view bytes, std::size_t offset) {
    std::size_t end = std::min(offset, bytes.size());
    while (end < bytes.size() && isNumberByte(bytes[end])) {
        ++end;
    }
    return bytes.substr(std::min(offset, bytes.size()), end - std::min(offset, bytes.size()));
}

std::pair<std::size_t, std::size_t> lineAndColumn(std::string_view bytes, std::size_t offset) {
    offset = std::min(offset, bytes.size());
    const std::string_view before = bytes.substr(0, offset);
    const auto line = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    const std::string_view inLine =
        lineStart == std::string_view::npos ? before : before.substr(lineStart + 1);
    // Columns count characters, as editors do.
    const auto column =
        static_cast<std::size_t>(std::count_if(inLine.begin(), inLine.end(), [](char ch) {
            return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
        }));
    return {line + 1, column + 1};
}

} // namespace rooftop
