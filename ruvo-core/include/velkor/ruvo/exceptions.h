// Exceptions thrown by the core library. Every failure is reported by throwing one of these.
#pragma once

#include <exception>
#include <string>

#include "velkor/ruvo/status.h"

namespace velkor::ruvo {

// Root of every exception the library throws; the message is held by value, so it outlives the
// string passed in.
class Ruvo_exception : public std::exception {
public:
    explicit Ruvo_exception(std::string message = {}) : message_(std::move(message)) {}
    // Ruvo_exception is a virtual base, so a class deriving virtually from this one gets an empty
    // message unless its most-derived constructor names Ruvo_exception explicitly.
    ~Ruvo_exception() override = default;
    // Returns a copy of the same text that what() gives as a C string.
    std::string get_message() const { return message_; }
    // The pointer aims into message_, so it stays valid only while this exception object exists.
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Errors reported by the device: they carry the device's identifier and an error code.
class Terminal_exception : public virtual Ruvo_exception {
public:
    // When this class is not the most-derived one, its Ruvo_exception(message) initializer is
    // skipped, and the most-derived class must pass the message to the virtual base itself.
    Terminal_exception(std::string message, std::string identifier, Status_value code)
        : Ruvo_exception(std::move(message)), identifier_(std::move(identifier)), code_(code) {}
    std::string GetIdentifier() { return identifier_; }
    // The status the device reported, as given to the constructor.
    Status_value GetErrorCode() { return code_; }

private:
    std::string identifier_;
    Status_value code_;
};

// Each generated class derives virtually from Terminal_exception and initializes the shared
// Ruvo_exception base itself, so what() returns the message; the protected default constructor,
// with empty texts and OPERATION_OK, is reachable only from classes deriving from it.
#define RUVO_TERMINAL_EXCEPTION(name)                                                   \
    class name : public virtual Terminal_exception {                                    \
    public:                                                                             \
        name(std::string message, std::string identifier, Status_value code)            \
            : Ruvo_exception(message), Terminal_exception(message, identifier, code) {} \
                                                                                        \
    protected:                                                                          \
        name() : Terminal_exception({}, {}, OPERATION_OK) {}                            \
    };

// Each line defines one device-error class, which a handler can catch as Terminal_exception or
// Ruvo_exception; the virtual bases keep a single Ruvo_exception subobject.
RUVO_TERMINAL_EXCEPTION(Terminal_protocol_exception)
RUVO_TERMINAL_EXCEPTION(Terminal_logs_exception)
RUVO_TERMINAL_EXCEPTION(Security_exception)
RUVO_TERMINAL_EXCEPTION(Otp_exception)
RUVO_TERMINAL_EXCEPTION(Operation_timeout_exception)
RUVO_TERMINAL_EXCEPTION(Operation_not_supported_exception)
RUVO_TERMINAL_EXCEPTION(Invalid_entry_exception)
RUVO_TERMINAL_EXCEPTION(File_not_found_exception)
RUVO_TERMINAL_EXCEPTION(File_already_exists_exception)
RUVO_TERMINAL_EXCEPTION(External_links_exception)
RUVO_TERMINAL_EXCEPTION(Encoder_exception)
RUVO_TERMINAL_EXCEPTION(Distant_session_exception)
RUVO_TERMINAL_EXCEPTION(Database_exception)
RUVO_TERMINAL_EXCEPTION(Command_not_implemented_exception)
RUVO_TERMINAL_EXCEPTION(Command_exception)
RUVO_TERMINAL_EXCEPTION(Biometric_exception)
#undef RUVO_TERMINAL_EXCEPTION

#define RUVO_LIBRARY_EXCEPTION(name, base)                                         \
    class name : public virtual base {                                             \
    public:                                                                        \
        explicit name(std::string message) : Ruvo_exception(std::move(message)) {} \
                                                                                   \
    protected:                                                                     \
        name() = default;                                                          \
    };

RUVO_LIBRARY_EXCEPTION(Ruvo_runtime_exception, Ruvo_exception)
RUVO_LIBRARY_EXCEPTION(Ruvo_operation_exception, Ruvo_exception)
RUVO_LIBRARY_EXCEPTION(Communication_exception, Ruvo_exception)
RUVO_LIBRARY_EXCEPTION(Not_connected_exception, Communication_exception)
RUVO_LIBRARY_EXCEPTION(Connection_failed_exception, Communication_exception)
RUVO_LIBRARY_EXCEPTION(Communication_timeout_exception, Communication_exception)
RUVO_LIBRARY_EXCEPTION(Out_of_memory_exception, Ruvo_exception)
RUVO_LIBRARY_EXCEPTION(Argument_exception, Ruvo_exception)
RUVO_LIBRARY_EXCEPTION(Argument_null_exception, Argument_exception)
RUVO_LIBRARY_EXCEPTION(Argument_out_of_range_exception, Argument_exception)
#undef RUVO_LIBRARY_EXCEPTION

}  // namespace velkor::ruvo
