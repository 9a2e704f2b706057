// A retrieved log: its decoded entries, walked by iterators, and its raw lines, exported as text
// or XML.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "velkor/ruvo/instance_count.h"
#include "velkor/ruvo/log_entry.h"

namespace velkor::ruvo {

enum Text_log_format : int {
    TEXT_LOG_FORMAT_V1 = 0,
};

// A forward walk over decoded entries; past the last one, next throws Invalid_entry_exception.
class Log_iterator {
public:
    explicit Log_iterator(std::vector<std::shared_ptr<Log_entry>> entries);
    Log_iterator(const Log_iterator&) = default;
    Log_iterator& operator=(const Log_iterator&) = default;
    virtual ~Log_iterator() = default;

    bool has_next() const;
    std::shared_ptr<Log_entry> next();

private:
    std::vector<std::shared_ptr<Log_entry>> entries_;
    std::size_t position_ = 0;
    Instance_count live_{"Log_iterator"};
};

class Log_interpreter {
public:
    Log_interpreter(std::vector<std::shared_ptr<Log_entry>> entries, std::vector<std::vector<unsigned char>> lines);
    Log_interpreter(const Log_interpreter&) = default;
    Log_interpreter& operator=(const Log_interpreter&) = default;
    virtual ~Log_interpreter() = default;

    // Every entry, in log order.
    Log_iterator iterator();
    // The older family's authentication entries only.
    Log_iterator authentication_iterator();
    // The older family's identification entries only.
    Log_iterator identification_iterator();
    std::vector<std::vector<unsigned char>> get_log_as_raw_binary();
    // A header line "log v1, <count> lines", then one line of text per raw line: its index and its
    // bytes in hexadecimal. Not empty for a log without lines.
    std::vector<unsigned char> serialize_as_text(Text_log_format format);
    std::vector<unsigned char> serialize_as_xml();

private:
    std::vector<std::shared_ptr<Log_entry>> entries_;
    std::vector<std::vector<unsigned char>> lines_;
    Instance_count live_{"Log_interpreter"};
};

}  // namespace velkor::ruvo
