/*
 * Holds two small value types for a distant session: an optional message that tracks whether it
 * was ever set, and a status that pairs a previous and a current session state. Every member,
 * constructors included, reports its call through sim::operation, and the setters also record
 * their argument as text through sim::record_argument so the simulator can trace what was passed.
 * Reading the message before it is set throws. Callers therefore check is_session_message_set
 * first or set it, and reset returns the optional to the unset state.
 */
#include "velkor/ruvo/distant_session.h"

#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo {

Distant_session_optional::Distant_session_optional() {
    sim::operation("Distant_session_optional::Distant_session_optional");
}

// After this, get_session_message throws again until set_session_message is called. Only the flag
// controls that; the stored value does not.
void Distant_session_optional::reset() {
    sim::operation("Distant_session_optional::reset");
    message_set_ = false;
    message_ = DISTANT_SESSION_MESSAGE_NONE;
}

void Distant_session_optional::set_session_message(Distant_session_message message) {
    sim::operation("Distant_session_optional::set_session_message");
    // The message goes through std::to_string, so it is recorded as its integer value.
    sim::record_argument("Distant_session_optional::set_session_message", std::to_string(message));
    message_ = message;
    message_set_ = true;
}

Distant_session_message Distant_session_optional::get_session_message() const {
    sim::operation("Distant_session_optional::get_session_message");
    // Throwing here rather than returning the stored value lets callers tell an unset message
    // apart from a message explicitly set to DISTANT_SESSION_MESSAGE_NONE.
    if (!message_set_) throw Ruvo_operation_exception("the session message is not set");
    return message_;
}

bool Distant_session_optional::is_session_message_set() const {
    sim::operation("Distant_session_optional::is_session_message_set");
    return message_set_;
}

Distant_session_status::Distant_session_status() {
    sim::operation("Distant_session_status::Distant_session_status");
}

// Both states are given at once. No argument is recorded here, unlike the two setters.
Distant_session_status::Distant_session_status(Distant_session_state previous, Distant_session_state current)
    : previous_(previous), current_(current) {
    sim::operation("Distant_session_status::Distant_session_status");
}

Distant_session_state Distant_session_status::get_previous_distant_session_state() const {
    sim::operation("Distant_session_status::get_previous_distant_session_state");
    return previous_;
}

void Distant_session_status::set_previous_distant_session_state(Distant_session_state state) {
    sim::operation("Distant_session_status::set_previous_distant_session_state");
    // The state is recorded as its integer value, as in the setter for the current state.
    sim::record_argument("Distant_session_status::set_previous_distant_session_state", std::to_string(state));
    previous_ = state;
}

Distant_session_state Distant_session_status::get_current_distant_session_state() const {
    sim::operation("Distant_session_status::get_current_distant_session_state");
    return current_;
}

void Distant_session_status::set_current_distant_session_state(Distant_session_state state) {
    sim::operation("Distant_session_status::set_current_distant_session_state");
    sim::record_argument("Distant_session_status::set_current_distant_session_state", std::to_string(state));
    current_ = state;
}

}  // namespace velkor::ruvo
