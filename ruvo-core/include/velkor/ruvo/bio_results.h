// What the biometric operations hand back: enrollment, acquisition, verification and
// identification results. A default result is a failed operation with nothing found.
#pragma once

#include "velkor/ruvo/instance_count.h"
#include "velkor/ruvo/record.h"

namespace velkor::ruvo {

// BIO_OK is 0. All four result classes here start their status at BIO_FAILED, so a result that was
// never filled does not read as success.
enum Biometric_status : int {
    BIO_OK = 0,
    BIO_FAILED = 1,
    BIO_NO_HIT = 2,
    BIO_TIMEOUT = 3,
    BIO_CANCELLED = 4,
    BIO_NO_FINGER = 5,
    BIO_BAD_QUALITY = 6,
};

class Enrollment_result {
public:
    Enrollment_result();
    Enrollment_result(Biometric_status status, unsigned int user_db_index);
    Enrollment_result(const Enrollment_result&) = default;
    Enrollment_result& operator=(const Enrollment_result&) = default;
    virtual ~Enrollment_result();

    Biometric_status get_status() const;
    unsigned int get_user_db_index() const;

private:
    Biometric_status status_ = BIO_FAILED;
    // 0 in a default result, which looks like an index, so check get_status() first.
    unsigned int user_db_index_ = 0;
    Instance_count live_{"Enrollment_result"};
};

class Acquisition_result {
public:
    Acquisition_result();
    Acquisition_result(Biometric_status status, const Record& record);
    Acquisition_result(const Acquisition_result&) = default;
    Acquisition_result& operator=(const Acquisition_result&) = default;
    virtual ~Acquisition_result();

    Biometric_status get_status() const;
    // Returns a copy of the stored Record; in a default result that is a default-constructed
    // Record.
    Record get_record() const;

private:
    Biometric_status status_ = BIO_FAILED;
    Record record_;
    Instance_count live_{"Acquisition_result"};
};

class Verification_result {
public:
    Verification_result();
    Verification_result(Biometric_status status, unsigned int matching_score);
    Verification_result(const Verification_result&) = default;
    Verification_result& operator=(const Verification_result&) = default;
    virtual ~Verification_result();

    Biometric_status get_status() const;
    unsigned int get_matching_score() const;

private:
    Biometric_status status_ = BIO_FAILED;
    // 0 in a default result; a score of 0 and no score look the same, so the status decides which
    // it is.
    unsigned int matching_score_ = 0;
    Instance_count live_{"Verification_result"};
};

class Identification_result {
public:
    Identification_result();
    // Takes the record by const reference; read the record, index and score together with
    // get_status().
    Identification_result(Biometric_status status, const Record& record, unsigned int user_db_index,
                          unsigned int matching_score);
    Identification_result(const Identification_result&) = default;
    Identification_result& operator=(const Identification_result&) = default;
    virtual ~Identification_result();

    Biometric_status get_status() const;
    // Like Acquisition_result::get_record, returns a copy of the stored Record.
    Record get_record() const;
    unsigned int get_user_db_index() const;
    unsigned int get_matching_score() const;

private:
    Biometric_status status_ = BIO_FAILED;
    Record record_;
    unsigned int user_db_index_ = 0;
    unsigned int matching_score_ = 0;
    Instance_count live_{"Identification_result"};
};

}  // namespace velkor::ruvo
