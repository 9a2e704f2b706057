// Core exceptions to Java exceptions. Rows are matched in order; the first that catches wins, so a
// class derived from several listed classes reaches the lowest row.
#include <cstring>
#include <string>

#include "guard.h"
#include "java_strings.h"
#include "velkor/ruvo/exceptions.h"

namespace ruvo_jni {

namespace {

// Joined with a simple name, this prefix gives the JNI class name; for example "TerminalException"
// becomes "velkor/ruvo/api/TerminalException".
const char* const api_prefix = "velkor/ruvo/api/";

// Finds the Java exception class and its constructor, raising the fallback errors when either is
// missing. Returns null when the clause must end.
jmethodID find_constructor(JNIEnv* env, const char* simple_name, const char* descriptor, jclass& cls) {
    // FindClass must not run with an exception pending, so anything left from earlier work is
    // dropped before the core exception is raised.
    env->ExceptionClear();
    cls = env->FindClass((std::string(api_prefix) + simple_name).c_str());
    if (cls == nullptr) {
        // throw_by_class_name clears FindClass's own error first, so the caller sees
        // NoClassDefFoundError with the dotted Java name instead.
        throw_by_class_name(env, "java/lang/NoClassDefFoundError",
                            ("velkor.ruvo.api." + std::string(simple_name) + " not found").c_str());
        return nullptr;
    }
    jmethodID ctor = env->GetMethodID(cls, "<init>", descriptor);
    if (ctor == nullptr) {
        // The VM's NoSuchMethodError is replaced by NoSuchMethodException. ctor is still null on
        // this path, which is what tells the caller to end.
        throw_by_class_name(env, "java/lang/NoSuchMethodException",
                            ("Invalid constructor for " + std::string(simple_name)).c_str());
    }
    return ctor;
}

void throw_new_object(JNIEnv* env, jobject object, const char* simple_name) {
    // A null object means NewObject failed. Its pending error is cleared and replaced by a plain
    // java.lang.Exception naming the class.
    if (object == nullptr) {
        throw_by_class_name(env, "java/lang/Exception", ("Unable to create a new " + std::string(simple_name)).c_str());
        return;
    }
    env->Throw(static_cast<jthrowable>(object));
}

// Builds the Java exception through its (String message, String identifier, int code) constructor.
// raise_terminal takes a Terminal_exception&, so every RUVO_ROW3 class must derive from
// Terminal_exception for this file to compile.
void raise_terminal(JNIEnv* env, velkor::ruvo::Terminal_exception& e, const char* simple_name) {
    jclass cls = nullptr;
    jmethodID ctor = find_constructor(env, simple_name, "(Ljava/lang/String;Ljava/lang/String;I)V", cls);
    if (ctor == nullptr) return;
    jstring message = new_java_string(env, e.get_message());
    if (message == nullptr) return;  // out of memory: that error stays pending
    jstring identifier = new_java_string(env, e.GetIdentifier());
    if (identifier == nullptr) return;
    // The core error code is narrowed to jint for the constructor's int parameter.
    const jint code = static_cast<jint>(e.GetErrorCode());
    jobject object = env->NewObject(cls, ctor, message, identifier, code);
    throw_new_object(env, object, simple_name);
}

// Builds the Java exception through its single-String constructor. Every RUVO_ROW1 class must
// derive from Ruvo_exception to bind to this parameter.
void raise_library(JNIEnv* env, velkor::ruvo::Ruvo_exception& e, const char* simple_name) {
    jclass cls = nullptr;
    jmethodID ctor = find_constructor(env, simple_name, "(Ljava/lang/String;)V", cls);
    if (ctor == nullptr) return;
    jstring message = new_java_string(env, e.get_message());
    if (message == nullptr) return;
    jobject object = env->NewObject(cls, ctor, message);
    throw_new_object(env, object, simple_name);
}

}  // namespace

// Must run inside a catch handler: the bare throw rethrows the exception currently being handled,
// and with none active it calls std::terminate. It returns with a Java exception pending in every
// path that reaches a clause.
void translate_current_exception(JNIEnv* env) noexcept {
    namespace core = velkor::ruvo;
    // The outer try catches failures raised inside the inner clauses themselves. An example is a
    // failed std::string allocation, which would otherwise escape a noexcept function and
    // terminate.
    try {
        try {
            throw;
        }
#define RUVO_ROW3(core_class, java_name)   \
    catch (core::core_class & e) {         \
        raise_terminal(env, e, java_name); \
    }
#define RUVO_ROW1(core_class, java_name)  \
    catch (core::core_class & e) {        \
        raise_library(env, e, java_name); \
    }
        // Derived classes must come before their bases. For example,
        // Command_not_implemented_exception must precede Command_exception, and Terminal_exception
        // follows all its listed subclasses. Otherwise the base row would catch first and the Java
        // class would be less specific.
        RUVO_ROW3(Terminal_protocol_exception, "TerminalProtocolException")
        RUVO_ROW3(Terminal_logs_exception, "TerminalLogsException")
        RUVO_ROW3(Security_exception, "SecurityException")
        RUVO_ROW3(Otp_exception, "OTPException")
        RUVO_ROW3(Operation_timeout_exception, "OperationTimeoutException")
        RUVO_ROW3(Operation_not_supported_exception, "OperationNotSupportedException")
        RUVO_ROW3(Invalid_entry_exception, "InvalidEntryException")
        RUVO_ROW3(File_not_found_exception, "FileNotFoundException")
        RUVO_ROW3(File_already_exists_exception, "FileAlreadyExistsException")
        RUVO_ROW3(External_links_exception, "ExternalLinksException")
        RUVO_ROW3(Encoder_exception, "EncoderException")
        RUVO_ROW3(Distant_session_exception, "DistantSessionException")
        RUVO_ROW3(Database_exception, "DatabaseException")
        RUVO_ROW3(Command_not_implemented_exception, "CommandNotImplementedException")
        RUVO_ROW3(Command_exception, "CommandException")
        RUVO_ROW3(Biometric_exception, "BiometricException")
        RUVO_ROW3(Terminal_exception, "TerminalException")
        RUVO_ROW1(Not_connected_exception, "NotConnectedException")
        RUVO_ROW1(Connection_failed_exception, "ConnectionFailedException")
        RUVO_ROW1(Communication_timeout_exception, "CommunicationTimeoutException")
        RUVO_ROW1(Communication_exception, "CommunicationException")
        RUVO_ROW1(Out_of_memory_exception, "OutOfMemoryException")
        RUVO_ROW1(Argument_null_exception, "ArgumentNullException")
        RUVO_ROW1(Argument_out_of_range_exception, "ArgumentOutOfRangeException")
        RUVO_ROW1(Argument_exception, "ArgumentException")
        RUVO_ROW1(Ruvo_runtime_exception, "RUVORuntimeException")
        RUVO_ROW1(Ruvo_operation_exception, "RUVOOperationException")
        RUVO_ROW1(Ruvo_exception, "RUVOException")
#undef RUVO_ROW3
#undef RUVO_ROW1
        catch (const std::exception& e) {
            // The text as every other core text reaches Java: cleaned to modified UTF-8, which
            // is what ThrowNew reads.
            const char* text = e.what();
            // cleaned must outlive the throw call, because modified_utf8 may return a pointer into
            // it instead of into text.
            std::string cleaned;
            throw_java_exception(env, java_runtime, modified_utf8(text, std::strlen(text), cleaned));
        }
        catch (...) {
            // Exceptions that are not std::exception carry no text to pass on, so a fixed message
            // is used.
            throw_java_exception(env, java_runtime, "Unknown exception");
        }
    } catch (...) {
        // An accessor of the core exception failed while its clause ran (out of memory).
        if (!env->ExceptionCheck()) throw_java_exception(env, java_out_of_memory, "Not enough native memory");
    }
}

// The Java exception is raised first, then Stop unwinds the C++ side with that exception already
// pending.
void stop_with_null_pointer(JNIEnv* env, const char* message) {
    throw_java_exception(env, java_null_pointer, message);
    throw Stop{};
}

// As stop_with_null_pointer, but for any class name. If the class cannot be found, FindClass's own
// error is the one left pending.
void stop_with(JNIEnv* env, const char* class_name, const char* message) {
    throw_by_class_name(env, class_name, message);
    throw Stop{};
}

}  // namespace ruvo_jni
