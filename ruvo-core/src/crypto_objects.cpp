// Crypto objects: plain values; each public operation is a core operation of its own. Data may be
// key material, so only its length is ever recorded.
#include "velkor/ruvo/crypto_objects.h"

#include <algorithm>
#include <string>
#include <utility>

#include "velkor/ruvo/exceptions.h"

#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo {

// Records only the operation and leaves every field at its declared initial value.
Crypto_object::Crypto_object() {
    sim::operation("Crypto_object::Crypto_object");
}

// Each getter is const, reports its own operation and returns the member by value, so callers get
// a copy they can change without touching the object.
unsigned int Crypto_object::get_identifier() const {
    sim::operation("Crypto_object::get_identifier");
    return identifier_;
}

Crypto_object_type Crypto_object::get_type() const {
    sim::operation("Crypto_object::get_type");
    return type_;
}

unsigned int Crypto_object::get_version() const {
    sim::operation("Crypto_object::get_version");
    return version_;
}

unsigned int Crypto_object::get_activation_date() const {
    sim::operation("Crypto_object::get_activation_date");
    return activation_date_;
}

unsigned int Crypto_object::get_validity_duration() const {
    sim::operation("Crypto_object::get_validity_duration");
    return validity_duration_;
}

bool Crypto_object::has_read_access_right() const {
    sim::operation("Crypto_object::has_read_access_right");
    return read_access_right_;
}

bool Crypto_object::has_write_access_right() const {
    sim::operation("Crypto_object::has_write_access_right");
    return write_access_right_;
}

bool Crypto_object::has_execute_access_right() const {
    sim::operation("Crypto_object::has_execute_access_right");
    return execute_access_right_;
}

// The byte vector is returned by value, so a caller who edits it must call set_data for the change
// to reach the object.
std::vector<unsigned char> Crypto_object::get_data() const {
    sim::operation("Crypto_object::get_data");
    return data_;
}

std::string Crypto_object::get_name() const {
    sim::operation("Crypto_object::get_name");
    return name_;
}

std::vector<unsigned char> Crypto_object::get_additional_data() const {
    sim::operation("Crypto_object::get_additional_data");
    return additional_data_;
}

void Crypto_object::set_identifier(unsigned int value) {
    sim::operation("Crypto_object::set_identifier");
    // Each setter here records its argument on every call, with no hooks_active check, before
    // storing the value.
    sim::record_argument("Crypto_object::set_identifier", std::to_string(value));
    identifier_ = value;
}

void Crypto_object::set_type(Crypto_object_type value) {
    sim::operation("Crypto_object::set_type");
    // The enum is recorded as its underlying integer, so the recorded text is a number rather than
    // a name.
    sim::record_argument("Crypto_object::set_type", std::to_string(static_cast<int>(value)));
    type_ = value;
}

void Crypto_object::set_version(unsigned int value) {
    sim::operation("Crypto_object::set_version");
    sim::record_argument("Crypto_object::set_version", std::to_string(value));
    version_ = value;
}

void Crypto_object::set_activation_date(unsigned int value) {
    sim::operation("Crypto_object::set_activation_date");
    sim::record_argument("Crypto_object::set_activation_date", std::to_string(value));
    activation_date_ = value;
}

void Crypto_object::set_validity_duration(unsigned int value) {
    sim::operation("Crypto_object::set_validity_duration");
    sim::record_argument("Crypto_object::set_validity_duration", std::to_string(value));
    validity_duration_ = value;
}

void Crypto_object::set_read_access_right(bool value) {
    sim::operation("Crypto_object::set_read_access_right");
    // Booleans are recorded as the words true or false.
    sim::record_argument("Crypto_object::set_read_access_right", value ? "true" : "false");
    read_access_right_ = value;
}

void Crypto_object::set_write_access_right(bool value) {
    sim::operation("Crypto_object::set_write_access_right");
    sim::record_argument("Crypto_object::set_write_access_right", value ? "true" : "false");
    write_access_right_ = value;
}

void Crypto_object::set_execute_access_right(bool value) {
    sim::operation("Crypto_object::set_execute_access_right");
    sim::record_argument("Crypto_object::set_execute_access_right", value ? "true" : "false");
    execute_access_right_ = value;
}

// Data may be key material: only its length is recorded.
void Crypto_object::set_data(const std::vector<unsigned char>& data) {
    sim::operation("Crypto_object::set_data");
    sim::record_argument("Crypto_object::set_data", std::to_string(data.size()));
    data_ = data;
}

void Crypto_object::set_name(const std::string& name) {
    sim::operation("Crypto_object::set_name");
    // The name is recorded in full, unlike the two byte fields, which record only their size.
    sim::record_argument("Crypto_object::set_name", name);
    name_ = name;
}

void Crypto_object::set_additional_data(const std::vector<unsigned char>& data) {
    sim::operation("Crypto_object::set_additional_data");
    // Additional data is handled like data: a 32-byte block is recorded as the text 32.
    sim::record_argument("Crypto_object::set_additional_data", std::to_string(data.size()));
    additional_data_ = data;
}

// Puts every field into a fixed empty state: numbers to 0, the type to CRYPTO_OBJECT_KEY, all
// three rights to false and the three buffers emptied. It records no argument.
void Crypto_object::reset() {
    sim::operation("Crypto_object::reset");
    identifier_ = version_ = activation_date_ = validity_duration_ = 0;
    type_ = CRYPTO_OBJECT_KEY;
    read_access_right_ = write_access_right_ = execute_access_right_ = false;
    data_.clear();
    name_.clear();
    additional_data_.clear();
}

// Takes the vector by value and moves it in, so the iterator walks its own copy and later changes
// to the originating set do not show. It reports no operation.
Crypto_object_set_iterator::Crypto_object_set_iterator(std::vector<Crypto_object> objects)
    : objects_(std::move(objects)) {}

bool Crypto_object_set_iterator::has_next() const {
    sim::operation("Crypto_object_set_iterator::has_next");
    // True while position_ points at an object not yet returned; for an empty snapshot it is false
    // from the start.
    return position_ < objects_.size();
}

Crypto_object Crypto_object_set_iterator::next() {
    sim::operation("Crypto_object_set_iterator::next");
    // Calling next past the end throws instead of reading outside the vector; with three objects,
    // the fourth call throws.
    if (position_ >= objects_.size()) throw Argument_out_of_range_exception("no further crypto object");
    // Returns a copy of the current object, then advances position_ by one.
    return objects_[position_++];
}

namespace {
// Builds a predicate that compares identifiers only, with the identifier captured by value. Two
// objects with the same identifier therefore count as the same object, whatever their other fields
// hold.
auto same_identifier(const Crypto_object& object) {
    const unsigned int identifier = object.get_identifier();
    return [identifier](const Crypto_object& held) { return held.get_identifier() == identifier; };
}
}  // namespace

Crypto_object_set::Crypto_object_set() {
    sim::operation("Crypto_object_set::Crypto_object_set");
}

Crypto_object_set::Crypto_object_set(const Crypto_object_set& other) : objects_(other.objects_) {
    sim::operation("Crypto_object_set::Crypto_object_set(copy)");
}

// Keeps at most one object per identifier: an object whose identifier is already held replaces the
// held one at its position. Adding identifier 7 twice leaves count at 1, holding the second
// object's fields.
void Crypto_object_set::add(const Crypto_object& object) {
    sim::operation("Crypto_object_set::add");
    auto held = std::find_if(objects_.begin(), objects_.end(), same_identifier(object));
    if (held != objects_.end()) {
        *held = object;
    } else {
        objects_.push_back(object);
    }
}

// Removes the held object with the same identifier, not necessarily an equal object. When none is
// held, it returns false and leaves the set unchanged.
bool Crypto_object_set::remove(const Crypto_object& object) {
    sim::operation("Crypto_object_set::remove");
    auto held = std::find_if(objects_.begin(), objects_.end(), same_identifier(object));
    if (held == objects_.end()) return false;
    objects_.erase(held);
    return true;
}

// Matches by identifier alone, like add and remove.
bool Crypto_object_set::contains(const Crypto_object& object) {
    sim::operation("Crypto_object_set::contains");
    return std::any_of(objects_.begin(), objects_.end(), same_identifier(object));
}

std::uint64_t Crypto_object_set::count() {
    sim::operation("Crypto_object_set::count");
    return objects_.size();
}

void Crypto_object_set::clear() {
    sim::operation("Crypto_object_set::clear");
    objects_.clear();
}

// Hands the iterator a copy of the objects as they are now, so iterating never changes the const
// set.
Crypto_object_set_iterator Crypto_object_set::iterator() const {
    sim::operation("Crypto_object_set::iterator");
    return Crypto_object_set_iterator(objects_);
}

}  // namespace velkor::ruvo
