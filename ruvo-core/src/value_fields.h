// Reading and writing one field of a configuration value: each access is a core operation of its
// own (counted, and where a fault can be armed), and a write records what it received.
#pragma once

#include <string>

#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo::fields {

inline std::string shown(const std::string& value) {
    return value;
}
inline std::string shown(bool value) {
    return value ? "true" : "false";
}
// Numbers and enumerations, by their value.
template <class V>
std::string shown(V value) {
    return std::to_string(value);
}

template <class V>
V read(const char* operation, const V& field) {
    sim::operation(operation);
    return field;
}

template <class V>
void write(const char* operation, V& field, const V& value) {
    sim::operation(operation);
    sim::record_argument(operation, shown(value));
    field = value;
}

}  // namespace velkor::ruvo::fields
