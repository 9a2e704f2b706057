// Counts the live objects of a class, so leaks can be seen from outside.
#pragma once

#include <atomic>

namespace velkor::ruvo {

class Instance_count {
public:
    explicit Instance_count(const char* class_name);
    Instance_count(const Instance_count& other) noexcept : counter_(other.counter_) {
        counter_->fetch_add(1, std::memory_order_relaxed);
    }
    Instance_count& operator=(const Instance_count&) { return *this; }
    ~Instance_count() { counter_->fetch_sub(1, std::memory_order_relaxed); }

private:
    std::atomic<long>* counter_;
};

}  // namespace velkor::ruvo
