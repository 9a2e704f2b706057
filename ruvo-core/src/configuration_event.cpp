/*
 * Holds one configurable event: a Log_action id, an enable flag, a send-to-controller flag, a
 * clock-and-data id, three TTL trigger flags and a numeric id. Every getter and setter passes its
 * own qualified name to fields::read or fields::write, so each field access is a separate named
 * call into those helpers. The full constructor records one argument string that holds its seven
 * values. The default constructor records only the operation.
 */
#include "velkor/ruvo/configuration_event.h"

#include "value_fields.h"

namespace velkor::ruvo {

using fields::read;
using fields::shown;
using fields::write;

// Records only the operation. Every field, the numeric id included, is left to its declaration's
// initializer.
Configuration_event::Configuration_event() {
    sim::operation("Configuration_event::Configuration_event");
}

Configuration_event::Configuration_event(Log_action event_id, bool enable, bool send_to_controller,
                                         const std::string& clock_n_data_id, bool trigger_TTL0, bool trigger_TTL1,
                                         bool trigger_TTL2)
    : event_id_(event_id),
      enable_(enable),
      send_to_controller_(send_to_controller),
      clock_n_data_id_(clock_n_data_id),
      trigger_TTL0_(trigger_TTL0),
      trigger_TTL1_(trigger_TTL1),
      trigger_TTL2_(trigger_TTL2) {
    sim::operation("Configuration_event::Configuration_event");
    // The seven values go in parameter order, joined by '|'. The enum and the six flags pass
    // through shown, while clock_n_data_id is appended exactly as given. For example, an id of ab
    // gives a record whose fourth part is ab. The thrift numeric id is not part of this record.
    sim::record_argument("Configuration_event::Configuration_event",
                         shown(event_id) + "|" + shown(enable) + "|" + shown(send_to_controller) + "|" +
                             clock_n_data_id + "|" + shown(trigger_TTL0) + "|" + shown(trigger_TTL1) + "|" +
                             shown(trigger_TTL2));
}

Log_action Configuration_event::get_event_id() const {
    return read("Configuration_event::get_event_id", event_id_);
}
void Configuration_event::set_event_id(Log_action event_id) {
    write("Configuration_event::set_event_id", event_id_, event_id);
}

bool Configuration_event::get_enable() const {
    return read("Configuration_event::get_enable", enable_);
}
void Configuration_event::set_enable(bool enable) {
    write("Configuration_event::set_enable", enable_, enable);
}

bool Configuration_event::get_send_to_controller() const {
    return read("Configuration_event::get_send_to_controller", send_to_controller_);
}
void Configuration_event::set_send_to_controller(bool send) {
    write("Configuration_event::set_send_to_controller", send_to_controller_, send);
}

// Returns a std::string by value, so the caller's copy is unaffected by a later
// set_clock_n_data_id.
std::string Configuration_event::get_clock_n_data_id() const {
    return read("Configuration_event::get_clock_n_data_id", clock_n_data_id_);
}
void Configuration_event::set_clock_n_data_id(const std::string& id) {
    write("Configuration_event::set_clock_n_data_id", clock_n_data_id_, id);
}

bool Configuration_event::get_trigger_TTL0() const {
    return read("Configuration_event::get_trigger_TTL0", trigger_TTL0_);
}
void Configuration_event::set_trigger_TTL0(bool trigger) {
    write("Configuration_event::set_trigger_TTL0", trigger_TTL0_, trigger);
}

bool Configuration_event::get_trigger_TTL1() const {
    return read("Configuration_event::get_trigger_TTL1", trigger_TTL1_);
}
void Configuration_event::set_trigger_TTL1(bool trigger) {
    write("Configuration_event::set_trigger_TTL1", trigger_TTL1_, trigger);
}

bool Configuration_event::get_trigger_TTL2() const {
    return read("Configuration_event::get_trigger_TTL2", trigger_TTL2_);
}
void Configuration_event::set_trigger_TTL2(bool trigger) {
    write("Configuration_event::set_trigger_TTL2", trigger_TTL2_, trigger);
}

// Neither constructor sets this field, so it holds its declared value until set_thrift_numeric_id
// is called.
int Configuration_event::get_thrift_numeric_id() const {
    return read("Configuration_event::get_thrift_numeric_id", thrift_numeric_id_);
}
void Configuration_event::set_thrift_numeric_id(int id) {
    write("Configuration_event::set_thrift_numeric_id", thrift_numeric_id_, id);
}

}  // namespace velkor::ruvo
