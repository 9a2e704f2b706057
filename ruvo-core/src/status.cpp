/*
 * A Status pairs an identifier with a Status_value, and is_warning and is_error classify it from
 * that value alone. A Status_set collects statuses through add and keeps a global value apart from
 * them. Its three iterator methods each build a fresh shared vector, either a full copy or a
 * filtered one, and hand it to a Status_set_iterator. That iterator walks the vector by position
 * with has_next and next. Time_range, a start and end string pair, also lives here.
 */
#include "velkor/ruvo/status.h"

#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo {

Status::Status() {
    sim::operation("Status::Status");
}

Status::Status(const std::string& identifier, Status_value value) : identifier_(identifier), value_(value) {
    sim::operation("Status::Status");
    // Only the identifier is recorded, not the value.
    sim::record_argument("Status::Status", identifier);
}

Status::Status(const Status&) = default;
Status& Status::operator=(const Status&) = default;
Status::~Status() = default;

std::string Status::GetIdentifier() const {
    sim::operation("Status::GetIdentifier");
    return identifier_;
}

Status_value Status::GetValue() const {
    sim::operation("Status::GetValue");
    return value_;
}

bool Status::is_warning() const {
    sim::operation("Status::is_warning");
    return value_ == OPERATION_WARNING || value_ == OPERATION_NO_HIT;
}

bool Status::is_error() const {
    sim::operation("Status::is_error");
    // Relies on the enum's order: any value at or past OPERATION_ERROR counts as an error, so a
    // code placed after it becomes an error too.
    return value_ >= OPERATION_ERROR;
}

Status_set_iterator::Status_set_iterator(std::shared_ptr<const std::vector<Status>> statuses)
    : statuses_(std::move(statuses)) {}
Status_set_iterator::Status_set_iterator(const Status_set_iterator&) = default;
Status_set_iterator& Status_set_iterator::operator=(const Status_set_iterator&) = default;
Status_set_iterator::~Status_set_iterator() = default;

bool Status_set_iterator::has_next() const {
    sim::operation("Status_set_iterator::has_next");
    return position_ < statuses_->size();
}

Status Status_set_iterator::next() {
    sim::operation("Status_set_iterator::next");
    // Calling next past the end throws Argument_out_of_range_exception, so check has_next first.
    // The element at the current position is returned and the position then moves one on.
    if (position_ >= statuses_->size()) throw Argument_out_of_range_exception("no more statuses in the set");
    return (*statuses_)[position_++];
}

namespace {
template <class Keep>
std::shared_ptr<const std::vector<Status>> select(const std::vector<Status>& all, Keep keep) {
    // Copies each kept status into a new vector. An empty input or no match yields an empty
    // vector, and an iterator over it has has_next false at once.
    auto chosen = std::make_shared<std::vector<Status>>();
    for (const auto& s : all)
        if (keep(s)) chosen->push_back(s);
    return chosen;
}
}  // namespace

Status_set::Status_set() = default;
Status_set::Status_set(Status_value global_status) : global_(global_status) {}
Status_set::Status_set(const Status_set&) = default;
Status_set& Status_set::operator=(const Status_set&) = default;
Status_set::~Status_set() = default;

Status_value Status_set::get_global_status() const {
    sim::operation("Status_set::get_global_status");
    return global_;
}

Status_set_iterator Status_set::iterator() const {
    sim::operation("Status_set::iterator");
    // The statuses are copied into the new vector, so statuses added later do not appear in an
    // iterator already taken.
    return Status_set_iterator(std::make_shared<const std::vector<Status>>(statuses_));
}

Status_set_iterator Status_set::errors_iterator() const {
    sim::operation("Status_set::errors_iterator");
    return Status_set_iterator(select(statuses_, [](const Status& s) { return s.is_error(); }));
}

Status_set_iterator Status_set::warnings_iterator() const {
    sim::operation("Status_set::warnings_iterator");
    return Status_set_iterator(select(statuses_, [](const Status& s) { return s.is_warning(); }));
}

// Unlike the other members, add and set_global_status call no sim hook.
void Status_set::add(const Status& status) {
    statuses_.push_back(status);
}
void Status_set::set_global_status(Status_value value) {
    global_ = value;
}

Time_range::Time_range() {
    sim::operation("Time_range::Time_range");
}

Time_range::Time_range(const std::string& start_time, const std::string& end_time)
    : start_(start_time), end_(end_time) {
    sim::operation("Time_range::Time_range");
}

void Time_range::set_start_time(const std::string& time) {
    sim::operation("Time_range::set_start_time");
    start_ = time;
}

void Time_range::set_end_time(const std::string& time) {
    sim::operation("Time_range::set_end_time");
    end_ = time;
}

std::string Time_range::get_start_time() const {
    sim::operation("Time_range::get_start_time");
    return start_;
}

std::string Time_range::get_end_time() const {
    sim::operation("Time_range::get_end_time");
    return end_;
}

}  // namespace velkor::ruvo
