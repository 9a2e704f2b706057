// Terminal: the factories of its services. Every service shares the connected device, so it keeps
// working after this terminal is gone.
#include <string>

#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/sim/services.h"
#include "velkor/ruvo/sim/session.h"
#include "velkor/ruvo/terminal.h"

namespace velkor::ruvo {

namespace {
// Gives the text under which an unsigned argument is recorded, its decimal digits, so a database
// number of 3 is recorded as "3".
std::string argument_text(unsigned int number) {
    return std::to_string(number);
}
// A string argument is already text, so it is recorded as it stands and returned by reference
// rather than converted.
const std::string& argument_text(const std::string& text) {
    return text;
}

// Builds any service of type S: the operation is named first, then each extra argument is recorded
// in order, and then S is made from the terminal's connected-device share together with the same
// arguments.
template <class S, class... Args>
S make_service(const Terminal& terminal, const char* operation, const Args&... args) {
    sim::operation(operation);
    (sim::record_argument(operation, argument_text(args)), ...);
    // The device share is requested under the same operation name that was just recorded, and the
    // raw arguments, not their text, go on to the service.
    return sim::Service_access::make<S>(sim::session_of(terminal).connected_device_share(operation), args...);
}
}  // namespace

Config_proxy Terminal::create_config_proxy() const {
    return make_service<Config_proxy>(*this, "Terminal::create_config_proxy");
}

// The database number is recorded as text and also passed to the proxy, so two proxies for
// different numbers differ both in the record and in the service.
Database_proxy Terminal::create_database_proxy(unsigned int database) const {
    return make_service<Database_proxy>(*this, "Terminal::create_database_proxy", database);
}

User_interface Terminal::create_user_interface() const {
    return make_service<User_interface>(*this, "Terminal::create_user_interface");
}

External_links Terminal::create_external_links() const {
    return make_service<External_links>(*this, "Terminal::create_external_links");
}

// The user string is recorded verbatim before the proxy is made for it.
User_log_proxy Terminal::create_user_log_proxy(const std::string& user) const {
    return make_service<User_log_proxy>(*this, "Terminal::create_user_log_proxy", user);
}

// The encoder number is forwarded in the same way as the database number.
Encoder Terminal::create_card_encoder(unsigned int encoder) const {
    return make_service<Encoder>(*this, "Terminal::create_card_encoder", encoder);
}

Log_proxy Terminal::create_log_proxy() const {
    return make_service<Log_proxy>(*this, "Terminal::create_log_proxy");
}

Bio_manager Terminal::create_bio_manager() const {
    return make_service<Bio_manager>(*this, "Terminal::create_bio_manager");
}

Key_management_system Terminal::create_key_management_system() const {
    return make_service<Key_management_system>(*this, "Terminal::create_key_management_system");
}

Schedule_manager Terminal::create_schedule_manager() const {
    return make_service<Schedule_manager>(*this, "Terminal::create_schedule_manager");
}

}  // namespace velkor::ruvo
