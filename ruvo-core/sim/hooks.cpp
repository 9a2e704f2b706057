/*
 * Lets tests count and fault the simulated core's operations and count live objects.
 * detail::on_operation, given an operation name, counts the call while recording and throws an
 * armed fault once its countdown reaches zero; detail::active tells callers with one atomic load
 * whether any of this is switched on. Instance_count adds itself to a per-class-name counter that
 * live_count reads.
 */
#include "velkor/ruvo/sim/hooks.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <map>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>

#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

// The counters are never destroyed: objects that outlive main (devices a registry keeps until
// exit) still count themselves out when they go, whatever the order of static destruction.
namespace {
std::mutex& counts_mutex() {
    static std::mutex* m = new std::mutex;
    return *m;
}
std::map<std::string, std::atomic<long>>& counts() {
    static auto* c = new std::map<std::string, std::atomic<long>>;  // node-based: addresses stay valid
    return *c;
}
}  // namespace

namespace {
// Counters are keyed by the name's text, so equal names stored at different addresses share one
// counter.
std::atomic<long>* counter_named(const char* class_name) {
    std::lock_guard<std::mutex> lock(counts_mutex());
    return &counts()[class_name];
}

// Objects are made often: each thread remembers the counters of the class names it has met,
// keyed by the address of the name, so that counting takes no lock once a class is known.
std::atomic<long>* counter_for(const char* class_name) {
    struct Entry {
        const char* name = nullptr;
        std::atomic<long>* counter = nullptr;
    };
    // Each thread has 256 slots, and two names falling in one slot replace each other, which costs
    // only another locked lookup.
    thread_local Entry cache[256];
    // The slot comes from the name's address: 0x1008 shifted right by 3 is 0x201, and its low 8
    // bits give slot 1.
    Entry& entry = cache[(reinterpret_cast<std::uintptr_t>(class_name) >> 3) & 255];
    // A hit compares addresses only, so class_name must point to storage that outlives every use
    // of the thread's cache, such as a string literal.
    if (entry.name != class_name) entry = {class_name, counter_named(class_name)};
    return entry.counter;
}
}  // namespace

Instance_count::Instance_count(const char* class_name) : counter_(counter_for(class_name)) {
    counter_->fetch_add(1, std::memory_order_relaxed);
}

namespace sim {

// Classes that no translation row names, to exercise the matching order.
class Derived_operation_timeout_exception : public virtual Operation_timeout_exception {
public:
    Derived_operation_timeout_exception(std::string m, std::string i, Status_value c)
        : Ruvo_exception(m), Terminal_exception(m, i, c), Operation_timeout_exception(m, i, c) {}
};
class Unlisted_terminal_exception : public virtual Terminal_exception {
public:
    Unlisted_terminal_exception(std::string m, std::string i, Status_value c)
        : Ruvo_exception(m), Terminal_exception(m, i, c) {}
};
class Unlisted_ruvo_exception : public virtual Ruvo_exception {
public:
    explicit Unlisted_ruvo_exception(std::string m) : Ruvo_exception(std::move(m)) {}
};

namespace {
// A fault waiting for its call: `calls_left` counts down to the call that throws it.
struct Armed_fault {
    Fault fault;
    // Holds the call number as armed and is reported by pending_faults; only calls_left changes.
    long call = 1;
    long calls_left = 1;
};
struct State {
    std::mutex mutex;
    bool recording = false;
    std::map<std::string, std::vector<Armed_fault>> faults;  // by operation, in arming order
    std::map<std::string, long> calls;
    std::map<std::string, std::string> arguments;
};
State& state() {
    static State s;
    return s;
}
void update_active(State& s) {
    detail::active.store(s.recording || !s.faults.empty());
}
}  // namespace

namespace detail {
std::atomic<bool> active{false};

void on_operation(const char* name) {
    Fault fault;
    {
        State& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.recording) ++s.calls[name];
        auto it = s.faults.find(name);
        if (it == s.faults.end()) return;
        // Every fault of the operation sees the call; at most one waits for this one.
        bool fires = false;
        std::vector<Armed_fault>& armed = it->second;
        for (auto a = armed.begin(); a != armed.end();) {
            // Every armed fault of the operation counts this call down, and the one that reaches
            // zero is copied out and erased.
            if (--a->calls_left > 0) {
                ++a;
                continue;
            }
            fault = a->fault;
            fires = true;
            a = armed.erase(a);
        }
        // Dropping the emptied entry lets active fall back to false once no fault and no recording
        // remain.
        if (armed.empty()) s.faults.erase(it);
        update_active(s);
        if (!fires) return;
    }
    // The fault is thrown after the lock is released, so handlers may call back into these
    // functions.
    throw_fault(fault);
}
}  // namespace detail

void arm_fault(const std::string& operation, const Fault& fault, long call) {
    // Call 1 is the next call of the operation, and call 3 is the third call from now.
    if (call < 1) throw std::invalid_argument("a fault is armed for call 1 or a later one");
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<Armed_fault>& armed = s.faults[operation];
    // Remaining countdowns are compared, not armed call numbers: a fault armed for call 3 that has
    // already seen one call has 2 left, so arming call 2 now replaces it.
    const auto same_call =
        std::find_if(armed.begin(), armed.end(), [&](const Armed_fault& a) { return a.calls_left == call; });
    if (same_call != armed.end()) {
        // Only one fault can be thrown by a call: the earlier one goes, and the test is told.
        std::cerr << "simulated core: the fault armed on call " << call << " from now of " << operation << " ("
                  << fault.exception_class << ") replaces the one armed on that call before ("
                  << same_call->fault.exception_class << ")" << std::endl;
        armed.erase(same_call);
    }
    armed.push_back({fault, call, call});
    update_active(s);
}

std::vector<Pending_fault> pending_faults() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<Pending_fault> pending;
    for (const auto& [operation, armed] : s.faults)
        for (const Armed_fault& a : armed) pending.push_back({operation, a.call});
    return pending;
}

void throw_fault(const Fault& f) {
    // c must equal one of the names below exactly. For example, "Database_exception" throws that
    // class with message, identifier and code, while the one-argument classes get only the
    // message.
    const auto code = static_cast<Status_value>(f.code);
    const std::string& c = f.exception_class;
#define RUVO_THROW3(name) \
    if (c == #name) throw name(f.message, f.identifier, code);
#define RUVO_THROW1(name) \
    if (c == #name) throw name(f.message);
    RUVO_THROW3(Terminal_protocol_exception)
    RUVO_THROW3(Terminal_logs_exception)
    RUVO_THROW3(Security_exception)
    RUVO_THROW3(Otp_exception)
    RUVO_THROW3(Operation_timeout_exception)
    RUVO_THROW3(Operation_not_supported_exception)
    RUVO_THROW3(Invalid_entry_exception)
    RUVO_THROW3(File_not_found_exception)
    RUVO_THROW3(File_already_exists_exception)
    RUVO_THROW3(External_links_exception)
    RUVO_THROW3(Encoder_exception)
    RUVO_THROW3(Distant_session_exception)
    RUVO_THROW3(Database_exception)
    RUVO_THROW3(Command_not_implemented_exception)
    RUVO_THROW3(Command_exception)
    RUVO_THROW3(Biometric_exception)
    RUVO_THROW3(Terminal_exception)
    RUVO_THROW3(Derived_operation_timeout_exception)
    RUVO_THROW3(Unlisted_terminal_exception)
    RUVO_THROW1(Not_connected_exception)
    RUVO_THROW1(Connection_failed_exception)
    RUVO_THROW1(Communication_timeout_exception)
    RUVO_THROW1(Communication_exception)
    RUVO_THROW1(Out_of_memory_exception)
    RUVO_THROW1(Argument_null_exception)
    RUVO_THROW1(Argument_out_of_range_exception)
    RUVO_THROW1(Argument_exception)
    RUVO_THROW1(Ruvo_runtime_exception)
    RUVO_THROW1(Ruvo_operation_exception)
    RUVO_THROW1(Ruvo_exception)
    RUVO_THROW1(Unlisted_ruvo_exception)
#undef RUVO_THROW3
#undef RUVO_THROW1
    if (c == "std::bad_alloc") throw std::bad_alloc();
    if (c == "std::runtime_error") throw std::runtime_error(f.message);
    // Throws f.code itself as the exception object.
    if (c == "non_standard") throw f.code;
    throw std::logic_error("unknown fault class " + c);
}

void set_recording(bool on) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.recording = on;
    update_active(s);
}

long call_count(const std::string& operation) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.calls.find(operation);
    return it == s.calls.end() ? 0 : it->second;
}

void record_argument(const std::string& operation, const std::string& value) {
    // Checks the flag first without the lock, so that when nothing is switched on, recording an
    // argument costs one atomic load.
    if (!detail::active.load(std::memory_order_relaxed)) return;
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Active can be true from armed faults alone, so recording is checked again under the lock.
    if (s.recording) s.arguments[operation] = value;
}

std::string last_argument(const std::string& operation) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.arguments.find(operation);
    return it == s.arguments.end() ? std::string() : it->second;
}

void reset() {
    State& s = state();
    // Clears faults, counts and arguments but not the recording switch, so recording stays on if
    // it was on.
    std::lock_guard<std::mutex> lock(s.mutex);
    s.faults.clear();
    s.calls.clear();
    s.arguments.clear();
    update_active(s);
}

long live_count(const std::string& class_name) {
    std::lock_guard<std::mutex> lock(counts_mutex());
    auto it = counts().find(class_name);
    return it == counts().end() ? 0 : it->second.load();
}

std::string run_on_core_thread(const std::function<void()>& work) {
    std::string error;
    std::thread worker([&] {
        try {
            work();
        } catch (const std::exception& e) {
            error = e.what();
            // An exception with an empty message still yields a non-empty result, so an empty
            // return means work finished without throwing.
            if (error.empty()) error = "exception";
        } catch (...) {
            error = "unknown exception";
        }
    });
    // The worker is joined before returning, so error is read only after the worker has written
    // it.
    worker.join();
    return error;
}

}  // namespace sim
}  // namespace velkor::ruvo
