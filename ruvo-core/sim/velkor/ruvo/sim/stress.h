// Test hooks for load: work on several core-owned threads at once. Not part of the core API.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velkor::ruvo::sim {

// Runs `work(thread, call)` `calls` times on each of `threads` new threads owned by the core; the
// threads start together and all are joined before it returns. An exception that leaves one call
// is caught on its thread, as the core does with a failing callback, and the next call goes on.
// Returns the texts of those exceptions, in no particular order (empty when none).
std::vector<std::string> run_on_core_threads(int threads, int calls, const std::function<void(int, int)>& work);

}  // namespace velkor::ruvo::sim
