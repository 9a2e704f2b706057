/*
 * Defines two transfer messages that hold values fixed at construction and offer only getters. A
 * commit message carries a progress percentage, a flag saying whether an error code is present,
 * and the code. A progress message carries a progress count and a total. Each constructor and
 * getter registers its qualified name through sim::operation before it returns.
 */
#include "velkor/ruvo/transfer_messages.h"

#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo {

Commit_message::Commit_message() {
    sim::operation("Commit_message::Commit_message");
}

// The flag and the code are stored exactly as given. Nothing here ties them together, so a caller
// reads has_error_code to decide whether get_error_code is meaningful.
Commit_message::Commit_message(short progress_percentage, bool has_error_code, short error_code)
    : progress_percentage_(progress_percentage), has_error_code_(has_error_code), error_code_(error_code) {
    sim::operation("Commit_message::Commit_message");
}

// The percentage is a short and is returned as stored, without being clamped to any range.
short Commit_message::get_progress_percentage() const {
    sim::operation("Commit_message::get_progress_percentage");
    return progress_percentage_;
}

bool Commit_message::has_error_code() const {
    sim::operation("Commit_message::has_error_code");
    return has_error_code_;
}

short Commit_message::get_error_code() const {
    sim::operation("Commit_message::get_error_code");
    return error_code_;
}

Progress_message::Progress_message() {
    sim::operation("Progress_message::Progress_message");
}

// The progress and the total are stored unchecked, so the progress is not required to stay within
// the total.
Progress_message::Progress_message(unsigned int progress, unsigned int total) : progress_(progress), total_(total) {
    sim::operation("Progress_message::Progress_message");
}

// The count is returned as given to the constructor.
unsigned int Progress_message::get_progress() const {
    sim::operation("Progress_message::get_progress");
    return progress_;
}

unsigned int Progress_message::get_total() const {
    sim::operation("Progress_message::get_total");
    return total_;
}

}  // namespace velkor::ruvo
