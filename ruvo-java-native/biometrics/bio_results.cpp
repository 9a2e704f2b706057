// EnrollmentResult, AcquisitionResult, VerificationResult and IdentificationResult: what the
// biometric operations hand back, read-only on the Java side. A record read from a result is a new
// copy that Java owns, independent of the result.
#include "biometrics/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

namespace {
// Builds a default-constructed result. raw_handle turns the new pointer into the jlong Java keeps,
// which is later freed by that kind's delete below.
template <class Result>
jlong new_result(JNIEnv* env) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Result()); }); });
}

template <class Result>
jint status(JNIEnv* env, jlong self) {
    // All four result kinds report their status the same way, so one template serves them all;
    // enum_result hands the core enumeration back as a Java int.
    return guarded<jint>(env, [&] {
        auto& result = receiver<Result>(env, self);
        return enum_result(translated(env, [&] { return result.get_status(); }));
    });
}

// A user-database index or a matching score.
template <class Result>
jlong figure(JNIEnv* env, jlong self, unsigned int (Result::*get)() const) {
    // The getter is a const member returning unsigned int, and the value is returned as a Java
    // long. A figure such as 3000000000, past the jint range, therefore is not carried as a
    // negative int.
    return guarded<jlong>(env, [&] {
        auto& result = receiver<Result>(env, self);
        return uint_result(translated(env, [&] { return (result.*get)(); }));
    });
}

template <class Result>
jlong record(JNIEnv* env, jlong self) {
    // Only the acquisition and identification results expose a record. Each call makes another
    // copy, so reading twice yields two handles to release.
    return guarded<jlong>(env, [&] {
        auto& result = receiver<Result>(env, self);
        return new_copy(translated(env, [&] { return result.get_record(); }));
    });
}
}  // namespace

RUVO_NATIVE(jlong, new_1EnrollmentResult)(JNIEnv* env, jclass) {
    return new_result<core::Enrollment_result>(env);
}

RUVO_NATIVE(jint, EnrollmentResult_1getStatus)(JNIEnv* env, jclass, jlong self, jobject) {
    return status<core::Enrollment_result>(env, self);
}

RUVO_NATIVE(jlong, EnrollmentResult_1getUserDbIndex)(JNIEnv* env, jclass, jlong self, jobject) {
    // An enrollment exposes a database index but no record; the member pointer alone fixes Result
    // for figure.
    return figure(env, self, &core::Enrollment_result::get_user_db_index);
}

RUVO_DELETE_OBJECT(EnrollmentResult, Enrollment_result)

RUVO_NATIVE(jlong, new_1AcquisitionResult)(JNIEnv* env, jclass) {
    return new_result<core::Acquisition_result>(env);
}

RUVO_NATIVE(jint, AcquisitionResult_1getStatus)(JNIEnv* env, jclass, jlong self, jobject) {
    return status<core::Acquisition_result>(env, self);
}

RUVO_NATIVE(jlong, AcquisitionResult_1getRecord)(JNIEnv* env, jclass, jlong self, jobject) {
    return record<core::Acquisition_result>(env, self);
}

RUVO_DELETE_OBJECT(AcquisitionResult, Acquisition_result)

RUVO_NATIVE(jlong, new_1VerificationResult)(JNIEnv* env, jclass) {
    return new_result<core::Verification_result>(env);
}

RUVO_NATIVE(jint, VerificationResult_1getStatus)(JNIEnv* env, jclass, jlong self, jobject) {
    return status<core::Verification_result>(env, self);
}

RUVO_NATIVE(jlong, VerificationResult_1getMatchingScore)(JNIEnv* env, jclass, jlong self, jobject) {
    // A verification gives only a status and a score: it has no index and no record.
    return figure(env, self, &core::Verification_result::get_matching_score);
}

RUVO_DELETE_OBJECT(VerificationResult, Verification_result)

RUVO_NATIVE(jlong, new_1IdentificationResult)(JNIEnv* env, jclass) {
    return new_result<core::Identification_result>(env);
}

RUVO_NATIVE(jint, IdentificationResult_1getStatus)(JNIEnv* env, jclass, jlong self, jobject) {
    return status<core::Identification_result>(env, self);
}

RUVO_NATIVE(jlong, IdentificationResult_1getRecord)(JNIEnv* env, jclass, jlong self, jobject) {
    return record<core::Identification_result>(env, self);
}

// An identification is the only result offering a record, an index and a score together; the index
// and the score both go through figure.
RUVO_NATIVE(jlong, IdentificationResult_1getUserDbIndex)(JNIEnv* env, jclass, jlong self, jobject) {
    return figure(env, self, &core::Identification_result::get_user_db_index);
}

RUVO_NATIVE(jlong, IdentificationResult_1getMatchingScore)(JNIEnv* env, jclass, jlong self, jobject) {
    return figure(env, self, &core::Identification_result::get_matching_score);
}

// Each result kind has its own delete, matching the type new_result made for it.
RUVO_DELETE_OBJECT(IdentificationResult, Identification_result)
