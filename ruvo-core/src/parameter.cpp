/*
 * Holds string key/value pairs and an ordered collection of them. Parameter is one pair, and
 * Parameter_set keeps its pairs in a vector searched linearly by key. Because add replaces an
 * entry with a matching key, each key appears once. Parameter_set::iterator hands a
 * Parameter_set_iterator a fresh copy of the vector, so later add, remove or clear calls never
 * change what a running iterator returns. Missing keys throw in get_parameter but only return
 * false in remove.
 */
#include "velkor/ruvo/parameter.h"

#include <algorithm>

#include "value_fields.h"
#include "velkor/ruvo/exceptions.h"

namespace velkor::ruvo {

using fields::read;
using fields::write;

const std::string Parameter::DATE_TIME_ID = "system.date_time";

Parameter::Parameter() {
    sim::operation("Parameter::Parameter");
}

Parameter::Parameter(const std::string& key) : key_(key) {
    sim::operation("Parameter::Parameter");
    sim::record_argument("Parameter::Parameter", key);
}

// Key and value are recorded in full, joined by "|".
Parameter::Parameter(const std::string& key, const std::string& value) : key_(key), value_(value) {
    sim::operation("Parameter::Parameter");
    sim::record_argument("Parameter::Parameter", key + "|" + value);
}

// Sets both fields as one operation with one record, unlike calling set_key and then set_value.
void Parameter::set_parameter(const std::string& key, const std::string& value) {
    sim::operation("Parameter::set_parameter");
    sim::record_argument("Parameter::set_parameter", key + "|" + value);
    key_ = key;
    value_ = value;
}

std::string Parameter::get_key() const {
    return read("Parameter::get_key", key_);
}
void Parameter::set_key(const std::string& key) {
    write("Parameter::set_key", key_, key);
}
std::string Parameter::get_value() const {
    return read("Parameter::get_value", value_);
}
void Parameter::set_value(const std::string& value) {
    write("Parameter::set_value", value_, value);
}

// The constructor makes no hook call. The iterator only reads through a pointer to a const vector
// it shares ownership of.
Parameter_set_iterator::Parameter_set_iterator(std::shared_ptr<const std::vector<Parameter>> parameters)
    : parameters_(std::move(parameters)) {}

bool Parameter_set_iterator::has_next() const {
    sim::operation("Parameter_set_iterator::has_next");
    return position_ < parameters_->size();
}

Parameter Parameter_set_iterator::next() {
    sim::operation("Parameter_set_iterator::next");
    // Throws once the snapshot is used up. The post-increment returns the current entry, then
    // advances. With two parameters, the first two calls return entries 0 and 1, and a third call
    // throws.
    if (position_ >= parameters_->size()) throw Argument_out_of_range_exception("no more parameters in the set");
    return (*parameters_)[position_++];
}

Parameter_set::Parameter_set() {
    sim::operation("Parameter_set::Parameter_set");
}

// Linear search that returns the first match. The non-const overload lets add and remove change or
// erase the found entry in place.
std::vector<Parameter>::iterator Parameter_set::find(const std::string& key) {
    return std::find_if(parameters_.begin(), parameters_.end(), [&](const Parameter& p) { return p.key_ == key; });
}

std::vector<Parameter>::const_iterator Parameter_set::find(const std::string& key) const {
    return std::find_if(parameters_.begin(), parameters_.end(), [&](const Parameter& p) { return p.key_ == key; });
}

void Parameter_set::add(const Parameter& parameter) {
    sim::operation("Parameter_set::add");
    sim::record_argument("Parameter_set::add", parameter.key_ + "|" + parameter.value_);
    // A matching key is overwritten in place, keeping its position; a new key is appended. Adding
    // a=1, b=2 and then a=3 leaves [a=3, b=2].
    auto found = find(parameter.key_);
    if (found != parameters_.end())
        *found = parameter;
    else
        parameters_.push_back(parameter);
}

std::string Parameter_set::get_parameter(const std::string& key) const {
    sim::operation("Parameter_set::get_parameter");
    sim::record_argument("Parameter_set::get_parameter", key);
    auto found = find(key);
    // An absent key throws Argument_exception, so an absent key can be told apart from a stored
    // empty value.
    if (found == parameters_.end()) throw Argument_exception("no parameter of key \"" + key + "\" in the set");
    return found->value_;
}

bool Parameter_set::remove(const std::string& key) {
    sim::operation("Parameter_set::remove");
    sim::record_argument("Parameter_set::remove", key);
    auto found = find(key);
    // Unlike get_parameter, an absent key is reported by returning false, not by throwing.
    if (found == parameters_.end()) return false;
    parameters_.erase(found);
    return true;
}

bool Parameter_set::contains(const std::string& key) {
    sim::operation("Parameter_set::contains");
    sim::record_argument("Parameter_set::contains", key);
    return find(key) != parameters_.end();
}

std::uint64_t Parameter_set::count() {
    sim::operation("Parameter_set::count");
    return parameters_.size();
}

void Parameter_set::clear() {
    sim::operation("Parameter_set::clear");
    parameters_.clear();
}

Parameter_set_iterator Parameter_set::iterator() const {
    sim::operation("Parameter_set::iterator");
    // Copies the whole vector into a new shared vector on every call, so the cost grows with the
    // set's size.
    return Parameter_set_iterator(std::make_shared<const std::vector<Parameter>>(parameters_));
}

}  // namespace velkor::ruvo
