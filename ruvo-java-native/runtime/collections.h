// Collections between Java and the core: int arrays, string arrays, arrays of byte arrays,
// java.util lists and maps, Java enumeration objects and proxy objects built by a native.
//
// Loops delete each element's local references as they go, so any size works, and every JNI call
// that can raise is checked before the next one.
#pragma once

#include <jni.h>

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "guard.h"
#include "handles.h"
#include "java_strings.h"

namespace ruvo_jni {

// --- scoped local references ----------------------------------------------------------------

// Owns one local reference and deletes it at the end of the scope.
template <class T = jobject>
class Local {
public:
    Local(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;
    ~Local() {
        if (ref_ != nullptr) env_->DeleteLocalRef(ref_);
    }
    T get() const { return ref_; }
    T release() {
        T r = ref_;
        ref_ = nullptr;
        return r;
    }

private:
    JNIEnv* env_;
    T ref_;
};

// --- checked look-ups -----------------------------------------------------------------------

// A checked class look-up: when the class is missing, raises `exception_class` with `text` and
// stops the native.
jclass find_class(JNIEnv* env, const char* class_path, const char* exception_class, const char* text);
jmethodID find_method(JNIEnv* env, jclass cls, const char* name, const char* descriptor, const char* exception_class,
                      const char* text);
jmethodID find_static_method(JNIEnv* env, jclass cls, const char* name, const char* descriptor,
                             const char* exception_class, const char* text);

// --- arrays ---------------------------------------------------------------------------------

std::vector<unsigned int> uint_array_arg(JNIEnv* env, jintArray array);
jintArray int_array_result(JNIEnv* env, const std::vector<jint>& values);

template <class T>
jintArray int_array_result(JNIEnv* env, const std::vector<T>& values) {
    std::vector<jint> ints;
    ints.reserve(values.size());
    for (const auto& v : values) ints.push_back(static_cast<jint>(v));
    return int_array_result(env, ints);
}

std::vector<std::string> string_array_arg(JNIEnv* env, jobjectArray array);
jobjectArray string_array_result(JNIEnv* env, const std::vector<std::string>& strings);

std::vector<std::vector<unsigned char>> byte_arrays_arg(JNIEnv* env, jobjectArray array);
jobjectArray byte_arrays_result(JNIEnv* env, const std::vector<std::vector<unsigned char>>& arrays);

// --- Java objects read through their getters ------------------------------------------------

// Reads the properties of one Java value object by its getters. Getters are looked up by name on
// the object's class; a missing getter or a null result raises and stops the native.
class Java_object {
public:
    Java_object(JNIEnv* env, jobject object);
    jobject get() const { return object_; }

    std::string get_string(const char* getter) const;
    std::vector<unsigned char> get_bytes(const char* getter) const;
    std::vector<unsigned int> get_uints(const char* getter) const;
    jlong get_long(const char* getter) const;
    jint get_int(const char* getter) const;
    bool get_bool(const char* getter) const;
    // A Java enumeration object returned by the getter, as its swigValue.
    jint get_enum(const char* getter, const char* enum_class_path) const;
    // A Java object returned by the getter (a local reference the caller owns).
    jobject get_object(const char* getter, const char* descriptor) const;

private:
    jmethodID method(const char* name, const char* descriptor) const;
    jobject call_object(const char* getter, const char* descriptor) const;

    JNIEnv* env_;
    jobject object_;
    Local<jclass> class_;
};

// The value of a Java enumeration object (its swigValue). Null raises and stops.
jint enum_value(JNIEnv* env, jobject object);

// A Java enumeration class with its swigToEnum, looked up once per native call.
class Java_enum {
public:
    Java_enum(JNIEnv* env, const char* class_path);
    // A new local reference to the enumeration constant of `value`.
    jobject make(jint value) const;

private:
    JNIEnv* env_;
    Local<jclass> class_;
    jmethodID to_enum_;
};

// --- lists and maps -------------------------------------------------------------------------

// Reads a java.util.List: `read(Java_object&)` gives each element's core value, in order.
template <class T, class Read>
std::vector<T> list_arg(JNIEnv* env, jobject list, Read read);

// Reads a java.util.List of Java enumeration objects as their values.
template <class E>
std::vector<E> enum_list_arg(JNIEnv* env, jobject list);

// The texts of java/lang/NoSuchMethodException when ArrayList's constructor or `add` is missing.
struct List_texts {
    const char* no_constructor;
    const char* no_add;
};

// A new java.util.ArrayList: `make(element)` gives a new local reference to each Java element.
// The elements are proxies that own their native objects: should building stop part-way, every
// element made so far is freed through its delete() (see dispose_proxy), those in the list and the
// one not yet added alike, so that none is left owning a native object that nothing would free.
template <class T, class Make>
jobject list_result(JNIEnv* env, const std::vector<T>& elements, List_texts texts, Make make);

// The same for elements that need look-ups of their own: `prepare()` runs once the list exists and
// before the first element (also when there is none), and `make(prepared, element)` gives a new
// local reference to each Java element.
template <class T, class Prepare, class Make>
jobject list_result(JNIEnv* env, const std::vector<T>& elements, List_texts texts, Prepare prepare, Make make);

// A Java class and one of its constructors, found by checked look-ups: a missing class or
// constructor raises `exception_class` with its text and stops the native.
class Java_constructor {
public:
    Java_constructor(JNIEnv* env, const char* class_path, const char* descriptor, const char* exception_class,
                     const char* no_class_text, const char* no_constructor_text);
    jclass get() const { return class_.get(); }
    // A new local reference to a new object; stops the native when the constructor fails.
    template <class... Args>
    jobject make(Args... args) const {
        jobject object = env_->NewObject(class_.get(), constructor_, args...);
        stop_if_pending(env_);
        if (object == nullptr) throw Stop{};
        return object;
    }

private:
    JNIEnv* env_;
    Local<jclass> class_;
    jmethodID constructor_;
};

// A new java.util.HashMap filled in key order.
template <class K, class V, class MakeKey, class MakeValue>
jobject map_result(JNIEnv* env, const std::map<K, V>& entries, MakeKey make_key, MakeValue make_value);

// --- Java proxies a native makes and drops --------------------------------------------------

// Frees the native object of a Java proxy through its delete(), for a proxy that a native made
// through a public Java constructor and drops: such proxies own their native objects and nothing
// else would free them. A proxy class without delete() is left as it is. A pending exception
// stays pending; a failure of delete() itself is dropped.
void dispose_proxy(JNIEnv* env, jobject proxy) noexcept;
// The same for every element of a java.util.List the native made and drops.
void dispose_list_elements(JNIEnv* env, jobject list) noexcept;

// --- proxy objects built by a native --------------------------------------------------------

template <class D>
struct As {
    const char* class_path;
};
template <class D>
As<D> as(const char* class_path) {
    return {class_path};
}

// A new Java proxy object built with its "(JZ)V" constructor over a new holder that it owns.
// The holder is freed if the object cannot be built.
template <class D>
jobject new_proxy_object(JNIEnv* env, const char* class_path, std::shared_ptr<D> object);

// A Java proxy of the first listed class that `object` dynamically is; none raises
// java/lang/Exception with `no_match_text`. An empty pointer gives null.
template <class Base, class... D>
jobject proxy_object(JNIEnv* env, const std::shared_ptr<Base>& object, const char* no_match_text, As<D>... cases);

// ============================================================================================

namespace detail {
jint list_size(JNIEnv* env, jobject list);
jmethodID list_get_method(JNIEnv* env, jobject list);
struct Array_list {
    jobject list;
    jmethodID add;
};
Array_list new_array_list(JNIEnv* env, List_texts texts);
void add_to_list(JNIEnv* env, const Array_list& list, jobject element);
struct Hash_map {
    jobject map;
    jmethodID put;
};
Hash_map new_hash_map(JNIEnv* env);
void put_in_map(JNIEnv* env, const Hash_map& map, jobject key, jobject value);
// When building a list result stops part way, the elements already in it may own native objects
// that no caller will ever see: they are released.
class Release_on_failure {
public:
    Release_on_failure(JNIEnv* env, jobject list) : env_(env), list_(list), exceptions_(std::uncaught_exceptions()) {}
    Release_on_failure(const Release_on_failure&) = delete;
    Release_on_failure& operator=(const Release_on_failure&) = delete;
    ~Release_on_failure() {
        if (std::uncaught_exceptions() > exceptions_) dispose_list_elements(env_, list_);
    }

private:
    JNIEnv* env_;
    jobject list_;
    int exceptions_;
};
// Builds the Java object over `holder`, or raises java/lang/Exception "Unable to create a new
// object" and stops (also when the class or its (JZ)V constructor is missing).
jobject new_object_with_holder(JNIEnv* env, const char* class_path, jlong holder);
}  // namespace detail

template <class T, class Read>
std::vector<T> list_arg(JNIEnv* env, jobject list, Read read) {
    if (list == nullptr) stop_with_null_pointer(env, "null list");
    // The count is the list's own answer: it only bounds the loop, and the vector grows with the
    // elements actually read, never by room reserved from the count.
    const jint n = detail::list_size(env, list);
    const jmethodID get = detail::list_get_method(env, list);
    std::vector<T> values;
    for (jint i = 0; i < n; ++i) {
        Local<> element(env, env->CallObjectMethod(list, get, i));
        stop_if_pending(env);
        if (element.get() == nullptr) stop_with_null_pointer(env, "null list element");
        Java_object object(env, element.get());
        values.push_back(read(object));
    }
    return values;
}

template <class E>
std::vector<E> enum_list_arg(JNIEnv* env, jobject list) {
    return list_arg<E>(env, list, [env](Java_object& o) { return static_cast<E>(enum_value(env, o.get())); });
}

template <class T, class Prepare, class Make>
jobject list_result(JNIEnv* env, const std::vector<T>& elements, List_texts texts, Prepare prepare, Make make) {
    detail::Array_list list = detail::new_array_list(env, texts);
    Local<> owner(env, list.list);
    detail::Release_on_failure release(env, list.list);
    auto prepared = prepare();
    for (const auto& e : elements) {
        Local<> element(env, make(prepared, e));
        try {
            detail::add_to_list(env, list, element.get());
        } catch (...) {
            dispose_proxy(env, element.get());
            throw;
        }
    }
    return owner.release();
}

template <class T, class Make>
jobject list_result(JNIEnv* env, const std::vector<T>& elements, List_texts texts, Make make) {
    return list_result(
        env, elements, texts, [] { return 0; }, [&](int, const T& e) { return make(e); });
}

template <class K, class V, class MakeKey, class MakeValue>
jobject map_result(JNIEnv* env, const std::map<K, V>& entries, MakeKey make_key, MakeValue make_value) {
    detail::Hash_map map = detail::new_hash_map(env);
    Local<> owner(env, map.map);
    for (const auto& [k, v] : entries) {
        Local<> key(env, make_key(k));
        Local<> value(env, make_value(v));
        detail::put_in_map(env, map, key.get(), value.get());
    }
    return owner.release();
}

template <class D>
jobject new_proxy_object(JNIEnv* env, const char* class_path, std::shared_ptr<D> object) {
    auto holder = std::make_unique<std::shared_ptr<D>>(std::move(object));
    jobject result = detail::new_object_with_holder(env, class_path, raw_handle(holder.get()));
    holder.release();  // the Java object owns it now
    return result;
}

template <class Base, class... D>
jobject proxy_object(JNIEnv* env, const std::shared_ptr<Base>& object, const char* no_match_text, As<D>... cases) {
    if (!object) return nullptr;
    jobject result = nullptr;
    const bool matched = ([&] {
        auto cast = std::dynamic_pointer_cast<D>(object);
        if (!cast) return false;
        result = new_proxy_object<D>(env, cases.class_path, std::move(cast));
        return true;
    }() || ...);
    if (!matched) stop_with(env, "java/lang/Exception", no_match_text);
    return result;
}

}  // namespace ruvo_jni
