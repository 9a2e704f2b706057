/*
 * Holds the simulated users databases and the per-family defaults they start from. A
 * Users_database keeps its records in a vector with an id-to-position index, which put, remove and
 * erase keep in step, plus messages keyed by record id. Users_store seeds database 0 with the
 * family's format and capacity the first time any database is asked for. users_timestamp turns a
 * revision count into a compact date-time text.
 */
#include "velkor/ruvo/sim/users_store.h"

#include <cstdio>
#include <utility>

namespace velkor::ruvo::sim {

std::size_t Users_database::find(const std::string& record_id) const {
    auto it = index.find(record_id);
    // A missing id is reported as records.size(), one past the last valid position.
    return it == index.end() ? records.size() : it->second;
}

void Users_database::put(const std::string& record_id, Record record) {
    const std::size_t at = find(record_id);
    if (at < records.size()) {
        // An existing id keeps its position, and only its record is replaced.
        records[at] = std::move(record);
    } else {
        index.emplace(record_id, records.size());
        records.push_back(std::move(record));
    }
}

bool Users_database::remove(const std::string& record_id) {
    const std::size_t at = find(record_id);
    if (at == records.size()) return false;
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(at));
    index.erase(record_id);
    // Positions after the removed one move down by one, so the index stays in step with the
    // vector. Removing position 1 of three turns position 2 into 1.
    for (auto& [id, position] : index)
        if (position > at) --position;
    // The record's messages go with it. Unlike erase, remove leaves revision unchanged.
    messages.erase(record_id);
    return true;
}

void Users_database::erase() {
    records.clear();
    index.clear();
    messages.clear();
    ++revision;
}

Users_database& Users_store::database(Family family, unsigned int number) {
    // Seeding happens once, on the first call, whatever number is asked for, so later changes to
    // database 0 are not overwritten.
    if (!seeded) {
        seeded = true;
        Users_database& first = databases[0];
        first.exists = true;
        first.format = default_users_format(family);
        first.capacity = default_users_capacity(family);
    }
    return databases[number];
}

namespace {
// A status whose capacity, size and free counts are all zero, built for the TOLM terminal class.
class Foreign_users_status : public Users_detailed_status {
public:
    Foreign_users_status() : Users_detailed_status(TERMINAL_CLASS_TOLM) {}

private:
    unsigned int get_all_users_db_capacity_impl() const override { return 0; }
    unsigned int get_all_users_db_size_impl() const override { return 0; }
    unsigned int get_all_users_db_free_impl() const override { return 0; }
};
}  // namespace

std::shared_ptr<Users_detailed_status> foreign_users_status() {
    return std::make_shared<Foreign_users_status>();
}

Database_format default_users_format(Family family) {
    Database_format format;
    const std::vector<std::pair<const char*, unsigned int>> tolm{
        {"ADMIN", 3}, {"TMSK", 84}, {"NAME", 20}, {"FNAME", 20}};
    const std::vector<std::pair<const char*, unsigned int>> vexa{{"name", 32},
                                                                 {"first_name", 32},
                                                                 {"schedule_nb", 1},
                                                                 {"PIN_code", 16},
                                                                 {"user_card_sn", 16},
                                                                 {"job_code_list", 64},
                                                                 {"apply_holiday_schedule", 1},
                                                                 {"specific_relay_duration_in_sec", 2},
                                                                 {"expiry_date", 15},
                                                                 {"user_rule", 1024},
                                                                 {"white_list_flag", 1},
                                                                 {"legacy_timemask", 84},
                                                                 {"legacy_extended_id", 16},
                                                                 {"user_role", 1},
                                                                 {"VIP_list_flag", 1},
                                                                 {"additional_data", 64}};
    // TOLM gets its four fields, and every other family gets the longer list, in the order
    // written.
    for (const auto& [name, size] : family == Family::tolm ? tolm : vexa) format.add_field(Database_field(name, size));
    if (family == Family::tolm) {
        format.set_bio_data_min_count(1);
        format.set_bio_data_max_count(2);
        format.set_record_id_max_size(10);
    } else {
        format.set_bio_data_min_count(0);
        format.set_bio_data_max_count(3);
        format.set_record_id_max_size(32);
    }
    return format;
}

unsigned int default_users_capacity(Family family) {
    return family == Family::tolm ? 3000 : 50000;
}

std::string users_timestamp(unsigned long revision) {
    // Days since 2020-01-01 to a civil date (proleptic Gregorian).
    long days = static_cast<long>(revision / 86400) + 18262;  // 2020-01-01 is day 18262 of 1970
    const unsigned long seconds = revision % 86400;
    // The shifted day count makes years start in March, so the leap day falls at the end of a year
    // and the era arithmetic below needs no leap-day case.
    days += 719468;
    const long era = days / 146097;
    const long doe = days - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long day = doy - (153 * mp + 2) / 5 + 1;
    // mp counts months from March, so mp 10 and 11 are January and February, which fall in the
    // next calendar year and add one to year below.
    const long month = mp < 10 ? mp + 3 : mp - 9;
    const long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    char text[64];
    std::snprintf(text, sizeof text, "%04ld%02ld%02ldT%02lu%02lu%02lu", year, month, day, seconds / 3600,
                  (seconds / 60) % 60, seconds % 60);
    return text;
}

}  // namespace velkor::ruvo::sim
