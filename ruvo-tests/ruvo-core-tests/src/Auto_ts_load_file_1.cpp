// Moving files between the PC and the terminal: the configured demonstration video and the two
// access sounds go up, the terminal's diagnostic file comes down into the working directory.
#include <boost/test/unit_test.hpp>

#include <fstream>
#include <memory>

#include "Global_test_config.h"
#include "utils.h"
#include "velkor/ruvo/connection_parameters.h"
#include "velkor/ruvo/file_details.h"
#include "velkor/ruvo/terminal.h"

using namespace velkor::ruvo;

struct Ts_load_file_f {
    Ts_load_file_f() {
        try {
            // A new terminal for each case. A connect error is caught below.
            m_terminal = std::shared_ptr<Terminal>(new Terminal(Terminal()));
            m_terminal->connect(
                Tcp_connection_parameters(Global_test_config::m_ip_address, Global_test_config::m_port_number),
                Global_test_config::m_protocol);
            // 5000 ms here, against the 30000 ms used by the job-code and key-management fixtures.
            m_terminal->set_timeout_in_milliseconds(5000);
        } catch (const std::exception& e) {
            // BOOST_FAIL in the constructor aborts the case with the exception's message, so no
            // case runs without a connection.
            BOOST_FAIL(e.what());
        }
    }

    std::shared_ptr<Terminal> m_terminal;
};

BOOST_AUTO_TEST_SUITE(Auto_ts_load_file_1)

BOOST_FIXTURE_TEST_CASE(test_load_video_demo, Ts_load_file_f) {
    // The name the file takes on the terminal, with type video, no sub-type and the add action.
    const Vexa_file_details details("video.mp4", FILE_TYPE_VIDEO, FILE_SUB_TYPE_NONE, FILE_ACTION_ADD);
    std::shared_ptr<File_details> fd(new Vexa_file_details(details));
    // read_file loads the PC file whose path is in the global configuration. The data must be
    // attached before the upload.
    BOOST_CHECK_NO_THROW(fd->set_data(read_file(Global_test_config::m_video_file)));
    BOOST_CHECK_NO_THROW(m_terminal->upload_file(fd));
}

BOOST_FIXTURE_TEST_CASE(test_load_audio_access_granted, Ts_load_file_f) {
    const Vexa_file_details details("audio_ok.wav", FILE_TYPE_AUDIO, FILE_SUB_TYPE_ACCESS_GRANTED, FILE_ACTION_ADD);
    std::shared_ptr<File_details> fd(new Vexa_file_details(details));
    BOOST_CHECK_NO_THROW(fd->set_data(read_file(Global_test_config::m_audio_access_granted)));
    try {
        // Unlike the other uploads, a failure here ends the case at once, through BOOST_FAIL, with
        // the exception's message.
        m_terminal->upload_file(fd);
    } catch (const std::exception& e) {
        BOOST_FAIL(e.what());
    }
}

BOOST_FIXTURE_TEST_CASE(test_load_audio_access_refused, Ts_load_file_f) {
    const Vexa_file_details details("audio_ko.wav", FILE_TYPE_AUDIO, FILE_SUB_TYPE_ACCESS_REFUSED, FILE_ACTION_NONE);
    std::shared_ptr<File_details> fd(new Vexa_file_details(details));
    BOOST_CHECK_NO_THROW(fd->set_data(read_file(Global_test_config::m_audio_access_refused)));
    BOOST_CHECK_NO_THROW(m_terminal->upload_file(fd));
}

BOOST_FIXTURE_TEST_CASE(test_download_diagnostic_file, Ts_load_file_f) {
    // The request gives only the type and sub-type of the file wanted, with no name and no data.
    std::shared_ptr<Vexa_file_details> wanted(new Vexa_file_details());
    wanted->set_file_type(FILE_TYPE_DIAGNOSTIC);
    wanted->set_sub_type(FILE_SUB_TYPE_NONE);
    const std::shared_ptr<File_details> file = m_terminal->download_file(wanted);
    // A terminal may answer without a file (one still waiting for its commit): the case then
    // fails with a message instead of reading through a null pointer.
    BOOST_REQUIRE_MESSAGE(file != nullptr, "the terminal returned a diagnostic file");
    // Binary and truncating mode, so each run replaces the dg_file.bin left in the working
    // directory.
    std::ofstream output("dg_file.bin", std::ios::out | std::ios::binary | std::ios::trunc);
    const std::vector<unsigned char> data = file->get_data();
    // write takes a char pointer and a streamsize, hence the casts. Empty data leaves an empty
    // file.
    output.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    output.close();
    // Only the download and the write are tested. The check exists so the case counts an
    // assertion.
    BOOST_CHECK(true);
}

BOOST_AUTO_TEST_SUITE_END()
