// DESFire files and applications: each access is a core operation of its own. File data is
// recorded by its length only.
#include "velkor/ruvo/desfire.h"

#include <string>

#include "value_fields.h"
#include "velkor/ruvo/exceptions.h"

namespace velkor::ruvo {

namespace {

using fields::read;
using fields::write;

// Byte-vector overload of write, picked for data_ over the generic helper. It records the
// operation, then a size such as "16 bytes" for a 16-byte value, then copies the value into the
// field.
void write(const char* operation, std::vector<unsigned char>& field, const std::vector<unsigned char>& value) {
    sim::operation(operation);
    sim::record_argument(operation, std::to_string(value.size()) + " bytes");
    field = value;
}

// The slot of an access-right kind; the kinds are 0 to 3.
unsigned slot(Contactless_desfire_file_access_right_type kind) {
    // The cast to unsigned makes a negative kind wrap to a large value. One test then rejects both
    // ends: with a 32-bit unsigned, -1 becomes 4294967295 and throws, as does 4.
    const auto index = static_cast<unsigned>(kind);
    if (index > 3) throw Argument_out_of_range_exception("access right kind " + std::to_string(kind) + " unknown");
    return index;
}

}  // namespace

// Records only the operation; no argument is recorded for the default constructor.
Desfire_file::Desfire_file() {
    sim::operation("Desfire_file::Desfire_file");
}

// The four key numbers fill access_rights_ in slot order, so slot 0 holds read and slot 3 holds
// change. The argument record lists all six values separated by spaces.
Desfire_file::Desfire_file(unsigned int identifier, Contactless_desfire_file_security communication_settings,
                           Contactless_desfire_app_key_number read, Contactless_desfire_app_key_number write,
                           Contactless_desfire_app_key_number read_write, Contactless_desfire_app_key_number change)
    : identifier_(identifier),
      communication_settings_(communication_settings),
      access_rights_{read, write, read_write, change} {
    sim::operation("Desfire_file::Desfire_file");
    sim::record_argument("Desfire_file::Desfire_file", std::to_string(identifier) + " " +
                                                           std::to_string(communication_settings) + " " +
                                                           std::to_string(read) + " " + std::to_string(write) + " " +
                                                           std::to_string(read_write) + " " + std::to_string(change));
}

Desfire_file::Desfire_file(unsigned int identifier, Contactless_desfire_file_security communication_settings,
                           Contactless_desfire_app_key_number read, Contactless_desfire_app_key_number write,
                           Contactless_desfire_app_key_number read_write, Contactless_desfire_app_key_number change,
                           const std::vector<unsigned char>& data)
    : Desfire_file(identifier, communication_settings, read, write, read_write, change) {
    // data_ is assigned directly after delegation, so only the delegated constructor's operation
    // and argument are recorded. The byte count of this data is not recorded.
    data_ = data;
}

unsigned int Desfire_file::get_identifier() const {
    return read("Desfire_file::get_identifier", identifier_);
}
void Desfire_file::set_identifier(unsigned int value) {
    write("Desfire_file::set_identifier", identifier_, value);
}

Contactless_desfire_file_security Desfire_file::get_communication_settings() const {
    return read("Desfire_file::get_communication_settings", communication_settings_);
}
void Desfire_file::set_communication_settings(Contactless_desfire_file_security value) {
    write("Desfire_file::set_communication_settings", communication_settings_, value);
}

Contactless_desfire_app_key_number Desfire_file::get_access_rights(
    Contactless_desfire_file_access_right_type kind) const {
    sim::operation("Desfire_file::get_access_rights");
    // The operation is recorded before slot checks the kind. A kind above 3 still leaves the
    // operation recorded and then throws without reading the array.
    return access_rights_[slot(kind)];
}
void Desfire_file::set_access_rights(Contactless_desfire_file_access_right_type kind,
                                     Contactless_desfire_app_key_number key) {
    sim::operation("Desfire_file::set_access_rights");
    // The argument is recorded before slot validates the kind. A rejected kind therefore leaves
    // both the operation and its argument recorded, while access_rights_ stays unchanged.
    sim::record_argument("Desfire_file::set_access_rights", std::to_string(kind) + " " + std::to_string(key));
    access_rights_[slot(kind)] = key;
}

std::vector<unsigned char> Desfire_file::get_data() const {
    return read("Desfire_file::get_data", data_);
}
void Desfire_file::set_data(const std::vector<unsigned char>& value) {
    write("Desfire_file::set_data", data_, value);
}

Desfire_application::Desfire_application() {
    sim::operation("Desfire_application::Desfire_application");
}

// Only the application id is set. Key settings and the algorithms keep the values they get in the
// declaration.
Desfire_application::Desfire_application(unsigned int application_id) : application_id_(application_id) {
    sim::operation("Desfire_application::Desfire_application");
    sim::record_argument("Desfire_application::Desfire_application", std::to_string(application_id));
}

Desfire_application::Desfire_application(unsigned int application_id, unsigned int key_settings,
                                         Contactless_cipher_algo cipher_algo, Contactless_diversify_algo diversify_algo)
    : application_id_(application_id),
      key_settings_(key_settings),
      cipher_algo_(cipher_algo),
      diversify_algo_(diversify_algo) {
    sim::operation("Desfire_application::Desfire_application");
    sim::record_argument("Desfire_application::Desfire_application",
                         std::to_string(application_id) + " " + std::to_string(key_settings) + " " +
                             std::to_string(cipher_algo) + " " + std::to_string(diversify_algo));
}

unsigned int Desfire_application::get_application_id() const {
    return read("Desfire_application::get_application_id", application_id_);
}
void Desfire_application::set_application_id(unsigned int value) {
    write("Desfire_application::set_application_id", application_id_, value);
}

unsigned int Desfire_application::get_application_key_settings() const {
    return read("Desfire_application::get_application_key_settings", key_settings_);
}
void Desfire_application::set_application_key_settings(unsigned int value) {
    write("Desfire_application::set_application_key_settings", key_settings_, value);
}

Contactless_cipher_algo Desfire_application::get_cipher_algo() const {
    return read("Desfire_application::get_cipher_algo", cipher_algo_);
}
void Desfire_application::set_cipher_algo(Contactless_cipher_algo value) {
    write("Desfire_application::set_cipher_algo", cipher_algo_, value);
}

Contactless_diversify_algo Desfire_application::get_diversify_algo() const {
    return read("Desfire_application::get_diversify_algo", diversify_algo_);
}
void Desfire_application::set_diversify_algo(Contactless_diversify_algo value) {
    write("Desfire_application::set_diversify_algo", diversify_algo_, value);
}

void Desfire_application::add_access_key(const Contactless_desfire_app_key_number& key_number, unsigned int key_id) {
    sim::operation("Desfire_application::add_access_key");
    sim::record_argument("Desfire_application::add_access_key",
                         std::to_string(key_number) + " " + std::to_string(key_id));
    // Indexing the map inserts or overwrites. Adding key number 2 twice keeps only the key id from
    // the second call, and get_access_keys lists entries ordered by key number.
    access_keys_[key_number] = key_id;
}

std::map<Contactless_desfire_app_key_number, unsigned int> Desfire_application::get_access_keys() const {
    return read("Desfire_application::get_access_keys", access_keys_);
}

void Desfire_application::add_file(const Desfire_file& file) {
    sim::operation("Desfire_application::add_file");
    // The file is copied in and appended with no check for duplicates. Later changes to the
    // caller's Desfire_file do not reach this list. Insertion order decides the row order in
    // get_read_data_impl.
    files_.push_back(file);
}

std::vector<Desfire_file> Desfire_application::get_files() const {
    // Returns a std::vector by value. Editing a returned file does not change the application, so
    // a file must be fully set up before add_file.
    return read("Desfire_application::get_files", files_);
}

Desfire_profile::Desfire_profile() {
    sim::operation("Desfire_profile::Desfire_profile");
}

unsigned int Desfire_profile::get_card_master_key_id() const {
    return read("Desfire_profile::get_card_master_key_id", card_master_key_id_);
}
void Desfire_profile::set_card_master_key_id(unsigned int value) {
    write("Desfire_profile::set_card_master_key_id", card_master_key_id_, value);
}

unsigned int Desfire_profile::get_special_parameters() const {
    return read("Desfire_profile::get_special_parameters", special_parameters_);
}
void Desfire_profile::set_special_parameters(unsigned int value) {
    write("Desfire_profile::set_special_parameters", special_parameters_, value);
}

unsigned int Desfire_profile::get_card_key_settings() const {
    return read("Desfire_profile::get_card_key_settings", card_key_settings_);
}
void Desfire_profile::set_card_key_settings(unsigned int value) {
    write("Desfire_profile::set_card_key_settings", card_key_settings_, value);
}

Contactless_cipher_algo Desfire_profile::get_cipher_algo() const {
    return read("Desfire_profile::get_cipher_algo", cipher_algo_);
}
void Desfire_profile::set_cipher_algo(Contactless_cipher_algo value) {
    write("Desfire_profile::set_cipher_algo", cipher_algo_, value);
}

Contactless_diversify_algo Desfire_profile::get_diversify_algo() const {
    return read("Desfire_profile::get_diversify_algo", diversify_algo_);
}
void Desfire_profile::set_diversify_algo(Contactless_diversify_algo value) {
    write("Desfire_profile::set_diversify_algo", diversify_algo_, value);
}

void Desfire_profile::add_application(const Desfire_application& application) {
    sim::operation("Desfire_profile::add_application");
    // Appends a copy with no argument record and no duplicate check. Order is kept and drives the
    // row order in get_read_data_impl.
    applications_.push_back(application);
}

std::vector<Desfire_application> Desfire_profile::get_applications() const {
    return read("Desfire_profile::get_applications", applications_);
}

Card_profile_type Desfire_profile::get_profile_type_impl() const {
    // Constant tag that is_equal_impl tests on the other profile before it compares any data.
    return CARD_PROFILE_DESFIRE;
}

// What the encoder works with: the data of every file, application by application.
Card_rows Desfire_profile::get_read_data_impl() const {
    // Produces one row per file: applications in the order added, then the files of each in the
    // order added. For example, applications holding 2 and 1 files give 3 rows. An application
    // without files adds nothing, and no applications gives an empty result.
    Card_rows rows;
    for (const auto& application : applications_)
        for (const auto& file : application.get_files()) rows.push_back(file.get_data());
    return rows;
}

bool Desfire_profile::is_equal_impl(const Card_profile& other) const {
    // Short-circuit evaluation reads the other profile's rows only when its type is DESFire. Only
    // the flat file data takes part in equality. Ids, keys and algorithms are ignored. An
    // application holding files x and y equals two applications holding x and y one each, since
    // both give rows x, y.
    return other.get_profile_type() == CARD_PROFILE_DESFIRE && other.get_read_data() == get_read_data_impl();
}

}  // namespace velkor::ruvo
