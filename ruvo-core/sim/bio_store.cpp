/*
 * Looks up and stores user records in one users database of the simulated device's users store,
 * chosen by the device family and a database number, and builds a finger image from a simulated
 * finger.
 */
#include "velkor/ruvo/sim/bio_store.h"

#include <algorithm>

#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/sim/synthetic.h"
#include "velkor/ruvo/sim/users_store.h"

namespace velkor::ruvo::sim {

std::optional<Matched_user> user_with_template(Device& device, unsigned int database,
                                               const std::vector<unsigned char>& template_bytes) {
    const Users_database& users = device.area<Users_store>().database(device.settings().family, database);
    // A missing database gives no match rather than an error, while store_user throws instead.
    if (!users.exists) return std::nullopt;
    // The first record in store order that holds any bio data byte-for-byte equal to the template
    // wins, and the returned index is its position in records.
    for (std::size_t i = 0; i < users.records.size(); ++i) {
        const Record& user = users.records[i];
        for (unsigned int t = 0; t < user.get_bio_data_list_size(); ++t)
            if (user.get_bio_data(t).get_data() == template_bytes)
                return Matched_user{user, static_cast<unsigned int>(i)};
    }
    return std::nullopt;
}

unsigned int store_user(Device& device, unsigned int database, const Record& record) {
    Users_database& users = device.area<Users_store>().database(device.settings().family, database);
    if (!users.exists)
        throw Database_exception("no users database " + std::to_string(database), "enroll", OPERATION_NOT_FOUND);
    users.put(record.get_record_id(), record);
    ++users.revision;
    return static_cast<unsigned int>(users.find(record.get_record_id()));
}

std::vector<unsigned char> finger_image(const Simulated_finger& finger) {
    // Negative dimensions count as zero, so a width of -5 gives an empty image, while 416 by 416
    // gives 173056 bytes.
    const std::size_t size =
        static_cast<std::size_t>(std::max(finger.width, 0)) * static_cast<std::size_t>(std::max(finger.height, 0));
    return synthetic_bytes(fingerprint(finger.template_bytes.data(), finger.template_bytes.size()), size);
}

}  // namespace velkor::ruvo::sim
