/*
 * Models an entry made of an id, a duplicate-template detection setting, an ordered Bio_data list
 * and named byte fields of user data, plus a set of such entries. Record::check compares one entry
 * with a Database_format and lists every problem found. Record_set stores its records in a shared
 * vector and keeps a map from id to vector position that add and remove must keep in step.
 * Iterators share that vector, and each mutating call goes through own_records, which copies the
 * vector first if an iterator still holds it. An iterator therefore sees the records as they were
 * when it was created. Record_set::check runs Record::check on each record and reduces the result
 * to one status per record.
 */
#include "velkor/ruvo/record.h"

#include <algorithm>

#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo {

namespace {
// Index 3 in a list of 2 gives "no biometric data at index 3 of 2".
std::string out_of_range(unsigned int index, std::size_t size) {
    return "no biometric data at index " + std::to_string(index) + " of " + std::to_string(size);
}

}  // namespace

Record::Record() {
    sim::operation("Record::Record");
}

Record::Record(const std::string& record_id) : record_id_(record_id) {
    sim::operation("Record::Record");
    if (sim::hooks_active()) sim::record_argument("Record::Record", record_id);
}

Record::Record(const std::string& record_id, Duplicate_template_detection detection)
    : record_id_(record_id), no_check_(detection) {
    sim::operation("Record::Record");
    // Records the id and the numeric value of the detection setting, joined by ':'.
    if (sim::hooks_active()) sim::record_argument("Record::Record", record_id + ":" + std::to_string(detection));
}

Record::~Record() = default;

std::string Record::get_record_id() const {
    sim::operation("Record::get_record_id");
    return record_id_;
}

void Record::set_record_id(const std::string& record_id) {
    sim::operation("Record::set_record_id");
    sim::record_argument("Record::set_record_id", record_id);
    record_id_ = record_id;
}

Duplicate_template_detection Record::get_no_check_on_template() const {
    sim::operation("Record::get_no_check_on_template");
    return no_check_;
}

// Unlike set_record_id, this setter records no argument.
void Record::set_no_check_on_template(Duplicate_template_detection detection) {
    sim::operation("Record::set_no_check_on_template");
    no_check_ = detection;
}

unsigned int Record::get_bio_data_list_size() const {
    sim::operation("Record::get_bio_data_list_size");
    // The size is narrowed to unsigned int to match the index type the other bio data methods
    // take.
    return static_cast<unsigned int>(bio_data_.size());
}

Bio_data Record::get_bio_data(unsigned int index) const {
    sim::operation("Record::get_bio_data");
    sim::record_argument("Record::get_bio_data", std::to_string(index));
    // The index is checked before access. An empty list throws for every index, 0 included.
    if (index >= bio_data_.size()) throw Argument_out_of_range_exception(out_of_range(index, bio_data_.size()));
    return bio_data_[index];
}

// Appends without any check, so equal entries can be added twice. No argument is recorded.
void Record::add_bio_data(const Bio_data& bio_data) {
    sim::operation("Record::add_bio_data");
    bio_data_.push_back(bio_data);
}

void Record::remove_bio_data(unsigned int index) {
    sim::operation("Record::remove_bio_data");
    sim::record_argument("Record::remove_bio_data", std::to_string(index));
    if (index >= bio_data_.size()) throw Argument_out_of_range_exception(out_of_range(index, bio_data_.size()));
    // Erasing shifts later entries down by one. After removing index 1, the old index 2 is read as
    // 1.
    bio_data_.erase(bio_data_.begin() + index);
}

void Record::reset_bio_data_list() {
    sim::operation("Record::reset_bio_data_list");
    bio_data_.clear();
}

// Linear search that returns the first field with that name. It returns a const_iterator because
// it is const, and the setter below uses it too.
std::vector<Record::Field>::const_iterator Record::find_field(const std::string& name) const {
    return std::find_if(user_data_.begin(), user_data_.end(), [&](const Field& f) { return f.first == name; });
}

std::vector<std::string> Record::get_user_data_names_list() const {
    sim::operation("Record::get_user_data_names_list");
    std::vector<std::string> names;
    names.reserve(user_data_.size());
    for (const auto& f : user_data_) names.push_back(f.first);
    return names;
}

std::vector<unsigned char> Record::get_user_data_field(const std::string& name) const {
    sim::operation("Record::get_user_data_field");
    if (sim::hooks_active()) sim::record_argument("Record::get_user_data_field", name);
    auto it = find_field(name);
    if (it == user_data_.end()) throw Argument_exception("the record has no user data field named " + name);
    return it->second;
}

void Record::set_user_data_field(const std::string& name, const std::vector<unsigned char>& value) {
    sim::operation("Record::set_user_data_field");
    // Only the name and byte count are recorded, never the field's bytes.
    if (sim::hooks_active())
        sim::record_argument("Record::set_user_data_field", name + ":" + std::to_string(value.size()));
    auto it = find_field(name);
    // New names are appended, so get_user_data_names_list returns names in the order they were
    // first set.
    if (it == user_data_.end())
        user_data_.emplace_back(name, value);
    else
        user_data_[static_cast<std::size_t>(it - user_data_.begin())].second = value;
}

void Record::delete_user_data_field(const std::string& name) {
    sim::operation("Record::delete_user_data_field");
    sim::record_argument("Record::delete_user_data_field", name);
    auto it = find_field(name);
    // An absent name throws, unlike Record_set::remove, which returns false.
    if (it == user_data_.end()) throw Argument_exception("the record has no user data field named " + name);
    user_data_.erase(it);
}

// Reads the format's field list directly through fields_.
Status_set Record::check(const Database_format& format) const {
    sim::operation("Record::check");
    const std::vector<Database_field>& fields = format.fields_;

    // Starts as OK. Each failure adds a status named after the item and sets the global status to
    // OPERATION_ERROR, so every problem is listed, not just the first.
    Status_set result(OPERATION_OK);
    auto fail = [&](const std::string& item, Status_value value) {
        result.add(Status(item, value));
        result.set_global_status(OPERATION_ERROR);
    };
    // The id must be non-empty and at most the maximum size. With a maximum of 10, both "" and an
    // 11-character id fail.
    if (record_id_.empty() || record_id_.size() > format.get_record_id_max_size())
        fail("record_id", OPERATION_INVALID_ARGUMENT);
    // Both bounds are inclusive. With a minimum of 1 and a maximum of 3, lists of 1 to 3 pass,
    // while 0 and 4 fail.
    if (bio_data_.size() < format.get_bio_data_min_count() || bio_data_.size() > format.get_bio_data_max_count())
        fail("bio_data", OPERATION_INVALID_ARGUMENT);
    // Each user field must be declared in the format, or it gets OPERATION_NOT_FOUND. A declared
    // field fails if its bytes exceed the declared size_. Format fields the record lacks are not
    // reported.
    for (const auto& [name, value] : user_data_) {
        const Database_field* field = nullptr;
        // The loop does not stop at a match, so if the format lists a name twice, the last entry's
        // size applies.
        for (const auto& f : fields)
            if (f.name_ == name) field = &f;
        if (field == nullptr)
            fail(name, OPERATION_NOT_FOUND);
        else if (value.size() > field->size_)
            fail(name, OPERATION_INVALID_ARGUMENT);
    }
    return result;
}

// Holds the set's own vector, not a copy. The set's copy-on-write keeps that vector unchanged
// while the iterator lives.
Record_set_iterator::Record_set_iterator(std::shared_ptr<const std::vector<Record>> records)
    : records_(std::move(records)) {}

Record_set_iterator::~Record_set_iterator() = default;

bool Record_set_iterator::has_next() const {
    sim::operation("Record_set_iterator::has_next");
    return position_ < records_->size();
}

Record Record_set_iterator::next() {
    sim::operation("Record_set_iterator::next");
    if (position_ >= records_->size()) throw Argument_out_of_range_exception("no more records in the set");
    return (*records_)[position_++];
}

Record_set::Record_set() {
    sim::operation("Record_set::Record_set");
}

Record_set::~Record_set() = default;

std::vector<Record>& Record_set::own_records() {
    // When the vector is shared, for example with a live iterator, records_ is first pointed at a
    // private copy before mutation. Only a vector held by this set alone is changed in place.
    if (records_.use_count() > 1) records_ = std::make_shared<std::vector<Record>>(*records_);
    return *records_;
}

void Record_set::add(const Record& record) {
    sim::operation("Record_set::add");
    const std::string& id = record.record_id_;
    if (sim::hooks_active()) sim::record_argument("Record_set::add", id);
    std::vector<Record>& records = own_records();
    auto it = index_.find(id);
    // An id already in the set replaces the record at its existing position, so index_ needs no
    // update.
    if (it != index_.end()) {
        records[it->second] = record;
        return;
    }
    records.push_back(record);
    // The new record is last. In a set of 2 it goes to position 2, and that position is stored for
    // its id.
    index_.emplace(id, records.size() - 1);
}

bool Record_set::remove(const std::string& record_id) {
    sim::operation("Record_set::remove");
    sim::record_argument("Record_set::remove", record_id);
    auto it = index_.find(record_id);
    if (it == index_.end()) return false;
    // The position is saved before the map entry is erased, since erasing invalidates it.
    const std::size_t position = it->second;
    // The vector is made private only after the id is found, so a remove that finds nothing never
    // copies.
    std::vector<Record>& records = own_records();
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(position));
    index_.erase(it);
    // Each position above the removed one drops by one so the map matches the vector again.
    // Removing b from [a, b, c] turns c's position 2 into 1.
    for (auto& entry : index_)
        if (entry.second > position) --entry.second;
    return true;
}

bool Record_set::contains(const std::string& record_id) {
    sim::operation("Record_set::contains");
    sim::record_argument("Record_set::contains", record_id);
    return index_.count(record_id) != 0;
}

unsigned long long Record_set::count() {
    sim::operation("Record_set::count");
    return records_->size();
}

void Record_set::clear() {
    sim::operation("Record_set::clear");
    // A new empty vector is swapped in rather than clearing the old one, so iterators keep the
    // records they were walking.
    records_ = std::make_shared<std::vector<Record>>();
    index_.clear();
}

Record Record_set::get_record(const std::string& record_id) const {
    sim::operation("Record_set::get_record");
    if (sim::hooks_active()) sim::record_argument("Record_set::get_record", record_id);
    auto it = index_.find(record_id);
    if (it == index_.end()) throw Argument_exception("the set holds no record " + record_id);
    // Looks the id up in index_, then reads the vector at that position. An unknown id throws
    // Argument_exception.
    return (*records_)[it->second];
}

Status_set Record_set::check(const Database_format& format, unsigned int max_records) const {
    sim::operation("Record_set::check");
    sim::record_argument("Record_set::check", std::to_string(max_records));
    // More than max_records fails at once with a bare OPERATION_FAIL and no per-record entries.
    // Exactly max_records passes on to the record checks.
    if (records_->size() > max_records) return Status_set(OPERATION_FAIL);
    Status_set result(OPERATION_OK);
    for (const auto& record : *records_) {
        // Only OK or INVALID_ARGUMENT is kept per record, and the details of Record::check are
        // dropped. A record with an undeclared field still shows as INVALID_ARGUMENT here.
        const bool valid = record.check(format).get_global_status() == OPERATION_OK;
        result.add(Status(record.record_id_, valid ? OPERATION_OK : OPERATION_INVALID_ARGUMENT));
        if (!valid) result.set_global_status(OPERATION_ERROR);
    }
    return result;
}

Record_set_iterator Record_set::iterator() const {
    sim::operation("Record_set::iterator");
    // Shares the vector rather than copying it. The cost of a copy falls on the next mutation, and
    // only while the iterator is alive.
    return Record_set_iterator(records_);
}

}  // namespace velkor::ruvo
