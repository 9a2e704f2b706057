// The base of every decoded log entry. The core hands entries out through std::shared_ptr; each
// family's entry classes derive from it.
#pragma once

namespace velkor::ruvo {

// The kind of a decoded entry.
enum Entry_type : int {
    ENTRY_TYPE_AUTHENTICATION = 0,
    ENTRY_TYPE_BIO_EVENTS = 1,
    ENTRY_TYPE_IDENTIFICATION = 2,
    ENTRY_TYPE_TRANSACTION = 3,
};

class Log_entry {
public:
    virtual ~Log_entry() = default;

    Entry_type get_type() const;

protected:
    // The newer family logs transactions only.
    Log_entry() = default;
    explicit Log_entry(Entry_type type) : type_(type) {}
    Log_entry(const Log_entry&) = default;
    Log_entry& operator=(const Log_entry&) = default;

private:
    Entry_type type_ = ENTRY_TYPE_TRANSACTION;
};

}  // namespace velkor::ruvo
