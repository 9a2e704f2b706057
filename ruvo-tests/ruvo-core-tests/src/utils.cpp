/*
 * Helpers that read test data files into byte vectors, encode small numbers and flags as user-data
 * bytes, build the standard test user record for each terminal family, and compare two byte
 * vectors under a logged message. Both record builders share the same two fingerprint templates
 * through add_standard_templates, read with read_file from paths relative to the working
 * directory. Each user-data value is a byte vector, so numbers pass through uint8_to_bytes,
 * uint16_to_bytes or bool_to_bytes and text through text_bytes.
 */
#include "utils.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/test/unit_test.hpp>
#include <fstream>
#include <limits>

#include "velkor/ruvo/bio_data.h"

namespace ruvo = velkor::ruvo;

std::vector<unsigned char> read_file(std::string path) {
    // Unbuffered: the bulk cases read a small template once per user, and a stream buffer for each
    // read would cost more than the read itself.
    std::ifstream file;
    // The buffer is set before open, so the stream is unbuffered from its first read.
    file.rdbuf()->pubsetbuf(nullptr, 0);
    file.open(path, std::ios::in | std::ios::binary);
    std::uint32_t size = 0;
    if (file.is_open()) {
        file.seekg(0, std::ios::end);
        const std::streamoff end = file.tellg();
        file.seekg(0, std::ios::beg);
        // A path that has no size (a directory) or one beyond the 32-bit count reads as empty
        // rather than as a huge or truncated buffer.
        if (end > 0 && end <= std::streamoff(std::numeric_limits<std::uint32_t>::max())) {
            size = static_cast<std::uint32_t>(end);
        }
    }
    // A failed open or a rejected size leaves size at 0, so the result is an empty vector and no
    // read is attempted.
    std::vector<unsigned char> bytes(size, 0);
    if (size != 0) {
        file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    }
    if (file.is_open()) {
        file.close();
    }
    return bytes;
}

std::vector<unsigned char> uint16_to_bytes(std::uint16_t value) {
    // High byte first: 83 gives {0x00, 0x53} and 21 gives {0x00, 0x15}.
    return {static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value & 0xFF)};
}

std::vector<unsigned char> uint8_to_bytes(std::uint8_t value) {
    return {value};
}

std::vector<unsigned char> bool_to_bytes(bool value) {
    // One byte, 1 for true and 0 for false.
    return {static_cast<unsigned char>(value ? 1 : 0)};
}

namespace {

std::vector<unsigned char> text_bytes(const std::string& text) {
    return std::vector<unsigned char>(text.begin(), text.end());
}

// A missing template file yields empty bio data rather than an error, since read_file returns an
// empty vector.
void add_standard_templates(ruvo::Record& record) {
    record.add_bio_data(ruvo::Bio_data(read_file("./data/fingerprints/F0000001.tpl"), ruvo::Bio_data_type(0),
                                       ruvo::Bio_data_format(2), ruvo::Bio_data_identifier(2), 83));
    record.add_bio_data(ruvo::Bio_data(read_file("./data/fingerprints/F0000002.tpl"), ruvo::Bio_data_type(0),
                                       ruvo::Bio_data_format(2), ruvo::Bio_data_identifier(7), 78));
}

}  // namespace

ruvo::Record make_vexa_user_record(std::string id, int fingers) {
    ruvo::Record record(id);
    add_standard_templates(record);
    // A fingers value of 3 or more adds a third template marked as duress; 2 or less leaves only
    // the two standard templates.
    if (fingers > 2) {
        ruvo::Bio_data duress(read_file("./data/fingerprints/F0000003.tpl"), ruvo::Bio_data_type(0),
                              ruvo::Bio_data_format(2), ruvo::Bio_data_identifier(5), 70);
        duress.set_duress(ruvo::Bio_data_duress(1));
        record.add_bio_data(duress);
    }
    record.set_user_data_field("name", text_bytes("Name_" + id));
    record.set_user_data_field("first_name", text_bytes("Fname_" + id));
    record.set_user_data_field("schedule_nb", uint8_to_bytes(1));
    record.set_user_data_field("PIN_code", text_bytes("4602618"));
    record.set_user_data_field("user_card_sn", text_bytes("F6F6E6B6"));
    record.set_user_data_field("job_code_list", uint16_to_bytes(83));
    record.set_user_data_field("apply_holiday_schedule", uint8_to_bytes(1));
    record.set_user_data_field("specific_relay_duration_in_sec", uint16_to_bytes(21));
    // The current local time in Boost's basic ISO form, with a T between the date digits and the
    // time digits.
    const std::string expiry = boost::posix_time::to_iso_string(boost::posix_time::second_clock::local_time());
    record.set_user_data_field("expiry_date", text_bytes(expiry));
    record.set_user_data_field("user_rule", uint8_to_bytes(2));
    record.set_user_data_field("white_list_flag", bool_to_bytes(true));
    // Eighty-four bytes, all 0xFF.
    record.set_user_data_field("legacy_timemask", std::vector<unsigned char>(84, 0xFF));
    record.set_user_data_field("legacy_extended_id", text_bytes("legacy_id"));
    record.set_user_data_field("user_role", uint8_to_bytes(2));
    record.set_user_data_field("VIP_list_flag", uint8_to_bytes(0));
    record.set_user_data_field("additional_data", text_bytes("additional_data"));
    record.set_no_check_on_template(ruvo::Duplicate_template_detection(1));
    return record;
}

ruvo::Record make_tolm_user_record(std::string id) {
    ruvo::Record record(id);
    add_standard_templates(record);
    // This family's record uses upper-case field names and never gets a duress template.
    record.set_user_data_field("ADMIN", std::vector<unsigned char>(3, 0));
    record.set_user_data_field("TMSK", std::vector<unsigned char>(84, 0xFF));
    record.set_user_data_field("NAME", text_bytes("Name_" + id));
    record.set_user_data_field("FNAME", text_bytes("Fname_" + id));
    record.set_no_check_on_template(ruvo::Duplicate_template_detection(1));
    return record;
}

void check_collections(std::string message, std::vector<unsigned char> values, std::vector<unsigned char> expected) {
    // The message is logged first, so a mismatch reported by the check appears under it.
    // BOOST_CHECK lets the case go on after a mismatch.
    BOOST_TEST_MESSAGE(message);
    BOOST_CHECK_EQUAL_COLLECTIONS(values.begin(), values.end(), expected.begin(), expected.end());
}
