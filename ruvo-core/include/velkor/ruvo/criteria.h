// The criteria of a log search. Every field is optional: a new object selects everything, and a
// field counts once its setter has been called. Getters of unset fields give the field's zero.
#pragma once

#include <string>
#include <vector>

#include "velkor/ruvo/instance_count.h"
#include "velkor/ruvo/log_action.h"
#include "velkor/ruvo/log_kinds.h"

namespace velkor::ruvo {

// Each optional criterion is stored as a value plus a set flag, so a criterion set on purpose to
// its zero, such as an offset of 0, still reads as set and is told apart from one never set.
class Criteria {
public:
    // Leaves every criterion unset, which is what lets a new object select everything.
    Criteria();
    virtual ~Criteria() = default;

    void set_filter(Operation_log_filter filter);
    Operation_log_filter get_filter();
    bool is_filter_set();
    void set_action_status(Operation_log_status status);
    Operation_log_status get_action_status();
    bool is_action_status_set();
    void set_date_to(std::string date);
    std::string get_date_to();
    bool is_date_to_set();
    void set_date_from(std::string date);
    std::string get_date_from();
    bool is_date_from_set();
    void set_user_id(std::string user_id);
    std::string get_user_id();
    bool is_user_id_set();
    void set_log_action(Log_action action);
    Log_action get_log_action();
    bool is_log_action_set();
    void set_photo_status(bool status);
    bool get_photo_status();
    bool is_photo_status_set();
    // The pattern is taken by reference and given back by value, so the caller gets its own vector
    // and cannot change the stored pattern through it.
    void set_db_pattern(const std::vector<unsigned char>& pattern);
    std::vector<unsigned char> get_db_pattern();
    bool is_db_pattern_set();

    // The access, db and log windows each have their own offset and line count with separate set
    // flags, so setting an offset alone leaves that window's count unset.
    void set_access_line_offset(int offset);
    int get_access_line_offset();
    bool is_access_line_offset_set();
    void set_access_nb_line(int count);
    int get_access_nb_line();
    bool is_access_nb_line_set();
    void set_db_line_offset(int offset);
    int get_db_line_offset();
    bool is_db_line_offset_set();
    void set_db_nb_line(int count);
    int get_db_nb_line();
    bool is_db_nb_line_set();
    void set_log_line_offset(int offset);
    int get_log_line_offset();
    bool is_log_line_offset_set();
    void set_log_nb_line(int count);
    int get_log_nb_line();
    bool is_log_nb_line_set();
    void set_read_status(Read_status status);
    Read_status get_read_status();
    bool is_read_status_set();
    // This value has no set flag and no is_..._set query: it reads 0 until set, and a 0 set on
    // purpose cannot be told from no setting.
    void set_thrift_numeric_action(int action);
    int get_thrift_numeric_action();

    void set_start_unique_id(std::string id);
    std::string get_start_unique_id_as_string();
    bool is_start_unique_id_set();
    void set_end_unique_id(std::string id);
    std::string get_end_unique_id_as_string();
    bool is_end_unique_id_set();

private:
    // value{} value-initializes the held value, so unset ints and enums read 0, the bool false,
    // and strings and vectors empty; set starts false and is what the is_..._set queries report.
    template <class V>
    struct Optional {
        V value{};
        bool set = false;
    };

    Optional<Operation_log_filter> filter_;
    Optional<Operation_log_status> action_status_;
    Optional<std::string> date_to_;
    Optional<std::string> date_from_;
    Optional<std::string> user_id_;
    Optional<Log_action> log_action_;
    Optional<bool> photo_status_;
    Optional<std::vector<unsigned char>> db_pattern_;
    Optional<int> access_line_offset_;
    Optional<int> access_nb_line_;
    Optional<int> db_line_offset_;
    Optional<int> db_nb_line_;
    Optional<int> log_line_offset_;
    Optional<int> log_nb_line_;
    Optional<Read_status> read_status_;
    int thrift_numeric_action_ = 0;
    Optional<std::string> start_unique_id_;
    Optional<std::string> end_unique_id_;
    Instance_count live_{"Criteria"};
};

}  // namespace velkor::ruvo
