/*
 * Four value types that Bio_manager returns from enroll, acquire, verify and identify. Each pairs
 * a Biometric_status with the fields that result needs: a database index, a Record, a matching
 * score, or a mix of these. They are filled only by their constructors and read through getters,
 * with no setters. Every constructor and getter calls sim::operation with its qualified name.
 */
#include "velkor/ruvo/bio_results.h"

#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo {

// The default constructor leaves every field at the default given in the class declaration.
Enrollment_result::Enrollment_result() {
    sim::operation("Enrollment_result::Enrollment_result");
}

// Bio_manager::enroll passes an index of 0 with every failing status.
Enrollment_result::Enrollment_result(Biometric_status status, unsigned int user_db_index)
    : status_(status), user_db_index_(user_db_index) {
    sim::operation("Enrollment_result::Enrollment_result");
}

Enrollment_result::~Enrollment_result() = default;

Biometric_status Enrollment_result::get_status() const {
    sim::operation("Enrollment_result::get_status");
    return status_;
}

unsigned int Enrollment_result::get_user_db_index() const {
    sim::operation("Enrollment_result::get_user_db_index");
    return user_db_index_;
}

Acquisition_result::Acquisition_result() {
    sim::operation("Acquisition_result::Acquisition_result");
}

// Bio_manager::acquire passes an empty Record whenever the status is not BIO_OK.
Acquisition_result::Acquisition_result(Biometric_status status, const Record& record)
    : status_(status), record_(record) {
    sim::operation("Acquisition_result::Acquisition_result");
}

Acquisition_result::~Acquisition_result() = default;

Biometric_status Acquisition_result::get_status() const {
    sim::operation("Acquisition_result::get_status");
    return status_;
}

// Returns a copy of the stored record.
Record Acquisition_result::get_record() const {
    sim::operation("Acquisition_result::get_record");
    return record_;
}

Verification_result::Verification_result() {
    sim::operation("Verification_result::Verification_result");
}

// The score is 0 on failure and also on success when the caller did not ask for it.
Verification_result::Verification_result(Biometric_status status, unsigned int matching_score)
    : status_(status), matching_score_(matching_score) {
    sim::operation("Verification_result::Verification_result");
}

Verification_result::~Verification_result() = default;

Biometric_status Verification_result::get_status() const {
    sim::operation("Verification_result::get_status");
    return status_;
}

unsigned int Verification_result::get_matching_score() const {
    sim::operation("Verification_result::get_matching_score");
    return matching_score_;
}

Identification_result::Identification_result() {
    sim::operation("Identification_result::Identification_result");
}

// When a Bio_manager lookup fails or finds nothing, the record is empty and both the index and the
// score are 0.
Identification_result::Identification_result(Biometric_status status, const Record& record, unsigned int user_db_index,
                                             unsigned int matching_score)
    : status_(status), record_(record), user_db_index_(user_db_index), matching_score_(matching_score) {
    sim::operation("Identification_result::Identification_result");
}

Identification_result::~Identification_result() = default;

Biometric_status Identification_result::get_status() const {
    sim::operation("Identification_result::get_status");
    return status_;
}

// Returns a copy, so changing it leaves the result as it was.
Record Identification_result::get_record() const {
    sim::operation("Identification_result::get_record");
    return record_;
}

unsigned int Identification_result::get_user_db_index() const {
    sim::operation("Identification_result::get_user_db_index");
    return user_db_index_;
}

unsigned int Identification_result::get_matching_score() const {
    sim::operation("Identification_result::get_matching_score");
    return matching_score_;
}

}  // namespace velkor::ruvo
