/*
 * Holds a file's name, file type, data and terminal class. The class is fixed at construction,
 * since no setter changes it, and get_type returns that class rather than the file type. The
 * two-argument constructor delegates with TERMINAL_CLASS_TOLM, while Vexa_file_details always
 * passes TERMINAL_CLASS_VEXA and adds a sub type and an action. Every member traces its call
 * through sim::operation. Setters record their argument, except set_data, which records only the
 * byte count.
 */
#include "velkor/ruvo/file_details.h"

#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo {

File_details::File_details() {
    sim::operation("File_details::File_details");
}

// Delegation means the call is traced and recorded once, by the three-argument constructor.
File_details::File_details(const std::string& name, const File_type& type)
    : File_details(name, type, TERMINAL_CLASS_TOLM) {}

File_details::File_details(const std::string& name, const File_type& type, Terminal_class family)
    : name_(name), file_type_(type), family_(family) {
    sim::operation("File_details::File_details");
    // The terminal class is not part of the recorded text, so a TOLM file and a VEXA file with the
    // same name and type record alike.
    sim::record_argument("File_details::File_details", name + "|" + std::to_string(type));
}

std::string File_details::get_name() const {
    sim::operation("File_details::get_name");
    return name_;
}

void File_details::set_name(const std::string& name) {
    sim::operation("File_details::set_name");
    sim::record_argument("File_details::set_name", name);
    name_ = name;
}

File_type File_details::get_file_type() const {
    sim::operation("File_details::get_file_type");
    return file_type_;
}

void File_details::set_file_type(const File_type& type) {
    sim::operation("File_details::set_file_type");
    sim::record_argument("File_details::set_file_type", std::to_string(type));
    file_type_ = type;
}

std::vector<unsigned char> File_details::get_data() const {
    sim::operation("File_details::get_data");
    return data_;
}

void File_details::set_data(const std::vector<unsigned char>& data) {
    sim::operation("File_details::set_data");
    // Only the size is recorded: a 512-byte file gives "512".
    sim::record_argument("File_details::set_data", std::to_string(data.size()));
    data_ = data;
}

// Returns the terminal class chosen at construction, not the file type.
Terminal_class File_details::get_type() const {
    sim::operation("File_details::get_type");
    return family_;
}

// Builds through the base constructor, which traces and records "|" followed by the unknown type
// before this constructor traces its own call.
Vexa_file_details::Vexa_file_details() : File_details(std::string(), FILE_TYPE_UNKNOWN, TERMINAL_CLASS_VEXA) {
    sim::operation("Vexa_file_details::Vexa_file_details");
}

Vexa_file_details::Vexa_file_details(const std::string& name, const File_type& type, const File_sub_type& sub_type,
                                     const File_action& action)
    : File_details(name, type, TERMINAL_CLASS_VEXA), sub_type_(sub_type), action_(action) {
    sim::operation("Vexa_file_details::Vexa_file_details");
    // The base constructor has already recorded name and type. This adds a second record that also
    // carries the sub type and the action.
    sim::record_argument(
        "Vexa_file_details::Vexa_file_details",
        name + "|" + std::to_string(type) + "|" + std::to_string(sub_type) + "|" + std::to_string(action));
}

File_sub_type Vexa_file_details::get_sub_type() const {
    sim::operation("Vexa_file_details::get_sub_type");
    return sub_type_;
}

void Vexa_file_details::set_sub_type(const File_sub_type& sub_type) {
    sim::operation("Vexa_file_details::set_sub_type");
    sim::record_argument("Vexa_file_details::set_sub_type", std::to_string(sub_type));
    sub_type_ = sub_type;
}

File_action Vexa_file_details::get_action() const {
    sim::operation("Vexa_file_details::get_action");
    return action_;
}

void Vexa_file_details::set_action(const File_action& action) {
    sim::operation("Vexa_file_details::set_action");
    sim::record_argument("Vexa_file_details::set_action", std::to_string(action));
    action_ = action;
}

}  // namespace velkor::ruvo
