// The schema of a terminal's user database: its fields and its biometric and identifier limits.
#pragma once

#include <string>
#include <vector>

#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

class Database_field {
public:
    Database_field();
    Database_field(const std::string& name, unsigned int size);
    Database_field(const std::string& name, unsigned int size, bool is_private);
    Database_field(const Database_field&) = default;
    Database_field& operator=(const Database_field&) = default;
    Database_field& operator=(Database_field&&) = default;
    ~Database_field() = default;

    // A field set without a private flag is not private.
    void set_database_field(const std::string& name, unsigned int size);
    void set_database_field(const std::string& name, unsigned int size, bool is_private);
    std::string get_name() const;
    unsigned int get_size() const;
    bool is_private() const;

private:
    friend class Database_format;
    friend class Record;

    std::string name_;
    unsigned int size_ = 0;
    bool private_ = false;
    Instance_count live_{"Database_field"};
};

class Database_format {
public:
    Database_format();
    Database_format(const Database_format&) = default;
    Database_format& operator=(const Database_format&) = default;
    Database_format& operator=(Database_format&&) = default;
    ~Database_format() = default;

    // Fields are kept in the order they were added; index 0 is the first. An index outside the
    // list throws Argument_out_of_range_exception.
    unsigned int get_fields_count() const;
    Database_field get_field(unsigned int index) const;
    // Stores a copy. A name already in the format throws Argument_exception.
    void add_field(const Database_field& field);
    void remove_field(unsigned int index);
    // An unknown name throws Argument_exception.
    Database_field get_field_by_name(const std::string& name) const;

    unsigned int get_bio_data_type() const;
    void set_bio_data_type(unsigned int type);
    unsigned int get_bio_data_min_count() const;
    void set_bio_data_min_count(unsigned int count);
    unsigned int get_bio_data_max_count() const;
    void set_bio_data_max_count(unsigned int count);
    unsigned int get_record_id_max_size() const;
    void set_record_id_max_size(unsigned int size);

private:
    // Checks a record against the fields without copying them.
    friend class Record;

    std::vector<Database_field> fields_;
    unsigned int bio_data_type_ = 0;
    unsigned int bio_data_min_count_ = 0;
    unsigned int bio_data_max_count_ = 2;
    unsigned int record_id_max_size_ = 32;
    Instance_count live_{"Database_format"};
};

}  // namespace velkor::ruvo
