// Job-code categories: numbered groups of the job codes a terminal records with transactions.
#pragma once

#include <string>
#include <vector>

#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

class Job_code_category {
public:
    Job_code_category();
    Job_code_category(unsigned int id, const std::string& title, const std::vector<unsigned int>& codes);
    Job_code_category(const Job_code_category&) = default;
    Job_code_category& operator=(const Job_code_category&) = default;
    virtual ~Job_code_category() = default;

    unsigned int get_id() const;
    void set_id(unsigned int id);
    std::string get_title() const;
    void set_title(const std::string& title);
    // The codes in the order given; duplicates are kept.
    std::vector<unsigned int> get_codes() const;
    void set_codes(const std::vector<unsigned int>& codes);

private:
    unsigned int id_ = 0;
    std::string title_;
    std::vector<unsigned int> codes_;
    Instance_count live_{"Job_code_category"};
};

}  // namespace velkor::ruvo
