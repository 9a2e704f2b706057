// How full a terminal's users databases are. Handed out through std::shared_ptr only; the concrete
// class follows the terminal's family.
#pragma once

#include "velkor/ruvo/instance_count.h"
#include "velkor/ruvo/terminal_class.h"

namespace velkor::ruvo {

// The capacity and the number of users of one users database; free room is what is left.
struct Users_db_occupancy {
    unsigned int capacity = 0;
    unsigned int size = 0;
    unsigned int free() const { return capacity > size ? capacity - size : 0; }
};

class Users_detailed_status {
public:
    virtual ~Users_detailed_status();

    unsigned int get_all_users_db_capacity() const;
    unsigned int get_all_users_db_size() const;
    unsigned int get_all_users_db_free() const;
    Terminal_class get_type() const;

protected:
    explicit Users_detailed_status(Terminal_class type);
    Users_detailed_status(const Users_detailed_status&) = default;
    Users_detailed_status& operator=(const Users_detailed_status&) = default;

private:
    virtual unsigned int get_all_users_db_capacity_impl() const = 0;
    virtual unsigned int get_all_users_db_size_impl() const = 0;
    virtual unsigned int get_all_users_db_free_impl() const = 0;

    Terminal_class type_;
    Instance_count live_{"Users_detailed_status"};
};

// The older family: one users database.
class Tolm_users_detailed_status : public Users_detailed_status {
public:
    Tolm_users_detailed_status();
    explicit Tolm_users_detailed_status(Users_db_occupancy all_users);
    ~Tolm_users_detailed_status() override;

private:
    unsigned int get_all_users_db_capacity_impl() const override;
    unsigned int get_all_users_db_size_impl() const override;
    unsigned int get_all_users_db_free_impl() const override;

    Users_db_occupancy all_users_;
    Instance_count live_{"Tolm_users_detailed_status"};
};

// The newer family: the enrolled users database holds every user; the VIP and white-list
// databases are reported beside it.
class Vexa_users_detailed_status : public Users_detailed_status {
public:
    Vexa_users_detailed_status();
    Vexa_users_detailed_status(Users_db_occupancy enrolled, Users_db_occupancy vip, Users_db_occupancy white_list);
    ~Vexa_users_detailed_status() override;

    unsigned int get_enrolled_users_db_capacity() const;
    unsigned int get_enrolled_users_db_size() const;
    unsigned int get_enrolled_users_db_free() const;
    unsigned int get_vip_users_db_capacity() const;
    unsigned int get_vip_users_db_size() const;
    unsigned int get_vip_users_db_free() const;
    unsigned int get_white_list_users_db_capacity() const;
    unsigned int get_white_list_users_db_size() const;
    unsigned int get_white_list_users_db_free() const;

private:
    unsigned int get_all_users_db_capacity_impl() const override;
    unsigned int get_all_users_db_size_impl() const override;
    unsigned int get_all_users_db_free_impl() const override;

    Users_db_occupancy enrolled_;
    Users_db_occupancy vip_;
    Users_db_occupancy white_list_;
    Instance_count live_{"Vexa_users_detailed_status"};
};

}  // namespace velkor::ruvo
