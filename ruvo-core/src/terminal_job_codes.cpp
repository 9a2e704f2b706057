// Terminal: the job-code categories the device keeps, and whether a user holds a job code.
#include <string>

#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/sim/job_codes_store.h"
#include "velkor/ruvo/sim/session.h"
#include "velkor/ruvo/terminal.h"

namespace velkor::ruvo {

namespace {

// Joins the ids in decimal with commas and no trailing separator: {3, 7} gives "3,7", and an empty
// list gives "".
std::string joined(const std::vector<unsigned int>& ids) {
    std::string text;
    for (unsigned int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

}  // namespace

// The whole category map is copied under the lock, and the result is built afterwards with empty
// code lists. Entries follow the store's iteration order, not any order the caller chose.
std::vector<Job_code_category> Terminal::retrieve_job_code_categories_indexes() const {
    sim::Device& device = sim::operation_device(*this, "Terminal::retrieve_job_code_categories_indexes");
    const auto stored = device.locked([](sim::Device& d) { return d.area<sim::Job_codes_store>().categories; });
    std::vector<Job_code_category> result;
    for (const auto& [id, category] : stored) result.emplace_back(id, category.title, std::vector<unsigned int>());
    return result;
}

std::vector<Job_code_category> Terminal::retrieve_job_code_categories(const std::vector<unsigned int>& ids) const {
    sim::Device& device = sim::operation_device(*this, "Terminal::retrieve_job_code_categories");
    // The joined text is built only when hooks are active, so the argument is not formatted
    // otherwise.
    if (sim::hooks_active()) sim::record_argument("Terminal::retrieve_job_code_categories", joined(ids));
    // Only the categories asked for are copied, in the order asked.
    return device.locked([&](sim::Device& d) {
        const auto& stored = d.area<sim::Job_codes_store>().categories;
        std::vector<Job_code_category> result;
        result.reserve(ids.size());
        // Ids with no stored category are skipped without an error. A repeated id yields the
        // category again, so the result can be shorter or longer than the number of distinct ids.
        for (unsigned int id : ids) {
            auto it = stored.find(id);
            if (it != stored.end()) result.emplace_back(id, it->second.title, it->second.codes);
        }
        return result;
    });
}

// The entries and the recorded text are built before the lock is taken. Each entry is recorded as
// id|title|codes, joined by ';'. For example, category 5 titled Day with codes {1, 2} gives
// "5|Day|1,2".
void Terminal::add_job_code_categories(const std::vector<Job_code_category>& categories) const {
    sim::Device& device = sim::operation_device(*this, "Terminal::add_job_code_categories");
    std::vector<std::pair<unsigned int, sim::Job_codes_store::Category>> incoming;
    std::string recorded;
    for (const Job_code_category& c : categories) {
        incoming.push_back({c.get_id(), {c.get_title(), c.get_codes()}});
        recorded += (recorded.empty() ? "" : ";") + std::to_string(incoming.back().first) + "|" +
                    incoming.back().second.title + "|" + joined(incoming.back().second.codes);
    }
    sim::record_argument("Terminal::add_job_code_categories", recorded);
    device.locked([&](sim::Device& d) {
        auto& store = d.area<sim::Job_codes_store>().categories;
        // Assignment by id replaces any existing category with the same id. If one call holds the
        // same id twice, the later entry wins.
        for (auto& [id, category] : incoming) store[id] = std::move(category);
    });
}

// Clears the categories only. The users' job codes in the same store are left as they are.
void Terminal::erase_job_code_categories() const {
    sim::Device& device = sim::operation_device(*this, "Terminal::erase_job_code_categories");
    device.locked([](sim::Device& d) { d.area<sim::Job_codes_store>().categories.clear(); });
}

// Each identifier gets its status, named by the identifier: removed, or not found (an error, and
// then the global status is an error too). A repeated identifier is not found the second time.
Status_set Terminal::remove_job_code_categories(const std::vector<unsigned int>& ids) const {
    sim::Device& device = sim::operation_device(*this, "Terminal::remove_job_code_categories");
    sim::record_argument("Terminal::remove_job_code_categories", joined(ids));
    // erase returns how many entries it removed, so 1 means the id was present. The vector matches
    // ids index by index, and the statuses below are built from it after the lock is released.
    std::vector<bool> removed = device.locked([&](sim::Device& d) {
        auto& store = d.area<sim::Job_codes_store>().categories;
        std::vector<bool> found;
        for (unsigned int id : ids) found.push_back(store.erase(id) == 1);
        return found;
    });
    // Example: with only 4 stored, ids {4, 9, 4} give status "4" OK, "9" not found and "4" not
    // found, and the global status becomes OPERATION_ERROR. An empty list leaves the set at
    // OPERATION_OK with no statuses.
    Status_set result(OPERATION_OK);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        result.add(Status(std::to_string(ids[i]), removed[i] ? OPERATION_OK : OPERATION_NOT_FOUND));
        if (!removed[i]) result.set_global_status(OPERATION_ERROR);
    }
    return result;
}

// A user with no entry holds no job code, so the answer is false. Otherwise the user's codes are
// scanned linearly for an equal code.
bool Terminal::check_user_in_job_code(const std::string& user, unsigned int job_code) const {
    sim::Device& device = sim::operation_device(*this, "Terminal::check_user_in_job_code");
    sim::record_argument("Terminal::check_user_in_job_code", user + "|" + std::to_string(job_code));
    return device.locked([&](sim::Device& d) {
        const auto& users = d.area<sim::Job_codes_store>().user_job_codes;
        auto it = users.find(user);
        if (it == users.end()) return false;
        for (unsigned int code : it->second)
            if (code == job_code) return true;
        return false;
    });
}

}  // namespace velkor::ruvo
