// Log_proxy and User_log_proxy: the access log and the user log files, answered from the device's
// log store.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "velkor/ruvo/criteria.h"
#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/log_information.h"
#include "velkor/ruvo/log_interpreter.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/sim/log_store.h"
#include "velkor/ruvo/sim/services.h"
#include "velkor/ruvo/tolm_log_entries.h"
#include "velkor/ruvo/transaction_log.h"

namespace velkor::ruvo {

namespace sim {

Log_store::Log_store() {
    // Seeds five lines, each holding a user id, a date string, an action code and two flags. The
    // dates share a fixed-width year-first form, so the string comparisons in selected() order
    // them by time.
    lines = {
        {"1001", "2026-01-05 08:01:12", 1, false, false}, {"1002", "2026-01-05 08:03:40", 1, true, false},
        {"1001", "2026-01-06 12:30:05", 2, false, false}, {"1003", "2026-01-07 17:45:59", 3, true, false},
        {"1002", "2026-01-08 09:10:00", 1, false, false},
    };
}

}  // namespace sim

namespace {

using sim::Log_store;

template <class S, class F>
decltype(auto) with_store(const S& service, F&& f) {
    // Runs f under the device lock with the log store area and the family, and returns whatever f
    // returns.
    return sim::Service_access::device(service).locked(
        [&](sim::Device& d) { return f(d.area<Log_store>(), d.settings().family); });
}

// The lines a criteria selects: dates (inclusive), user, photo status and read status, then the
// line offset and count.
std::vector<std::size_t> selected(const Log_store& store, const Criteria& given) {
    Criteria c = given;
    std::vector<std::size_t> picked;
    for (std::size_t i = 0; i < store.lines.size(); ++i) {
        const auto& line = store.lines[i];
        // Dates are compared as strings, so both bounds are inclusive and depend on matching
        // formats.
        if (c.is_date_from_set() && line.date < c.get_date_from()) continue;
        if (c.is_date_to_set() && line.date > c.get_date_to()) continue;
        if (c.is_user_id_set() && line.user_id != c.get_user_id()) continue;
        if (c.is_photo_status_set() && line.photo != c.get_photo_status()) continue;
        if (c.is_read_status_set()) {
            const Read_status status = c.get_read_status();
            if (status == READ_STATUS_READ && !line.read) continue;
            if (status == READ_STATUS_UNREAD && line.read) continue;
        }
        picked.push_back(i);
    }
    const int offset = c.is_log_line_offset_set() ? c.get_log_line_offset() : 0;
    // The offset and count are checked only after filtering, so a negative value throws even when
    // no line matches.
    if (offset < 0) throw Argument_out_of_range_exception("negative log line offset");
    const int count = c.is_log_nb_line_set() ? c.get_log_nb_line() : -1;
    if (c.is_log_nb_line_set() && count < 0) throw Argument_out_of_range_exception("negative log line count");
    const std::size_t first = std::min<std::size_t>(static_cast<std::size_t>(offset), picked.size());
    std::size_t last = picked.size();
    // For example, with 5 picked lines, offset 3 and count 5, first is 3 and last is min(5, 8) =
    // 5, so indices 3 and 4 remain. An offset past the end gives an empty result, and an unset
    // count keeps everything after the offset.
    if (count >= 0) last = std::min(last, first + static_cast<std::size_t>(count));
    return std::vector<std::size_t>(picked.begin() + static_cast<std::ptrdiff_t>(first),
                                    picked.begin() + static_cast<std::ptrdiff_t>(last));
}

// One raw line: the user id, a separator, the date, the action and the photo flag.
std::vector<unsigned char> raw_line(const Log_store::Line& line) {
    std::vector<unsigned char> bytes(line.user_id.begin(), line.user_id.end());
    bytes.push_back(';');
    bytes.insert(bytes.end(), line.date.begin(), line.date.end());
    bytes.push_back(';');
    // The action goes in as a single byte and the photo flag as 0 or 1, so user "1001" gives
    // '1','0','0','1',';', the date bytes, ';', then the action and flag bytes.
    bytes.push_back(line.action);
    bytes.push_back(line.photo ? 1 : 0);
    return bytes;
}

// The entry a line decodes into on each family. The older family's action says which of its three
// logs the line belongs to: 1 an identification, 2 an authentication, 3 an event of the biometric
// database (a user added); the newer family logs every line as a transaction of that action.
std::shared_ptr<Log_entry> decoded(const Log_store::Line& line, sim::Family family) {
    if (family == sim::Family::vexa) {
        Transaction_values values;
        values.action_status = OPERATION_LOG_STATUS_SUCCESS;
        values.date = line.date;
        // On the newer family the action code is converted straight to Log_action, whatever its
        // value.
        values.action = Log_action(line.action);
        values.user_id = line.user_id;
        values.available_fields = {"user_id", "date", "action"};
        return std::make_shared<Vexa_transaction_log_entry>(values);
    }
    switch (line.action) {
        case 2: {
            Tolm_authentication_values values;
            values.date = line.date;
            values.action_type_event = AUTHENTICATION_LOG_EVENT_BIO;
            values.action_type_attendance = ATTENDANCE_ACTION_TYPE_OUT;
            values.user_id = line.user_id;
            // The biometric data count is always 2 for these decoded entries.
            values.biometric_data_count = 2;
            return std::make_shared<Tolm_authentication_log_entry>(ENTRY_TYPE_AUTHENTICATION, values);
        }
        case 3: {
            Tolm_bio_events_values values;
            values.action_type_event = BIOMETRIC_DATABASE_LOG_EVENT_ADD_USER;
            values.date = line.date;
            values.user_id = line.user_id;
            return std::make_shared<Tolm_bio_events_log_entry>(ENTRY_TYPE_BIO_EVENTS, values);
        }
        default: {
            Tolm_identification_values values;
            values.date = line.date;
            // This branch also takes every action other than 2 and 3, for example 0 or 7; only
            // action 1 sets the biometric event and the "in" attendance, and any other gets NONE
            // for both.
            values.action_type_event = line.action == 1 ? IDENTIFICATION_LOG_EVENT_BIO : IDENTIFICATION_LOG_EVENT_NONE;
            values.action_type_attendance = line.action == 1 ? ATTENDANCE_ACTION_TYPE_IN : ATTENDANCE_ACTION_TYPE_NONE;
            values.user_id = line.user_id;
            return std::make_shared<Tolm_identification_log_entry>(ENTRY_TYPE_IDENTIFICATION, values);
        }
    }
}

const std::vector<std::string>& log_fields() {
    // This static list is also the set against which retrieve_logs validates requested field
    // names.
    static const std::vector<std::string> fields = {"user_id", "date", "action", "photo", "read"};
    return fields;
}

bool starts_with(const std::vector<unsigned char>& entry, const std::vector<unsigned char>& pattern) {
    // An empty pattern matches every entry, and a pattern longer than the entry never matches.
    return entry.size() >= pattern.size() && std::equal(pattern.begin(), pattern.end(), entry.begin());
}

Log_store::User_log& user_log(Log_store& store, const std::string& user) {
    auto found = store.user_logs.find(user);
    if (found == store.user_logs.end())
        throw Invalid_entry_exception("no user log file", "user log", OPERATION_NOT_FOUND);
    return found->second;
}

}  // namespace

// --- Log_proxy -------------------------------------------------------------------------------

std::vector<std::string> Log_proxy::get_available_log_fields() {
    sim::operation("Log_proxy::get_available_log_fields");
    return log_fields();
}

std::shared_ptr<Log_information> Log_proxy::retrieve_log_information(const Criteria& criteria) {
    sim::operation("Log_proxy::retrieve_log_information");
    return with_store(*this, [&](Log_store& store, sim::Family family) -> std::shared_ptr<Log_information> {
        // Selection runs before the information checks, so invalid criteria throw even when the
        // store has no information to give.
        const auto lines = static_cast<unsigned int>(selected(store, criteria).size());
        if (store.information == Log_store::Information::none) return nullptr;
        // With plain information the result is a base object, which reports the vexa class
        // regardless of family.
        if (store.information == Log_store::Information::plain) return std::make_shared<Log_information>();
        if (family == sim::Family::tolm) {
            Tolm_log_values values;
            // Both tolm counts cover every line in the store, not just the lines the criteria
            // select.
            values.current_line_index = static_cast<unsigned int>(store.lines.size());
            // The lines of action 3 are the events of the biometric database (see decoded()).
            values.bio_events_number_of_lines = static_cast<unsigned int>(std::count_if(
                store.lines.begin(), store.lines.end(), [](const Log_store::Line& line) { return line.action == 3; }));
            values.is_bio_events_log_exist = values.bio_events_number_of_lines != 0;
            return std::make_shared<Tolm_log_information>(values);
        }
        // The vexa answer pairs a fixed capacity of 10000 with the number of selected lines as its
        // size.
        return std::make_shared<Vexa_log_information>(10000, lines);
    });
}

Log_interpreter Log_proxy::retrieve_logs(const Criteria& criteria, const std::vector<std::string>& fields) {
    sim::operation("Log_proxy::retrieve_logs");
    std::string joined;
    for (const auto& field : fields) joined += (joined.empty() ? "" : ",") + field;
    sim::record_argument("Log_proxy::retrieve_logs", joined);
    // Field names are checked before the store is locked, so an unknown name throws without
    // touching the log.
    for (const auto& field : fields)
        if (std::find(log_fields().begin(), log_fields().end(), field) == log_fields().end())
            throw Argument_exception("unknown log field: " + field);
    return with_store(*this, [&](Log_store& store, sim::Family family) {
        std::vector<std::shared_ptr<Log_entry>> entries;
        std::vector<std::vector<unsigned char>> raw;
        // Each selected line adds one decoded entry and one raw line, keeping the two vectors
        // index-aligned for Log_interpreter.
        for (std::size_t i : selected(store, criteria)) {
            entries.push_back(decoded(store.lines[i], family));
            raw.push_back(raw_line(store.lines[i]));
        }
        return Log_interpreter(std::move(entries), std::move(raw));
    });
}

void Log_proxy::erase_log() {
    sim::operation("Log_proxy::erase_log");
    // Clears only the access log lines; user log files are left as they were.
    with_store(*this, [](Log_store& store, sim::Family) { store.lines.clear(); });
}

void Log_proxy::erase_log(const Criteria& criteria) {
    sim::operation("Log_proxy::erase_log");
    with_store(*this, [&](Log_store& store, sim::Family family) {
        // The tolm family refuses before selection runs, so nothing is removed there.
        if (family == sim::Family::tolm)
            throw Operation_not_supported_exception("erasure by criteria", "log", OPERATION_NOT_SUPPORTED);
        const auto picked = selected(store, criteria);
        // Erasing from the highest index down keeps the lower indices valid: picked {1,3} removes
        // 3 first, then 1. A forward pass would shift later lines and remove the wrong ones.
        for (auto i = picked.rbegin(); i != picked.rend(); ++i)
            store.lines.erase(store.lines.begin() + static_cast<std::ptrdiff_t>(*i));
    });
}

// The legacy erasure empties the whole log on both families, as erase_log() does.
void Log_proxy::erase_log_legacy() {
    sim::operation("Log_proxy::erase_log_legacy");
    with_store(*this, [](Log_store& store, sim::Family) { store.lines.clear(); });
}

void Log_proxy::mark_as_read(const Criteria& criteria) {
    sim::operation("Log_proxy::mark_as_read");
    with_store(*this, [&](Log_store& store, sim::Family family) {
        if (family == sim::Family::tolm)
            throw Operation_not_supported_exception("read marks", "log", OPERATION_NOT_SUPPORTED);
        // The criteria's own read-status filter also applies, so combining it with
        // READ_STATUS_READ marks nothing new.
        for (std::size_t i : selected(store, criteria)) store.lines[i].read = true;
    });
}

// --- User_log_proxy --------------------------------------------------------------------------

void User_log_proxy::create_log_file(unsigned int capacity) {
    sim::operation("User_log_proxy::create_log_file");
    sim::record_argument("User_log_proxy::create_log_file", std::to_string(capacity));
    // The calling service's user name keys the file, so each user has at most one log file of
    // their own.
    const std::string& user = sim::Service_access::user(*this);
    with_store(*this, [&](Log_store& store, sim::Family) {
        // A second create for the same user throws OPERATION_ERROR and leaves the existing file
        // and its capacity unchanged.
        if (store.user_logs.count(user))
            throw Invalid_entry_exception("user log file exists", "user log", OPERATION_ERROR);
        // operator[] creates the file on the spot, starting with no entries.
        store.user_logs[user].capacity = capacity;
    });
}

void User_log_proxy::delete_log_file() {
    sim::operation("User_log_proxy::delete_log_file");
    const std::string& user = sim::Service_access::user(*this);
    with_store(*this, [&](Log_store& store, sim::Family) {
        // The lookup is done only to throw OPERATION_NOT_FOUND before erasing when the file is
        // absent.
        user_log(store, user);
        store.user_logs.erase(user);
    });
}

// One status per entry, in order: stored, or refused once the file is full.
Status_set User_log_proxy::add_log_entries(const std::vector<std::vector<unsigned char>>& entries) {
    sim::operation("User_log_proxy::add_log_entries");
    std::string sizes;
    for (const auto& entry : entries) sizes += (sizes.empty() ? "" : ",") + std::to_string(entry.size());
    sim::record_argument("User_log_proxy::add_log_entries", std::to_string(entries.size()) + ":" + sizes);
    const std::string& user = sim::Service_access::user(*this);
    return with_store(*this, [&](Log_store& store, sim::Family) {
        auto& log = user_log(store, user);
        bool full = false;
        std::vector<Status> statuses;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Room is checked for each entry and nothing is evicted. With capacity 2 and one entry
            // stored, adding three entries gives OK, FAIL, FAIL; a capacity of 0 refuses every
            // entry.
            const bool room = log.entries.size() < log.capacity;
            if (room) log.entries.push_back(entries[i]);
            full = full || !room;
            statuses.emplace_back(std::to_string(i), room ? OPERATION_OK : OPERATION_FAIL);
        }
        // The overall status is OPERATION_FAIL if any entry was refused, otherwise OPERATION_OK;
        // an empty request gives OK with no statuses.
        Status_set set(full ? OPERATION_FAIL : OPERATION_OK);
        for (const auto& status : statuses) set.add(status);
        return set;
    });
}

unsigned int User_log_proxy::retrieve_number_of_log_entries(const std::vector<unsigned char>& pattern) {
    sim::operation("User_log_proxy::retrieve_number_of_log_entries");
    sim::record_argument("User_log_proxy::retrieve_number_of_log_entries", std::to_string(pattern.size()));
    const std::string& user = sim::Service_access::user(*this);
    return with_store(*this, [&](Log_store& store, sim::Family) {
        const auto& log = user_log(store, user);
        // The override is consulted only after the file lookup, so a missing file still throws,
        // and an active override ignores the pattern.
        if (store.count_overridden) return store.count_override;
        return static_cast<unsigned int>(std::count_if(log.entries.begin(), log.entries.end(),
                                                       [&](const auto& e) { return starts_with(e, pattern); }));
    });
}

User_log_iterator User_log_proxy::retrieve_log_entries(unsigned int first, unsigned int count,
                                                       const std::vector<unsigned char>& pattern) {
    sim::operation("User_log_proxy::retrieve_log_entries");
    sim::record_argument("User_log_proxy::retrieve_log_entries",
                         std::to_string(first) + "," + std::to_string(count) + "," + std::to_string(pattern.size()));
    const std::string& user = sim::Service_access::user(*this);
    return with_store(*this, [&](Log_store& store, sim::Family) {
        const auto& log = user_log(store, user);
        std::vector<std::vector<unsigned char>> matching;
        for (const auto& e : log.entries)
            if (starts_with(e, pattern)) matching.push_back(e);
        std::vector<std::vector<unsigned char>> records;
        // first indexes the matching entries, not the whole file. With 5 matches, first 3 and
        // count 10, the records are matches 3 and 4; a first past the end or a count of 0 gives
        // none.
        for (std::size_t i = first; i < matching.size() && records.size() < count; ++i) records.push_back(matching[i]);
        return User_log_iterator(std::move(records));
    });
}

}  // namespace velkor::ruvo
