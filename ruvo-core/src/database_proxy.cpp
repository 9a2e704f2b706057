// Database_proxy: one users database of the device. Every operation works on the device's users
// store under the device's mutex; records, formats and messages cross it as copies.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "velkor/ruvo/database_format.h"
#include "velkor/ruvo/dynamic_message.h"
#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/record.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/sim/services.h"
#include "velkor/ruvo/sim/users_store.h"
#include "velkor/ruvo/users_status.h"

namespace velkor::ruvo {

namespace {

using sim::Users_database;

// The largest database the older family makes.
constexpr unsigned int largest_database = 100000;

// What an operation needs of its proxy: the device, its family and the database number.
struct Target {
    // Held by reference: the Target borrows the proxy's device for the duration of one operation.
    sim::Device& device;
    unsigned int number;

    // Runs `f(family, database)` with the device's mutex held.
    template <class F>
    decltype(auto) with(F&& f) const {
        // The family is read inside the lock on every call, and the database is looked up by
        // family and number each time. Each operation therefore sees the device's settings as they
        // stand when it runs.
        return device.locked([&](sim::Device& d) -> decltype(auto) {
            const sim::Family family = d.settings().family;
            return f(family, d.area<sim::Users_store>().database(family, number));
        });
    }
};

// Reports the operation first, then takes the device and database number out of the proxy through
// Service_access. Every public operation below starts here.
Target target(const Database_proxy& proxy, const char* operation) {
    sim::operation(operation);
    return {sim::Service_access::device(proxy), sim::Service_access::database(proxy)};
}

// Every refusal carries the database number twice: in the message, as in users database 3: does
// not exist, and as the exception's own argument. The status code goes with it.
[[noreturn]] void refuse(unsigned int number, const std::string& why, Status_value code) {
    throw Database_exception("users database " + std::to_string(number) + ": " + why, std::to_string(number), code);
}

// The database itself, which must exist.
Users_database& existing(Users_database& db, unsigned int number) {
    // Refuses with OPERATION_NOT_FOUND when the database does not exist. Callers use it both as a
    // check and to get the database back.
    if (!db.exists) refuse(number, "does not exist", OPERATION_NOT_FOUND);
    return db;
}

// Makes the recorded text for a list of identifiers: the count, a colon, then the items joined by
// bars. For example, {a, b} gives 2:a|b and an empty list gives 0:.
std::string joined(const std::vector<std::string>& texts) {
    std::string out = std::to_string(texts.size()) + ":";
    for (std::size_t i = 0; i < texts.size(); ++i) out += (i == 0 ? "" : "|") + texts[i];
    return out;
}

// Copies the records out of a set through its iterator; callers do this before the device lock is
// taken.
std::vector<Record> records_of(const Record_set& set) {
    std::vector<Record> records;
    Record_set_iterator it = set.iterator();
    while (it.has_next()) records.push_back(it.next());
    return records;
}

// Collects the bytes of each biometric data item in list order; the duplicate check compares these
// byte strings exactly.
std::vector<std::vector<unsigned char>> templates_of(const Record& record) {
    std::vector<std::vector<unsigned char>> templates;
    for (unsigned int i = 0; i < record.get_bio_data_list_size(); ++i)
        templates.push_back(record.get_bio_data(i).get_data());
    return templates;
}

// A copy of a stored user with its public fields only: no templates, no private field.
Record public_part(const Record& stored, const Database_format& format) {
    // Fields are copied in format order, and a public field the user lacks is left out rather than
    // added empty.
    Record copy(stored.get_record_id());
    for (unsigned int i = 0; i < format.get_fields_count(); ++i) {
        const Database_field field = format.get_field(i);
        const std::vector<std::string> names = stored.get_user_data_names_list();
        if (field.is_private() || std::find(names.begin(), names.end(), field.get_name()) == names.end()) continue;
        copy.set_user_data_field(field.get_name(), stored.get_user_data_field(field.get_name()));
    }
    return copy;
}

// The bytes of a numbered field of a stored user; 0 is the record identifier.
std::vector<unsigned char> field_of(const Users_database& db, const Record& user, unsigned int field,
                                    unsigned int number) {
    // Field numbers are 1-based over the format, with 0 reserved for the identifier. With a
    // three-field format, 3 reads format index 2 and 4 is refused as not found.
    if (field == 0) {
        const std::string id = user.get_record_id();
        return {id.begin(), id.end()};
    }
    if (field > db.format.get_fields_count()) refuse(number, "no field " + std::to_string(field), OPERATION_NOT_FOUND);
    const Database_field f = db.format.get_field(field - 1);
    // A private field is refused rather than returned empty, so a caller can tell a hidden field
    // from a missing value.
    if (f.is_private()) refuse(number, "field " + f.get_name() + " is private", OPERATION_NOT_SUPPORTED);
    const std::vector<std::string> names = user.get_user_data_names_list();
    // A public field the user never filled gives an empty vector rather than an error.
    if (std::find(names.begin(), names.end(), f.get_name()) == names.end()) return {};
    return user.get_user_data_field(f.get_name());
}

// Adds the status and marks the whole set OPERATION_ERROR as soon as any one status is an error;
// nothing here sets the global status back.
void finish(Status_set& result, const Status& status) {
    result.add(status);
    if (status.is_error()) result.set_global_status(OPERATION_ERROR);
}

}  // namespace

unsigned int Database_proxy::get_database_id() const {
    sim::operation("Database_proxy::get_database_id");
    return database_;
}

// Creation is refused on the vexa family. Elsewhere size must be from 1 to largest_database, so 0
// or 100001 throws OPERATION_INVALID_ARGUMENT before the database is touched.
void Database_proxy::create_database(Database_format format, unsigned int size) {
    const Target t = target(*this, "Database_proxy::create_database");
    sim::record_argument("Database_proxy::create_database",
                         std::to_string(size) + " fields=" + std::to_string(format.get_fields_count()));
    t.with([&](sim::Family family, Users_database& db) {
        if (family == sim::Family::vexa)
            throw Operation_not_supported_exception("users databases are built in", std::to_string(t.number),
                                                    OPERATION_NOT_SUPPORTED);
        if (size == 0 || size > largest_database)
            refuse(t.number, "cannot hold " + std::to_string(size) + " users", OPERATION_INVALID_ARGUMENT);
        // Creating over an existing database makes it anew, empty.
        db.exists = true;
        // The format is moved in only after both checks pass, so a refused call leaves the old
        // format in place.
        db.format = std::move(format);
        db.capacity = size;
        db.erase();
    });
    // made_ is raised only after the locked step returns, so a refused creation leaves the proxy's
    // flag as it was. is_valid depends on this flag.
    made_ = true;
}

void Database_proxy::destroy_database() {
    const Target t = target(*this, "Database_proxy::destroy_database");
    t.with([&](sim::Family family, Users_database& db) {
        if (family == sim::Family::vexa)
            throw Operation_not_supported_exception("users databases are built in", std::to_string(t.number),
                                                    OPERATION_NOT_SUPPORTED);
        // Destroying a database that does not exist does nothing to it, but made_ is still lowered
        // below.
        if (!db.exists) return;
        db.erase();
        db.exists = false;
    });
    made_ = false;
}

void Database_proxy::erase_database() {
    const Target t = target(*this, "Database_proxy::erase_database");
    // Unlike destroy_database, this leaves exists set; a database that does not exist is refused.
    t.with([&](sim::Family, Users_database& db) { existing(db, t.number).erase(); });
}

unsigned int Database_proxy::get_max_bio_data_count() const {
    const Target t = target(*this, "Database_proxy::get_max_bio_data_count");
    return t.with(
        [&](sim::Family, Users_database& db) { return existing(db, t.number).format.get_bio_data_max_count(); });
}

unsigned int Database_proxy::get_used_records() const {
    const Target t = target(*this, "Database_proxy::get_used_records");
    return t.with([&](sim::Family, Users_database& db) {
        return static_cast<unsigned int>(existing(db, t.number).records.size());
    });
}

unsigned int Database_proxy::get_free_records() const {
    const Target t = target(*this, "Database_proxy::get_free_records");
    return t.with([&](sim::Family, Users_database& db) {
        const Users_database& d = existing(db, t.number);
        // Returns capacity minus stored records. add_users and update_terminal refuse batches that
        // would exceed capacity, so with 100 places and 40 users this returns 60.
        return d.capacity - static_cast<unsigned int>(d.records.size());
    });
}

unsigned int Database_proxy::get_max_records() const {
    const Target t = target(*this, "Database_proxy::get_max_records");
    return t.with([&](sim::Family, Users_database& db) { return existing(db, t.number).capacity; });
}

unsigned int Database_proxy::get_field_count() const {
    const Target t = target(*this, "Database_proxy::get_field_count");
    return t.with([&](sim::Family, Users_database& db) { return existing(db, t.number).format.get_fields_count(); });
}

bool Database_proxy::is_valid() const {
    const Target t = target(*this, "Database_proxy::is_valid");
    // An older terminal's database serves a proxy once that proxy has created it; the newer
    // family's databases are built in.
    return t.with(
        [&](sim::Family family, Users_database& db) { return db.exists && (family == sim::Family::vexa || made_); });
}

std::string Database_proxy::get_timestamp() const {
    const Target t = target(*this, "Database_proxy::get_timestamp");
    // The timestamp is derived from the database's revision counter. The add, update, remove and
    // message operations increment that counter even when no record changed.
    return t.with(
        [&](sim::Family, Users_database& db) { return sim::users_timestamp(existing(db, t.number).revision); });
}

Database_format Database_proxy::get_format() const {
    const Target t = target(*this, "Database_proxy::get_format");
    // Returns a copy of the format, so changes to it do not reach the database.
    return t.with([&](sim::Family, Users_database& db) { return existing(db, t.number).format; });
}

Status_set Database_proxy::add_users(const Record_set& records) {
    const Target t = target(*this, "Database_proxy::add_users");
    // The set is walked once, each record copied only to be stored: sets of tens of thousands of
    // users are added without copying them whole.
    const std::vector<Record>& incoming = *records.records_;
    return t.with([&](sim::Family, Users_database& db) {
        existing(db, t.number);
        // Counting stored identifiers that the batch also holds tells how many records replace
        // users rather than take new places. With capacity 10, 8 users stored and 5 incoming of
        // which 2 are already stored, fresh is 3 and room is 2. The whole batch is then refused
        // before anything is stored.
        std::size_t known = 0;
        for (const auto& entry : db.index)
            if (records.index_.count(entry.first) != 0) ++known;
        const std::size_t fresh = incoming.size() - known;
        // room is clamped at 0 so the unsigned subtraction cannot wrap when records exceed
        // capacity.
        const std::size_t room = db.capacity > db.records.size() ? db.capacity - db.records.size() : 0;
        if (fresh > room)
            refuse(t.number, std::to_string(fresh) + " new users, room for " + std::to_string(room), OPERATION_FAIL);
        // The stored templates, gathered when the first record asks for the duplicate check; the
        // records stored before it in this batch are in the database by then.
        std::set<std::vector<unsigned char>> stored;
        bool gathered = false;
        Status_set result(OPERATION_OK);
        for (const Record& r : incoming) {
            const std::string id = r.get_record_id();
            // Only records asking for DUPLICATE_TEMPLATE_CHECK are compared with stored templates;
            // the others are stored without that comparison.
            const bool checking = r.get_no_check_on_template() == DUPLICATE_TEMPLATE_CHECK;
            if (checking && !gathered) {
                for (const Record& s : db.records)
                    for (auto& bytes : templates_of(s)) stored.insert(std::move(bytes));
                gathered = true;
            }
            Status_value value = OPERATION_OK;
            // A record that fails the format check is refused as OPERATION_INVALID_ARGUMENT before
            // any template comparison.
            if (r.check(db.format).get_global_status() != OPERATION_OK) {
                value = OPERATION_INVALID_ARGUMENT;
            } else if (checking) {
                const std::vector<std::vector<unsigned char>> templates = templates_of(r);
                if (std::any_of(templates.begin(), templates.end(),
                                [&](const std::vector<unsigned char>& b) { return stored.count(b) != 0; }))
                    value = OPERATION_ALREADY_EXISTS;
            }
            if (value == OPERATION_OK) {
                // Once the stored templates have been gathered, each accepted record adds its own,
                // so a later checked record in the same batch is compared with it too. Records
                // accepted before gathering are already in db.records and are picked up when
                // gathering happens.
                if (gathered)
                    for (auto& bytes : templates_of(r)) stored.insert(std::move(bytes));
                db.put(id, r);
            }
            finish(result, Status(id, value));
        }
        // The revision advances once per call, even when every record was refused.
        ++db.revision;
        return result;
    });
}

Status_set Database_proxy::update_public_fields(const Record_set& records) {
    const Target t = target(*this, "Database_proxy::update_public_fields");
    const std::vector<Record> incoming = records_of(records);
    return t.with([&](sim::Family, Users_database& db) {
        existing(db, t.number);
        Status_set result(OPERATION_OK);
        for (const Record& r : incoming) {
            const std::string id = r.get_record_id();
            const std::size_t at = db.find(id);
            Status_value value = OPERATION_OK;
            // Works on a copy, so the stored user changes only once every field and the whole
            // record pass. An unknown identifier starts from an empty Record(id), which is
            // discarded because it ends as not found.
            Record updated = at < db.records.size() ? db.records[at] : Record(id);
            for (const std::string& name : r.get_user_data_names_list()) {
                bool public_field = false;
                // A name the format does not contain stays non-public, so it is refused like a
                // private field.
                for (unsigned int i = 0; i < db.format.get_fields_count(); ++i) {
                    const Database_field f = db.format.get_field(i);
                    if (f.get_name() == name) public_field = !f.is_private();
                }
                // The field is still copied into updated after a refusal. Since value is no longer
                // OK, that copy is dropped and the stored user keeps its old fields.
                if (!public_field) value = OPERATION_INVALID_ARGUMENT;
                updated.set_user_data_field(name, r.get_user_data_field(name));
            }
            // Not found is decided after the field loop, so it overrides an invalid-field result
            // for an unknown identifier.
            if (at == db.records.size()) value = OPERATION_NOT_FOUND;
            if (value == OPERATION_OK && updated.check(db.format).get_global_status() != OPERATION_OK)
                value = OPERATION_INVALID_ARGUMENT;
            if (value == OPERATION_OK) db.records[at] = updated;
            finish(result, Status(id, value));
        }
        ++db.revision;
        return result;
    });
}

Status_set Database_proxy::update_terminal(const Record_set& records) {
    const Target t = target(*this, "Database_proxy::update_terminal");
    const std::vector<Record> incoming = records_of(records);
    return t.with([&](sim::Family, Users_database& db) {
        existing(db, t.number);
        // The capacity check counts every incoming record, including ones that will fail the
        // format check. Capacity 10 with 11 records, one of them invalid, is still refused.
        if (incoming.size() > db.capacity)
            refuse(t.number, std::to_string(incoming.size()) + " users, room for " + std::to_string(db.capacity),
                   OPERATION_FAIL);
        Status_set result(OPERATION_OK);
        std::vector<Status> statuses;
        // A scratch database collects the valid records, then replaces records and index together.
        // Afterwards, users missing from the batch and invalid incoming records are both gone.
        Users_database next;
        for (const Record& r : incoming) {
            const std::string id = r.get_record_id();
            const bool valid = r.check(db.format).get_global_status() == OPERATION_OK;
            if (valid) next.put(id, r);
            statuses.emplace_back(id, valid ? OPERATION_OK : OPERATION_INVALID_ARGUMENT);
        }
        // Users that stay keep their messages.
        for (auto it = db.messages.begin(); it != db.messages.end();)
            it = next.find(it->first) == next.records.size() ? db.messages.erase(it) : std::next(it);
        db.records = std::move(next.records);
        db.index = std::move(next.index);
        ++db.revision;
        // One status per incoming record is added in incoming order, after the contents have been
        // replaced.
        for (const Status& s : statuses) finish(result, s);
        return result;
    });
}

Status_set Database_proxy::remove_users(const std::vector<std::string>& record_ids) {
    const Target t = target(*this, "Database_proxy::remove_users");
    sim::record_argument("Database_proxy::remove_users", joined(record_ids));
    return t.with([&](sim::Family, Users_database& db) {
        existing(db, t.number);
        Status_set result(OPERATION_OK);
        for (const std::string& id : record_ids)
            finish(result, Status(id, db.remove(id) ? OPERATION_OK : OPERATION_NOT_FOUND));
        ++db.revision;
        return result;
    });
}

std::vector<unsigned char> Database_proxy::retrieve_public_field_by_user_id(std::string record_id, unsigned int field) {
    const Target t = target(*this, "Database_proxy::retrieve_public_field_by_user_id");
    sim::record_argument("Database_proxy::retrieve_public_field_by_user_id", record_id + "|" + std::to_string(field));
    return t.with([&](sim::Family, Users_database& db) {
        const std::size_t at = existing(db, t.number).find(record_id);
        // An unknown identifier is refused rather than answered with empty bytes, which field_of
        // gives for an unfilled field.
        if (at == db.records.size()) refuse(t.number, "no user " + record_id, OPERATION_NOT_FOUND);
        return field_of(db, db.records[at], field, t.number);
    });
}

std::vector<unsigned char> Database_proxy::retrieve_public_field_by_user_index(unsigned int user, unsigned int field) {
    const Target t = target(*this, "Database_proxy::retrieve_public_field_by_user_index");
    sim::record_argument("Database_proxy::retrieve_public_field_by_user_index",
                         std::to_string(user) + "|" + std::to_string(field));
    return t.with([&](sim::Family, Users_database& db) {
        // The index counts stored records in their order in db.records, starting at 0.
        if (user >= existing(db, t.number).records.size())
            refuse(t.number, "no user at " + std::to_string(user), OPERATION_NOT_FOUND);
        return field_of(db, db.records[user], field, t.number);
    });
}

Record_set Database_proxy::retrieve_all_public_fields(unsigned int first_user) {
    const Target t = target(*this, "Database_proxy::retrieve_all_public_fields");
    sim::record_argument("Database_proxy::retrieve_all_public_fields", std::to_string(first_user));
    return t.with([&](sim::Family, Users_database& db) {
        existing(db, t.number);
        Record_set result;
        // A first_user at or past the end returns an empty set rather than an error.
        for (std::size_t i = first_user; i < db.records.size(); ++i) result.add(public_part(db.records[i], db.format));
        return result;
    });
}

Record Database_proxy::find_record(unsigned int field, unsigned int first_user,
                                   const std::vector<unsigned char>& value) {
    const Target t = target(*this, "Database_proxy::find_record");
    sim::record_argument("Database_proxy::find_record", std::to_string(field) + "|" + std::to_string(first_user) + "|" +
                                                            std::string(value.begin(), value.end()));
    return t.with([&](sim::Family, Users_database& db) {
        existing(db, t.number);
        // Scans from first_user in record order and returns the first user whose field equals
        // value byte for byte. A private or unknown field number is refused on the first user
        // examined. If no record is scanned at all, the result is not found whatever the field
        // number.
        for (std::size_t i = first_user; i < db.records.size(); ++i)
            if (field_of(db, db.records[i], field, t.number) == value) return public_part(db.records[i], db.format);
        refuse(t.number, "no user holds that value", OPERATION_NOT_FOUND);
    });
}

Status_set Database_proxy::retrieve_users(Record_set& records) {
    const Target t = target(*this, "Database_proxy::retrieve_users");
    // The wanted identifiers are copied out before the lock, and the found users are added after
    // it is released, so the caller's set is never touched while the device is locked.
    const std::vector<Record> wanted = records_of(records);
    std::vector<Record> found;
    Status_set result = t.with([&](sim::Family, Users_database& db) {
        existing(db, t.number);
        Status_set statuses(OPERATION_OK);
        for (const Record& r : wanted) {
            const std::string id = r.get_record_id();
            const std::size_t at = db.find(id);
            if (at < db.records.size()) found.push_back(db.records[at]);
            finish(statuses, Status(id, at < db.records.size() ? OPERATION_OK : OPERATION_NOT_FOUND));
        }
        return statuses;
    });
    // The set's records become the stored users, in place; records not found stay as they were.
    for (const Record& r : found) records.add(r);
    return result;
}

void Database_proxy::add_dynamic_messages(const std::vector<Dynamic_message>& messages) {
    const Target t = target(*this, "Database_proxy::add_dynamic_messages");
    std::string recorded = std::to_string(messages.size()) + ":";
    for (const Dynamic_message& m : messages) {
        const Time_range range = m.get_time_range();
        recorded += "[" + m.get_record_id() + "|" + std::to_string(m.get_dynamic_message_type()) + "|" +
                    m.get_message() + "|" + m.get_filename() + "|" + range.get_start_time() + "|" +
                    range.get_end_time() + "]";
    }
    sim::record_argument("Database_proxy::add_dynamic_messages", recorded);
    t.with([&](sim::Family, Users_database& db) {
        existing(db, t.number);
        for (const Dynamic_message& m : messages) {
            const Dynamic_message_type type = m.get_dynamic_message_type();
            // Every type is checked before any message is stored, so one unknown type refuses the
            // whole list and none of it is stored.
            if (type != DYNAMIC_MESSAGE_TEXT && type != DYNAMIC_MESSAGE_IMAGE)
                refuse(t.number, "unknown message type " + std::to_string(type), OPERATION_INVALID_ARGUMENT);
        }
        // Messages are appended per record identifier, keeping earlier ones; the identifier is not
        // checked against stored users.
        for (const Dynamic_message& m : messages) db.messages[m.get_record_id()].push_back(m);
        ++db.revision;
    });
}

std::vector<Dynamic_message> Database_proxy::retrieve_dynamic_messages(const std::vector<std::string>& record_ids) {
    const Target t = target(*this, "Database_proxy::retrieve_dynamic_messages");
    sim::record_argument("Database_proxy::retrieve_dynamic_messages", joined(record_ids));
    return t.with([&](sim::Family, Users_database& db) {
        existing(db, t.number);
        std::vector<Dynamic_message> result;
        // Messages come out grouped by identifier, in the order the identifiers are asked for. An
        // identifier given twice yields its messages twice, and one with no messages adds nothing.
        for (const std::string& id : record_ids) {
            auto it = db.messages.find(id);
            if (it != db.messages.end()) result.insert(result.end(), it->second.begin(), it->second.end());
        }
        return result;
    });
}

std::vector<std::string> Database_proxy::retrieve_record_ids_with_dynamic_message() {
    const Target t = target(*this, "Database_proxy::retrieve_record_ids_with_dynamic_message");
    return t.with([&](sim::Family, Users_database& db) {
        existing(db, t.number);
        std::vector<std::string> ids;
        for (const auto& [id, messages] : db.messages)
            if (!messages.empty()) ids.push_back(id);
        return ids;
    });
}

void Database_proxy::remove_dynamic_messages(const std::vector<std::string>& record_ids) {
    const Target t = target(*this, "Database_proxy::remove_dynamic_messages");
    sim::record_argument("Database_proxy::remove_dynamic_messages", joined(record_ids));
    t.with([&](sim::Family, Users_database& db) {
        existing(db, t.number);
        // Erasing an identifier with no messages does nothing, and the revision advances
        // regardless.
        for (const std::string& id : record_ids) db.messages.erase(id);
        ++db.revision;
    });
}

std::shared_ptr<Users_detailed_status> Database_proxy::get_users_detailed_status() const {
    const Target t = target(*this, "Database_proxy::get_users_detailed_status");
    return t.device.locked([&](sim::Device& d) -> std::shared_ptr<Users_detailed_status> {
        const sim::Family family = d.settings().family;
        auto& store = d.area<sim::Users_store>();
        // Two store states bypass the databases: empty returns a null pointer, and foreign returns
        // the status from sim::foreign_users_status.
        if (store.status_kind == sim::Users_store::Status_kind::empty) return nullptr;
        if (store.status_kind == sim::Users_store::Status_kind::foreign) return sim::foreign_users_status();
        // Called before databases[0] is read below; the returned reference is not used.
        store.database(family, 0);  // database 0 exists from the start
        if (family == sim::Family::tolm) {
            // The tolm family reports one occupancy over every existing database: capacities 100
            // and 50 holding 10 and 5 users give capacity 150 and size 15.
            Users_db_occupancy all;
            for (const auto& [number, db] : store.databases)
                if (db.exists) {
                    all.capacity += db.capacity;
                    all.size += static_cast<unsigned int>(db.records.size());
                }
            return std::make_shared<Tolm_users_detailed_status>(all);
        }
        const Users_database& db = store.databases[0];
        // The other family reads only database 0. Enrolled uses its capacity and size, the VIP
        // list has a fixed capacity of 1000, and the white list shares the database's capacity.
        Users_db_occupancy enrolled{db.capacity, static_cast<unsigned int>(db.records.size())};
        Users_db_occupancy vip{1000, 0};
        Users_db_occupancy white_list{db.capacity, 0};
        // A user counts for a list when the named field is present and non-empty and its first
        // byte is not zero; a missing or empty field counts as unflagged.
        auto flagged = [](const Record& r, const char* name) {
            const std::vector<std::string> names = r.get_user_data_names_list();
            if (std::find(names.begin(), names.end(), name) == names.end()) return false;
            const std::vector<unsigned char> value = r.get_user_data_field(name);
            return !value.empty() && value[0] != 0;
        };
        // One user can count toward both lists.
        for (const Record& r : db.records) {
            if (flagged(r, "VIP_list_flag")) ++vip.size;
            if (flagged(r, "white_list_flag")) ++white_list.size;
        }
        return std::make_shared<Vexa_users_detailed_status>(enrolled, vip, white_list);
    });
}

}  // namespace velkor::ruvo
