// Files moved between the host and a terminal: their name, kind, content and terminal family.
#pragma once

#include <string>
#include <vector>

#include "velkor/ruvo/instance_count.h"
#include "velkor/ruvo/terminal_class.h"

// <windows.h> defines FILE_TYPE_UNKNOWN as a macro. The enumerator keeps its name: the macro is set
// aside while this header is read and restored at its end, so either include order compiles.
#pragma push_macro("FILE_TYPE_UNKNOWN")
#undef FILE_TYPE_UNKNOWN

namespace velkor::ruvo {

enum File_type : int {
    FILE_TYPE_UNKNOWN = 0,
    FILE_TYPE_VIDEO = 1,
    FILE_TYPE_AUDIO = 2,
    FILE_TYPE_IMAGE = 3,
    FILE_TYPE_LANGUAGE = 4,
    FILE_TYPE_DIAGNOSTIC = 5,
};

// A sub type is read with its file type: the same value names a video's or an image's use and a
// sound's.
enum File_sub_type : int {
    FILE_SUB_TYPE_NONE = 0,
    FILE_SUB_TYPE_SCREEN_SAVER = 1,
    FILE_SUB_TYPE_BACKGROUND = 2,
    FILE_SUB_TYPE_WELCOME = 3,
    // An image shown with a user's dynamic message.
    FILE_SUB_TYPE_DYNAMIC_MESSAGE = 6,
    // Sounds played when access is refused or granted.
    FILE_SUB_TYPE_ACCESS_REFUSED = 1,
    FILE_SUB_TYPE_ACCESS_GRANTED = 2,
};

enum File_action : int {
    FILE_ACTION_NONE = 0,
    FILE_ACTION_ADD = 1,
    FILE_ACTION_REPLACE = 2,
    FILE_ACTION_DELETE = 3,
};

// Handed out and taken back through std::shared_ptr; the core may keep a share.
class File_details {
public:
    File_details();
    File_details(const std::string& name, const File_type& type);
    File_details(const File_details&) = default;
    File_details& operator=(const File_details&) = default;
    virtual ~File_details() = default;

    std::string get_name() const;
    void set_name(const std::string& name);
    File_type get_file_type() const;
    void set_file_type(const File_type& type);
    std::vector<unsigned char> get_data() const;
    void set_data(const std::vector<unsigned char>& data);
    // The family whose file this is: the older family for plain file details.
    Terminal_class get_type() const;

protected:
    File_details(const std::string& name, const File_type& type, Terminal_class family);

private:
    std::string name_;
    File_type file_type_ = FILE_TYPE_UNKNOWN;
    std::vector<unsigned char> data_;
    Terminal_class family_ = TERMINAL_CLASS_TOLM;
    Instance_count live_{"File_details"};
};

// File details of the newer family, with a sub type and an action.
class Vexa_file_details : public File_details {
public:
    Vexa_file_details();
    Vexa_file_details(const std::string& name, const File_type& type, const File_sub_type& sub_type,
                      const File_action& action);
    Vexa_file_details(const Vexa_file_details&) = default;
    Vexa_file_details& operator=(const Vexa_file_details&) = default;
    ~Vexa_file_details() override = default;

    File_sub_type get_sub_type() const;
    void set_sub_type(const File_sub_type& sub_type);
    File_action get_action() const;
    void set_action(const File_action& action);

private:
    File_sub_type sub_type_ = FILE_SUB_TYPE_NONE;
    File_action action_ = FILE_ACTION_NONE;
    Instance_count live_{"Vexa_file_details"};
};

}  // namespace velkor::ruvo

#pragma pop_macro("FILE_TYPE_UNKNOWN")
