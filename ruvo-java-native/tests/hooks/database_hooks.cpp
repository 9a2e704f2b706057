// Test hooks for the users-database and biometric values.
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "velkor/ruvo/bio_results.h"
#include "velkor/ruvo/dynamic_message.h"
#include "velkor/ruvo/record.h"
#include "velkor/ruvo/users_status.h"
#include "hook_support.h"
#include "velkor_ruvo_testing_SimDatabase.h"

namespace core = velkor::ruvo;

using hooks::at;
using hooks::raw_text;

namespace {
// Builds biometric results and users-database statuses from plain Java values, and reads or writes
// record and message texts as exact bytes. Results are created with new and handed back through
// handle as raw jlong addresses. Statuses are wrapped in a heap-allocated shared_ptr, and the
// holder's address is returned, so their owner count can be read. Every jlong that stands for an
// unsigned count, index or score goes through cut, and status codes go through bio_status. Nothing
// here deletes what it creates.
template <class T>
jlong handle(T* object) {
    return reinterpret_cast<jlong>(object);
}

core::Biometric_status bio_status(jint status) {
    // Any int is cast to Biometric_status as given, with no range check.
    return static_cast<core::Biometric_status>(status);
}

unsigned int cut(jlong value) {
    // Keeps only the low bits; where unsigned int has 32 bits, 4294967297 becomes 1.
    return static_cast<unsigned int>(value);
}

jbyteArray bytes(JNIEnv* env, const std::string& text) {
    // The bytes are copied as they are, zero bytes included, which a string made with NewStringUTF
    // would not keep.
    jbyteArray array = env->NewByteArray(static_cast<jsize>(text.size()));
    env->SetByteArrayRegion(array, 0, static_cast<jsize>(text.size()), reinterpret_cast<const jbyte*>(text.data()));
    return array;
}

std::vector<unsigned char> byte_vector(JNIEnv* env, jbyteArray array) {
    const std::string text = raw_text(env, array);
    return {text.begin(), text.end()};
}
}  // namespace

extern "C" {

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimDatabase_newEnrollmentResult(JNIEnv*, jclass, jint status,
                                                                                 jlong index) {
    return handle(new core::Enrollment_result(bio_status(status), cut(index)));
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimDatabase_newAcquisitionResult(JNIEnv*, jclass, jint status,
                                                                                  jlong record) {
    // The record handle must address a live Record, because it is dereferenced before the result
    // is built.
    return handle(new core::Acquisition_result(bio_status(status), *at<core::Record>(record)));
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimDatabase_newVerificationResult(JNIEnv*, jclass, jint status,
                                                                                   jlong score) {
    return handle(new core::Verification_result(bio_status(status), cut(score)));
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimDatabase_newIdentificationResult(JNIEnv*, jclass, jint status,
                                                                                     jlong record, jlong index,
                                                                                     jlong score) {
    return handle(
        new core::Identification_result(bio_status(status), *at<core::Record>(record), cut(index), cut(score)));
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimDatabase_newTolmStatus(JNIEnv*, jclass, jlong capacity,
                                                                           jlong size) {
    // The returned address is that of the shared_ptr holder, not of the status itself.
    return handle(new std::shared_ptr<core::Tolm_users_detailed_status>(
        std::make_shared<core::Tolm_users_detailed_status>(core::Users_db_occupancy{cut(capacity), cut(size)})));
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimDatabase_newVexaStatus(JNIEnv* env, jclass, jlongArray counts) {
    jlong c[6] = {};
    // Only the first six elements are read, as three (capacity, size) pairs in order: c[0] and
    // c[1], then c[2] and c[3], then c[4] and c[5].
    env->GetLongArrayRegion(counts, 0, 6, c);
    return handle(
        new std::shared_ptr<core::Vexa_users_detailed_status>(std::make_shared<core::Vexa_users_detailed_status>(
            core::Users_db_occupancy{cut(c[0]), cut(c[1])}, core::Users_db_occupancy{cut(c[2]), cut(c[3])},
            core::Users_db_occupancy{cut(c[4]), cut(c[5])})));
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimDatabase_statusUseCount(JNIEnv*, jclass, jlong holder) {
    // Gives the number of owners sharing the status that the holder points at.
    return at<std::shared_ptr<core::Users_detailed_status>>(holder)->use_count();
}

JNIEXPORT jbyteArray JNICALL Java_velkor_ruvo_testing_SimDatabase_recordIdBytes(JNIEnv* env, jclass, jlong record) {
    // Returns the record id as a byte[] with its exact bytes.
    return bytes(env, at<core::Record>(record)->get_record_id());
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimDatabase_setRawRecordId(JNIEnv* env, jclass, jlong record,
                                                                           jbyteArray id) {
    at<core::Record>(record)->set_record_id(raw_text(env, id));
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimDatabase_setRawUserDataField(JNIEnv* env, jclass, jlong record,
                                                                                jbyteArray name, jbyteArray value) {
    // Both the field name and its value keep their exact bytes; the value is passed as a byte
    // vector.
    at<core::Record>(record)->set_user_data_field(raw_text(env, name), byte_vector(env, value));
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimDatabase_setRawMessageTexts(JNIEnv* env, jclass, jlong message,
                                                                               jbyteArray record_id,
                                                                               jbyteArray filename) {
    auto* m = at<core::Dynamic_message>(message);
    // The record id and the filename are set in turn on the same message.
    m->set_record_id(raw_text(env, record_id));
    m->set_filename(raw_text(env, filename));
}

}  // extern "C"
