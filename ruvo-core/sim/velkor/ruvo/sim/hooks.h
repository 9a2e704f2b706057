// Test hooks of the simulated core. Not part of the core API: only tests and the test-only JNI
// library include this header.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace velkor::ruvo::sim {

// A fault thrown by one call of a named core operation. `exception_class` is the core class name
// ("Database_exception", ...), "std::bad_alloc", "std::runtime_error", "non_standard" (an int is
// thrown), or one of the extra classes below.
struct Fault {
    std::string exception_class;
    std::string message;
    std::string identifier;
    int code = 0;
};

// Extra exception classes that no translation row names, to check the matching order:
//   "Derived_operation_timeout_exception" derives from Operation_timeout_exception;
//   "Unlisted_terminal_exception" derives from Terminal_exception only;
//   "Unlisted_ruvo_exception" derives from Ruvo_exception only.

// Arms a fault, thrown once: by the next call of the operation, or with `call` n by its n-th call
// from now (the calls before it go through). A fault armed for the same call of the same
// operation replaces the earlier one, and a line on standard error says so. `call` below 1:
// std::invalid_argument.
void arm_fault(const std::string& operation, const Fault& fault, long call = 1);

// An armed fault not thrown yet: its operation and the call it was armed for.
struct Pending_fault {
    std::string operation;
    long call = 1;
};
// The armed faults not thrown yet, by operation, then in the order they were armed.
std::vector<Pending_fault> pending_faults();

// Throws the fault described, as the core would.
[[noreturn]] void throw_fault(const Fault& fault);

// Counting of operation calls and recording of what operations received; off by default so that
// untested paths stay cheap.
void set_recording(bool on);
long call_count(const std::string& operation);
void record_argument(const std::string& operation, const std::string& value);
std::string last_argument(const std::string& operation);

// Forgets faults, counts and recorded arguments.
void reset();

long live_count(const std::string& class_name);

// Runs `work` on a new thread owned by the core and waits for it. An exception that leaves `work`
// is caught there, as the core does with a failing callback; its text is returned ("" when none).
std::string run_on_core_thread(const std::function<void()>& work);

namespace detail {
extern std::atomic<bool> active;
void on_operation(const char* name);
}  // namespace detail

// Whether hooks are in use: an operation builds a costly text for record_argument only then.
inline bool hooks_active() {
    return detail::active.load(std::memory_order_relaxed);
}

// Every core operation starts with this: it counts the call and throws an armed fault.
inline void operation(const char* name) {
    if (detail::active.load(std::memory_order_relaxed)) detail::on_operation(name);
}

}  // namespace velkor::ruvo::sim
