// User_interface: the screen, keypad, language files and imaging devices of the simulated device.
// Keys come from what the device's keypad holds pressed; with none, reads fail at once.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/sim/services.h"
#include "velkor/ruvo/sim/user_interface_store.h"

namespace velkor::ruvo {

namespace {

using sim::User_interface_store;

// Runs f on the User_interface_store area of the device behind ui, inside that device's locked
// call, and hands back whatever f returns. Every method below reaches the store only through this,
// so no store change happens outside the device's locked call.
template <class F>
decltype(auto) with_store(const User_interface& ui, F&& f) {
    return sim::Service_access::device(ui).locked([&](sim::Device& d) { return f(d.area<User_interface_store>()); });
}

// Used when the keypad holds no usable key: the read fails at once with a timeout status, and the
// caller's timeout value is never waited on.
[[noreturn]] void no_key() {
    throw Operation_timeout_exception("no key pressed", "keypad", OPERATION_TIMEOUT);
}

// Joins three numbers with '|', so 3, 0, 1 give "3|0|1".
std::string numbers(unsigned int a, unsigned int b, unsigned int c) {
    return std::to_string(a) + "|" + std::to_string(b) + "|" + std::to_string(c);
}

// Without options the text is "default". Otherwise each of background colour, text colour and font
// size appears as its number, or as "-" when unset, joined by '/', followed by the shared
// pointer's owner count. For example, only background 5 set gives "5/-/-/uses=" and then the
// count.
std::string options_text(const std::shared_ptr<Display_text_optional>& options) {
    if (!options) return "default";
    auto value = [](bool set, unsigned int v) { return set ? std::to_string(v) : std::string("-"); };
    return value(options->is_background_color_set(), options->get_background_color()) + "/" +
           value(options->is_text_color_set(), options->get_text_color()) + "/" +
           value(options->is_font_size_set(), options->get_font_size()) +
           "/uses=" + std::to_string(options.use_count());
}

using Language_files = std::vector<std::pair<std::string, std::vector<unsigned char>>>;

// Linear search by name that returns the first match. upload_language_file replaces a file of the
// same name instead of adding another, so a name appears at most once.
Language_files::iterator find_language(Language_files& files, const std::string& language) {
    return std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.first == language; });
}

[[noreturn]] void no_language(const std::string& language) {
    throw File_not_found_exception("no language file " + language, "language", OPERATION_NOT_FOUND);
}

// A small synthetic image: the format's signature, then bytes that depend on the device and on
// how many images were captured before.
std::vector<unsigned char> synthetic_image(Imaging_device device, Mime_image_format format, unsigned long capture) {
    std::vector<unsigned char> image;
    // capture_image rejects any other format before it gets here, so each image that reaches this
    // point starts with one of these signatures.
    switch (format) {
        case MIME_IMAGE_FORMAT_BMP:
            image = {'B', 'M'};
            break;
        case MIME_IMAGE_FORMAT_JPEG:
            image = {0xFF, 0xD8, 0xFF, 0xE0};
            break;
        case MIME_IMAGE_FORMAT_PNG:
            image = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
            break;
    }
    // The sixteen body bytes are device*31 + capture*7 + i, cut to a byte. Device 1 at capture 0
    // gives 31..46, and at capture 1 gives 38..53. Sums above 255 wrap modulo 256 through the
    // cast.
    for (unsigned int i = 0; i < 16; ++i)
        image.push_back(static_cast<unsigned char>(static_cast<unsigned int>(device) * 31 + capture * 7 + i));
    // Only JPEG images get this two-byte trailer after the body.
    if (format == MIME_IMAGE_FORMAT_JPEG) image.insert(image.end(), {0xFF, 0xD9});
    return image;
}

}  // namespace

// Composes the shown text as "screen|" plus the three numbers and the text, records it, and stores
// it as what the screen shows, replacing whatever either display method stored before. For
// example, screen 2, timeout 30, flags 0 and text "Hi" give "screen|2|30|0|Hi". The timeout is
// only part of the record; nothing waits on it.
void User_interface::display_screen(unsigned int screen, unsigned int timeout, unsigned int flags,
                                    const std::string& text) {
    sim::operation("User_interface::display_screen");
    const std::string shown = "screen|" + numbers(screen, timeout, flags) + "|" + text;
    sim::record_argument("User_interface::display_screen", shown);
    with_store(*this, [&](User_interface_store& s) { s.shown = shown; });
}

// Same pattern as display_screen but prefixed "text|" and ending with the options text. It writes
// the same shown field, so whichever display call ran last is what the store holds.
void User_interface::display_text(unsigned int line, unsigned int column, unsigned int timeout, const std::string& text,
                                  std::shared_ptr<Display_text_optional> options) {
    sim::operation("User_interface::display_text");
    const std::string shown = "text|" + numbers(line, column, timeout) + "|" + text + "|" + options_text(options);
    sim::record_argument("User_interface::display_text", shown);
    with_store(*this, [&](User_interface_store& s) { s.shown = shown; });
}

// Consumes pending keys from the front. Each key that is not in accepted is lost, and an empty
// accepted takes the first key. For example, with pending "a5#" and accepted "0123456789", 'a' is
// dropped, "5" is returned and "#" stays pending.
std::string User_interface::read_key(const std::string& accepted, unsigned int timeout) {
    sim::operation("User_interface::read_key");
    sim::record_argument("User_interface::read_key", accepted + "|" + std::to_string(timeout));
    return with_store(*this, [&](User_interface_store& s) {
        // Keys that are not accepted are read and passed over.
        while (!s.pending_keys.empty()) {
            const char key = s.pending_keys.front();
            s.pending_keys.erase(0, 1);
            if (accepted.empty() || accepted.find(key) != std::string::npos) return std::string(1, key);
        }
        // Reached only once every pending key has been consumed without a match, so a failed read
        // still empties the keypad.
        no_key();
    });
}

// The arguments are recorded before the keyboard type is checked, so a call with an unknown type
// is still recorded before it throws.
Keypad_input User_interface::read_keypad(unsigned int timeout, User_keyboard_type keyboard,
                                         std::shared_ptr<Read_keypad_optional> options) {
    sim::operation("User_interface::read_keypad");
    // The entry itself is never recorded: it may be a password.
    sim::record_argument("User_interface::read_keypad",
                         std::to_string(timeout) + "|" + std::to_string(static_cast<int>(keyboard)) + "|" +
                             (options ? options->get_text_line_1() + "/" + options->get_text_line_2() + "/" +
                                            options->get_text_line_3() + "/uses=" + std::to_string(options.use_count())
                                      : std::string("default")));
    if (keyboard != USER_KEYBOARD_TYPE_NUMERIC && keyboard != USER_KEYBOARD_TYPE_ALPHANUMERIC &&
        keyboard != USER_KEYBOARD_TYPE_PASSWORD)
        throw Argument_out_of_range_exception("unknown keyboard type");
    // The entry is what was pressed up to the enter key '#', which is read and dropped; a numeric
    // keyboard has digit keys only.
    std::string entry = with_store(*this, [&](User_interface_store& s) {
        // An empty keypad fails at once. If keys are pending but none is '#', the whole queue
        // becomes the entry and the keypad is emptied.
        if (s.pending_keys.empty()) no_key();
        const std::size_t end = s.pending_keys.find('#');
        std::string keys = s.pending_keys.substr(0, end);
        // Erasing one past '#' drops the enter key itself. For example, pending "12a#9" gives the
        // entry "12a" and leaves "9" pending.
        s.pending_keys.erase(0, end == std::string::npos ? std::string::npos : end + 1);
        return keys;
    });
    // Filtering runs after the keys were taken from the store, so on a numeric keyboard non-digit
    // keys are lost: "12a" becomes "12". Alphanumeric and password entries keep every key.
    if (keyboard == USER_KEYBOARD_TYPE_NUMERIC)
        entry.erase(std::remove_if(entry.begin(), entry.end(), [](char c) { return c < '0' || c > '9'; }), entry.end());
    Keypad_input input;
    input.set_input_text(entry);
    return input;
}

// Removing a file shifts every later file down by one, so an index used with read_language_name
// can name a different language after an erase.
void User_interface::erase_language_file(const std::string& language) {
    sim::operation("User_interface::erase_language_file");
    sim::record_argument("User_interface::erase_language_file", language);
    with_store(*this, [&](User_interface_store& s) {
        auto found = find_language(s.language_files, language);
        if (found == s.language_files.end()) no_language(language);
        s.language_files.erase(found);
    });
}

// Returns the whole stored file, including its leading name line; an unknown name throws
// not-found.
std::vector<unsigned char> User_interface::read_language_file(const std::string& language) {
    sim::operation("User_interface::read_language_file");
    sim::record_argument("User_interface::read_language_file", language);
    return with_store(*this, [&](User_interface_store& s) {
        auto found = find_language(s.language_files, language);
        if (found == s.language_files.end()) no_language(language);
        return found->second;
    });
}

// Indices follow upload order among the files still present; an index at or past the count throws
// instead of reading.
std::string User_interface::read_language_name(unsigned int index) {
    sim::operation("User_interface::read_language_name");
    sim::record_argument("User_interface::read_language_name", std::to_string(index));
    return with_store(*this, [&](User_interface_store& s) {
        if (index >= s.language_files.size()) throw Argument_out_of_range_exception("no language file at this index");
        return s.language_files[index].first;
    });
}

// The language name is the bytes before the first '\n', so "fr\n..." is stored under "fr" and the
// whole file, name line included, is kept. A file with no newline or with an empty first line
// throws before the store is touched.
void User_interface::upload_language_file(const std::vector<unsigned char>& file) {
    sim::operation("User_interface::upload_language_file");
    sim::record_argument("User_interface::upload_language_file", std::to_string(file.size()));
    const auto end = std::find(file.begin(), file.end(), '\n');
    const std::string language(file.begin(), end);
    if (end == file.end() || language.empty())
        throw Invalid_entry_exception("a language file starts with its name on a line", "language",
                                      OPERATION_INVALID_ARGUMENT);
    with_store(*this, [&](User_interface_store& s) {
        auto found = find_language(s.language_files, language);
        // Re-uploading a known name replaces its bytes in place, so it keeps its index.
        if (found == s.language_files.end())
            s.language_files.emplace_back(language, file);
        else
            found->second = file;
    });
}

std::vector<unsigned char> User_interface::capture_image(Imaging_device device, Mime_image_format format) {
    sim::operation("User_interface::capture_image");
    sim::record_argument("User_interface::capture_image",
                         std::to_string(static_cast<int>(device)) + "|" + std::to_string(static_cast<int>(format)));
    // Both checks accept any value between the first and last enumerator of each enumeration and
    // reject the rest before the store is touched.
    if (static_cast<int>(device) < IMAGING_DEVICE_FRONT_CAMERA ||
        static_cast<int>(device) > IMAGING_DEVICE_FINGER_SENSOR)
        throw Argument_out_of_range_exception("unknown imaging device");
    if (static_cast<int>(format) < MIME_IMAGE_FORMAT_BMP || static_cast<int>(format) > MIME_IMAGE_FORMAT_PNG)
        throw Argument_out_of_range_exception("unknown image format");
    // The post-increment hands out the old count, so the first capture uses 0 and the next 1. The
    // counter is shared by every device and format, and rejected calls do not advance it.
    const unsigned long capture = with_store(*this, [](User_interface_store& s) { return s.captures++; });
    return synthetic_image(device, format, capture);
}

}  // namespace velkor::ruvo
