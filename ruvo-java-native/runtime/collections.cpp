/*
 * Converts values between Java and native C++ across JNI: int, string and byte-array arrays in
 * both directions, Java objects read through named getters, and enumeration objects mapped through
 * swigValue and swigToEnum. It also builds the ArrayList and HashMap objects that the header's
 * templates fill. A failing look-up or call either raises a Java exception through stop_with, or
 * leaves the JVM's pending exception and throws Stop, so a native unwinds at the first failure.
 * Local wrappers delete each local reference at the end of its scope, and results are handed out
 * through release() only once they are fully built. Proxy disposal sets any pending exception
 * aside, calls delete() on each proxy and then raises the saved exception again.
 */
#include "collections.h"

#include <climits>

namespace ruvo_jni {

// Each of the three checked look-ups returns the JNI result unchanged on success; on null it calls
// stop_with with the caller's exception class and text.
jclass find_class(JNIEnv* env, const char* class_path, const char* exception_class, const char* text) {
    jclass cls = env->FindClass(class_path);
    if (cls == nullptr) stop_with(env, exception_class, text);
    return cls;
}

jmethodID find_method(JNIEnv* env, jclass cls, const char* name, const char* descriptor, const char* exception_class,
                      const char* text) {
    jmethodID id = env->GetMethodID(cls, name, descriptor);
    if (id == nullptr) stop_with(env, exception_class, text);
    return id;
}

jmethodID find_static_method(JNIEnv* env, jclass cls, const char* name, const char* descriptor,
                             const char* exception_class, const char* text) {
    jmethodID id = env->GetStaticMethodID(cls, name, descriptor);
    if (id == nullptr) stop_with(env, exception_class, text);
    return id;
}

// --- arrays ---------------------------------------------------------------------------------

std::vector<unsigned int> uint_array_arg(JNIEnv* env, jintArray array) {
    // A null array is reported as a NullPointerException before GetArrayLength, which cannot take
    // null.
    if (array == nullptr) stop_with_null_pointer(env, "null array");
    const jsize n = env->GetArrayLength(array);
    // Values are copied out in one region call. The conversion to unsigned int wraps negatives
    // modulo 2^32, so -1 arrives as 4294967295 where unsigned int is 32 bits.
    std::vector<jint> ints(static_cast<std::size_t>(n));
    // The copy is skipped for an empty array, where ints.data() may be null.
    if (n > 0) env->GetIntArrayRegion(array, 0, n, ints.data());
    return std::vector<unsigned int>(ints.begin(), ints.end());
}

jintArray int_array_result(JNIEnv* env, const std::vector<jint>& values) {
    // jsize is a 32-bit jint, so a vector of more than INT_MAX entries cannot become a Java array.
    if (values.size() > static_cast<std::size_t>(INT_MAX))
        stop_with(env, "java/lang/OutOfMemoryError", "array too large");
    const jsize n = static_cast<jsize>(values.size());
    jintArray array = env->NewIntArray(n);
    // NewIntArray returns null only with an OutOfMemoryError already pending, so Stop unwinds
    // without raising another.
    if (array == nullptr) throw Stop{};
    if (n > 0) env->SetIntArrayRegion(array, 0, n, values.data());
    return array;
}

std::vector<std::string> string_array_arg(JNIEnv* env, jobjectArray array) {
    if (array == nullptr) stop_with_null_pointer(env, "null array");
    const jsize n = env->GetArrayLength(array);
    std::vector<std::string> strings;
    // Room for every string is made up front, so an oversized count is turned into Java's
    // OutOfMemoryError rather than a std::bad_alloc.
    try {
        strings.resize(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) {
        stop_with(env, "java/lang/OutOfMemoryError",
                  "Not enough memory to pass the string vector to the native library.");
    }
    for (jsize i = 0; i < n; ++i) {
        // Each element's local reference is deleted at the end of its iteration, which keeps the
        // local reference count constant however long the array is.
        Local<jstring> element(env, static_cast<jstring>(env->GetObjectArrayElement(array, i)));
        // A failure of GetObjectArrayElement is checked before the next JNI call.
        stop_if_pending(env);
        if (element.get() == nullptr) stop_with_null_pointer(env, "null array element");
        const char* chars = env->GetStringUTFChars(element.get(), nullptr);
        if (chars == nullptr)
            stop_with(env, "java/lang/OutOfMemoryError",
                      "Not enough memory to pass the string vector to the native library.");
        // The length is the modified UTF-8 byte count that matches chars, so assign copies exactly
        // the encoded bytes without relying on the terminator.
        const jsize length = env->GetStringUTFLength(element.get());
        try {
            strings[static_cast<std::size_t>(i)].assign(chars, static_cast<std::size_t>(length));
        } catch (const std::bad_alloc&) {
            // chars is released before stop_with leaves the loop, because the normal release below
            // would be skipped.
            env->ReleaseStringUTFChars(element.get(), chars);
            stop_with(env, "java/lang/OutOfMemoryError",
                      "Not enough memory to pass the string vector to the native library.");
        }
        env->ReleaseStringUTFChars(element.get(), chars);
    }
    return strings;
}

jobjectArray string_array_result(JNIEnv* env, const std::vector<std::string>& strings) {
    if (strings.size() > static_cast<std::size_t>(INT_MAX))
        stop_with(env, "java/lang/OutOfMemoryError", "array too large");
    Local<jclass> string_class(env, env->FindClass("java/lang/String"));
    if (string_class.get() == nullptr) throw Stop{};
    // Slots start null and are filled one by one. owner deletes the array reference if
    // string_result stops part way, and release() hands the array out only when it is complete.
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(strings.size()), string_class.get(), nullptr);
    if (array == nullptr) throw Stop{};
    Local<jobjectArray> owner(env, array);
    for (std::size_t i = 0; i < strings.size(); ++i) {
        // Each new string's reference is dropped right after it is stored, because the array keeps
        // its own reference.
        Local<jstring> element(env, string_result(env, strings[i]));
        env->SetObjectArrayElement(array, static_cast<jsize>(i), element.get());
    }
    return owner.release();
}

std::vector<std::vector<unsigned char>> byte_arrays_arg(JNIEnv* env, jobjectArray array) {
    if (array == nullptr) stop_with_null_pointer(env, "null array");
    const jsize n = env->GetArrayLength(array);
    std::vector<std::vector<unsigned char>> arrays;
    // Room is reserved from the Java length, and each element is then copied through bytes_arg.
    arrays.reserve(static_cast<std::size_t>(n));
    for (jsize i = 0; i < n; ++i) {
        Local<jbyteArray> element(env, static_cast<jbyteArray>(env->GetObjectArrayElement(array, i)));
        stop_if_pending(env);
        if (element.get() == nullptr) stop_with_null_pointer(env, "null array element");
        arrays.push_back(bytes_arg(env, element.get()));
    }
    return arrays;
}

jobjectArray byte_arrays_result(JNIEnv* env, const std::vector<std::vector<unsigned char>>& arrays) {
    if (arrays.size() > static_cast<std::size_t>(INT_MAX))
        stop_with(env, "java/lang/OutOfMemoryError", "array too large");
    // The element type is Object, so the Java side receives an Object[] whose entries are byte[]
    // arrays.
    Local<jclass> object_class(env, env->FindClass("java/lang/Object"));
    if (object_class.get() == nullptr)
        stop_with(env, "java/lang/NoClassDefFoundError", "FindClass: java.lang.Object not found");
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(arrays.size()), object_class.get(), nullptr);
    if (array == nullptr) throw Stop{};
    Local<jobjectArray> owner(env, array);
    for (std::size_t i = 0; i < arrays.size(); ++i) {
        Local<jbyteArray> element(env, bytes_result(env, arrays[i]));
        env->SetObjectArrayElement(array, static_cast<jsize>(i), element.get());
    }
    return owner.release();
}

// --- Java objects read through their getters ------------------------------------------------

namespace {
// Null is checked here so that Java_object's member initializer never passes null to
// GetObjectClass.
jclass class_of(JNIEnv* env, jobject object) {
    if (object == nullptr) stop_with_null_pointer(env, "null object");
    return env->GetObjectClass(object);
}
}  // namespace

// class_ owns the class reference and deletes it with the Java_object; object_ is borrowed and
// never deleted here.
Java_object::Java_object(JNIEnv* env, jobject object)
    : env_(env), object_(object), class_(env, class_of(env, object)) {}

jmethodID Java_object::method(const char* name, const char* descriptor) const {
    // The look-up runs on every call, against the object's runtime class, so inherited getters are
    // found too.
    jmethodID id = env_->GetMethodID(class_.get(), name, descriptor);
    if (id == nullptr) throw Stop{};  // NoSuchMethodError stays pending
    return id;
}

jobject Java_object::call_object(const char* getter, const char* descriptor) const {
    jobject value = env_->CallObjectMethod(object_, method(getter, descriptor));
    stop_if_pending(env_);
    // A null result is reported with the getter's name: for example, getName gives the text
    // getName returned null.
    if (value == nullptr) stop_with_null_pointer(env_, (std::string(getter) + " returned null").c_str());
    return value;
}

std::string Java_object::get_string(const char* getter) const {
    // The returned string reference is deleted once string_arg has copied it.
    Local<jstring> value(env_, static_cast<jstring>(call_object(getter, "()Ljava/lang/String;")));
    return string_arg(env_, value.get());
}

std::vector<unsigned char> Java_object::get_bytes(const char* getter) const {
    Local<jbyteArray> value(env_, static_cast<jbyteArray>(call_object(getter, "()[B")));
    return bytes_arg(env_, value.get());
}

std::vector<unsigned int> Java_object::get_uints(const char* getter) const {
    Local<jintArray> value(env_, static_cast<jintArray>(call_object(getter, "()[I")));
    return uint_array_arg(env_, value.get());
}

jlong Java_object::get_long(const char* getter) const {
    // Primitive getters have no null case; only a pending exception stops the native.
    jlong value = env_->CallLongMethod(object_, method(getter, "()J"));
    stop_if_pending(env_);
    return value;
}

jint Java_object::get_int(const char* getter) const {
    jint value = env_->CallIntMethod(object_, method(getter, "()I"));
    stop_if_pending(env_);
    return value;
}

bool Java_object::get_bool(const char* getter) const {
    jboolean value = env_->CallBooleanMethod(object_, method(getter, "()Z"));
    stop_if_pending(env_);
    return value != 0;
}

jint Java_object::get_enum(const char* getter, const char* enum_class_path) const {
    // For enum_class_path a/b/Kind the descriptor is ()La/b/Kind;.
    const std::string descriptor = std::string("()L") + enum_class_path + ";";
    Local<> value(env_, call_object(getter, descriptor.c_str()));
    return enum_value(env_, value.get());
}

// Unlike the typed getters, this one returns the reference without a Local, so the caller must
// delete it.
jobject Java_object::get_object(const char* getter, const char* descriptor) const {
    return call_object(getter, descriptor);
}

jint enum_value(JNIEnv* env, jobject object) {
    if (object == nullptr) stop_with_null_pointer(env, "null enumeration value");
    Local<jclass> cls(env, env->GetObjectClass(object));
    // swigValue is looked up on the runtime class of each object, so constants of any enumeration
    // class work. A missing method leaves NoSuchMethodError pending.
    jmethodID swig_value = env->GetMethodID(cls.get(), "swigValue", "()I");
    if (swig_value == nullptr) throw Stop{};
    jint value = env->CallIntMethod(object, swig_value);
    stop_if_pending(env);
    return value;
}

namespace {
// Turns a JNI class path into the dotted form used in messages; for example, java/util/List
// becomes java.util.List.
std::string dotted(const char* class_path) {
    std::string name(class_path);
    for (char& c : name)
        if (c == '/') c = '.';
    return name;
}
}  // namespace

// Members are initialized in declaration order, so class_ is set before the swigToEnum look-up
// uses it. If that look-up fails, class_ is already built and deletes its reference as the
// constructor unwinds.
Java_enum::Java_enum(JNIEnv* env, const char* class_path)
    : env_(env),
      class_(env, find_class(env, class_path, "java/lang/NoClassDefFoundError",
                             (dotted(class_path) + " not found").c_str())),
      to_enum_(nullptr) {
    // For a/b/Kind this gives (I)La/b/Kind;, a static method that takes the int value and returns
    // the constant.
    const std::string descriptor = std::string("(I)L") + class_path + ";";
    to_enum_ = env->GetStaticMethodID(class_.get(), "swigToEnum", descriptor.c_str());
    if (to_enum_ == nullptr)
        stop_with(env, "java/lang/NoSuchMethodException", (dotted(class_path) + ".swigToEnum not found").c_str());
}

jobject Java_enum::make(jint value) const {
    // The value is passed to swigToEnum as it is, and the caller owns the returned local
    // reference.
    jobject constant = env_->CallStaticObjectMethod(class_.get(), to_enum_, value);
    stop_if_pending(env_);
    return constant;
}

// class_ is declared before constructor_, so the constructor look-up sees a class that was found.
// Both failures raise the caller's exception_class.
Java_constructor::Java_constructor(JNIEnv* env, const char* class_path, const char* descriptor,
                                   const char* exception_class, const char* no_class_text,
                                   const char* no_constructor_text)
    : env_(env),
      class_(env, find_class(env, class_path, exception_class, no_class_text)),
      constructor_(find_method(env, class_.get(), "<init>", descriptor, exception_class, no_constructor_text)) {}

// --- Java proxies a native makes and drops --------------------------------------------------

namespace {
// Sets a pending exception aside for the length of a scope and raises it again at its end.
class Pending_exception {
public:
    // ExceptionOccurred returns a local reference to the pending throwable; clearing it lets the
    // JNI calls inside the scope run.
    explicit Pending_exception(JNIEnv* env) : env_(env), saved_(env->ExceptionOccurred()) {
        if (saved_ != nullptr) env_->ExceptionClear();
    }
    Pending_exception(const Pending_exception&) = delete;
    Pending_exception& operator=(const Pending_exception&) = delete;
    ~Pending_exception() {
        // Any exception raised inside the scope is discarded first, so only the saved one is
        // raised again; its local reference is then deleted.
        env_->ExceptionClear();
        if (saved_ == nullptr) return;
        env_->Throw(saved_);
        env_->DeleteLocalRef(saved_);
    }

private:
    JNIEnv* env_;
    jthrowable saved_;
};

// A null proxy is skipped, and delete() is looked up on each proxy's runtime class.
void dispose_one(JNIEnv* env, jobject proxy) {
    if (proxy == nullptr) return;
    Local<jclass> cls(env, env->GetObjectClass(proxy));
    const jmethodID release = env->GetMethodID(cls.get(), "delete", "()V");
    // A class without delete() leaves NoSuchMethodError pending; it is cleared so that the proxy
    // is simply left alone.
    if (release == nullptr) {
        env->ExceptionClear();
        return;
    }
    env->CallVoidMethod(proxy, release);
    // An exception from delete() itself is dropped.
    env->ExceptionClear();
}
}  // namespace

void dispose_proxy(JNIEnv* env, jobject proxy) noexcept {
    // pending raises the caller's exception again when the scope ends.
    Pending_exception pending(env);
    dispose_one(env, proxy);
}

void dispose_list_elements(JNIEnv* env, jobject list) noexcept {
    if (list == nullptr) return;
    Pending_exception pending(env);
    Local<jclass> cls(env, env->GetObjectClass(list));
    const jmethodID size = env->GetMethodID(cls.get(), "size", "()I");
    // get is looked up only when size was found. If either is missing, the function returns and
    // pending's destructor clears the NoSuchMethodError.
    const jmethodID get = size == nullptr ? nullptr : env->GetMethodID(cls.get(), "get", "(I)Ljava/lang/Object;");
    if (get == nullptr) return;
    const jint n = env->CallIntMethod(list, size);
    // A throwing size() or get() ends the loop, and elements already disposed stay disposed. Each
    // element reference is deleted on its own iteration.
    for (jint i = 0; i < n && !env->ExceptionCheck(); ++i) {
        Local<> element(env, env->CallObjectMethod(list, get, i));
        if (env->ExceptionCheck()) break;
        dispose_one(env, element.get());
    }
}

// --- lists and maps -------------------------------------------------------------------------

namespace detail {

// The list is read through its runtime class. A missing size() leaves NoSuchMethodError pending,
// and Stop unwinds.
jint list_size(JNIEnv* env, jobject list) {
    Local<jclass> cls(env, env->GetObjectClass(list));
    jmethodID size = env->GetMethodID(cls.get(), "size", "()I");
    if (size == nullptr) throw Stop{};
    jint n = env->CallIntMethod(list, size);
    stop_if_pending(env);
    return n;
}

jmethodID list_get_method(JNIEnv* env, jobject list) {
    Local<jclass> cls(env, env->GetObjectClass(list));
    jmethodID get = env->GetMethodID(cls.get(), "get", "(I)Ljava/lang/Object;");
    if (get == nullptr) throw Stop{};
    return get;
}

Array_list new_array_list(JNIEnv* env, List_texts texts) {
    Local<jclass> cls(
        env, find_class(env, "java/util/ArrayList", "java/lang/NoClassDefFoundError", "java.util.ArrayList not found"));
    jmethodID init =
        find_method(env, cls.get(), "<init>", "()V", "java/lang/NoSuchMethodException", texts.no_constructor);
    // NewObject returns null only with an exception pending.
    jobject list = env->NewObject(cls.get(), init);
    if (list == nullptr) throw Stop{};
    // owner deletes the list if the add look-up fails; release() hands the list to the caller only
    // once add has been found.
    Local<> owner(env, list);
    jmethodID add =
        find_method(env, cls.get(), "add", "(Ljava/lang/Object;)Z", "java/lang/NoSuchMethodException", texts.no_add);
    return {owner.release(), add};
}

void add_to_list(JNIEnv* env, const Array_list& list, jobject element) {
    // The boolean result of add is ignored; only a pending exception stops the native.
    env->CallBooleanMethod(list.list, list.add, element);
    stop_if_pending(env);
}

Hash_map new_hash_map(JNIEnv* env) {
    Local<jclass> cls(
        env, find_class(env, "java/util/HashMap", "java/lang/NoClassDefFoundError", "java.util.HashMap not found"));
    jmethodID init = find_method(env, cls.get(), "<init>", "()V", "java/lang/NoSuchMethodException",
                                 "java.util.HashMap.<init> not found");
    jobject map = env->NewObject(cls.get(), init);
    if (map == nullptr) throw Stop{};
    Local<> owner(env, map);
    jmethodID put = find_method(env, cls.get(), "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;",
                                "java/lang/NoSuchMethodException", "java.util.HashMap.put not found");
    return {owner.release(), put};
}

void put_in_map(JNIEnv* env, const Hash_map& map, jobject key, jobject value) {
    // put returns the previous value for the key as a local reference, which is deleted at once.
    Local<> previous(env, env->CallObjectMethod(map.map, map.put, key, value));
    stop_if_pending(env);
}

jobject new_object_with_holder(JNIEnv* env, const char* class_path, jlong holder) {
    // All three failures raise java/lang/Exception with the same text.
    const char* const failure = "Unable to create a new object";
    Local<jclass> cls(env, env->FindClass(class_path));
    if (cls.get() == nullptr) stop_with(env, "java/lang/Exception", failure);
    jmethodID init = env->GetMethodID(cls.get(), "<init>", "(JZ)V");
    if (init == nullptr) stop_with(env, "java/lang/Exception", failure);
    // The holder handle and true are passed to the (JZ)V constructor, and the new reference is
    // returned bare for the caller to own.
    jobject object = env->NewObject(cls.get(), init, holder, JNI_TRUE);
    if (object == nullptr) stop_with(env, "java/lang/Exception", failure);
    return object;
}

}  // namespace detail
}  // namespace ruvo_jni
