// Per-user messages that a terminal shows within a period: a text, or an image file it holds.
#pragma once

#include <string>
#include <vector>

#include "velkor/ruvo/instance_count.h"
#include "velkor/ruvo/status.h"

namespace velkor::ruvo {

enum Dynamic_message_type : int {
    DYNAMIC_MESSAGE_TEXT = 1,   // the message carries the text shown
    DYNAMIC_MESSAGE_IMAGE = 2,  // the file name names an image held by the terminal
};

// A new message is a text message with an empty identifier, text, file name and period. Setting
// the message from bytes stores them as they are, so the text reads back byte for byte.
class Dynamic_message {
public:
    Dynamic_message();
    Dynamic_message(const std::string& record_id, Dynamic_message_type type);
    Dynamic_message(const Dynamic_message&) = default;
    Dynamic_message& operator=(const Dynamic_message&) = default;
    ~Dynamic_message() = default;

    std::string get_record_id() const;
    void set_record_id(const std::string& record_id);
    Dynamic_message_type get_dynamic_message_type() const;
    void set_dynamic_message_type(const Dynamic_message_type& type);
    std::string get_message() const;
    void set_message(const std::string& message);
    void set_message(const std::vector<unsigned char>& message);
    std::string get_filename() const;
    void set_filename(const std::string& filename);
    Time_range get_time_range() const;
    void set_time_range(const Time_range& range);

private:
    std::string record_id_;
    Dynamic_message_type type_ = DYNAMIC_MESSAGE_TEXT;
    std::string message_;
    std::string filename_;
    Time_range time_range_;
    Instance_count live_{"Dynamic_message"};
};

}  // namespace velkor::ruvo
