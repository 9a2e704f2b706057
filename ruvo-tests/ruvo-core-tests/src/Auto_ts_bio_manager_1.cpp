// The terminal's biometric manager: one acquisition, one enrollment and one identification. The
// suite's event handlers write what they receive into the log, and the image handler saves the
// images as raw files. No status fails a case: a finger on the sensor is not required.
#include <boost/format.hpp>
#include <boost/test/unit_test.hpp>

#include <cstdint>
#include <exception>
#include <fstream>
#include <memory>

#include "Global_test_config.h"
#include "velkor/ruvo/bio_results.h"
#include "velkor/ruvo/connection_parameters.h"
#include "velkor/ruvo/database_format.h"
#include "velkor/ruvo/event_handlers.h"
#include "velkor/ruvo/record.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/terminal.h"

using namespace velkor::ruvo;

// The handlers may be called on threads of the core library; they touch only the log, their own
// counter and their files.
class My_Finger_event_handler : public Finger_event_handler {
public:
    // Logs each finger event status as it arrives; the extra newline leaves a blank line after
    // each one in the log.
    void on_finger_event(Finger_event_status status) override {
        BOOST_TEST_MESSAGE("on_finger_event(" << status << ")"
                                              << "\n");
    }
};

class My_Quality_event_handler : public Quality_event_handler {
public:
    void on_quality_event(int quality) override { BOOST_TEST_MESSAGE("on_quality_event(" << quality << ")"); }
};

class My_Enrollment_event_handler : public Enrollment_event_handler {
public:
    void on_enrollment_event(int step, int total_steps) override {
        BOOST_TEST_MESSAGE("on_enrollment_event(" << step << "," << total_steps << ")");
    }
};

class My_Image_event_handler : public Image_event_handler {
public:
    // Logs the image size and all six integers, then saves the bytes only when the size equals i1
    // times i3; e.g. with i1 = 256 and i3 = 360 the image must hold 92160 bytes, and any other
    // length is logged but not saved.
    void on_image_event(const std::vector<unsigned char>& image, int i1, int i2, int i3, int i4,
                        Image_compression_algorithm compression, int i5) override {
        BOOST_TEST_MESSAGE(boost::format("on_image_event(%1%, %2%, %3%, %4%, %5%, %6%, %7% )") % image.size() % i1 %
                           i2 % i3 % i4 % compression % i5);
        // The product of two device integers is taken wide: it cannot overflow, and a negative
        // one matches no image.
        const std::int64_t expected_size = static_cast<std::int64_t>(i1) * static_cast<std::int64_t>(i3);
        if (expected_size < 0 || static_cast<std::uint64_t>(expected_size) != image.size()) return;
        try {
            // The counter advances before the file is opened, so an image whose file fails to open
            // still uses up its number and the next image takes the one after it.
            ++m_image_counter;
            // Names run image1.raw, image2.raw and so on in a fixed directory; trunc overwrites
            // whatever an earlier case or run left under the same name.
            const std::string name = (boost::format("C:/Workspace/Temp/Images/image%1%.raw") % m_image_counter).str();
            std::ofstream file(name, std::ios::out | std::ios::binary | std::ios::trunc);
            // A missing or unwritable directory leaves the stream closed, and the image is dropped
            // with no message.
            if (file.is_open()) {
                file.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
                file.close();
            }
        } catch (const std::exception& e) {
            BOOST_TEST_MESSAGE(e.what());
        }
    }

    // Kept per handler object, and each case builds its own handler, so numbering restarts at 1 in
    // every case.
    std::int32_t m_image_counter = 0;
};

struct Ts_bio_manager_f {
    // Boost builds this fixture anew for each case, so every case opens its own connection with
    // the configured address, port and protocol; BOOST_FAIL ends the case with the connection
    // error text.
    Ts_bio_manager_f() {
        try {
            Terminal terminal;
            terminal.connect(
                Tcp_connection_parameters(Global_test_config::m_ip_address, Global_test_config::m_port_number),
                Global_test_config::m_protocol);
            // Each call on the manager may wait up to 30 seconds for the terminal.
            terminal.set_timeout_in_milliseconds(30000);
            // The manager stays in the fixture while the local Terminal ends with this
            // constructor; the cases reach the terminal only through the manager.
            m_bio_manager = std::make_shared<Bio_manager>(terminal.create_bio_manager());
        } catch (const std::exception& e) {
            BOOST_FAIL(e.what());
        }
    }

    std::shared_ptr<Bio_manager> m_bio_manager;
    // Default-constructed and passed unchanged to enroll and identify.
    Database_format db_format;
};

BOOST_AUTO_TEST_SUITE(Auto_ts_bio_manager_1)

BOOST_FIXTURE_TEST_CASE(test_acquire_1, Ts_bio_manager_f) {
    My_Finger_event_handler finger_handler;
    My_Image_event_handler image_handler;
    My_Enrollment_event_handler enrollment_handler;
    My_Quality_event_handler quality_handler;
    // All four handlers are registered before acquire so the events of this one call reach them;
    // they live on this case's stack.
    m_bio_manager->set_finger_event_handler(&finger_handler);
    m_bio_manager->set_image_event_handler(&image_handler);
    m_bio_manager->set_enrollment_event_handler(&enrollment_handler);
    m_bio_manager->set_quality_event_handler(&quality_handler);

    Acquisition_result result;
    result = m_bio_manager->acquire(NATIVE_TEMPLATE, 1, 1, Enrollment_type(0), 30);
    BOOST_WARN(BIO_OK != result.get_status());
    // The record is fetched but not inspected, only to run the getter on whatever result came
    // back.
    result.get_record();
}

BOOST_FIXTURE_TEST_CASE(test_enroll_1, Ts_bio_manager_f) {
    My_Finger_event_handler finger_handler;
    My_Image_event_handler image_handler;
    My_Enrollment_event_handler enrollment_handler;
    My_Quality_event_handler quality_handler;
    m_bio_manager->set_finger_event_handler(&finger_handler);
    m_bio_manager->set_image_event_handler(&image_handler);
    m_bio_manager->set_enrollment_event_handler(&enrollment_handler);
    m_bio_manager->set_quality_event_handler(&quality_handler);

    Record record("enroll_1");
    Enrollment_result result;
    // BOOST_CHECK_NO_THROW turns a thrown error into a failure, unlike the status below; the
    // record carries only its id "enroll_1".
    BOOST_CHECK_NO_THROW(result = m_bio_manager->enroll(record, db_format, COMPACT_V2, 0u, 2u, 0u, 30u));
    BOOST_WARN(BIO_OK != result.get_status());
}

BOOST_FIXTURE_TEST_CASE(test_identify_1, Ts_bio_manager_f) {
    Identification_result result;
    // Only an exception fails this case; the status goes through BOOST_WARN, which records a
    // warning at most.
    BOOST_CHECK_NO_THROW(result = m_bio_manager->identify(0u, db_format, 5, MATCHING_SCORE_ENABLED, 30u));
    BOOST_WARN(BIO_NO_HIT != result.get_status());
}

BOOST_AUTO_TEST_SUITE_END()
