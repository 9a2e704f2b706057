// Terminal: upkeep of the device as a whole: ping, resets and restarts, versions, the disk's
// content, software updates, special requests and cancellation.
#include <algorithm>
#include <string>

#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/sim/files_store.h"
#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/sim/job_codes_store.h"
#include "velkor/ruvo/sim/maintenance_store.h"
#include "velkor/ruvo/sim/session.h"
#include "velkor/ruvo/sim/synthetic.h"
#include "velkor/ruvo/terminal.h"

namespace velkor::ruvo {

namespace {

// A part is reset when it is listed itself or when FACTORY_RESET_ALL is listed. With an empty list
// every part answers false, so factory_reset then only counts the call.
bool resets(const std::vector<Factory_reset_settings>& settings, Factory_reset_settings part) {
    for (Factory_reset_settings s : settings)
        if (s == part || s == FACTORY_RESET_ALL) return true;
    return false;
}

std::string joined(const std::vector<Factory_reset_settings>& settings) {
    std::string text;
    for (Factory_reset_settings s : settings) text += (text.empty() ? "" : ",") + std::to_string(s);
    return text;
}

// Builds a refusal: the global status is OPERATION_ERROR, and its single status is named after the
// step that refused.
Status_set refused_update(const char* step, Status_value value) {
    Status_set result(OPERATION_ERROR);
    result.add(Status(step, value));
    return result;
}

// Keeps the low 32 bits, most significant byte first. For example, 1027 (0x403) gives {0, 0, 4,
// 3}.
std::vector<unsigned char> big_endian(std::size_t value) {
    return {static_cast<unsigned char>(value >> 24), static_cast<unsigned char>(value >> 16),
            static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
}

}  // namespace

// operation_device is called for its effect on the operation; the device it returns is not used.
// The payload comes back unchanged.
std::vector<unsigned char> Terminal::ping(const std::vector<unsigned char>& payload) const {
    sim::operation_device(*this, "Terminal::ping");
    sim::record_argument("Terminal::ping", sim::hex(payload));
    return payload;
}

// Users, logs, configuration and schedules are restored by their own areas of the device; the parts
// kept here are job codes, files and the security state. The address, the factory keys and the
// passwords survive every reset.
void Terminal::factory_reset(const std::vector<Factory_reset_settings>& settings) const {
    sim::Device& device = sim::operation_device(*this, "Terminal::factory_reset");
    sim::record_argument("Terminal::factory_reset", joined(settings));
    // Every setting is checked before the lock is taken, so one bad value rejects the whole list
    // and nothing is changed. The check relies on the enumerators from FACTORY_RESET_CONFIGURATION
    // to FACTORY_RESET_ALL forming one range.
    for (Factory_reset_settings s : settings)
        if (s < FACTORY_RESET_CONFIGURATION || s > FACTORY_RESET_ALL)
            throw Argument_out_of_range_exception("unknown factory reset setting " + std::to_string(s));
    device.locked([&](sim::Device& d) {
        auto& upkeep = d.area<sim::Maintenance_state>();
        // Counted once per accepted call, whether or not any part is actually cleared.
        ++upkeep.factory_resets;
        if (resets(settings, FACTORY_RESET_JOB_CODES)) d.area<sim::Job_codes_store>().categories.clear();
        // In this area a users reset clears only the mapping from users to their job codes.
        if (resets(settings, FACTORY_RESET_USERS)) d.area<sim::Job_codes_store>().user_job_codes.clear();
        if (resets(settings, FACTORY_RESET_FILES)) d.area<sim::Files_store>().files.clear();
        if (resets(settings, FACTORY_RESET_CONFIGURATION)) upkeep.close_session();
        if (resets(settings, FACTORY_RESET_SECURITY)) {
            upkeep.security = SECURITY_STATE_UNSECURED;
            upkeep.certificates_loaded = false;
        }
    });
}

// Counts a hard reset and restarts the device. Uncommitted uploads are dropped only on request,
// and committed files always stay.
void Terminal::hard_reset(bool discard_uncommitted_files) const {
    sim::Device& device = sim::operation_device(*this, "Terminal::hard_reset");
    sim::record_argument("Terminal::hard_reset", discard_uncommitted_files ? "1" : "0");
    device.locked([&](sim::Device& d) {
        auto& upkeep = d.area<sim::Maintenance_state>();
        ++upkeep.hard_resets;
        upkeep.restart();
        if (discard_uncommitted_files) d.area<sim::Files_store>().remove_uncommitted();
    });
}

void Terminal::reboot() const {
    sim::Device& device = sim::operation_device(*this, "Terminal::reboot");
    // Unlike hard_reset, this only restarts: it leaves hard_resets unchanged and leaves every file
    // where it is.
    device.locked([](sim::Device& d) { d.area<sim::Maintenance_state>().restart(); });
}

void Terminal::retrieve_version() {
    sim::Device& device = sim::operation_device(*this, "Terminal::retrieve_version");
    sim::Session& session = sim::session_of(*this);
    // The version text is built under the lock as major.minor followed by a space and the embedded
    // version. For example, 2, 5 and "x" give "2.5 x". The text is stored on the session, which is
    // why the method is not const.
    session.version = device.locked([](sim::Device& d) {
        const sim::Identity& id = d.settings().identity;
        return std::to_string(id.major_firmware_version) + "." + std::to_string(id.minor_firmware_version) + " " +
               id.embedded_ruvo_version;
    });
    sim::record_argument("Terminal::retrieve_version", session.version);
}

std::vector<std::string> Terminal::get_disk_content(const std::string& folder) const {
    sim::Device& device = sim::operation_device(*this, "Terminal::get_disk_content");
    sim::record_argument("Terminal::get_disk_content", folder);
    // An empty folder or "/" lists the known folders. A name outside that list throws. The
    // diagnostic folder answers with its single file name without taking the lock.
    if (folder.empty() || folder == "/") return sim::folders();
    const std::vector<std::string> known = sim::folders();
    if (std::find(known.begin(), known.end(), folder) == known.end())
        throw File_not_found_exception("no folder " + folder + " on the terminal", "disk", OPERATION_NOT_FOUND);
    if (folder == sim::folder_of(FILE_TYPE_DIAGNOSTIC)) return {sim::diagnostic_file_name};
    return device.locked([&](sim::Device& d) {
        std::vector<std::string> names;
        // Only committed files are listed, in store order, by name alone. Uploads still waiting
        // for their commit do not appear.
        for (const sim::Stored_file& f : d.area<sim::Files_store>().files)
            if (f.committed && folder == sim::folder_of(f.key.type)) names.push_back(f.key.name);
        return names;
    });
}

// A refused update changes nothing and says why in its one status; an installed one lists its steps.
Status_set Terminal::update_software(const std::vector<unsigned char>& firmware, Firmware_file_format format,
                                     bool reboot_when_done) {
    sim::Device& device = sim::operation_device(*this, "Terminal::update_software");
    sim::record_argument("Terminal::update_software", std::to_string(firmware.size()) + "|" + std::to_string(format) +
                                                          "|" + (reboot_when_done ? "1" : "0"));
    // The format is checked before the firmware, so empty firmware in an unknown format is refused
    // as "format". Both refusals return before the lock is taken, so the update counter stays as
    // it was.
    if (format < FIRMWARE_FILE_FORMAT_PACKAGE || format > FIRMWARE_FILE_FORMAT_SCRIPT)
        return refused_update("format", OPERATION_NOT_SUPPORTED);
    if (firmware.empty()) return refused_update("firmware", OPERATION_INVALID_ARGUMENT);
    Status_set result(OPERATION_OK);
    // The steps are reported as a fixed list. Apart from being non-empty, the firmware bytes are
    // not examined.
    for (const char* step : {"format", "transfer", "install"}) result.add(Status(step, OPERATION_OK));
    if (reboot_when_done) result.add(Status("reboot", OPERATION_OK));
    device.locked([&](sim::Device& d) {
        auto& upkeep = d.area<sim::Maintenance_state>();
        ++upkeep.updates;
        // The restart happens under the same lock as the counter, and only when it was asked for.
        if (reboot_when_done) upkeep.restart();
    });
    return result;
}

// The device knows four requests: 1 echoes the payload, 2 returns it reversed, 3 returns its length
// as four big-endian bytes, 4 acknowledges with no bytes.
std::vector<unsigned char> Terminal::special_request(unsigned int request,
                                                     const std::vector<unsigned char>& payload) const {
    sim::operation_device(*this, "Terminal::special_request");
    sim::record_argument("Terminal::special_request", std::to_string(request) + "|" + sim::hex(payload));
    switch (request) {
        case 1:
            return payload;
        case 2:
            return std::vector<unsigned char>(payload.rbegin(), payload.rend());
        case 3:
            // For example, a five-byte payload gives {0, 0, 0, 5}.
            return big_endian(payload.size());
        case 4:
            return {};
        default:
            // Any request number outside 1 to 4 throws rather than returning bytes.
            throw Command_not_implemented_exception(
                "special request " + std::to_string(request) + " is not implemented", "special_request",
                OPERATION_NOT_SUPPORTED);
    }
}

// Needs no connection: it only asks this terminal's operation in progress to stop.
void Terminal::cancel_operation() const {
    sim::operation("Terminal::cancel_operation");
    // upload_file reads and clears this flag after each chunk, and it also clears the flag when it
    // starts. A cancel given before an upload begins therefore has no effect on that upload.
    sim::session_of(*this).cancel_requested = true;
}

}  // namespace velkor::ruvo
