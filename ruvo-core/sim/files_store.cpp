/*
 * Keeps the simulated terminal's files in a vector keyed by File_key and maps file types to folder
 * names. put keeps at most one file per key and replaces an existing one in place, while
 * remove_uncommitted drops every file not marked committed.
 */
#include "velkor/ruvo/sim/files_store.h"

#include <algorithm>

namespace velkor::ruvo::sim {

namespace {
constexpr File_type all_types[] = {FILE_TYPE_UNKNOWN, FILE_TYPE_IMAGE,    FILE_TYPE_VIDEO,
                                   FILE_TYPE_AUDIO,   FILE_TYPE_LANGUAGE, FILE_TYPE_DIAGNOSTIC};
}

const char* const diagnostic_file_name = "diagnostic.txt";

// The pointer points into the vector, so any later put that appends, or any remove, can invalidate
// it.
Stored_file* Files_store::find(const File_key& key) {
    auto it = std::find_if(files.begin(), files.end(), [&](const Stored_file& f) { return f.key == key; });
    return it == files.end() ? nullptr : &*it;
}

void Files_store::put(Stored_file file) {
    if (Stored_file* existing = find(file.key))
        *existing = std::move(file);
    else
        files.push_back(std::move(file));
}

bool Files_store::remove(const File_key& key) {
    auto it = std::find_if(files.begin(), files.end(), [&](const Stored_file& f) { return f.key == key; });
    if (it == files.end()) return false;
    files.erase(it);
    return true;
}

// Erase-remove keeps the committed files in their original order.
void Files_store::remove_uncommitted() {
    files.erase(std::remove_if(files.begin(), files.end(), [](const Stored_file& f) { return !f.committed; }),
                files.end());
}

const char* folder_of(File_type type) {
    switch (type) {
        case FILE_TYPE_IMAGE:
            return "images";
        case FILE_TYPE_VIDEO:
            return "videos";
        case FILE_TYPE_AUDIO:
            return "sounds";
        case FILE_TYPE_LANGUAGE:
            return "languages";
        case FILE_TYPE_DIAGNOSTIC:
            return "diagnostics";
        // FILE_TYPE_UNKNOWN and any unlisted type both land in "other".
        default:
            return "other";
    }
}

// Gives six names in all_types order, the first being "other".
std::vector<std::string> folders() {
    std::vector<std::string> names;
    for (File_type type : all_types) names.emplace_back(folder_of(type));
    return names;
}

}  // namespace velkor::ruvo::sim
