/*
 * Holds a dynamic message: a record id, a message type, a message body, a filename and a time
 * range, each with a getter and a setter that trace the call through sim::operation. Most setters
 * also record their argument; the type and time-range setters record nothing. The body is kept as
 * a std::string. The byte-vector overload of set_message copies each byte into that string
 * unchanged, so get_message returns the same bytes.
 */
#include "velkor/ruvo/dynamic_message.h"

#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo {

Dynamic_message::Dynamic_message() {
    sim::operation("Dynamic_message::Dynamic_message");
}

// The only constructor that records its arguments; the default constructor traces the call alone.
Dynamic_message::Dynamic_message(const std::string& record_id, Dynamic_message_type type)
    : record_id_(record_id), type_(type) {
    sim::operation("Dynamic_message::Dynamic_message");
    // The id and type are joined with a colon. For example, id "r7" with type 2 is recorded as
    // "r7:2".
    sim::record_argument("Dynamic_message::Dynamic_message", record_id + ":" + std::to_string(type));
}

std::string Dynamic_message::get_record_id() const {
    sim::operation("Dynamic_message::get_record_id");
    return record_id_;
}

void Dynamic_message::set_record_id(const std::string& record_id) {
    sim::operation("Dynamic_message::set_record_id");
    sim::record_argument("Dynamic_message::set_record_id", record_id);
    record_id_ = record_id;
}

Dynamic_message_type Dynamic_message::get_dynamic_message_type() const {
    sim::operation("Dynamic_message::get_dynamic_message_type");
    return type_;
}

void Dynamic_message::set_dynamic_message_type(const Dynamic_message_type& type) {
    sim::operation("Dynamic_message::set_dynamic_message_type");
    // Only the call is traced; the type itself is not recorded.
    type_ = type;
}

std::string Dynamic_message::get_message() const {
    sim::operation("Dynamic_message::get_message");
    return message_;
}

void Dynamic_message::set_message(const std::string& message) {
    sim::operation("Dynamic_message::set_message");
    sim::record_argument("Dynamic_message::set_message", message);
    message_ = message;
}

// Lets binary content be stored in the string body. Each byte becomes one char, and zero bytes are
// kept, because assign copies by iterator rather than stopping at a terminator.
void Dynamic_message::set_message(const std::vector<unsigned char>& message) {
    sim::operation("Dynamic_message::set_message");
    message_.assign(message.begin(), message.end());
    // Recording happens after the copy, so the recorded text is exactly the stored body.
    sim::record_argument("Dynamic_message::set_message", message_);
}

std::string Dynamic_message::get_filename() const {
    sim::operation("Dynamic_message::get_filename");
    return filename_;
}

void Dynamic_message::set_filename(const std::string& filename) {
    sim::operation("Dynamic_message::set_filename");
    sim::record_argument("Dynamic_message::set_filename", filename);
    filename_ = filename;
}

Time_range Dynamic_message::get_time_range() const {
    sim::operation("Dynamic_message::get_time_range");
    return time_range_;
}

void Dynamic_message::set_time_range(const Time_range& range) {
    sim::operation("Dynamic_message::set_time_range");
    // Only the call is traced; the range is not recorded.
    time_range_ = range;
}

}  // namespace velkor::ruvo
