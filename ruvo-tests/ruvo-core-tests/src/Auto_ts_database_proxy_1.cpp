// Users database 0 through the database proxy: one user written and read back field by field, text
// and image messages for it, filling the database, user access rules, public fields, partly failing
// and timed bulk inserts, and the read-back of templates on either family.
#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/lexical_cast.hpp>
#include <boost/test/unit_test.hpp>
#include <chrono>
#include <ctime>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Global_test_config.h"
#include "Ts_db_proxy_f.h"
#include "utils.h"
#include "velkor/ruvo/bio_data.h"
#include "velkor/ruvo/database_format.h"
#include "velkor/ruvo/dynamic_message.h"
#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/file_details.h"
#include "velkor/ruvo/record.h"
#include "velkor/ruvo/status.h"
#include "velkor/ruvo/user_access_rule.h"
#include "velkor/ruvo/users_status.h"

using namespace velkor::ruvo;

// Each case gets a fresh Ts_db_proxy_f, but the users database on the terminal persists, so a case
// may depend on what a case above it stored.
BOOST_FIXTURE_TEST_SUITE(Auto_ts_database_proxy_1, Ts_db_proxy_f)

namespace {

// Copies the characters without a terminator, the form the user data fields take.
std::vector<unsigned char> text_bytes(const std::string& text) {
    return std::vector<unsigned char>(text.begin(), text.end());
}

// The local time to the second, as "20130807T160000".
std::string local_time_text() {
    return boost::posix_time::to_iso_string(boost::posix_time::second_clock::local_time());
}

// A local time text of the form above: 8 digits, 'T', 6 digits.
bool is_time_text(const std::vector<unsigned char>& text) {
    // E.g. "20130807T160000" has 15 bytes, digits at 0 to 7 and 9 to 14, and 'T' at index 8; any
    // other length or character fails.
    if (text.size() != 15) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (i == 8 ? text[i] != 'T' : !digit) return false;
    }
    return true;
}

// Logs each error of the set with its identifier and its value as a number; the prefix is the same
// whichever case calls it.
void log_errors(const Status_set& statuses) {
    Status_set_iterator it = statuses.errors_iterator();
    while (it.has_next()) {
        const Status s = it.next();
        BOOST_TEST_MESSAGE("add_1finger_10000 :" << s.GetIdentifier() << " - " << static_cast<int>(s.GetValue()));
    }
}

Dynamic_message text_message() {
    Dynamic_message message;
    // Tied to record id "0048", the user the add and retrieve cases write.
    message.set_record_id("0048");
    message.set_message("Hello! User");
    message.set_dynamic_message_type(Dynamic_message_type(1));
    message.set_time_range(Time_range("20130807T160000", "20130807T170000"));
    return message;
}

// One user of the bulk cases, of the family under test.
Record bulk_user(unsigned int n) {
    const std::string id = boost::lexical_cast<std::string>(n);
    // The id is n as decimal text, which test_insert_some_failed_users parses back from each
    // status identifier.
    return Global_test_config::m_is_vexa ? make_vexa_user_record(id, 2) : make_tolm_user_record(id);
}

}  // namespace

// Wall-clock milliseconds. The timed cases count 1000 ticks per second; the C library's clock()
// counts processor time, a million ticks per second here, so it would neither measure the wait for
// the terminal nor give seconds.
std::clock_t clock() {
    using namespace std::chrono;
    // Only differences mean anything: e.g. two readings 2500 apart are 2.5 seconds once divided by
    // 1000 as the timed cases do.
    return static_cast<std::clock_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

BOOST_AUTO_TEST_CASE(test_users_detailed_status, *boost::unit_test::label("VEXA")) {
    // The status is read and discarded; only an exception fails the case.
    m_db_proxy->get_users_detailed_status();
}

BOOST_AUTO_TEST_CASE(test_add_1_record, *boost::unit_test::label("TOLM") * boost::unit_test::label("VEXA")) {
    // With no valid database the case ends at once and passes without a check.
    if (!m_db_proxy->is_valid()) return;
    m_db_proxy->erase_database();
    // The newer family's user "0048" is used on both families; its check result is only logged and
    // never stops the add.
    Record record = make_vexa_user_record("0048", 3);
    log_errors(record.check(m_db_proxy->get_format()));

    Record_set records;
    records.add(record);
    Status_set status;
    try {
        // The detailed status is read before and after the add only for the exchange; both values
        // are discarded.
        m_db_proxy->get_users_detailed_status();
        status = m_db_proxy->add_users(records);
        m_db_proxy->get_users_detailed_status();
        log_errors(status);
        // An exception from any call is logged, not failed; the status is checked only when the
        // add returns.
        BOOST_CHECK_EQUAL(status.get_global_status(), OPERATION_OK);
    } catch (const std::exception& e) {
        BOOST_TEST_MESSAGE(e.what());
    }
}

BOOST_AUTO_TEST_CASE(test_retrieve_1_record, *boost::unit_test::label("VEXA")) {
    Record_set records;
    // Asks for user "0048" by id alone; retrieve_users fills the record inside the set.
    records.add(Record("0048"));
    Status_set status = m_db_proxy->retrieve_users(records);

    Record_set_iterator it = records.iterator();
    while (it.has_next()) {
        Record temp = it.next();
        // The status is checked inside the loop, so an empty set skips every check.
        BOOST_CHECK_EQUAL(status.get_global_status(), OPERATION_OK);
        // A fresh copy of the record test_add_1_record wrote, built with the same arguments, gives
        // the expected values.
        Record original = make_vexa_user_record("0048", 3);
        // BOOST_REQUIRE stops the case on a wrong id, since the field comparisons after it would
        // compare different users.
        BOOST_REQUIRE(temp.get_record_id() == original.get_record_id());
        for (const char* field : {"name", "first_name", "schedule_nb", "PIN_code", "user_card_sn", "job_code_list",
                                  "apply_holiday_schedule", "specific_relay_duration_in_sec"}) {
            check_collections(field, temp.get_user_data_field(field), original.get_user_data_field(field));
        }
        // The stored expiry date was stamped when the user was written, the fresh one now: they
        // match only within one second. The stored one must be a time text no later than now.
        const std::vector<unsigned char> stored_expiry = temp.get_user_data_field("expiry_date");
        const std::vector<unsigned char> fresh_expiry = original.get_user_data_field("expiry_date");
        BOOST_TEST_MESSAGE("expiry_date");
        // Both are fixed-width digit texts, so comparing the bytes lexicographically orders them
        // by time: e.g. "20130807T155959" is below "20130807T160000".
        BOOST_CHECK(is_time_text(stored_expiry) && stored_expiry <= fresh_expiry);
        // The fields after the expiry date, compared exactly like the first group.
        for (const char* field : {"white_list_flag", "legacy_timemask", "legacy_extended_id", "user_role",
                                  "VIP_list_flag", "additional_data"}) {
            check_collections(field, temp.get_user_data_field(field), original.get_user_data_field(field));
        }
    }
}

BOOST_AUTO_TEST_CASE(test_display_message, *boost::unit_test::label("VEXA")) {
    const std::string message = "Hello! User";
    std::vector<Dynamic_message> messages{text_message()};
    // The message is added, read back by its record id and removed again, so later cases start
    // without it.
    m_db_proxy->add_dynamic_messages(messages);

    const std::vector<std::string> ids{"0048"};
    std::vector<Dynamic_message> vec = m_db_proxy->retrieve_dynamic_messages(ids);
    BOOST_REQUIRE(!vec.empty());
    // Only the first message returned is compared with the text sent.
    BOOST_CHECK_EQUAL(vec[0].get_message(), message);
    m_db_proxy->remove_dynamic_messages(ids);
}

BOOST_AUTO_TEST_CASE(test_retrieve_record_ids_with_dynamic_message, *boost::unit_test::label("VEXA")) {
    const std::string msg_id = "0048";
    std::vector<Dynamic_message> messages{text_message()};
    m_db_proxy->add_dynamic_messages(messages);
    // Any std::exception from the listing or the removal ends the case quietly without a failure.
    try {
        // Lists every record id holding a message; the first must be "0048", and every listed id
        // has its messages removed, not just the one added here.
        std::vector<std::string> ids = m_db_proxy->retrieve_record_ids_with_dynamic_message();
        BOOST_REQUIRE(!ids.empty());
        BOOST_CHECK_EQUAL(ids[0], msg_id);
        m_db_proxy->remove_dynamic_messages(ids);
    } catch (const std::exception&) {
    }
}

BOOST_AUTO_TEST_CASE(test_display_image, *boost::unit_test::label("VEXA")) {
    // The upload and the message must use this same name, since the message refers to the file
    // only by it.
    const std::string filename = "dynamic_message1.jpg";
    std::shared_ptr<Vexa_file_details> file_details =
        std::make_shared<Vexa_file_details>(filename, File_type(3), File_sub_type(6), File_action(0));
    // The image bytes come from the configured path, and the file is uploaded before the message
    // naming it is added.
    BOOST_CHECK_NO_THROW(file_details->set_data(read_file(Global_test_config::m_dynamic_message_image)));
    BOOST_CHECK_NO_THROW(m_terminal->upload_file(file_details));

    Dynamic_message message;
    message.set_record_id("0048");
    message.set_filename(filename);
    message.set_dynamic_message_type(Dynamic_message_type(2));
    message.set_time_range(Time_range("20130807T160000", "20130807T170000"));
    std::vector<Dynamic_message> messages{message};
    m_db_proxy->add_dynamic_messages(messages);

    const std::vector<std::string> ids{"0048"};
    std::vector<Dynamic_message> vec = m_db_proxy->retrieve_dynamic_messages(ids);
    BOOST_REQUIRE(!vec.empty());
    // The message read back must name the uploaded file.
    BOOST_CHECK_EQUAL(vec[0].get_filename(), filename);
    m_db_proxy->remove_dynamic_messages(ids);
}

BOOST_AUTO_TEST_CASE(test_100k_users, *boost::unit_test::label("VEXA")) {
    std::shared_ptr<Users_detailed_status> users_status = m_db_proxy->get_users_detailed_status();
    // Only the newer family's status tells the enrolled capacity.
    BOOST_REQUIRE(std::dynamic_pointer_cast<Vexa_users_detailed_status>(users_status) != 0);
    std::shared_ptr<Vexa_users_detailed_status> vexa_status =
        std::dynamic_pointer_cast<Vexa_users_detailed_status>(users_status);
    // The database is not erased first: offering the whole capacity on top of the users it holds
    // would be refused whole, so only the free room is filled.
    const unsigned int capacity = vexa_status->get_enrolled_users_db_capacity();
    const unsigned int used = vexa_status->get_enrolled_users_db_size();
    // E.g. capacity 100000 with 48 users stored gives 99952 records; when the stored count is at
    // or above capacity, room is 0 and an empty set is sent.
    const unsigned int room = capacity > used ? capacity - used : 0;

    Record_set records;
    for (unsigned int i = 0; i < room; ++i) {
        const std::string n = boost::lexical_cast<std::string>(i);
        // Ids run "id0", "id1" and so on, each user with the same template file and the same field
        // values apart from name and first name.
        Record user("id" + n, Duplicate_template_detection(1));
        user.set_user_data_field("name", text_bytes("Name_" + n));
        user.set_user_data_field("first_name", text_bytes("Fname_" + n));
        user.add_bio_data(Bio_data(read_file("./data/fingerprints/F0000003.tpl"), Bio_data_type(0), Bio_data_format(2),
                                   Bio_data_identifier(7)));
        user.set_user_data_field("schedule_nb", uint8_to_bytes(1));
        user.set_user_data_field("PIN_code", text_bytes("4602618"));
        user.set_user_data_field("user_card_sn", text_bytes("F6F6E6B6"));
        user.set_user_data_field("job_code_list", uint16_to_bytes(83));
        user.set_user_data_field("apply_holiday_schedule", uint8_to_bytes(1));
        user.set_user_data_field("specific_relay_duration_in_sec", uint16_to_bytes(21));
        user.set_user_data_field("expiry_date", text_bytes(local_time_text()));
        user.set_user_data_field("white_list_flag", bool_to_bytes(true));
        // 84 bytes of 0xFF for the legacy time mask.
        user.set_user_data_field("legacy_timemask", std::vector<unsigned char>(84, 0xFF));
        user.set_user_data_field("legacy_extended_id", text_bytes("legacy_id"));
        user.set_user_data_field("user_role", uint8_to_bytes(2));
        user.set_user_data_field("VIP_list_flag", uint8_to_bytes(0));
        user.set_user_data_field("additional_data", text_bytes("additional_data"));
        records.add(user);
    }
    try {
        // The returned status is not checked; a Ruvo_exception is reported as an error, and any
        // other exception fails the case through Boost.
        m_db_proxy->add_users(records);
    } catch (const Ruvo_exception& e) {
        // A refused fill stored nothing: that is a failure, not a pass.
        BOOST_ERROR(e.what());
    }
}

BOOST_AUTO_TEST_CASE(test_default_vexa_user_access_rules, *boost::unit_test::label("VEXA")) {
    Vexa_user_access_rule rules1;
    Vexa_user_access_rule rules2;
    // Two rules built by default must compare equal.
    BOOST_CHECK(rules1 == rules2);
}

BOOST_AUTO_TEST_CASE(test_users_access_rules, *boost::unit_test::label("VEXA")) {
    Record_set records;
    Vexa_user_access_rule user_access_rule;
    user_access_rule.set_trigger_check_contactless(true);
    user_access_rule.set_trigger_check_external_port(true);
    user_access_rule.set_trigger_check_finger_bio(true);
    user_access_rule.set_trigger_check_keyboard(true);
    user_access_rule.set_reference_check_smart_card(true);
    user_access_rule.set_reference_check_terminal(true);
    user_access_rule.set_control_check_finger_bio_control(true);
    user_access_rule.set_control_check_job_code_control(true);
    user_access_rule.set_control_check_pin_control(true);
    user_access_rule.set_control_check_user_access_face_auth_rule(User_access_face_auth_rule_type(1));
    user_access_rule.set_allow_bio_substitution(true);
    // These bytes are stored as the user's "user_rule" field and are the reference for the
    // byte-wise check after read-back.
    std::vector<unsigned char> access_rule_buffer = user_access_rule.serialize();

    Record user("id_0123456789", Duplicate_template_detection(1));
    user.set_user_data_field("name", text_bytes("Name_0"));
    user.set_user_data_field("first_name", text_bytes("Fname_0"));
    user.add_bio_data(Bio_data(read_file("./data/fingerprints/F0000003.tpl"), Bio_data_type(0), Bio_data_format(2),
                               Bio_data_identifier(7)));
    user.set_user_data_field("schedule_nb", uint8_to_bytes(1));
    user.set_user_data_field("PIN_code", text_bytes("4602618"));
    user.set_user_data_field("user_card_sn", text_bytes("F6F6E6B6"));
    user.set_user_data_field("job_code_list", uint16_to_bytes(83));
    user.set_user_data_field("apply_holiday_schedule", bool_to_bytes(true));
    user.set_user_data_field("specific_relay_duration_in_sec", uint16_to_bytes(21));
    user.set_user_data_field("expiry_date", text_bytes(local_time_text()));
    user.set_user_data_field("user_rule", access_rule_buffer);
    user.set_user_data_field("white_list_flag", bool_to_bytes(true));
    user.set_user_data_field("legacy_timemask", std::vector<unsigned char>(84, 0xFF));
    user.set_user_data_field("legacy_extended_id", text_bytes("legacy_id"));
    user.set_user_data_field("user_role", uint8_to_bytes(2));
    user.set_user_data_field("VIP_list_flag", uint8_to_bytes(0));
    user.set_user_data_field("additional_data", text_bytes("additional_data"));
    records.add(user);

    try {
        // Erased first so the read-back finds only this user.
        m_db_proxy->erase_database();
        Status_set status = m_db_proxy->add_users(records);
        Record_set stored;
        stored.add(Record("id_0123456789"));
        status = m_db_proxy->retrieve_users(stored);
        Record stored_user = stored.get_record("id_0123456789");
        std::vector<unsigned char> user_rule_data = stored_user.get_user_data_field("user_rule");
        // Byte-for-byte equality of the stored and sent rule, then a deserialize round trip that
        // must give an equal object.
        BOOST_CHECK_EQUAL_COLLECTIONS(user_rule_data.begin(), user_rule_data.end(), access_rule_buffer.begin(),
                                      access_rule_buffer.end());
        Vexa_user_access_rule stored_user_rule;
        stored_user_rule.deserialize(user_rule_data);
        BOOST_CHECK(stored_user_rule == user_access_rule);
    } catch (const Ruvo_exception& e) {
        // Errors of either kind are only logged, so a failing add or read-back does not fail the
        // case.
        BOOST_TEST_MESSAGE(e.what());
    } catch (const std::exception& e) {
        BOOST_TEST_MESSAGE(e.what());
    }
}

BOOST_AUTO_TEST_CASE(test_retrieve_all_public_100k_users, *boost::unit_test::label("VEXA")) {
    // Times the call in wall-clock milliseconds and prints the result in seconds.
    const std::clock_t begin_time = clock();
    Record_set rs = m_db_proxy->retrieve_all_public_fields(1);
    std::cout << "retrieve_all_public_fields takes " << float(clock() - begin_time) / 1000 << "s." << std::endl;
    // At least 40000 records are needed, so the case passes only after earlier cases, such as
    // test_100k_users, stored enough users.
    BOOST_CHECK_GE(rs.count(), (size_t)40000);
}

BOOST_AUTO_TEST_CASE(test_insert_some_failed_users,
                     *boost::unit_test::label("TOLM") * boost::unit_test::label("VEXA")) {
    const unsigned int l_nbr_users = 100;
    m_db_proxy->erase_database();
    Record_set records;
    // Users 1 to 100, numbered from 1 so the identifiers read back equal n.
    for (unsigned int n = 1; n <= l_nbr_users; ++n) {
        Record user = bulk_user(n);
        // Every third user asks for the duplicate check while carrying the templates of the users
        // before it, so the terminal refuses it.
        user.set_no_check_on_template(Duplicate_template_detection(n % 3 != 0 ? 1 : 0));
        records.add(user);
    }
    try {
        Status_set statuses = m_db_proxy->add_users(records);
        // clang-format off
        BOOST_CHECK(m_db_proxy->get_used_records() == ((l_nbr_users/3)*2 + 1));
        // clang-format on
        const Status_value status_value = statuses.get_global_status();
        // The global status must be OPERATION_ERROR, as some users in the set are expected to be
        // refused.
        BOOST_CHECK_EQUAL(status_value, OPERATION_ERROR);
        Status_set_iterator it = statuses.iterator();
        while (it.has_next()) {
            const Status status = it.next();
            // Only users with n not divisible by three must have a non-error status; the others
            // are not checked. A non-numeric identifier makes lexical_cast throw, and the catch
            // below only logs it.
            if (boost::lexical_cast<int>(status.GetIdentifier()) % 3 != 0) {
                BOOST_CHECK_EQUAL(status.is_error(), false);
            }
        }
    } catch (const std::exception& e) {
        BOOST_TEST_MESSAGE(e.what());
    }
}

BOOST_AUTO_TEST_CASE(test_timing_insert_1000_users,
                     *boost::unit_test::label("TOLM") * boost::unit_test::label("VEXA")) {
    const unsigned int nb_users = 1000;
    // Erased first so the used-record count below covers only these 1000 users.
    m_db_proxy->erase_database();
    Record_set records;
    // Ids 0 to 999, built before the clock starts so only the add is timed.
    for (unsigned int n = 0; n < nb_users; ++n) records.add(bulk_user(n));

    const std::clock_t begin_time = clock();
    // The add must finish within 600 seconds, the millisecond difference divided by 1000, and
    // return neither OPERATION_ERROR nor OPERATION_FAIL.
    const Status_value add_users_status = m_db_proxy->add_users(records).get_global_status();
    // clang-format off
    BOOST_CHECK((float(clock () - begin_time) / ((clock_t)1000)) < (10 * 60));
    // clang-format on
    BOOST_CHECK((add_users_status != OPERATION_ERROR) && (add_users_status != OPERATION_FAIL));
    // Every one of the 1000 users must be stored.
    BOOST_CHECK(m_db_proxy->get_used_records() == nb_users);
}

namespace {

// Adds the record and reads back every template of the stored user; nothing is compared.
void add_and_read_templates(Database_proxy& proxy, const Record& record) {
    // The check result, the add status and the error iterator are all discarded; only an exception
    // fails the calling case.
    record.check(proxy.get_format());
    Record_set records;
    records.add(record);
    Status_set status = proxy.add_users(records);
    status.errors_iterator();

    Record_set stored;
    stored.add(Record(record.get_record_id()));
    // Reads the stored user back by id and walks its templates from index 0 to the list size; an
    // empty set reads nothing.
    status = proxy.retrieve_users(stored);
    Record_set_iterator it = stored.iterator();
    if (it.has_next()) {
        const Record user = it.next();
        for (unsigned int i = 0; i < user.get_bio_data_list_size(); ++i) user.get_bio_data(i);
    }
}

}  // namespace

BOOST_AUTO_TEST_CASE(test_retrieve_bio_1, *boost::unit_test::label("VEXA")) {
    if (!m_db_proxy->is_valid()) return;
    m_db_proxy->erase_database();
    // Record "1111" of the newer family, built with argument 2, written into an emptied database.
    add_and_read_templates(*m_db_proxy, make_vexa_user_record("1111", 2));
}

BOOST_AUTO_TEST_CASE(test_retrieve_bio_tolm, *boost::unit_test::label("TOLM")) {
    // The database is destroyed and created again from this format: one to two templates a user
    // and four named fields of 3, 84, 20 and 20 bytes, with 3000 as the second argument of
    // create_database.
    m_db_proxy->destroy_database();
    Database_format format;
    format.set_bio_data_min_count(1);
    format.set_bio_data_max_count(2);
    const Database_field admin("ADMIN", 3);
    const Database_field tmsk("TMSK", 84);
    const Database_field name("NAME", 20);
    const Database_field fname("FNAME", 20);
    format.add_field(admin);
    format.add_field(tmsk);
    format.add_field(name);
    format.add_field(fname);
    m_db_proxy->create_database(format, 3000);
    // A database that did not become valid ends the case without a check.
    if (!m_db_proxy->is_valid()) return;
    add_and_read_templates(*m_db_proxy, make_tolm_user_record("1111"));
}

BOOST_AUTO_TEST_SUITE_END()
