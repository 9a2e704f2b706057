// A terminal's serial line: communication system, baud rate, data bits, parity, stop bits and net
// identifier. Data bits, parity and stop bits that are not set hold -1.
#pragma once

#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

enum Communication_system : int {
    NO_COMMUNICATION_SYSTEM = 0,
    COMMUNICATION_SYSTEM_RS232 = 1,
    COMMUNICATION_SYSTEM_RS485 = 2,
    COMMUNICATION_SYSTEM_RS422 = 3,
};

// Each rate's value is its speed in bauds, so BAUDS_19200 converts to the number 19200, and 0
// means no rate is chosen.
enum Baud_rate : int {
    NO_BAUD_RATE = 0,
    BAUDS_9600 = 9600,
    BAUDS_19200 = 19200,
    BAUDS_38400 = 38400,
    BAUDS_57600 = 57600,
    BAUDS_115200 = 115200,
};

// The set values equal their bit counts, 7 and 8, and -1 marks a count not yet set.
enum Data_bits : int {
    DATA_BITS_NOT_SET = -1,
    SEVEN_DATA_BITS = 7,
    EIGHT_DATA_BITS = 8,
};

// Unset (-1) is kept apart from no parity (0): a line known to use no parity bit is not the same
// as one whose parity was never given.
enum Parity_bit : int {
    PARITY_NOT_SET = -1,
    NO_PARITY_BIT = 0,
    ODD_PARITY_BIT = 1,
    EVEN_PARITY_BIT = 2,
};

enum Stop_bits : int {
    STOP_BITS_NOT_SET = -1,
    ONE_STOP_BIT = 1,
    TWO_STOP_BITS = 2,
};

class Serial_communication_settings {
public:
    Serial_communication_settings();
    Serial_communication_settings(const Serial_communication_settings&) = default;
    Serial_communication_settings& operator=(const Serial_communication_settings&) = default;
    // The destructor is virtual, so deleting a derived settings object through a pointer to this
    // class is defined.
    virtual ~Serial_communication_settings() = default;

    Communication_system get_communication_system() const;
    void set_communication_system(Communication_system system);
    Baud_rate get_baud_rate() const;
    void set_baud_rate(Baud_rate rate);
    Data_bits get_data_bits() const;
    void set_data_bits(Data_bits bits);
    Parity_bit get_parity_bit() const;
    void set_parity_bit(Parity_bit parity);
    Stop_bits get_stop_bits() const;
    void set_stop_bits(Stop_bits bits);
    unsigned int get_net_id() const;
    void set_net_id(unsigned int net_id);

private:
    // Settings made by default report no system, no rate, -1 for data bits, parity and stop bits,
    // and net identifier 0.
    Communication_system system_ = NO_COMMUNICATION_SYSTEM;
    Baud_rate baud_rate_ = NO_BAUD_RATE;
    Data_bits data_bits_ = DATA_BITS_NOT_SET;
    Parity_bit parity_ = PARITY_NOT_SET;
    Stop_bits stop_bits_ = STOP_BITS_NOT_SET;
    unsigned int net_id_ = 0;
    Instance_count live_{"Serial_communication_settings"};
};

}  // namespace velkor::ruvo
