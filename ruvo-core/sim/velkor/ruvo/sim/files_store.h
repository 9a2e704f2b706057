// The files a device keeps, keyed by type, sub type and name. A file's name is a key in this
// store, never a path on the host. Kept on the device as an area; with its mutex held.
#pragma once

#include <string>
#include <vector>

#include "velkor/ruvo/file_details.h"

// FILE_TYPE_UNKNOWN is a macro of <windows.h> too; set aside here as in file_details.h.
#pragma push_macro("FILE_TYPE_UNKNOWN")
#undef FILE_TYPE_UNKNOWN

namespace velkor::ruvo::sim {

struct File_key {
    File_type type = FILE_TYPE_UNKNOWN;
    File_sub_type sub_type = FILE_SUB_TYPE_NONE;
    std::string name;

    bool operator==(const File_key& other) const {
        return type == other.type && sub_type == other.sub_type && name == other.name;
    }
};

struct Stored_file {
    File_key key;
    std::vector<unsigned char> data;
    File_action action = FILE_ACTION_NONE;
    bool newer_family = true;  // uploaded as newer-family details, and handed back so
    bool committed = false;    // an upload waits for its commit before it can be had
};

struct Files_store {
    std::vector<Stored_file> files;  // in upload order

    Stored_file* find(const File_key& key);
    // A file with the same key is replaced where it stands.
    void put(Stored_file file);
    bool remove(const File_key& key);
    void remove_uncommitted();
};

// The folder of the device's disk that holds the files of a type ("videos", ...); the root lists
// them all.
const char* folder_of(File_type type);
std::vector<std::string> folders();

// The diagnostic file: made by the device on every request, never stored.
extern const char* const diagnostic_file_name;

}  // namespace velkor::ruvo::sim

#pragma pop_macro("FILE_TYPE_UNKNOWN")
