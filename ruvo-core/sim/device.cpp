/*
 * Builds the identity a simulated terminal reports, choosing each value by whether the family is
 * vexa, and constructs a device from an id and its settings.
 */
#include "velkor/ruvo/sim/device.h"

#include "velkor/ruvo/terminal_kinds.h"

namespace velkor::ruvo::sim {

Identity default_identity(Family family, const std::string& serial_number) {
    Identity id;
    // Any family other than vexa gets the tolm values.
    const bool vexa = family == Family::vexa;
    id.serial_number = serial_number;
    // For serial "1234" on a vexa terminal this gives "VX-1234-01".
    id.extended_serial_number = (vexa ? "VX-" : "TL-") + serial_number + "-01";
    id.embedded_ruvo_version = vexa ? "4.12.3" : "3.8.1";
    id.contactless_version = vexa ? "CL 2.4.0" : "CL 1.9.2";
    id.bio_sensor_product_info = vexa ? "VX-FP500 optical sensor" : "TL-FP300 optical sensor";
    id.bio_sensor_sensor_info = "500 dpi, 416 x 416";
    id.bio_sensor_software_info = vexa ? "FPS 7.2.0" : "FPS 5.4.1";
    id.bio_sensor_version_info = vexa ? "7.2.0 build 311" : "5.4.1 build 87";
    id.bio_application_name = vexa ? "VexaBio" : "TolmBio";
    id.bio_application_version = vexa ? "2.3.0" : "1.6.4";
    id.bio_application_comment = "release";

    id.terminal_type = vexa ? TERMINAL_TYPE_VEXA_PRO : TERMINAL_TYPE_TOLM_PRIME;
    id.platform_type = vexa ? PLATFORM_TYPE_IMX8 : PLATFORM_TYPE_ARM9;
    id.keyboard_type = vexa ? KEYBOARD_TYPE_TOUCH : KEYBOARD_TYPE_NUMERIC;
    id.reader_type = READER_TYPE_MULTI;
    id.screen_type = vexa ? SCREEN_TYPE_COLOR_TOUCH : SCREEN_TYPE_MONOCHROME;
    id.buzzer_type = vexa ? BUZZER_TYPE_SPEAKER : BUZZER_TYPE_BEEPER;

    id.minor_firmware_version = vexa ? 12 : 8;
    id.major_firmware_version = vexa ? 4 : 3;
    id.receipt_buffer_size = vexa ? 65536 : 4096;
    id.send_buffer_size = vexa ? 65536 : 4096;
    // A vexa terminal reports one database of up to 50000 users, and any other family reports four
    // of up to 3000 each.
    id.database_count = vexa ? 1 : 4;
    id.max_number_of_users_per_base = vexa ? 50000 : 3000;

    id.descriptors = {{"model", vexa ? "VX-PRO" : "TL-PRIME"},
                      {"hardware_revision", vexa ? "C" : "B"},
                      {"serial_number", serial_number}};
    // Every family gets these three peripherals, and vexa adds the camera as a fourth.
    id.peripherals = {TERMINAL_PERIPHERAL_CONTACTLESS_READER, TERMINAL_PERIPHERAL_FINGERPRINT_SENSOR,
                      TERMINAL_PERIPHERAL_DOOR_RELAY};
    if (vexa) id.peripherals.push_back(TERMINAL_PERIPHERAL_CAMERA);
    return id;
}

// The settings are taken by value and moved into the device.
Device::Device(long id, Device_settings settings) : id_(id), settings_(std::move(settings)) {}

}  // namespace velkor::ruvo::sim
