/*
 * Reports how full a terminal's user databases are. Users_detailed_status holds the terminal class
 * chosen by the subclass and provides the public getters, each of which counts its operation and
 * then asks the subclass's _impl method for the number. Tolm_users_detailed_status answers from
 * one occupancy. Vexa_users_detailed_status answers the all-users getters from its enrolled
 * database, and has its own getters for the enrolled, VIP and white-list databases. All figures
 * are fixed when the object is made, since no method here changes them.
 */
#include "velkor/ruvo/users_status.h"

#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo {

// Counts no operation of its own; the subclass passes its terminal class and counts its own
// construction.
Users_detailed_status::Users_detailed_status(Terminal_class type) : type_(type) {}

Users_detailed_status::~Users_detailed_status() = default;

// The base counts the operation under its own name before delegating, so the _impl methods below
// never count again.
unsigned int Users_detailed_status::get_all_users_db_capacity() const {
    sim::operation("Users_detailed_status::get_all_users_db_capacity");
    return get_all_users_db_capacity_impl();
}

unsigned int Users_detailed_status::get_all_users_db_size() const {
    sim::operation("Users_detailed_status::get_all_users_db_size");
    return get_all_users_db_size_impl();
}

unsigned int Users_detailed_status::get_all_users_db_free() const {
    sim::operation("Users_detailed_status::get_all_users_db_free");
    return get_all_users_db_free_impl();
}

Terminal_class Users_detailed_status::get_type() const {
    sim::operation("Users_detailed_status::get_type");
    return type_;
}

// Delegates with a value-initialised occupancy, so construction is counted once, by the delegated
// constructor.
Tolm_users_detailed_status::Tolm_users_detailed_status() : Tolm_users_detailed_status(Users_db_occupancy{}) {}

Tolm_users_detailed_status::Tolm_users_detailed_status(Users_db_occupancy all_users)
    : Users_detailed_status(TERMINAL_CLASS_TOLM), all_users_(all_users) {
    sim::operation("Tolm_users_detailed_status::Tolm_users_detailed_status");
}

Tolm_users_detailed_status::~Tolm_users_detailed_status() = default;

// Each figure is read straight from all_users_ without counting, because the base getter already
// did.
unsigned int Tolm_users_detailed_status::get_all_users_db_capacity_impl() const {
    return all_users_.capacity;
}
unsigned int Tolm_users_detailed_status::get_all_users_db_size_impl() const {
    return all_users_.size;
}
unsigned int Tolm_users_detailed_status::get_all_users_db_free_impl() const {
    return all_users_.free();
}

// Delegates with three value-initialised occupancies, so construction is counted once.
Vexa_users_detailed_status::Vexa_users_detailed_status()
    : Vexa_users_detailed_status(Users_db_occupancy{}, Users_db_occupancy{}, Users_db_occupancy{}) {}

Vexa_users_detailed_status::Vexa_users_detailed_status(Users_db_occupancy enrolled, Users_db_occupancy vip,
                                                       Users_db_occupancy white_list)
    : Users_detailed_status(TERMINAL_CLASS_VEXA), enrolled_(enrolled), vip_(vip), white_list_(white_list) {
    sim::operation("Vexa_users_detailed_status::Vexa_users_detailed_status");
}

Vexa_users_detailed_status::~Vexa_users_detailed_status() = default;

// The all-users figures are the enrolled database's. So get_all_users_db_size and
// get_enrolled_users_db_size return the same number, but they are counted under different
// operation names.
unsigned int Vexa_users_detailed_status::get_all_users_db_capacity_impl() const {
    return enrolled_.capacity;
}
unsigned int Vexa_users_detailed_status::get_all_users_db_size_impl() const {
    return enrolled_.size;
}
unsigned int Vexa_users_detailed_status::get_all_users_db_free_impl() const {
    return enrolled_.free();
}

// The direct getters count under their own names and read the occupancies without going through
// the base getters.
unsigned int Vexa_users_detailed_status::get_enrolled_users_db_capacity() const {
    sim::operation("Vexa_users_detailed_status::get_enrolled_users_db_capacity");
    return enrolled_.capacity;
}

unsigned int Vexa_users_detailed_status::get_enrolled_users_db_size() const {
    sim::operation("Vexa_users_detailed_status::get_enrolled_users_db_size");
    return enrolled_.size;
}

unsigned int Vexa_users_detailed_status::get_enrolled_users_db_free() const {
    sim::operation("Vexa_users_detailed_status::get_enrolled_users_db_free");
    return enrolled_.free();
}

unsigned int Vexa_users_detailed_status::get_vip_users_db_capacity() const {
    sim::operation("Vexa_users_detailed_status::get_vip_users_db_capacity");
    return vip_.capacity;
}

unsigned int Vexa_users_detailed_status::get_vip_users_db_size() const {
    sim::operation("Vexa_users_detailed_status::get_vip_users_db_size");
    return vip_.size;
}

unsigned int Vexa_users_detailed_status::get_vip_users_db_free() const {
    sim::operation("Vexa_users_detailed_status::get_vip_users_db_free");
    return vip_.free();
}

unsigned int Vexa_users_detailed_status::get_white_list_users_db_capacity() const {
    sim::operation("Vexa_users_detailed_status::get_white_list_users_db_capacity");
    return white_list_.capacity;
}

unsigned int Vexa_users_detailed_status::get_white_list_users_db_size() const {
    sim::operation("Vexa_users_detailed_status::get_white_list_users_db_size");
    return white_list_.size;
}

unsigned int Vexa_users_detailed_status::get_white_list_users_db_free() const {
    sim::operation("Vexa_users_detailed_status::get_white_list_users_db_free");
    return white_list_.free();
}

}  // namespace velkor::ruvo
