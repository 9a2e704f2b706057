// CardInformation, what the encoder reports of the card presented, and its two kinds,
// Iso14443CardInformation and ProxCardInformation: all held through holders, the core shares them.
#include "cards/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Iso = core::Iso14443_card_information;
using Prox = core::Prox_card_information;

RUVO_NATIVE(jint, CardInformation_1getCardType)(JNIEnv* env, jclass, jlong self, jobject) {
    // Reached through either kind's handle by way of the smart upcasts below.
    return get_value(env, self, &core::Card_information::get_card_type);
}

// Holders are deleted here rather than plain objects, matching the new_holder used by each kind's
// constructor.
RUVO_DELETE_HOLDER(CardInformation, Card_information)

RUVO_NATIVE(jlong, new_1Iso14443CardInformation)(JNIEnv* env, jclass) {
    // The handle names a holder rather than a plain object, so it must be freed with the holder
    // delete below and never with a plain delete.
    return guarded<jlong>(env, [&] { return translated(env, [&] { return new_holder<Iso>(); }); });
}

RUVO_NATIVE(jbyteArray, Iso14443CardInformation_1getSerialNumber)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_bytes(env, self, &Iso::get_serial_number);
}

RUVO_NATIVE(jstring, Iso14443CardInformation_1getUserId)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Iso::get_user_id);
}

// The smart upcast that follows turns an Iso holder handle into a Card_information one, so
// getCardType works on it.
RUVO_DELETE_HOLDER(Iso14443CardInformation, Iso14443_card_information)
RUVO_SMART_UPCAST(Iso14443CardInformation, Iso14443_card_information, Card_information)

RUVO_NATIVE(jlong, new_1ProxCardInformation)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return new_holder<Prox>(); }); });
}

RUVO_NATIVE(jbyteArray, ProxCardInformation_1getSerialNumber)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_bytes(env, self, &Prox::get_serial_number);
}

RUVO_NATIVE(jbyteArray, ProxCardInformation_1getWiegandString)(JNIEnv* env, jclass, jlong self, jobject) {
    // The Wiegand string crosses as raw bytes, like the serial number, not as Java text.
    return get_bytes(env, self, &Prox::get_wiegand_string);
}

RUVO_NATIVE(jstring, ProxCardInformation_1getUserId)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Prox::get_user_id);
}

RUVO_NATIVE(jlong, ProxCardInformation_1getPortId)(JNIEnv* env, jclass, jlong self, jobject) {
    // The port id is unsigned and returned as a Java long.
    return get_uint(env, self, &Prox::get_port_id);
}

RUVO_NATIVE(jint, ProxCardInformation_1getWiegandProtocolYype)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Prox::get_wiegand_protocol_type);
}

// As with the Iso kind, the holder delete is paired with a smart upcast to the Card_information
// base.
RUVO_DELETE_HOLDER(ProxCardInformation, Prox_card_information)
RUVO_SMART_UPCAST(ProxCardInformation, Prox_card_information, Card_information)
