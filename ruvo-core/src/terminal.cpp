// Terminal: life cycle, storage, time-out and handler registration. The other areas of the class
// have files of their own (terminal_connection.cpp, terminal_identity.cpp, ...).
#include "velkor/ruvo/terminal.h"

#include <new>

#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/sim/session.h"

namespace velkor::ruvo {

Terminal::Terminal() : session_(std::make_unique<sim::Session>()) {
    sim::operation("Terminal::Terminal");
}

// Moving raises nothing: the session changes hands, and the source is left empty.
Terminal::Terminal(Terminal&& other) noexcept : session_(std::move(other.session_)), live_(other.live_) {}

Terminal::~Terminal() = default;

void* Terminal::operator new(std::size_t size) {
    sim::operation("Terminal::operator new");
    return ::operator new(size);
}

void Terminal::operator delete(void* storage) noexcept {
    ::operator delete(storage);
}

unsigned int Terminal::get_timeout_in_milliseconds() const {
    sim::operation("Terminal::get_timeout_in_milliseconds");
    return sim::session_of(*this).timeout_ms;
}

void Terminal::set_timeout_in_milliseconds(unsigned int timeout) {
    sim::operation("Terminal::set_timeout_in_milliseconds");
    sim::session_of(*this).timeout_ms = timeout;
}

void Terminal::set_tls_keylog_event_handler(Tls_keylog_event_handler* handler) {
    sim::operation("Terminal::set_tls_keylog_event_handler");
    sim::session_of(*this).tls_keylog_handler = handler;
}

}  // namespace velkor::ruvo
