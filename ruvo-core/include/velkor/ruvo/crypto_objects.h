// One object the key management system loads into a terminal: identifier, type, version,
// validity, access rights, data, name and additional data. A plain value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

enum Crypto_object_type : int {
    CRYPTO_OBJECT_KEY = 0,
    CRYPTO_OBJECT_CERTIFICATE = 1,
    CRYPTO_OBJECT_DATA = 2,
};

class Crypto_object {
public:
    Crypto_object();
    Crypto_object(const Crypto_object&) = default;
    Crypto_object& operator=(const Crypto_object&) = default;
    virtual ~Crypto_object() = default;

    unsigned int get_identifier() const;
    Crypto_object_type get_type() const;
    unsigned int get_version() const;
    unsigned int get_activation_date() const;
    unsigned int get_validity_duration() const;
    bool has_read_access_right() const;
    bool has_write_access_right() const;
    bool has_execute_access_right() const;
    std::vector<unsigned char> get_data() const;
    std::string get_name() const;
    std::vector<unsigned char> get_additional_data() const;

    void set_identifier(unsigned int value);
    void set_type(Crypto_object_type value);
    void set_version(unsigned int value);
    void set_activation_date(unsigned int value);
    void set_validity_duration(unsigned int value);
    void set_read_access_right(bool value);
    void set_write_access_right(bool value);
    void set_execute_access_right(bool value);
    void set_data(const std::vector<unsigned char>& data);
    void set_name(const std::string& name);
    void set_additional_data(const std::vector<unsigned char>& data);
    // Back to the values of a new object.
    void reset();

private:
    unsigned int identifier_ = 0;
    Crypto_object_type type_ = CRYPTO_OBJECT_KEY;
    unsigned int version_ = 0;
    unsigned int activation_date_ = 0;
    unsigned int validity_duration_ = 0;
    bool read_access_right_ = false;
    bool write_access_right_ = false;
    bool execute_access_right_ = false;
    std::vector<unsigned char> data_;
    std::string name_;
    std::vector<unsigned char> additional_data_;
    Instance_count live_{"Crypto_object"};
};

// Walks the objects of a set as they were when it was made, in the set's order; it keeps its own
// copies, so it stays usable after the set changes or is freed.
class Crypto_object_set_iterator {
public:
    Crypto_object_set_iterator(const Crypto_object_set_iterator&) = default;
    Crypto_object_set_iterator& operator=(const Crypto_object_set_iterator&) = default;
    virtual ~Crypto_object_set_iterator() = default;

    bool has_next() const;
    // Past the last object: Argument_out_of_range_exception.
    Crypto_object next();

private:
    friend class Crypto_object_set;
    explicit Crypto_object_set_iterator(std::vector<Crypto_object> objects);

    std::vector<Crypto_object> objects_;
    std::size_t position_ = 0;
    Instance_count live_{"Crypto_object_set_iterator"};
};

// Crypto objects to send to a terminal, one per identifier, in the order first added; adding an
// object whose identifier the set holds replaces the held one.
class Crypto_object_set {
public:
    Crypto_object_set();
    Crypto_object_set(const Crypto_object_set& other);
    Crypto_object_set& operator=(const Crypto_object_set&) = default;
    virtual ~Crypto_object_set() = default;

    void add(const Crypto_object& object);
    bool remove(const Crypto_object& object);
    bool contains(const Crypto_object& object);
    std::uint64_t count();
    void clear();
    Crypto_object_set_iterator iterator() const;

    // The objects, in order, for the key management system.
    const std::vector<Crypto_object>& objects() const { return objects_; }

private:
    std::vector<Crypto_object> objects_;
    Instance_count live_{"Crypto_object_set"};
};

}  // namespace velkor::ruvo
