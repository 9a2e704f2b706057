// The life of users database 0: the proxy's validity and number, creating, destroying and erasing
// the database, and adding users up to and beyond its free room. The older family lets the cases
// create and destroy it; the newer family's database is built in and cannot be destroyed.
#include <boost/lexical_cast.hpp>
#include <boost/test/unit_test.hpp>
#include <memory>
#include <string>

#include "Global_test_config.h"
#include "Ts_db_proxy_f.h"
#include "utils.h"
#include "velkor/ruvo/database_format.h"
#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/record.h"
#include "velkor/ruvo/status.h"
#include "velkor/ruvo/users_status.h"

using namespace velkor::ruvo;

BOOST_FIXTURE_TEST_SUITE(Auto_ts_database_proxy_2, Ts_db_proxy_f)

namespace {

// The older family's schema: one or two templates and four fields.
Database_format make_db_format() {
    Database_format db_fm;
    db_fm.set_bio_data_min_count(1);
    db_fm.set_bio_data_max_count(2);
    const Database_field admin("ADMIN", 3);
    const Database_field tmsk("TMSK", 84);
    const Database_field name("NAME", 20);
    const Database_field fname("FNAME", 20);
    db_fm.add_field(admin);
    db_fm.add_field(tmsk);
    db_fm.add_field(name);
    db_fm.add_field(fname);
    return db_fm;
}

// The standard user of the family under test.
Record make_user(unsigned int counter) {
    const std::string id = boost::lexical_cast<std::string>(counter);
    return Global_test_config::m_is_vexa == 1 ? make_vexa_user_record(id, 2) : make_tolm_user_record(id);
}

}  // namespace

// The fixture's proxy is tested before any database call, so this records the state each family
// starts in.
BOOST_AUTO_TEST_CASE(test_database_proxy_ctor_1, *boost::unit_test::label("TOLM") * boost::unit_test::label("VEXA")) {
    // Only the vexa family is expected valid from the start, since its database exists without
    // create_database.
    const bool valid_by_default = Global_test_config::m_is_vexa == 1;
    BOOST_CHECK(m_db_proxy->is_valid() == valid_by_default);
}

BOOST_AUTO_TEST_CASE(test_get_database_id_1, *boost::unit_test::label("TOLM") * boost::unit_test::label("VEXA")) {
    // The proxy must report the database id that the fixture declares.
    BOOST_CHECK(m_db_proxy->get_database_id() == Ts_db_proxy_f::db_id);
}

BOOST_AUTO_TEST_CASE(test_create_database_1, *boost::unit_test::label("TOLM")) {
    // The case is labelled TOLM only, yet it returns early on a vexa run, so create_database is
    // never sent to the family whose database cannot be created.
    if (Global_test_config::m_is_vexa == 1) return;
    const unsigned int db_size = 100;
    Database_format db_fm = make_db_format();
    BOOST_CHECK_NO_THROW(m_db_proxy->create_database(db_fm, db_size));
    BOOST_CHECK(m_db_proxy->is_valid());
    std::shared_ptr<Users_detailed_status> users_status = m_db_proxy->get_users_detailed_status();
    // The reported capacity is the record count passed to create_database, here 100, and a new
    // database holds no users.
    BOOST_CHECK(users_status->get_all_users_db_capacity() == db_size);
    BOOST_CHECK(users_status->get_all_users_db_size() == 0);
}

BOOST_AUTO_TEST_CASE(test_destroy_database_1, *boost::unit_test::label("TOLM") * boost::unit_test::label("VEXA")) {
    // m_is_vexa equal to 0 means the older family, whose database may be destroyed; the vexa
    // family must refuse with Operation_not_supported_exception.
    const bool is_db_destroyable = Global_test_config::m_is_vexa == 0;
    if (is_db_destroyable) {
        BOOST_CHECK_NO_THROW(m_db_proxy->destroy_database());
    } else {
        BOOST_CHECK_THROW(m_db_proxy->destroy_database(), Operation_not_supported_exception);
    }
    // Afterwards the proxy is valid exactly when the destroy was refused.
    BOOST_CHECK(m_db_proxy->is_valid() == !is_db_destroyable);
}

BOOST_AUTO_TEST_CASE(test_erase_database_1, *boost::unit_test::label("TOLM") * boost::unit_test::label("VEXA")) {
    const bool is_db_destroyable = Global_test_config::m_is_vexa == 0;
    if (is_db_destroyable) {
        m_db_proxy->destroy_database();
        // Erasing a destroyed database must throw Database_exception, while on vexa the refused
        // destroy leaves the database in place, so erase is expected to succeed and the proxy to
        // stay valid.
        BOOST_CHECK_THROW(m_db_proxy->erase_database(), Database_exception);
    } else {
        BOOST_CHECK_THROW(m_db_proxy->destroy_database(), Operation_not_supported_exception);
        m_db_proxy->erase_database();
    }
    BOOST_CHECK(m_db_proxy->is_valid() == !is_db_destroyable);
}

BOOST_AUTO_TEST_CASE(test_erase_database_2, *boost::unit_test::label("TOLM") * boost::unit_test::label("VEXA")) {
    const unsigned int db_size = 100;
    // Only the older family creates a database of 100 records first; the vexa branch works on the
    // built-in one.
    if (Global_test_config::m_is_vexa == 0) {
        Database_format db_fm = make_db_format();
        BOOST_CHECK_NO_THROW(m_db_proxy->create_database(db_fm, db_size));
    }
    Record_set record_set;
    record_set.add(make_user(1));
    const Status_value add_users_status = m_db_proxy->add_users(record_set).get_global_status();
    // Any status other than OPERATION_ERROR and OPERATION_FAIL counts as success. REQUIRE stops
    // the case here, because the erase check below proves nothing if no user went in.
    BOOST_REQUIRE((add_users_status != OPERATION_ERROR) && (add_users_status != OPERATION_FAIL));
    // At least one rather than exactly one, because the check does not depend on the database
    // having started empty.
    BOOST_REQUIRE(m_db_proxy->get_used_records() >= 1);
    BOOST_CHECK_NO_THROW(m_db_proxy->erase_database());
    // Erase must empty the records while the database stays in place: the count reads 0 rather
    // than throwing as it does after a destroy.
    BOOST_CHECK(m_db_proxy->get_used_records() == 0);
}

BOOST_AUTO_TEST_CASE(test_add_users_1, *boost::unit_test::label("TOLM")) {
    // Adding to a destroyed database must throw Database_exception instead of returning a status.
    m_db_proxy->destroy_database();
    Record_set record_set;
    record_set.add(make_user(1));
    BOOST_CHECK_THROW(m_db_proxy->add_users(record_set), Database_exception);
}

BOOST_AUTO_TEST_CASE(test_add_users_2, *boost::unit_test::label("TOLM") * boost::unit_test::label("VEXA")) {
    const unsigned int db_size = 100;
    if (Global_test_config::m_is_vexa == 0) {
        Database_format db_fm = make_db_format();
        BOOST_CHECK_NO_THROW(m_db_proxy->create_database(db_fm, db_size));
    }
    Record_set record_set;
    // Counters 0 to 99 give 100 distinct users, which exactly fill the older family's database of
    // 100.
    for (unsigned int counter = 0; counter < db_size; ++counter) record_set.add(make_user(counter));
    const Status_value add_users_status = m_db_proxy->add_users(record_set).get_global_status();
    BOOST_CHECK((add_users_status != OPERATION_ERROR) && (add_users_status != OPERATION_FAIL));
    // The used count must equal 100 after the add, which only holds if the database held no users
    // before it.
    BOOST_CHECK(m_db_proxy->get_used_records() == db_size);
}

BOOST_AUTO_TEST_CASE(test_add_users_3, *boost::unit_test::label("TOLM") * boost::unit_test::label("VEXA")) {
    const unsigned int db_size = 100;
    // The gap left after the first batch, and also how far the second batch overshoots the free
    // room.
    const int nb_extra_records = 5;
    unsigned int nb_free_records = 0;
    if (Global_test_config::m_is_vexa == 0) {
        Database_format db_fm = make_db_format();
        BOOST_CHECK_NO_THROW(m_db_proxy->create_database(db_fm, db_size));
    }
    if (Global_test_config::m_is_vexa == 1) {
        std::shared_ptr<Users_detailed_status> users_status = m_db_proxy->get_users_detailed_status();
        // Only the vexa status type carries the enrolled-users capacity and size, and the REQUIRE
        // stops the case before a null pointer is used.
        BOOST_REQUIRE(std::dynamic_pointer_cast<Vexa_users_detailed_status>(users_status) != 0);
        std::shared_ptr<Vexa_users_detailed_status> vexa_status =
            std::dynamic_pointer_cast<Vexa_users_detailed_status>(users_status);
        // Compared before the subtraction: a terminal that reports more users than room has none
        // free, where the unsigned difference would be some four thousand million.
        const unsigned int capacity = vexa_status->get_enrolled_users_db_capacity();
        const unsigned int size = vexa_status->get_enrolled_users_db_size();
        nb_free_records = capacity > size ? capacity - size : 0;
    } else {
        // The older family's proxy reports its free records directly.
        nb_free_records = m_db_proxy->get_free_records();
    }
    // The batches are counted from the free room less 5: with less room than that the count would
    // wrap to some four thousand million records.
    BOOST_REQUIRE(nb_free_records >= nb_extra_records);

    unsigned int counter = 0;
    Record_set first_batch;
    // Example: with 100 free records, counters 0 to 94 make 95 users, which leaves 5 free.
    for (; counter < nb_free_records - nb_extra_records; ++counter) first_batch.add(make_user(counter));
    const Status_value add_users_status1 = m_db_proxy->add_users(first_batch).get_global_status();
    BOOST_REQUIRE((add_users_status1 != OPERATION_ERROR) && (add_users_status1 != OPERATION_FAIL));
    // clang-format off
    BOOST_REQUIRE(m_db_proxy->get_used_records() == (nb_free_records-nb_extra_records));
    // clang-format on

    // Five more records than the database has free: refused whole.
    Record_set second_batch;
    // The counter carries on from the first batch, 95 to 104 in the example, so the 10 new users
    // reuse no identifier and outnumber the 5 free records.
    for (; counter < nb_free_records + nb_extra_records; ++counter) second_batch.add(make_user(counter));
    BOOST_CHECK_THROW(m_db_proxy->add_users(second_batch), Database_exception);
}

BOOST_AUTO_TEST_SUITE_END()
