/*
 * Describes a database layout: named fields, each with a size and a private flag, plus values for
 * biometric data type, minimum and maximum count, and record identifier size. Database_format
 * keeps its fields in insertion order with unique names, so a field can be read by index or by
 * name. Removing a field shifts the indices of the fields after it. Most calls report their
 * operation to sim and record their arguments as text.
 */
#include "velkor/ruvo/database_format.h"

#include <algorithm>

#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo {

namespace {
// Builds the recorded text for a field: name:16 for a public field of size 16, or name:16:private
// for a private one.
std::string describe(const std::string& name, unsigned int size, bool is_private) {
    return name + ":" + std::to_string(size) + (is_private ? ":private" : "");
}
}  // namespace

Database_field::Database_field() {
    sim::operation("Database_field::Database_field");
}

// Delegates to the three-argument constructor with is_private false, so the operation and argument
// are recorded once, by that constructor.
Database_field::Database_field(const std::string& name, unsigned int size) : Database_field(name, size, false) {}

Database_field::Database_field(const std::string& name, unsigned int size, bool is_private)
    : name_(name), size_(size), private_(is_private) {
    sim::operation("Database_field::Database_field");
    sim::record_argument("Database_field::Database_field", describe(name, size, is_private));
}

// Uses the same delegation as the constructor. The two-argument form always makes the field
// public, even when it was private before.
void Database_field::set_database_field(const std::string& name, unsigned int size) {
    set_database_field(name, size, false);
}

void Database_field::set_database_field(const std::string& name, unsigned int size, bool is_private) {
    sim::operation("Database_field::set_database_field");
    sim::record_argument("Database_field::set_database_field", describe(name, size, is_private));
    name_ = name;
    size_ = size;
    private_ = is_private;
}

std::string Database_field::get_name() const {
    sim::operation("Database_field::get_name");
    return name_;
}

unsigned int Database_field::get_size() const {
    sim::operation("Database_field::get_size");
    return size_;
}

bool Database_field::is_private() const {
    sim::operation("Database_field::is_private");
    return private_;
}

Database_format::Database_format() {
    sim::operation("Database_format::Database_format");
}

unsigned int Database_format::get_fields_count() const {
    sim::operation("Database_format::get_fields_count");
    return static_cast<unsigned int>(fields_.size());
}

// Bounds-checked access: with three fields, index 3 throws with the text no field at index 3 of 3.
Database_field Database_format::get_field(unsigned int index) const {
    sim::operation("Database_format::get_field");
    sim::record_argument("Database_format::get_field", std::to_string(index));
    if (index >= fields_.size())
        throw Argument_out_of_range_exception("no field at index " + std::to_string(index) + " of " +
                                              std::to_string(fields_.size()));
    return fields_[index];
}

// Names must be unique and are compared exactly, case included; a duplicate throws before anything
// is added. The field itself is not recorded as an argument.
void Database_format::add_field(const Database_field& field) {
    sim::operation("Database_format::add_field");
    const bool taken =
        std::any_of(fields_.begin(), fields_.end(), [&](const Database_field& f) { return f.name_ == field.name_; });
    if (taken) throw Argument_exception("the format already has a field named " + field.name_);
    fields_.push_back(field);
}

// Erasing shifts every later field down by one: with fields a, b, c, removing index 0 leaves b at
// 0 and c at 1.
void Database_format::remove_field(unsigned int index) {
    sim::operation("Database_format::remove_field");
    sim::record_argument("Database_format::remove_field", std::to_string(index));
    if (index >= fields_.size())
        throw Argument_out_of_range_exception("no field at index " + std::to_string(index) + " of " +
                                              std::to_string(fields_.size()));
    fields_.erase(fields_.begin() + index);
}

// Scans linearly, and since add_field keeps names unique, the first match is the only one. An
// unknown name throws rather than returning an empty field.
Database_field Database_format::get_field_by_name(const std::string& name) const {
    sim::operation("Database_format::get_field_by_name");
    sim::record_argument("Database_format::get_field_by_name", name);
    for (const auto& f : fields_)
        if (f.name_ == name) return f;
    throw Argument_exception("the format has no field named " + name);
}

unsigned int Database_format::get_bio_data_type() const {
    sim::operation("Database_format::get_bio_data_type");
    return bio_data_type_;
}

void Database_format::set_bio_data_type(unsigned int type) {
    sim::operation("Database_format::set_bio_data_type");
    sim::record_argument("Database_format::set_bio_data_type", std::to_string(type));
    bio_data_type_ = type;
}

unsigned int Database_format::get_bio_data_min_count() const {
    sim::operation("Database_format::get_bio_data_min_count");
    return bio_data_min_count_;
}

// Minimum and maximum counts are stored independently; nothing here checks that the minimum stays
// at or below the maximum.
void Database_format::set_bio_data_min_count(unsigned int count) {
    sim::operation("Database_format::set_bio_data_min_count");
    sim::record_argument("Database_format::set_bio_data_min_count", std::to_string(count));
    bio_data_min_count_ = count;
}

unsigned int Database_format::get_bio_data_max_count() const {
    sim::operation("Database_format::get_bio_data_max_count");
    return bio_data_max_count_;
}

void Database_format::set_bio_data_max_count(unsigned int count) {
    sim::operation("Database_format::set_bio_data_max_count");
    sim::record_argument("Database_format::set_bio_data_max_count", std::to_string(count));
    bio_data_max_count_ = count;
}

unsigned int Database_format::get_record_id_max_size() const {
    sim::operation("Database_format::get_record_id_max_size");
    return record_id_max_size_;
}

void Database_format::set_record_id_max_size(unsigned int size) {
    sim::operation("Database_format::set_record_id_max_size");
    sim::record_argument("Database_format::set_record_id_max_size", std::to_string(size));
    record_id_max_size_ = size;
}

}  // namespace velkor::ruvo
