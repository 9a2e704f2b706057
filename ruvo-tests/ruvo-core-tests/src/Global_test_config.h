// Run-wide configuration of the scenario program: where the terminal under test is, what it
// supports, the media files the suites upload, and the credentials the suites hand to it.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "velkor/ruvo/terminal_kinds.h"

struct Global_test_config {
    Global_test_config();
    ~Global_test_config();

    std::ofstream m_log_file;

    static std::string m_ip_address;
    static std::uint16_t m_port_number;
    static std::uint16_t m_ssl_port_number;
    static bool m_iclass_support;
    static bool m_desfire_support;
    static bool m_mifare_support;
    static bool m_q3_cards_support;
    static bool m_rsa_keys_support;
    static std::int32_t m_is_vexa;
    static velkor::ruvo::Application_protocol m_protocol;
    static std::string m_video_file;
    static std::string m_audio_access_refused;
    static std::string m_audio_access_granted;
    static std::string m_dynamic_message_image;

    // Credentials are settings of the run, taken from the environment (see credentials.h); they
    // are never written to the log or the report.
    static std::string m_kms_password;
    static std::string m_certificate_passphrase;
    static std::string m_client_key_passphrase;
};
