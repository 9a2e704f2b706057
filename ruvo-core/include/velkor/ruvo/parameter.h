// Named terminal parameters (a key and a value, both text) and sets of them addressed by key, in
// which the configuration service sends and retrieves parameters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

class Parameter {
public:
    // The key of the parameter that carries the terminal's date and time.
    static const std::string DATE_TIME_ID;

    Parameter();
    explicit Parameter(const std::string& key);
    Parameter(const std::string& key, const std::string& value);
    Parameter(const Parameter&) = default;
    Parameter& operator=(const Parameter&) = default;
    virtual ~Parameter() = default;

    void set_parameter(const std::string& key, const std::string& value);
    std::string get_key() const;
    void set_key(const std::string& key);
    std::string get_value() const;
    void set_value(const std::string& value);

private:
    friend class Parameter_set;

    std::string key_;
    std::string value_;
    Instance_count live_{"Parameter"};
};

// A walk over the parameters a set held when the walk was taken, in the set's order.
class Parameter_set_iterator {
public:
    Parameter_set_iterator(const Parameter_set_iterator&) = default;
    Parameter_set_iterator& operator=(const Parameter_set_iterator&) = default;
    virtual ~Parameter_set_iterator() = default;

    bool has_next() const;
    // Past the end: Argument_out_of_range_exception.
    Parameter next();

private:
    friend class Parameter_set;
    explicit Parameter_set_iterator(std::shared_ptr<const std::vector<Parameter>> parameters);

    // A snapshot shared by copies, so a walk stays valid when its set changes or goes.
    std::shared_ptr<const std::vector<Parameter>> parameters_;
    std::size_t position_ = 0;
    Instance_count live_{"Parameter_set_iterator"};
};

// Parameters by key, in the order their keys were first added. Adding a key the set holds
// replaces that parameter's value in place.
class Parameter_set {
public:
    Parameter_set();
    Parameter_set(const Parameter_set&) = default;
    Parameter_set& operator=(const Parameter_set&) = default;
    virtual ~Parameter_set() = default;

    void add(const Parameter& parameter);
    // The value of the parameter of `key`; a key the set does not hold: Argument_exception.
    std::string get_parameter(const std::string& key) const;
    // Whether a parameter of `key` was there to remove.
    bool remove(const std::string& key);
    bool contains(const std::string& key);
    std::uint64_t count();
    void clear();
    Parameter_set_iterator iterator() const;

    // Used by the core to fill a set in place.
    std::vector<Parameter>& parameters() { return parameters_; }

private:
    std::vector<Parameter>::iterator find(const std::string& key);
    std::vector<Parameter>::const_iterator find(const std::string& key) const;

    std::vector<Parameter> parameters_;
    Instance_count live_{"Parameter_set"};
};

}  // namespace velkor::ruvo
