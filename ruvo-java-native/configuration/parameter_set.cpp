// ParameterSet and ParameterSetIterator. Retrieves of the configuration service fill a set in
// place through its handle; an iterator and each parameter it hands out are new objects Java owns.
#include <cstdint>

#include "configuration/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Set = core::Parameter_set;
using Iterator = core::Parameter_set_iterator;

namespace {
// A key looked up in the set: `operation(set, key)` runs inside the translation.
template <class J, class Operation>
J by_key(JNIEnv* env, jlong self, jstring key, Operation operation) {
    return guarded<J>(env, [&] {
        auto& set = receiver<Set>(env, self);
        const std::string name = string_arg(env, key);
        return operation(set, name);
    });
}

// The count crosses bit for bit: a count of 2^63 or more would read as negative.
jlong count_result(std::uint64_t count) {
    return static_cast<jlong>(count);
}
}  // namespace

RUVO_NATIVE(jlong, new_1ParameterSet_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Set()); }); });
}

RUVO_NATIVE(jlong, new_1ParameterSet_1_1SWIG_11)(JNIEnv* env, jclass, jlong other, jobject) {
    return guarded<jlong>(env, [&] {
        const Set& source = const_ref_arg<Set>(env, other);
        return translated(env, [&] { return raw_handle(new Set(source)); });
    });
}

RUVO_NATIVE(void, ParameterSet_1add)(JNIEnv* env, jclass, jlong self, jobject, jlong parameter, jobject) {
    guarded<void>(env, [&] {
        auto& set = receiver<Set>(env, self);
        const core::Parameter& added = const_ref_arg<core::Parameter>(env, parameter);
        translated(env, [&] { set.add(added); });
    });
}

RUVO_NATIVE(jstring, ParameterSet_1getParameter)(JNIEnv* env, jclass, jlong self, jobject, jstring key) {
    return by_key<jstring>(env, self, key, [env](const Set& set, const std::string& name) {
        return string_result(env, translated(env, [&] { return set.get_parameter(name); }));
    });
}

RUVO_NATIVE(jboolean, ParameterSet_1remove)(JNIEnv* env, jclass, jlong self, jobject, jstring key) {
    return by_key<jboolean>(env, self, key, [env](Set& set, const std::string& name) {
        return bool_result(translated(env, [&] { return set.remove(name); }));
    });
}

RUVO_NATIVE(jboolean, ParameterSet_1contains)(JNIEnv* env, jclass, jlong self, jobject, jstring key) {
    return by_key<jboolean>(env, self, key, [env](Set& set, const std::string& name) {
        return bool_result(translated(env, [&] { return set.contains(name); }));
    });
}

RUVO_NATIVE(jlong, ParameterSet_1count)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jlong>(env, [&] {
        auto& set = receiver<Set>(env, self);
        return count_result(translated(env, [&] { return set.count(); }));
    });
}

RUVO_NATIVE(void, ParameterSet_1clear)(JNIEnv* env, jclass, jlong self, jobject) {
    guarded<void>(env, [&] {
        auto& set = receiver<Set>(env, self);
        translated(env, [&] { set.clear(); });
    });
}

RUVO_NATIVE(jlong, ParameterSet_1iterator)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jlong>(env, [&] {
        auto& set = receiver<Set>(env, self);
        return new_copy(translated(env, [&] { return set.iterator(); }));
    });
}

RUVO_DELETE_OBJECT(ParameterSet, Parameter_set)

RUVO_NATIVE(jboolean, ParameterSetIterator_1hasNext)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jboolean>(env, [&] {
        auto& iterator = receiver<Iterator>(env, self);
        return bool_result(translated(env, [&] { return iterator.has_next(); }));
    });
}

// Asks the core for the next parameter whether or not one is left: the core decides.
RUVO_NATIVE(jlong, ParameterSetIterator_1next)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jlong>(env, [&] {
        auto& iterator = receiver<Iterator>(env, self);
        return new_copy(translated(env, [&] { return iterator.next(); }));
    });
}

RUVO_DELETE_OBJECT(ParameterSetIterator, Parameter_set_iterator)
