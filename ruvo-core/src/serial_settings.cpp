/*
 * Holds the settings of a serial link, each one a single member behind a getter and a setter.
 * Every accessor is a one-line call to fields::read or fields::write that passes its own qualified
 * name, so each access is reported under that name. The using declarations bring these helpers in
 * at namespace scope. No setter checks its value here, so any enum value or net id is stored as
 * given.
 */
#include "velkor/ruvo/serial_settings.h"

#include "value_fields.h"

namespace velkor::ruvo {

using fields::read;
using fields::write;

// Only the constructor calls sim::operation directly, and it has no argument to record.
Serial_communication_settings::Serial_communication_settings() {
    sim::operation("Serial_communication_settings::Serial_communication_settings");
}

Communication_system Serial_communication_settings::get_communication_system() const {
    return read("Serial_communication_settings::get_communication_system", system_);
}
void Serial_communication_settings::set_communication_system(Communication_system system) {
    write("Serial_communication_settings::set_communication_system", system_, system);
}

Baud_rate Serial_communication_settings::get_baud_rate() const {
    return read("Serial_communication_settings::get_baud_rate", baud_rate_);
}
void Serial_communication_settings::set_baud_rate(Baud_rate rate) {
    write("Serial_communication_settings::set_baud_rate", baud_rate_, rate);
}

Data_bits Serial_communication_settings::get_data_bits() const {
    return read("Serial_communication_settings::get_data_bits", data_bits_);
}
void Serial_communication_settings::set_data_bits(Data_bits bits) {
    write("Serial_communication_settings::set_data_bits", data_bits_, bits);
}

Parity_bit Serial_communication_settings::get_parity_bit() const {
    return read("Serial_communication_settings::get_parity_bit", parity_);
}
void Serial_communication_settings::set_parity_bit(Parity_bit parity) {
    write("Serial_communication_settings::set_parity_bit", parity_, parity);
}

Stop_bits Serial_communication_settings::get_stop_bits() const {
    return read("Serial_communication_settings::get_stop_bits", stop_bits_);
}
void Serial_communication_settings::set_stop_bits(Stop_bits bits) {
    write("Serial_communication_settings::set_stop_bits", stop_bits_, bits);
}

unsigned int Serial_communication_settings::get_net_id() const {
    return read("Serial_communication_settings::get_net_id", net_id_);
}
// Any unsigned id is accepted, zero included.
void Serial_communication_settings::set_net_id(unsigned int net_id) {
    write("Serial_communication_settings::set_net_id", net_id_, net_id);
}

}  // namespace velkor::ruvo
