/*
 * Holds a job code category: a numeric id, a title and a list of unsigned codes. Every accessor
 * calls sim::operation with its qualified name. Each setter and the full constructor also record
 * the new value as text before storing it. Lists are recorded through the local joined() helper.
 */
#include "velkor/ruvo/job_codes.h"

#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo {

namespace {
// Joins codes with commas and no trailing separator: {3,7,12} gives "3,7,12", and an empty list
// gives an empty string.
std::string joined(const std::vector<unsigned int>& codes) {
    std::string text;
    for (unsigned int code : codes) text += (text.empty() ? "" : ",") + std::to_string(code);
    return text;
}
}  // namespace

Job_code_category::Job_code_category() {
    sim::operation("Job_code_category::Job_code_category");
}

Job_code_category::Job_code_category(unsigned int id, const std::string& title, const std::vector<unsigned int>& codes)
    : id_(id), title_(title), codes_(codes) {
    sim::operation("Job_code_category::Job_code_category");
    // Records id, title and codes separated by "|", for example id 4, title "Night" and codes
    // {3,7} give "4|Night|3,7".
    sim::record_argument("Job_code_category::Job_code_category",
                         std::to_string(id) + "|" + title + "|" + joined(codes));
}

unsigned int Job_code_category::get_id() const {
    sim::operation("Job_code_category::get_id");
    return id_;
}

void Job_code_category::set_id(unsigned int id) {
    sim::operation("Job_code_category::set_id");
    sim::record_argument("Job_code_category::set_id", std::to_string(id));
    id_ = id;
}

std::string Job_code_category::get_title() const {
    sim::operation("Job_code_category::get_title");
    return title_;
}

void Job_code_category::set_title(const std::string& title) {
    sim::operation("Job_code_category::set_title");
    sim::record_argument("Job_code_category::set_title", title);
    title_ = title;
}

// Returns the list by value, so changing the result does not change the category; use set_codes to
// replace it.
std::vector<unsigned int> Job_code_category::get_codes() const {
    sim::operation("Job_code_category::get_codes");
    return codes_;
}

void Job_code_category::set_codes(const std::vector<unsigned int>& codes) {
    sim::operation("Job_code_category::set_codes");
    sim::record_argument("Job_code_category::set_codes", joined(codes));
    codes_ = codes;
}

}  // namespace velkor::ruvo
