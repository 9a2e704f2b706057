// What a device keeps of its logs: the access log's lines (seeded at creation, each with its user,
// date, action, photo flag and read mark) and the user log files by user. Kept on the device as
// an area; with its mutex held.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace velkor::ruvo::sim {

struct Log_store {
    struct Line {
        std::string user_id;
        std::string date;  // "YYYY-MM-DD hh:mm:ss", so that dates compare as texts
        unsigned char action = 0;
        bool photo = false;
        bool read = false;
    };
    struct User_log {
        unsigned int capacity = 0;
        std::vector<std::vector<unsigned char>> entries;
    };

    // What retrieve_log_information answers: the family's description, a plain description of
    // no family, or nothing (tests set the last two).
    enum class Information { family, plain, none };

    Log_store();

    std::vector<Line> lines;
    Information information = Information::family;
    // When set, the count user log files report instead of their own (tests only).
    bool count_overridden = false;
    unsigned int count_override = 0;
    std::map<std::string, User_log> user_logs;
};

}  // namespace velkor::ruvo::sim
