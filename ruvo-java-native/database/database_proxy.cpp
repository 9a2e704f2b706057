// DatabaseProxy: one users database of a terminal, made by the terminal's factory. Its users come
// and go as record sets, string arrays of record identifiers and Java lists of DynamicMessage
// objects, read through their getters and built through their constructor and setters.
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "database/core_names.h"
#include "runtime/accessors.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

namespace {

using Proxy = core::Database_proxy;

// `call(proxy)` returns nothing.
template <class Call>
void proxy_action(JNIEnv* env, jlong self, Call call) {
    // Every action native below goes through this wrapper. The proxy is resolved from `self`
    // first, and then the core call runs inside translated.
    guarded<void>(env, [&] {
        auto& proxy = receiver<Proxy>(env, self);
        translated(env, [&] { call(proxy); });
    });
}

// `call(proxy)` returns a value that Java receives as a new heap copy it owns.
template <class Call>
jlong proxy_copy(JNIEnv* env, jlong self, Call call) {
    return guarded<jlong>(env, [&] {
        auto& proxy = receiver<Proxy>(env, self);
        // new_copy wraps whatever `call` returns, so each caller decides the copied type only by
        // what its lambda returns.
        return new_copy(translated(env, [&] { return call(proxy); }));
    });
}

// A record set handed to a writing operation; the report comes back as a new StatusSet.
jlong write_users(JNIEnv* env, jlong self, jlong set, core::Status_set (Proxy::*write)(const core::Record_set&)) {
    // addUsers, updatePublicFields and updateTerminal share this body and differ only in the
    // member pointer `write`. The record set is bound as const, so the Java-owned set is only
    // read.
    return guarded<jlong>(env, [&] {
        auto& proxy = receiver<Proxy>(env, self);
        const auto& records = const_ref_arg<core::Record_set>(env, set);
        return new_copy(translated(env, [&] { return (proxy.*write)(records); }));
    });
}

// --- dynamic messages read from Java ----------------------------------------------------------

// A time range's getters are refused in the form every reader of time ranges uses.
std::string time_of(JNIEnv* env, jobject range, jclass cls, const char* getter, const char* missing) {
    // The getter is looked up on the range's own class. A null id means the method is absent, and
    // the stop names the message given by the caller.
    const jmethodID id = env->GetMethodID(cls, getter, "()Ljava/lang/String;");
    if (id == nullptr) stop_with(env, "java/lang/NoSuchMethodException", missing);
    // The returned string is held in a Local so that its local reference is tied to this scope.
    // stop_if_pending then surfaces any exception the Java getter threw, before the result is
    // inspected.
    Local<jstring> value(env, static_cast<jstring>(env->CallObjectMethod(range, id)));
    stop_if_pending(env);
    // A null return stops with text built from the getter name. For example, "getEndTime" gives
    // "getEndTime returned null".
    if (value.get() == nullptr) stop_with_null_pointer(env, (std::string(getter) + " returned null").c_str());
    return string_arg(env, value.get());
}

core::Time_range time_range_of(JNIEnv* env, const Java_object& message) {
    // The TimeRange object is fetched once, and its class is taken from that object, so both
    // getters resolve against the same runtime class.
    Local<> range(env, message.get_object("getTimeRange", "()Lvelkor/ruvo/api/TimeRange;"));
    Local<jclass> cls(env, env->GetObjectClass(range.get()));
    const std::string start = time_of(env, range.get(), cls.get(), "getStartTime", "getStartTimeMethodId is null");
    const std::string end = time_of(env, range.get(), cls.get(), "getEndTime", "getEndTimeMethodId is null");
    // The start and end strings are both read from Java before the core Time_range is built. A
    // failed read therefore never reaches the core constructor.
    return translated(env, [&] { return core::Time_range(start, end); });
}

core::Dynamic_message message_of(JNIEnv* env, const Java_object& element) {
    // The Java getters run in this order: record id, type, message text, filename, time range. All
    // of them finish before translated builds the core message.
    const std::string record_id = element.get_string("getRecordId");
    const jint type = element.get_enum("getDynamicMessageType", "velkor/ruvo/api/DynamicMessageType");
    const std::string text = element.get_string("getMessage");
    const std::string filename = element.get_string("getFilename");
    const core::Time_range range = time_range_of(env, element);
    // The core message is default-built and then filled through its setters. The Java enum ordinal
    // is turned into a Dynamic_message_type by enum_arg inside the same translated step.
    return translated(env, [&] {
        core::Dynamic_message message;
        message.set_record_id(record_id);
        message.set_dynamic_message_type(enum_arg<core::Dynamic_message_type>(type));
        message.set_message(text);
        message.set_filename(filename);
        message.set_time_range(range);
        return message;
    });
}

// --- dynamic messages built for Java ----------------------------------------------------------

// The Java members that build one DynamicMessage with its period.
struct Message_builder {
    // Raw JNI handles borrowed from the Local wrappers in message_list. The struct never releases
    // them, so it must not outlive those wrappers.
    jclass message_class;
    jmethodID init;
    jmethodID set_message;
    jmethodID set_filename;
    jmethodID set_time_range;
    jclass range_class;
    jmethodID range_init;
};

jobject new_message(JNIEnv* env, const Message_builder& b, const Java_enum& types, const core::Dynamic_message& m) {
    // All core getters, and the two time-range getters below, run before any Java object is
    // created. A core failure here therefore leaves nothing half-built on the Java side.
    const auto [id, type, text, filename, range] = translated(env, [&] {
        return std::make_tuple(m.get_record_id(), m.get_dynamic_message_type(), m.get_message(), m.get_filename(),
                               m.get_time_range());
    });
    const auto [start, end] =
        translated(env, [&] { return std::make_pair(range.get_start_time(), range.get_end_time()); });
    Local<jstring> java_id(env, string_result(env, id));
    Local<> java_type(env, types.make(enum_result(type)));
    // The constructor takes only the record id and the type. The text, filename and period are set
    // through the three setters afterwards.
    jobject element = env->NewObject(b.message_class, b.init, java_id.get(), java_type.get());
    if (element == nullptr) throw Stop{};  // the constructor's own exception stays pending
    // From here on `owner` holds the element's local reference. Every stop before the final
    // release leaves the element with `owner`, not with the caller.
    Local<> owner(env, element);
    Local<jstring> java_text(env, string_result(env, text));
    // After each setter call, stop_if_pending checks for an exception the Java setter threw, so
    // the next step never runs with an exception pending.
    env->CallVoidMethod(element, b.set_message, java_text.get());
    stop_if_pending(env);
    Local<jstring> java_filename(env, string_result(env, filename));
    env->CallVoidMethod(element, b.set_filename, java_filename.get());
    stop_if_pending(env);
    Local<jstring> java_start(env, string_result(env, start));
    Local<jstring> java_end(env, string_result(env, end));
    // The TimeRange is built from the two converted strings. A null result means its constructor
    // failed, so nothing further is called on the element.
    Local<> java_range(env, env->NewObject(b.range_class, b.range_init, java_start.get(), java_end.get()));
    if (java_range.get() == nullptr) throw Stop{};
    env->CallVoidMethod(element, b.set_time_range, java_range.get());
    stop_if_pending(env);
    // release hands the local reference to the caller, which adds it to the list and then drops
    // its own wrapper.
    return owner.release();
}

// A new java.util.ArrayList of new DynamicMessage objects, in the order of `messages`. The list and
// the DynamicMessage classes are looked up on every call, also when there is no message.
jobject message_list(JNIEnv* env, const std::vector<core::Dynamic_message>& messages) {
    // The two strings are the failure texts given to new_array_list, one for the constructor and
    // one for the add method.
    detail::Array_list list = detail::new_array_list(env, {"Invalid constructor ArrayList", "arrayList.Add not found"});
    Local<> owner(env, list.list);
    const char* const no_method = "java/lang/NoSuchMethodException";
    Local<jclass> message_class(
        env, find_class(env, "velkor/ruvo/api/DynamicMessage", no_method, "velkor/ruvo/api/DynamicMessage not found"));
    Message_builder b{};
    b.message_class = message_class.get();
    b.init = find_method(env, b.message_class, "<init>", "(Ljava/lang/String;Lvelkor/ruvo/api/DynamicMessageType;)V",
                         no_method, "DynamicMessage constructor not found");
    const Java_enum types(env, "velkor/ruvo/api/DynamicMessageType");
    // An empty result returns here with an empty list. It still needs the DynamicMessage class,
    // its constructor and the type enum, but the three setters and TimeRange are not looked up.
    if (messages.empty()) return owner.release();
    b.set_message = find_method(env, b.message_class, "setMessage", "(Ljava/lang/String;)V", no_method,
                                "DynamicMessage.setMessage not found");
    b.set_filename = find_method(env, b.message_class, "setFilename", "(Ljava/lang/String;)V", no_method,
                                 "DynamicMessage.setFilename not found");
    b.set_time_range = find_method(env, b.message_class, "setTimeRange", "(Lvelkor/ruvo/api/TimeRange;)V", no_method,
                                   "DynamicMessage.setTimeRange not found");
    // A value class looked up to build objects is reported as every native reports one.
    Local<jclass> range_class(
        env, find_class(env, "velkor/ruvo/api/TimeRange", no_method, "velkor/ruvo/api/TimeRange not found"));
    b.range_class = range_class.get();
    b.range_init = find_method(env, b.range_class, "<init>", "(Ljava/lang/String;Ljava/lang/String;)V", no_method,
                               "TimeRange constructor not found");
    // Elements are added in the order of `messages`. Each element's Local is dropped once
    // add_to_list has run, so local references do not pile up over a long list.
    for (const core::Dynamic_message& m : messages) {
        Local<> element(env, new_message(env, b, types, m));
        detail::add_to_list(env, list, element.get());
    }
    return owner.release();
}

}  // namespace

RUVO_DELETE_OBJECT(DatabaseProxy, Database_proxy)

// --- the database and its counters -----------------------------------------------------------

RUVO_NATIVE(jlong, DatabaseProxy_1getDatabaseId)(JNIEnv* env, jclass, jlong self, jobject) {
    // The numeric and text getters below pass only a member pointer to the shared get_uint,
    // get_flag and get_text helpers.
    return get_uint(env, self, &Proxy::get_database_id);
}

RUVO_NATIVE(void, DatabaseProxy_1createDatabase)
(JNIEnv* env, jclass, jlong self, jobject, jlong format, jobject, jlong size) {
    guarded<void>(env, [&] {
        auto& proxy = receiver<Proxy>(env, self);
        // The format is taken through const_by_value_arg, unlike the const_ref_arg used for record
        // sets. The size is narrowed inside translated, just before create_database.
        const auto& schema = const_by_value_arg<core::Database_format>(env, format);
        translated(env, [&] { proxy.create_database(schema, uint_arg(size)); });
    });
}

RUVO_NATIVE(void, DatabaseProxy_1destroyDatabase)(JNIEnv* env, jclass, jlong self, jobject) {
    // Destroy and erase take no arguments, so only the proxy handle is resolved before the core
    // runs.
    proxy_action(env, self, [](Proxy& p) { p.destroy_database(); });
}

RUVO_NATIVE(void, DatabaseProxy_1eraseDatabase)(JNIEnv* env, jclass, jlong self, jobject) {
    proxy_action(env, self, [](Proxy& p) { p.erase_database(); });
}

RUVO_NATIVE(jlong, DatabaseProxy_1getMaxBioDataCount)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Proxy::get_max_bio_data_count);
}

RUVO_NATIVE(jlong, DatabaseProxy_1getUsedRecords)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Proxy::get_used_records);
}

RUVO_NATIVE(jlong, DatabaseProxy_1getFreeRecords)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Proxy::get_free_records);
}

RUVO_NATIVE(jlong, DatabaseProxy_1getMaxRecords)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Proxy::get_max_records);
}

RUVO_NATIVE(jlong, DatabaseProxy_1getFieldCount)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Proxy::get_field_count);
}

RUVO_NATIVE(jboolean, DatabaseProxy_1isValid)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Proxy::is_valid);
}

RUVO_NATIVE(jstring, DatabaseProxy_1getTimestamp)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Proxy::get_timestamp);
}

RUVO_NATIVE(jlong, DatabaseProxy_1getFormat)(JNIEnv* env, jclass, jlong self, jobject) {
    // The format leaves as a new heap copy, so changes made to it in Java do not reach the
    // database.
    return proxy_copy(env, self, [](Proxy& p) { return p.get_format(); });
}

// --- users -----------------------------------------------------------------------------------

RUVO_NATIVE(jlong, DatabaseProxy_1addUsers)(JNIEnv* env, jclass, jlong self, jobject, jlong set, jobject) {
    return write_users(env, self, set, &Proxy::add_users);
}

RUVO_NATIVE(jlong, DatabaseProxy_1updatePublicFields)(JNIEnv* env, jclass, jlong self, jobject, jlong set, jobject) {
    return write_users(env, self, set, &Proxy::update_public_fields);
}

RUVO_NATIVE(jlong, DatabaseProxy_1updateTerminal)(JNIEnv* env, jclass, jlong self, jobject, jlong set, jobject) {
    return write_users(env, self, set, &Proxy::update_terminal);
}

RUVO_NATIVE(jlong, DatabaseProxy_1removeUsers)(JNIEnv* env, jclass, jlong self, jobject, jobjectArray ids) {
    return guarded<jlong>(env, [&] {
        auto& proxy = receiver<Proxy>(env, self);
        // The whole Java string array is copied into a vector before remove_users runs. The result
        // then leaves as a new copy.
        const std::vector<std::string> removed = string_array_arg(env, ids);
        return new_copy(translated(env, [&] { return proxy.remove_users(removed); }));
    });
}

RUVO_NATIVE(jbyteArray, DatabaseProxy_1retrievePublicFieldByUserId)
(JNIEnv* env, jclass, jlong self, jobject, jstring user, jlong field) {
    return guarded<jbyteArray>(env, [&] {
        auto& proxy = receiver<Proxy>(env, self);
        // The user id is converted before the core call. The returned bytes become a new Java byte
        // array through bytes_result.
        const std::string id = string_arg(env, user);
        return bytes_result(
            env, translated(env, [&] { return proxy.retrieve_public_field_by_user_id(id, uint_arg(field)); }));
    });
}

RUVO_NATIVE(jbyteArray, DatabaseProxy_1retrievePublicFieldByUserIndex)
(JNIEnv* env, jclass, jlong self, jobject, jlong user, jlong field) {
    return guarded<jbyteArray>(env, [&] {
        auto& proxy = receiver<Proxy>(env, self);
        // Both the user index and the field number are narrowed inside the lambda, together with
        // the core call.
        return bytes_result(env, translated(env, [&] {
                                return proxy.retrieve_public_field_by_user_index(uint_arg(user), uint_arg(field));
                            }));
    });
}

RUVO_NATIVE(jlong, DatabaseProxy_1retrieveAllPublicFields)(JNIEnv* env, jclass, jlong self, jobject, jlong first) {
    // `first` is narrowed inside the lambda given to proxy_copy, so the narrowing and the core
    // call run in the same translated step.
    return proxy_copy(env, self, [&](Proxy& p) { return p.retrieve_all_public_fields(uint_arg(first)); });
}

RUVO_NATIVE(jlong, DatabaseProxy_1findRecord)
(JNIEnv* env, jclass, jlong self, jobject, jlong field, jlong first, jbyteArray value) {
    return guarded<jlong>(env, [&] {
        auto& proxy = receiver<Proxy>(env, self);
        // The value to match is copied out of the Java array before the search. The field and
        // starting index are narrowed with the core call.
        const std::vector<unsigned char> wanted = bytes_arg(env, value);
        return new_copy(translated(env, [&] { return proxy.find_record(uint_arg(field), uint_arg(first), wanted); }));
    });
}

RUVO_NATIVE(jlong, DatabaseProxy_1retrieveUsers)(JNIEnv* env, jclass, jlong self, jobject, jlong set, jobject) {
    return guarded<jlong>(env, [&] {
        auto& proxy = receiver<Proxy>(env, self);
        // The set is bound through ref_arg, not const_ref_arg, so retrieve_users receives it as a
        // mutable reference, unlike the const sets passed by write_users.
        auto& records = ref_arg<core::Record_set>(env, set);
        return new_copy(translated(env, [&] { return proxy.retrieve_users(records); }));
    });
}

// --- dynamic messages ------------------------------------------------------------------------

// Every element is read before the core is called: one that cannot be read adds nothing at all.
RUVO_NATIVE(void, DatabaseProxy_1addDynamicMessages)(JNIEnv* env, jclass, jlong self, jobject, jobject list) {
    guarded<void>(env, [&] {
        auto& proxy = receiver<Proxy>(env, self);
        const auto messages =
            list_arg<core::Dynamic_message>(env, list, [&](Java_object& element) { return message_of(env, element); });
        translated(env, [&] { proxy.add_dynamic_messages(messages); });
    });
}

RUVO_NATIVE(jobject, DatabaseProxy_1retrieveDynamicMessages)
(JNIEnv* env, jclass, jlong self, jobject, jobjectArray ids) {
    return guarded<jobject>(env, [&] {
        auto& proxy = receiver<Proxy>(env, self);
        // The core result is handed straight to message_list, which builds the Java ArrayList
        // returned to the caller.
        const std::vector<std::string> wanted = string_array_arg(env, ids);
        return message_list(env, translated(env, [&] { return proxy.retrieve_dynamic_messages(wanted); }));
    });
}

RUVO_NATIVE(jobjectArray, DatabaseProxy_1retrieveRecordIdsWithDynamicMessage)
(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jobjectArray>(env, [&] {
        auto& proxy = receiver<Proxy>(env, self);
        // The core's identifiers become a new Java String array through string_array_result.
        return string_array_result(env,
                                   translated(env, [&] { return proxy.retrieve_record_ids_with_dynamic_message(); }));
    });
}

RUVO_NATIVE(void, DatabaseProxy_1removeDynamicMessages)(JNIEnv* env, jclass, jlong self, jobject, jobjectArray ids) {
    guarded<void>(env, [&] {
        auto& proxy = receiver<Proxy>(env, self);
        // All identifiers are copied from Java before remove_dynamic_messages is called.
        const std::vector<std::string> removed = string_array_arg(env, ids);
        translated(env, [&] { proxy.remove_dynamic_messages(removed); });
    });
}

// --- occupancy -------------------------------------------------------------------------------

// The status comes back as the Java object of its family, which owns its holder.
RUVO_NATIVE(jobject, DatabaseProxy_1getUsersDetailedStatus)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jobject>(env, [&] {
        const auto& proxy = receiver<Proxy>(env, self);
        // The status is obtained before any Java class is looked up. An empty status stops at once
        // with the `neither` text.
        const auto status = translated(env, [&] { return proxy.get_users_detailed_status(); });
        const char* const neither = "The users detailed status is of neither terminal family";
        if (!status) stop_with(env, "java/lang/Exception", neither);
        // proxy_object receives both candidate families, each as a core type paired with its Java
        // class. The same `neither` text is given for a status matching neither family.
        return proxy_object(env, status, neither,
                            as<core::Tolm_users_detailed_status>("velkor/ruvo/api/TolmUsersDetailedStatus"),
                            as<core::Vexa_users_detailed_status>("velkor/ruvo/api/VexaUsersDetailedStatus"));
    });
}
