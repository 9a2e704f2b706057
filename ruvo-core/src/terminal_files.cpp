// Terminal: files moved between the host and the device. An upload waits on the device for its
// commit; only committed files can be listed or downloaded. The diagnostic file is made by the
// device on every request.
#include <algorithm>
#include <optional>
#include <string>

#include "velkor/ruvo/event_handlers.h"
#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/sim/files_store.h"
#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/sim/maintenance_store.h"
#include "velkor/ruvo/sim/session.h"
#include "velkor/ruvo/terminal.h"

namespace velkor::ruvo {

namespace {

// Uploads travel in chunks of this size, each reported to the progress handler.
constexpr std::size_t chunk_size = 1024;

const File_details& given(const std::shared_ptr<File_details>& file) {
    if (!file) throw Argument_null_exception("no file details given");
    return *file;
}

sim::File_key key_of(const File_details& file) {
    sim::File_key key{file.get_file_type(), FILE_SUB_TYPE_NONE, file.get_name()};
    if (auto* newer = dynamic_cast<const Vexa_file_details*>(&file)) key.sub_type = newer->get_sub_type();
    return key;
}

std::string key_text(const sim::File_key& key) {
    return std::to_string(key.type) + "|" + std::to_string(key.sub_type) + "|" + key.name;
}

sim::Stored_file stored_copy(const File_details& file) {
    sim::Stored_file stored;
    stored.key = key_of(file);
    stored.data = file.get_data();
    if (auto* newer = dynamic_cast<const Vexa_file_details*>(&file)) {
        stored.action = newer->get_action();
    } else {
        stored.newer_family = false;
    }
    return stored;
}

// A new object for the caller, of the class the file came as.
std::shared_ptr<File_details> handed_back(const sim::Stored_file& file) {
    std::shared_ptr<File_details> copy;
    if (file.newer_family)
        copy = std::make_shared<Vexa_file_details>(file.key.name, file.key.type, file.key.sub_type, file.action);
    else
        copy = std::make_shared<File_details>(file.key.name, file.key.type);
    copy->set_data(file.data);
    return copy;
}

// With the device's mutex held. Its text follows the device's state; it holds no secret.
sim::Stored_file diagnostic_file(sim::Device& device) {
    const sim::Identity& id = device.settings().identity;
    const auto& upkeep = device.area<sim::Maintenance_state>();
    const std::string text = "diagnostic report\nserial number: " + id.serial_number +
                             "\nversion: " + id.embedded_ruvo_version +
                             "\nfiles: " + std::to_string(device.area<sim::Files_store>().files.size()) +
                             "\nrestarts: " + std::to_string(upkeep.restarts) + "\n";
    sim::Stored_file file;
    file.key = {FILE_TYPE_DIAGNOSTIC, FILE_SUB_TYPE_NONE, sim::diagnostic_file_name};
    file.data.assign(text.begin(), text.end());
    file.newer_family = device.settings().family == sim::Family::vexa;
    file.committed = true;
    return file;
}

}  // namespace

void Terminal::upload_file(const std::shared_ptr<File_details>& file) const {
    sim::Device& device = sim::operation_device(*this, "Terminal::upload_file");
    sim::Session& session = sim::session_of(*this);
    sim::Stored_file incoming = stored_copy(given(file));
    sim::record_argument("Terminal::upload_file", key_text(incoming.key) + "|" + std::to_string(incoming.data.size()));
    if (incoming.key.type == FILE_TYPE_DIAGNOSTIC)
        throw Operation_not_supported_exception("the diagnostic file is made by the terminal", "upload_file",
                                                OPERATION_NOT_SUPPORTED);
    if (incoming.key.name.empty())
        throw Invalid_entry_exception("a file to upload needs a name", "upload_file", OPERATION_INVALID_ARGUMENT);

    // Progress goes to whichever handler is registered when each chunk has gone; a handler that
    // throws, or a cancellation, ends the upload and nothing is stored.
    session.cancel_requested = false;
    const std::size_t total = incoming.data.size();
    std::size_t sent = 0;
    do {
        sent = std::min(total, sent + chunk_size);
        if (Progress_event_handler* handler = session.handler(&sim::Session::progress_handler))
            handler->on_progress_event(
                Progress_message(static_cast<unsigned int>(sent), static_cast<unsigned int>(total)));
        if (session.cancel_requested.exchange(false))
            throw Ruvo_operation_exception("the upload of " + incoming.key.name + " was cancelled");
    } while (sent < total);
    device.locked([&](sim::Device& d) { d.area<sim::Files_store>().put(std::move(incoming)); });
}

std::shared_ptr<File_details> Terminal::download_file(const std::shared_ptr<File_details>& file) const {
    sim::Device& device = sim::operation_device(*this, "Terminal::download_file");
    const sim::File_key key = key_of(given(file));
    sim::record_argument("Terminal::download_file", key_text(key));
    const std::optional<sim::Stored_file> found = device.locked([&](sim::Device& d) -> std::optional<sim::Stored_file> {
        if (key.type == FILE_TYPE_DIAGNOSTIC) return diagnostic_file(d);
        if (const sim::Stored_file* stored = d.area<sim::Files_store>().find(key)) return *stored;
        return std::nullopt;
    });
    if (!found)
        throw File_not_found_exception("no file " + key.name + " on the terminal", "download_file",
                                       OPERATION_NOT_FOUND);
    // An upload still waiting for its commit is known but cannot be had yet: the device sends no file.
    if (!found->committed) return nullptr;
    return handed_back(*found);
}

// A waiting upload commits in three steps, a committed file in one; an unknown file gets one
// step that carries the error code.
Commit_message Terminal::commit_file(const std::shared_ptr<File_details>& file, bool report) const {
    sim::Device& device = sim::operation_device(*this, "Terminal::commit_file");
    const sim::Session& session = sim::session_of(*this);
    const sim::File_key key = key_of(given(file));
    sim::record_argument("Terminal::commit_file", key_text(key) + "|" + (report ? "1" : "0"));
    enum class Found { none, waiting, committed };
    const Found found = device.locked([&](sim::Device& d) {
        sim::Stored_file* stored = d.area<sim::Files_store>().find(key);
        if (stored == nullptr) return Found::none;
        if (stored->committed) return Found::committed;
        stored->committed = true;
        return Found::waiting;
    });
    std::vector<Commit_message> steps;
    if (found == Found::none) {
        steps.emplace_back(0, true, static_cast<short>(OPERATION_NOT_FOUND));
    } else {
        if (found == Found::waiting) {
            steps.emplace_back(0, false, 0);
            steps.emplace_back(50, false, 0);
        }
        steps.emplace_back(100, false, 0);
    }
    if (report) {
        // The device reports the commit from a thread of its own; a failing handler does not undo
        // the commit, and what it said is kept for tests.
        const std::string failure = sim::run_on_core_thread([&] {
            for (const Commit_message& step : steps)
                if (Commit_event_handler* handler = session.handler(&sim::Session::commit_handler))
                    handler->on_commit_event(step);
        });
        if (!failure.empty()) sim::record_argument("Terminal::commit_handler_failure", failure);
    }
    return steps.back();
}

void Terminal::cancel_file(const std::shared_ptr<File_details>& file) const {
    sim::Device& device = sim::operation_device(*this, "Terminal::cancel_file");
    const sim::File_key key = key_of(given(file));
    sim::record_argument("Terminal::cancel_file", key_text(key));
    device.locked([&](sim::Device& d) {
        sim::Files_store& store = d.area<sim::Files_store>();
        const sim::Stored_file* stored = store.find(key);
        if (stored == nullptr || stored->committed)
            throw File_not_found_exception("no upload of " + key.name + " waits for its commit", "cancel_file",
                                           OPERATION_NOT_FOUND);
        store.remove(key);
    });
}

void Terminal::delete_file(const std::shared_ptr<File_details>& file) const {
    sim::Device& device = sim::operation_device(*this, "Terminal::delete_file");
    const sim::File_key key = key_of(given(file));
    sim::record_argument("Terminal::delete_file", key_text(key));
    if (key.type == FILE_TYPE_DIAGNOSTIC)
        throw Operation_not_supported_exception("the diagnostic file cannot be deleted", "delete_file",
                                                OPERATION_NOT_SUPPORTED);
    device.locked([&](sim::Device& d) {
        if (!d.area<sim::Files_store>().remove(key))
            throw File_not_found_exception("no file " + key.name + " on the terminal", "delete_file",
                                           OPERATION_NOT_FOUND);
    });
}

std::vector<std::shared_ptr<File_details>> Terminal::retrieve_available_files(const File_type& type) const {
    sim::Device& device = sim::operation_device(*this, "Terminal::retrieve_available_files");
    sim::record_argument("Terminal::retrieve_available_files", std::to_string(type));
    const std::vector<sim::Stored_file> available = device.locked([&](sim::Device& d) {
        std::vector<sim::Stored_file> files;
        if (type == FILE_TYPE_DIAGNOSTIC) {
            files.push_back(diagnostic_file(d));
        } else {
            for (const sim::Stored_file& f : d.area<sim::Files_store>().files)
                if (f.committed && f.key.type == type) files.push_back(f);
        }
        return files;
    });
    std::vector<std::shared_ptr<File_details>> result;
    for (const sim::Stored_file& f : available) result.push_back(handed_back(f));
    return result;
}

}  // namespace velkor::ruvo
