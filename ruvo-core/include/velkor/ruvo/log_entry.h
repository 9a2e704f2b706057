// The base of every decoded log entry. The core hands entries out through std::shared_ptr; each
// family's entry classes derive from it.
#pragma once

namespace velkor::ruvo {

class Log_entry {
public:
    virtual ~Log_entry() = default;

protected:
    Log_entry() = default;
    Log_entry(const Log_entry&) = default;
    Log_entry& operator=(const Log_entry&) = default;
};

}  // namespace velkor::ruvo
