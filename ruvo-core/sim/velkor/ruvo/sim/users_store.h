// The users databases a device keeps, by number: format, capacity, records and the dynamic
// messages of their users. Kept on the device as an area; with its mutex held.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "velkor/ruvo/database_format.h"
#include "velkor/ruvo/dynamic_message.h"
#include "velkor/ruvo/record.h"
#include "velkor/ruvo/sim/device.h"
#include "velkor/ruvo/users_status.h"

namespace velkor::ruvo::sim {

struct Users_database {
    bool exists = false;
    Database_format format;
    unsigned int capacity = 0;
    std::vector<Record> records;                         // in the order they were first stored
    std::unordered_map<std::string, std::size_t> index;  // record identifier -> position
    // Messages by record identifier, each user's in the order they were added.
    std::map<std::string, std::vector<Dynamic_message>> messages;
    unsigned long revision = 0;  // counts changes; the timestamp follows it

    // The position of the record of that identifier, or records.size().
    std::size_t find(const std::string& record_id) const;
    // Stores a record under its identifier: replaces the one of the same identifier in place.
    void put(const std::string& record_id, Record record);
    // False when no record has that identifier. Its dynamic messages go with it.
    bool remove(const std::string& record_id);
    void erase();
};

struct Users_store {
    // What the occupancy status is, for tests of its callers: the family's own, none, or an object
    // of neither family.
    enum class Status_kind { family, empty, foreign };
    Status_kind status_kind = Status_kind::family;

    bool seeded = false;
    std::map<unsigned int, Users_database> databases;

    // The database of that number, made (not existing) on first use. Database 0 exists from the
    // start, with the family's format and capacity.
    Users_database& database(Family family, unsigned int number);
};

// An occupancy status of neither family.
std::shared_ptr<Users_detailed_status> foreign_users_status();

// The format of the family's built-in database 0.
Database_format default_users_format(Family family);
// The capacity of database 0: 50 000 users (newer family) or 3 000 (older family).
unsigned int default_users_capacity(Family family);
// A database's change count as a time text, "YYYYMMDDTHHMMSS", counted in seconds from 2020-01-01.
std::string users_timestamp(unsigned long revision);

}  // namespace velkor::ruvo::sim
