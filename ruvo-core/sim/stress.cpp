/*
 * Runs `work(t, c)` from many threads at once and collects the text of each exception it throws.
 * Every thread waits at a shared gate until the last one has started. A scope guard opens the gate
 * and joins every thread, both on the normal path and when starting a thread throws.
 */
#include "velkor/ruvo/sim/stress.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace velkor::ruvo::sim {

// Each thread index t in [0, threads) makes every call index c in [0, calls), and errors are
// gathered in whatever order the threads record them.
std::vector<std::string> run_on_core_threads(int threads, int calls, const std::function<void(int, int)>& work) {
    std::mutex mutex;
    std::condition_variable all_started;
    int started = 0;
    bool go = false;
    std::vector<std::string> errors;
    auto note = [&](const char* text) {
        std::lock_guard<std::mutex> lock(mutex);
        // An exception whose message is empty is recorded as "exception".
        errors.emplace_back(*text != '\0' ? text : "exception");
    };

    std::vector<std::thread> workers;
    workers.reserve(static_cast<std::size_t>(threads));
    // When a thread cannot be made, those already made run and are joined before the error leaves.
    struct Join_all {
        std::vector<std::thread>& workers;
        std::mutex& mutex;
        std::condition_variable& all_started;
        bool& go;
        void operator()() {
            {
                std::lock_guard<std::mutex> lock(mutex);
                // Opening the gate here lets threads that are already waiting run on when the
                // others were never created, so the joins below do not block forever.
                go = true;
            }
            all_started.notify_all();
            for (std::thread& worker : workers)
                if (worker.joinable()) worker.join();
        }
        ~Join_all() { (*this)(); }
    } join_all{workers, mutex, all_started, go};
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            {
                // Each thread waits for all the others, so that their calls overlap.
                std::unique_lock<std::mutex> lock(mutex);
                // The last thread to arrive opens the gate. With 3 threads, the third increment
                // makes started equal 3.
                if (++started == threads) go = true;
                all_started.notify_all();
                all_started.wait(lock, [&] { return go; });
            }
            for (int c = 0; c < calls; ++c) {
                try {
                    work(t, c);
                } catch (const std::exception& e) {
                    note(e.what());
                } catch (...) {
                    note("unknown exception");
                }
            }
        });
    }
    // The guard's destructor calls this again, and the second pass finds no joinable thread.
    join_all();
    return errors;
}

}  // namespace velkor::ruvo::sim
