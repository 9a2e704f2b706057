// User records and record sets: a user's identifier, biometric templates and named user-data
// fields, and sets of users keyed by their identifiers.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "velkor/ruvo/bio_data.h"
#include "velkor/ruvo/database_format.h"
#include "velkor/ruvo/instance_count.h"
#include "velkor/ruvo/status.h"

namespace velkor::ruvo {

// Whether a record's templates are compared with the templates already stored: with the check on,
// a record carrying a stored template is refused.
enum Duplicate_template_detection : int {
    DUPLICATE_TEMPLATE_CHECK = 0,
    DUPLICATE_TEMPLATE_NO_CHECK = 1,
};

class Record {
public:
    Record();
    explicit Record(const std::string& record_id);
    Record(const std::string& record_id, Duplicate_template_detection detection);
    Record(const Record&) = default;
    Record(Record&&) = default;
    Record& operator=(const Record&) = default;
    Record& operator=(Record&&) = default;
    virtual ~Record();

    std::string get_record_id() const;
    void set_record_id(const std::string& record_id);
    Duplicate_template_detection get_no_check_on_template() const;
    void set_no_check_on_template(Duplicate_template_detection detection);

    // Templates in the order they were added; an index outside the list throws
    // Argument_out_of_range_exception.
    unsigned int get_bio_data_list_size() const;
    Bio_data get_bio_data(unsigned int index) const;
    void add_bio_data(const Bio_data& bio_data);
    void remove_bio_data(unsigned int index);
    void reset_bio_data_list();

    // Fields in the order they were first set; setting a field that exists replaces its value in
    // place. Reading or deleting a name the record lacks throws Argument_exception.
    std::vector<std::string> get_user_data_names_list() const;
    std::vector<unsigned char> get_user_data_field(const std::string& name) const;
    void set_user_data_field(const std::string& name, const std::vector<unsigned char>& value);
    void delete_user_data_field(const std::string& name);

    // One status per rule of the format that the record breaks: "record_id" (empty or longer than
    // the format allows), "bio_data" (fewer or more templates than the format allows), and each
    // user-data field the format lacks (OPERATION_NOT_FOUND) or whose value is longer than the
    // field (OPERATION_INVALID_ARGUMENT). The global status is OPERATION_ERROR when any rule is
    // broken, OPERATION_OK otherwise.
    Status_set check(const Database_format& format) const;

private:
    friend class Record_set;
    using Field = std::pair<std::string, std::vector<unsigned char>>;
    std::vector<Field>::const_iterator find_field(const std::string& name) const;

    std::string record_id_;
    Duplicate_template_detection no_check_ = DUPLICATE_TEMPLATE_CHECK;
    std::vector<Bio_data> bio_data_;
    std::vector<Field> user_data_;
    Instance_count live_{"Record"};
};

// Walks a snapshot of a set taken when the iterator was made, so changing or freeing the set
// afterwards does not disturb it.
class Record_set_iterator {
public:
    Record_set_iterator(const Record_set_iterator&) = default;
    Record_set_iterator& operator=(const Record_set_iterator&) = default;
    virtual ~Record_set_iterator();

    bool has_next() const;
    // Past the last record: Argument_out_of_range_exception.
    Record next();

private:
    friend class Record_set;
    explicit Record_set_iterator(std::shared_ptr<const std::vector<Record>> records);

    std::shared_ptr<const std::vector<Record>> records_;
    std::size_t position_ = 0;
    Instance_count live_{"Record_set_iterator"};
};

// Records keyed by identifier, kept in the order they were first added. Adding a record whose
// identifier is in the set replaces the held record in place. Copies and iterators share the
// records until one of them changes, so that a large set is not copied to be walked.
class Record_set {
public:
    Record_set();
    Record_set(const Record_set&) = default;
    Record_set& operator=(const Record_set&) = default;
    virtual ~Record_set();

    void add(const Record& record);
    // False when the set holds no record of that identifier.
    bool remove(const std::string& record_id);
    bool contains(const std::string& record_id);
    unsigned long long count();
    void clear();
    // An identifier the set lacks throws Argument_exception.
    Record get_record(const std::string& record_id) const;
    // Checks every record against the format: one status per record, its identifier and
    // OPERATION_OK or OPERATION_INVALID_ARGUMENT. A set holding more than `max_records` records is
    // refused whole: no record status, global status OPERATION_FAIL. Otherwise the global status
    // is OPERATION_ERROR when some record failed, OPERATION_OK when none did.
    Status_set check(const Database_format& format, unsigned int max_records) const;
    Record_set_iterator iterator() const;

private:
    // Stores a set's records straight from it.
    friend class Database_proxy;

    // The records, made this set's own before a change when another set or an iterator shares them.
    std::vector<Record>& own_records();

    std::shared_ptr<std::vector<Record>> records_ = std::make_shared<std::vector<Record>>();
    std::unordered_map<std::string, std::size_t> index_;
    Instance_count live_{"Record_set"};
};

}  // namespace velkor::ruvo
