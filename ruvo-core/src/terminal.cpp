// Terminal: life cycle, storage, time-out and handler registration. The other areas of the class
// have files of their own (terminal_connection.cpp, terminal_identity.cpp, ...).
#include "velkor/ruvo/terminal.h"

#include <cstdint>
#include <new>
#include <string>

#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/sim/session.h"

namespace velkor::ruvo {

Terminal::Terminal() : session_(std::make_unique<sim::Session>()) {
    sim::operation("Terminal::Terminal");
}

// Moving raises nothing: the session changes hands, and the source is left empty.
Terminal::Terminal(Terminal&& other) noexcept : session_(std::move(other.session_)), live_(other.live_) {}

Terminal::Terminal(const Terminal& other) : live_(other.live_) {
    sim::operation("Terminal::Terminal(copy)");
    // A copy of a moved-from terminal is empty as well.
    if (other.session_) session_ = sim::copy_session(*other.session_);
}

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

namespace {
std::string address_of(const void* p) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(p));
}

// Registration keeps the pointer only; the caller keeps the handler alive while it is registered.
template <class H>
void register_handler(const Terminal& terminal, const char* operation, H* sim::Session::*slot, H* handler) {
    sim::operation(operation);
    sim::record_argument(operation, address_of(handler));
    sim::session_of(terminal).set_handler(slot, handler);
}
}  // namespace

void Terminal::set_tls_keylog_event_handler(Tls_keylog_event_handler* handler) {
    register_handler(*this, "Terminal::set_tls_keylog_event_handler", &sim::Session::tls_keylog_handler, handler);
}

void Terminal::set_commit_event_handler(Commit_event_handler* handler) {
    register_handler(*this, "Terminal::set_commit_event_handler", &sim::Session::commit_handler, handler);
}

void Terminal::set_progress_event_handler(Progress_event_handler* handler) {
    register_handler(*this, "Terminal::set_progress_event_handler", &sim::Session::progress_handler, handler);
}

}  // namespace velkor::ruvo
