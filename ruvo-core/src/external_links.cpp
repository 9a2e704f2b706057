// External_links: grants, raw data and managed accesses, kept on the device's store.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/sim/services.h"
#include "velkor/ruvo/sim/user_interface_store.h"

namespace velkor::ruvo {

namespace {

// Runs f on the device's User_interface_store while the device is locked, and returns whatever f
// returns. decltype(auto) keeps a reference result a reference.
template <class F>
decltype(auto) with_store(const External_links& links, F&& f) {
    return sim::Service_access::device(links).locked(
        [&](sim::Device& d) { return f(d.area<sim::User_interface_store>()); });
}

// Two lowercase digits per byte: {0x0A, 0xFF} gives "0aff", and an empty vector gives "". The
// 3-char buffer holds two digits plus the terminator.
std::string hex(const std::vector<unsigned char>& bytes) {
    std::string text;
    char digits[3];
    for (unsigned char b : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", b);
        text += digits;
    }
    return text;
}

}  // namespace

void External_links::grant_access(Access_authorization authorization, unsigned int number) {
    sim::operation("External_links::grant_access");
    // The argument is recorded before validation, so a rejected call still leaves its trace.
    sim::record_argument("External_links::grant_access",
                         std::to_string(static_cast<int>(authorization)) + "|" + std::to_string(number));
    // Only the two known authorizations are accepted. Anything else throws before the store is
    // touched.
    if (authorization != ACCESS_AUTHORIZATION_DENIED && authorization != ACCESS_AUTHORIZATION_GRANTED)
        throw Invalid_entry_exception("unknown access authorization", "external_links", OPERATION_INVALID_ARGUMENT);
    // Grants are appended in call order, and repeats are kept as separate entries.
    with_store(*this, [&](sim::User_interface_store& s) { s.grants.emplace_back(authorization, number); });
}

void External_links::send_data(const std::vector<unsigned char>& data) {
    sim::operation("External_links::send_data");
    // The hex text is built only when hooks are active, which avoids formatting large payloads for
    // nothing.
    if (sim::hooks_active()) sim::record_argument("External_links::send_data", hex(data));
    with_store(*this, [&](sim::User_interface_store& s) { s.data_sent.push_back(data); });
}

void External_links::manage_access(std::shared_ptr<Access_parameters> parameters) {
    sim::operation("External_links::manage_access");
    // A null pointer is recorded as "none" before the throw, so the failed call stays traceable.
    if (!parameters) {
        sim::record_argument("External_links::manage_access", "none");
        throw Argument_null_exception("access parameters are null");
    }
    if (sim::hooks_active()) {
        const Screen_config_optional screen = parameters->get_screen_config();
        sim::record_argument("External_links::manage_access",
                             "uses=" + std::to_string(parameters.use_count()) + "|" + screen.get_text_line_1() + "|" +
                                 screen.get_text_line_2() + "|" + screen.get_text_line_3());
    }
    // Only a counter grows: the parameters themselves are not kept in the store.
    with_store(*this, [&](sim::User_interface_store& s) { ++s.accesses_managed; });
}

}  // namespace velkor::ruvo
