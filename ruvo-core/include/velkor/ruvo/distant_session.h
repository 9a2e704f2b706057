// Values of a terminal's distant session: the optional part of a request and the states reported.
#pragma once

#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

enum Distant_session_state : int {
    DISTANT_SESSION_CLOSED = 0,
    DISTANT_SESSION_OPEN = 1,
    DISTANT_SESSION_SUSPENDED = 2,
};

enum Distant_session_message : int {
    DISTANT_SESSION_MESSAGE_NONE = 0,
    DISTANT_SESSION_MESSAGE_MAINTENANCE = 1,
    DISTANT_SESSION_MESSAGE_UPDATE = 2,
};

// Handed to the core through a shared pointer: the core may keep it after the call.
class Distant_session_optional {
public:
    Distant_session_optional();
    Distant_session_optional(const Distant_session_optional&) = default;
    Distant_session_optional& operator=(const Distant_session_optional&) = default;
    virtual ~Distant_session_optional() = default;

    // Clears every optional field.
    void reset();
    void set_session_message(Distant_session_message message);
    // Throws Ruvo_operation_exception when no message is set.
    Distant_session_message get_session_message() const;
    bool is_session_message_set() const;

private:
    bool message_set_ = false;
    Distant_session_message message_ = DISTANT_SESSION_MESSAGE_NONE;
    Instance_count live_{"Distant_session_optional"};
};

class Distant_session_status {
public:
    Distant_session_status();
    Distant_session_status(Distant_session_state previous, Distant_session_state current);
    Distant_session_status(const Distant_session_status&) = default;
    Distant_session_status& operator=(const Distant_session_status&) = default;
    virtual ~Distant_session_status() = default;

    Distant_session_state get_previous_distant_session_state() const;
    void set_previous_distant_session_state(Distant_session_state state);
    Distant_session_state get_current_distant_session_state() const;
    void set_current_distant_session_state(Distant_session_state state);

private:
    Distant_session_state previous_ = DISTANT_SESSION_CLOSED;
    Distant_session_state current_ = DISTANT_SESSION_CLOSED;
    Instance_count live_{"Distant_session_status"};
};

}  // namespace velkor::ruvo
