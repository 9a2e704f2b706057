// The job-code categories a device keeps, by identifier. Kept on the device as an area; with its
// mutex held.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace velkor::ruvo::sim {

struct Job_codes_store {
    struct Category {
        std::string title;
        std::vector<unsigned int> codes;
    };
    std::map<unsigned int, Category> categories;

    // The job codes each user holds, by user identifier: the users database's "job_code_list"
    // field stands here until the device keeps users databases.
    std::map<std::string, std::vector<unsigned int>> user_job_codes;
};

}  // namespace velkor::ruvo::sim
