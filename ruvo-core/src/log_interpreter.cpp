/*
 * Walks and serializes a retrieved log. Log_interpreter keeps two parallel collections: decoded
 * entries as shared pointers, and each line's raw bytes. Its iterators walk the decoded entries.
 * Each iterator is built from its own copy of the pointer vector, optionally filtered to
 * authentication or identification entries by dynamic type, and advances with has_next and next.
 * The raw lines feed the binary, text and XML forms, where each byte becomes two lowercase hex
 * digits.
 */
#include "velkor/ruvo/log_interpreter.h"

#include <string>
#include <utility>

#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/tolm_log_entries.h"

namespace velkor::ruvo {

Log_iterator::Log_iterator(std::vector<std::shared_ptr<Log_entry>> entries) : entries_(std::move(entries)) {}

bool Log_iterator::has_next() const {
    sim::operation("Log_iterator::has_next");
    return position_ < entries_.size();
}

std::shared_ptr<Log_entry> Log_iterator::next() {
    sim::operation("Log_iterator::next");
    // Reading past the end throws Invalid_entry_exception, carrying OPERATION_OK as its code, so
    // callers should check has_next first.
    if (position_ >= entries_.size()) throw Invalid_entry_exception("no further log entry", "log", OPERATION_OK);
    // The post-increment hands out the current entry and then advances, so each entry is returned
    // once.
    return entries_[position_++];
}

Log_interpreter::Log_interpreter(std::vector<std::shared_ptr<Log_entry>> entries,
                                 std::vector<std::vector<unsigned char>> lines)
    : entries_(std::move(entries)), lines_(std::move(lines)) {}

namespace {

// The entries of one class, in log order.
template <class E>
std::vector<std::shared_ptr<Log_entry>> only(const std::vector<std::shared_ptr<Log_entry>>& entries) {
    std::vector<std::shared_ptr<Log_entry>> kept;
    for (const auto& entry : entries)
        if (std::dynamic_pointer_cast<E>(entry)) kept.push_back(entry);
    return kept;
}

std::string hex(const std::vector<unsigned char>& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : bytes) {
        // The high nibble is written first: byte 0x3a gives "3a", and an empty vector gives an
        // empty string.
        text += digits[byte >> 4];
        text += digits[byte & 0xf];
    }
    return text;
}

std::vector<unsigned char> bytes_of(const std::string& text) {
    return {text.begin(), text.end()};
}

}  // namespace

Log_iterator Log_interpreter::iterator() {
    sim::operation("Log_interpreter::iterator");
    // The iterator receives its own copy of the pointer vector, so advancing it affects neither
    // the interpreter nor other iterators.
    return Log_iterator(entries_);
}

Log_iterator Log_interpreter::authentication_iterator() {
    sim::operation("Log_interpreter::authentication_iterator");
    return Log_iterator(only<Tolm_authentication_log_entry>(entries_));
}

Log_iterator Log_interpreter::identification_iterator() {
    sim::operation("Log_interpreter::identification_iterator");
    return Log_iterator(only<Tolm_identification_log_entry>(entries_));
}

std::vector<std::vector<unsigned char>> Log_interpreter::get_log_as_raw_binary() {
    sim::operation("Log_interpreter::get_log_as_raw_binary");
    return lines_;
}

std::vector<unsigned char> Log_interpreter::serialize_as_text(Text_log_format format) {
    sim::operation("Log_interpreter::serialize_as_text");
    sim::record_argument("Log_interpreter::serialize_as_text", std::to_string(format));
    // Only TEXT_LOG_FORMAT_V1 is accepted; any other value throws before any text is built.
    if (format != TEXT_LOG_FORMAT_V1) throw Argument_exception("unknown text log format");
    // A header line, so that even a log without lines has a text form.
    std::string text = "log v1, " + std::to_string(lines_.size()) + " lines\n";
    // Each line is numbered from 0 and followed by its hex, for example a line {0x31,0x3b} at
    // index 0 gives "0 313b".
    for (std::size_t i = 0; i < lines_.size(); ++i) text += std::to_string(i) + " " + hex(lines_[i]) + "\n";
    return bytes_of(text);
}

std::vector<unsigned char> Log_interpreter::serialize_as_xml() {
    sim::operation("Log_interpreter::serialize_as_xml");
    std::string xml = "<log>";
    // There is no header here, so an empty log yields exactly "<log></log>".
    for (const auto& line : lines_) xml += "<line>" + hex(line) + "</line>";
    return bytes_of(xml + "</log>");
}

}  // namespace velkor::ruvo
