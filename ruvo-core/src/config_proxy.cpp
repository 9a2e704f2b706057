// Config_proxy: the configuration service, answered from the device's configuration store.
#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/sim/config_store.h"
#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/sim/services.h"

namespace velkor::ruvo {

namespace sim {

// Seeds a fresh store with six registry keys spread over three registry files, one event for each
// log action, and three Wi-Fi networks for scans to report. Defaults that depend on the device's
// own settings are added later, by store_of, on first use.
Config_store::Config_store() {
    registry = {
        {"LCD_configuration.brightness", "80"}, {"LCD_configuration.contrast", "50"}, {"app/G.U.I/volume", "50"},
        {"app/G.U.I/language", "en"},           {"in_channel.SSL_conn_mode", "0"},    {"in_channel.port", "11010"},
    };
    // Covers every integer from LOG_ACTION_IDENTIFICATION to LOG_ACTION_TIME_AND_ATTENDANCE, both
    // included. Each event gets 100 plus its action value as its numeric id, and
    // update_configuration_events keeps that number.
    for (int action = LOG_ACTION_IDENTIFICATION; action <= LOG_ACTION_TIME_AND_ATTENDANCE; ++action) {
        Event event;
        event.numeric_id = 100 + action;
        events[action] = event;
    }
    networks_in_reach = {
        {"office", "00:1a:2b:3c:4d:01", 2412, 78, WIFI_ENCRYPTION_WPA2_PSK, "", 0},
        {"guests", "00:1a:2b:3c:4d:02", 2437, 55, WIFI_ENCRYPTION_NONE, "", 0},
        {"workshop", "00:1a:2b:3c:4d:03", 5180, 31, WIFI_ENCRYPTION_WEP, "", 0},
    };
}

}  // namespace sim

namespace {

using sim::Config_store;

// Built once, on the first call, and shared afterwards. retrieve_predefined_time_zone_list returns
// a copy, and known_time_zone matches names against it exactly, case included.
const std::vector<std::string>& predefined_time_zones() {
    static const std::vector<std::string> zones = {
        "Africa/Abidjan", "Africa/Casablanca", "America/New_York", "America/Sao_Paulo", "Asia/Singapore",
        "Asia/Tokyo",     "Australia/Sydney",  "Europe/London",    "Europe/Paris",      "UTC",
    };
    return zones;
}

// --- addresses -------------------------------------------------------------------------------

std::optional<std::vector<unsigned char>> parse_ipv4(const std::string& text) {
    // Reads four decimal parts separated by single dots and returns them as four bytes, or
    // nothing. Each part takes one to three digits and may not exceed 255, and the whole text must
    // be used. A part with a fourth digit fails, because reading stops after three digits and the
    // next character is then not a dot. A leading or trailing dot, an empty part, a sign or a
    // space also fail.
    std::vector<unsigned char> bytes;
    std::size_t i = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (i >= text.size() || text[i] != '.') return std::nullopt;
            ++i;
        }
        std::size_t digits = 0;
        unsigned int value = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && digits < 3) {
            value = value * 10 + static_cast<unsigned int>(text[i] - '0');
            ++i;
            ++digits;
        }
        if (digits == 0 || value > 255) return std::nullopt;
        bytes.push_back(static_cast<unsigned char>(value));
    }
    if (i != text.size()) return std::nullopt;
    return bytes;
}

// Groups of 1 to 4 hexadecimal digits; "::" once at most, standing for one or more zero groups.
std::optional<std::vector<unsigned char>> parse_ipv6(const std::string& text) {
    // Splits one side of the text at its colons into 16-bit values appended to out. An empty side
    // gives no groups and succeeds, which lets '::' stand at either end. An empty group between
    // colons fails, as does a group of more than four hex digits; stoul can then never throw,
    // since every group is 1 to 4 checked hex digits.
    auto groups_of = [](const std::string& part, std::vector<unsigned int>& out) {
        if (part.empty()) return true;
        std::size_t start = 0;
        while (true) {
            const std::size_t end = part.find(':', start);
            const std::string group = part.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (group.empty() || group.size() > 4) return false;
            for (char c : group)
                if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
            out.push_back(static_cast<unsigned int>(std::stoul(group, nullptr, 16)));
            if (end == std::string::npos) return true;
            start = end + 1;
        }
    };
    std::vector<unsigned int> head, tail;
    // Without '::', exactly eight groups are needed. With it, both sides together may hold at most
    // seven groups, and the head is padded with zeros to fill the gap. A head of two groups and a
    // tail of one becomes the two groups, five zeros, then the one group. A bare '::' becomes
    // eight zeros.
    const std::size_t gap = text.find("::");
    if (gap == std::string::npos) {
        if (!groups_of(text, head) || head.size() != 8) return std::nullopt;
    } else {
        // A second '::' fails, and so does ':::', where a second '::' is found one place after the
        // first.
        if (text.find("::", gap + 1) != std::string::npos) return std::nullopt;
        if (!groups_of(text.substr(0, gap), head) || !groups_of(text.substr(gap + 2), tail)) return std::nullopt;
        if (head.size() + tail.size() > 7) return std::nullopt;
        head.resize(8 - tail.size(), 0);
        head.insert(head.end(), tail.begin(), tail.end());
    }
    std::vector<unsigned char> bytes;
    // Each group is written high byte first, giving 16 bytes in network order.
    for (unsigned int g : head) {
        bytes.push_back(static_cast<unsigned char>(g >> 8));
        bytes.push_back(static_cast<unsigned char>(g & 0xFF));
    }
    return bytes;
}

// The version of a well-formed address, NO_IP_VERSION for anything else.
Ip_version version_of(const std::string& address) {
    if (parse_ipv4(address)) return IP_VERSION_4;
    if (parse_ipv6(address)) return IP_VERSION_6;
    return NO_IP_VERSION;
}

// The version of an address the device holds (checked when it was added): IPv6 addresses are
// the ones with colons.
Ip_version stored_version(const std::string& address) {
    // Relies on stored addresses having passed version_of when they were added; an IPv4 text never
    // holds a colon.
    return address.find(':') == std::string::npos ? IP_VERSION_4 : IP_VERSION_6;
}

std::vector<unsigned char> address_bytes(const std::string& address) {
    // Gives an empty vector when neither form parses; the range code calls it only after both ends
    // have been validated.
    if (auto v4 = parse_ipv4(address)) return *v4;
    return parse_ipv6(address).value_or(std::vector<unsigned char>());
}

// NO_IP_VERSION is refused here too, so a caller that allows all versions must test for it before
// calling.
Ip_version checked_version(Ip_version version) {
    if (version != IP_VERSION_4 && version != IP_VERSION_6)
        throw Argument_out_of_range_exception("unknown IP version " + std::to_string(static_cast<int>(version)));
    return version;
}

// Authorized entries are listed for one version, or for every version when none is named.
bool listed(Ip_version asked, const std::string& address) {
    if (asked == NO_IP_VERSION) return true;
    // The retrieve methods check the version before they take the lock, so by the time this runs
    // asked is NO_IP_VERSION or a known version.
    return stored_version(address) == checked_version(asked);
}

// Always throws, carrying the message, the identifier of the field at fault and the status code.
[[noreturn]] void refuse(const std::string& message, const std::string& identifier, Status_value code) {
    throw Invalid_entry_exception(message, identifier, code);
}

// --- device ---------------------------------------------------------------------------------

// The registry file a key belongs to: the part of its name before the first '.' or '/'.
std::string file_of(const std::string& key) {
    // "LCD_configuration.brightness" belongs to "LCD_configuration", and "app/G.U.I/volume" to
    // "app". A key with neither separator is a file of its own name, because the npos length keeps
    // the whole key.
    return key.substr(0, key.find_first_of("./"));
}

// The gateway of a device on a /24 network: the first host of the network, or the last one when
// the device is the first. None for an address that is not IPv4.
std::string gateway_for(const std::string& address) {
    // Keeps the text up to and including its last dot and adds the host part. An address whose
    // last part is 1 gets 254, and any other gets 1. The /24 network is assumed whatever mask is
    // stored.
    const auto bytes = parse_ipv4(address);
    if (!bytes) return {};
    const std::string network = address.substr(0, address.rfind('.') + 1);
    return network + ((*bytes)[3] == 1 ? "254" : "1");
}

// Adds a key next to the other keys of its registry file, so that files keep their keys together.
void add_registry_key(Config_store& store, const std::string& key, const std::string& value) {
    // Searches the whole list for the last key of the same file and inserts right after it. A key
    // whose file has no keys yet goes at the end.
    auto last_of_file = store.registry.end();
    for (auto it = store.registry.begin(); it != store.registry.end(); ++it)
        if (file_of(it->first) == file_of(key)) last_of_file = it;
    store.registry.insert(last_of_file == store.registry.end() ? last_of_file : std::next(last_of_file), {key, value});
}

// The store of the device, with defaults that depend on the device set on first use. With the
// device's mutex held.
Config_store& store_of(sim::Device& device) {
    // Defaults are added once, marked by filled, so later calls see the values as callers left
    // them.
    Config_store& store = device.area<Config_store>();
    if (!store.filled) {
        store.filled = true;
        const std::string& address = device.settings().reach.address;
        // Only the Ethernet IPv4 entry is seeded; every other channel and version starts as a
        // default-constructed entry when first read.
        Config_store::Ip& ethernet = store.ip[{IP_CHANNEL_ETHERNET, IP_VERSION_4}];
        ethernet.dhcp = false;
        ethernet.address = address;
        ethernet.mask = "255.255.255.0";
        ethernet.gateway = gateway_for(address);
        ethernet.host_name = "terminal-" + device.settings().identity.serial_number;
        // Appended at the end rather than placed next to its file. update_ip_settings later
        // changes only the Ethernet entry and never this key.
        store.registry.emplace_back("network.ip_address", address);
        // Each family has keys of its own: the screen's idle time-out on the newer terminals, the
        // hour display on the older ones.
        if (device.settings().family == sim::Family::vexa)
            add_registry_key(store, "LCD_configuration.idle_screen_timeout", "300");
        else
            add_registry_key(store, "app/G.U.I/display hour", "0");
    }
    return store;
}

template <class F>
decltype(auto) with_store(const Config_proxy& proxy, F&& f) {
    // Runs f on the filled store under the device lock and passes f's result back, so each proxy
    // method touches the store in one locked step. Callers take copies out of the lambda and
    // convert them to core values after the lock is released.
    return sim::Service_access::device(proxy).locked([&](sim::Device& d) { return f(store_of(d)); });
}

std::string clock_text(const Config_store::Clock& clock) {
    // The date-time key is served from the clock, never from the registry list.
    return clock.date_time;
}

// "YYYYMMDDTHHMMSS" with plausible fields.
bool valid_date_time(const std::string& text) {
    // Needs 15 characters: digits at positions 0 to 7 and 9 to 14, and 'T' at position 8. Each
    // field is checked only against its own range; the year may be any four digits. Since every
    // field is all digits, stoi never throws here and never yields a negative value.
    if (text.size() != 15 || text[8] != 'T') return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != 8 && !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    auto field = [&](std::size_t at, std::size_t n) { return std::stoi(text.substr(at, n)); };
    const int month = field(4, 2), day = field(6, 2), hour = field(9, 2), minute = field(11, 2), second = field(13, 2);
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour <= 23 && minute <= 59 && second <= 59;
}

bool known_time_zone(const std::string& name) {
    const auto& zones = predefined_time_zones();
    return std::find(zones.begin(), zones.end(), name) != zones.end();
}

// --- registry -------------------------------------------------------------------------------

// The value of a key, or nothing for a key the device does not know.
std::optional<std::string> registry_value(const Config_store& store, const std::string& key) {
    // The date-time key is answered first; after that the first registry entry with a matching key
    // wins.
    if (key == Parameter::DATE_TIME_ID) return clock_text(store.clock);
    for (const auto& [k, v] : store.registry)
        if (k == key) return v;
    return std::nullopt;
}

std::vector<unsigned char> bytes_of(const std::string& text) {
    // Copies the characters as they are, with no terminator added.
    return std::vector<unsigned char>(text.begin(), text.end());
}

// The readable parameters of a set, in its order. Parameter_set gives its parameters only to a
// caller that may change them; this one reads them.
const std::vector<Parameter>& parameters_of(const Parameter_set& set) {
    // The const_cast only lets the set's accessor be reached; the list it returns is only read.
    return const_cast<Parameter_set&>(set).parameters();
}

Status_set statuses(const std::vector<Status>& items) {
    // Starts as OPERATION_OK and turns to OPERATION_ERROR once any item holds another status,
    // whether not found or invalid argument. Every item is kept, and an empty list stays OK.
    Status_set result(OPERATION_OK);
    for (const Status& s : items) {
        result.add(s);
        if (s.GetValue() != OPERATION_OK) result.set_global_status(OPERATION_ERROR);
    }
    return result;
}

// --- conversions between core values and stored ones ------------------------------------------

Wifi_settings wifi_value(const Config_store::Wifi& w) {
    // The encryption is stored as a plain number and cast back to the enum here; the other fields
    // pass through as they are.
    return Wifi_settings(w.ssid, w.bssid, w.frequency, w.signal_level, static_cast<Wifi_encryption_type>(w.encryption),
                         w.password, w.wep_key_index);
}

std::shared_ptr<Time_zone_settings> zone_value(const Config_store::Time_zone& zone) {
    // Only a custom zone carries daylight rules and an offset. Any other type becomes predefined
    // settings with just a name and the daylight flag.
    if (zone.type == CUSTOM_TIME_ZONE) {
        auto custom = std::make_shared<Custom_time_zone_settings>();
        custom->set_observe_daylight_saving_time(zone.observe_dst);
        custom->set_UTC_offset_in_quarter(zone.utc_offset_in_quarter);
        custom->set_daylight_start_month(static_cast<Month_in_year>(zone.start_month));
        custom->set_daylight_start_week_in_month(zone.start_week);
        custom->set_daylight_start_day_in_week(static_cast<Day_in_week>(zone.start_day));
        custom->set_daylight_start_hour_of_day(zone.start_hour);
        custom->set_daylight_end_month(static_cast<Month_in_year>(zone.end_month));
        custom->set_daylight_end_week_in_month(zone.end_week);
        custom->set_daylight_end_day_in_week(static_cast<Day_in_week>(zone.end_day));
        custom->set_daylight_end_hour_of_day(zone.end_hour);
        return custom;
    }
    auto predefined = std::make_shared<Predefined_time_zone_settings>();
    predefined->set_predefined_time_zone(zone.name);
    predefined->set_observe_daylight_saving_time(zone.observe_dst);
    return predefined;
}

// A custom zone's offset lies between UTC-12:00 and UTC+14:00; with daylight saving time, its
// start and end are a month, a week of the month (1 to 5), a day of the week and an hour.
Config_store::Time_zone custom_zone(const Custom_time_zone_settings& custom) {
    // Copies every field first and validates afterwards. A refusal throws before anything reaches
    // the store, because the caller writes the store only after this returns. The name is cleared,
    // since a custom zone is known only by its rules.
    Config_store::Time_zone zone;
    zone.type = CUSTOM_TIME_ZONE;
    zone.name.clear();
    zone.observe_dst = custom.get_observe_daylight_saving_time();
    zone.utc_offset_in_quarter = custom.get_UTC_offset_in_quarter();
    zone.start_month = custom.get_daylight_start_month();
    zone.start_week = custom.get_daylight_start_week_in_month();
    zone.start_day = custom.get_daylight_start_day_in_week();
    zone.start_hour = custom.get_daylight_start_hour_of_day();
    zone.end_month = custom.get_daylight_end_month();
    zone.end_week = custom.get_daylight_end_week_in_month();
    zone.end_day = custom.get_daylight_end_day_in_week();
    zone.end_hour = custom.get_daylight_end_hour_of_day();
    // The offset counts quarter hours: -48 is UTC-12:00, 56 is UTC+14:00, and UTC+5:30 would be
    // 22.
    if (zone.utc_offset_in_quarter < -48 || zone.utc_offset_in_quarter > 56)
        refuse("UTC offset out of range", "time_zone", OPERATION_INVALID_ARGUMENT);
    // Rules are checked only when daylight saving time is observed; with it off, any start and end
    // values are kept as given.
    if (zone.observe_dst) {
        // Months and days are checked against the enum bounds, JANUARY to DECEMBER and SUNDAY to
        // SATURDAY, and hours run from 0 to 23.
        auto valid_rule = [](int month, unsigned int week, int day, unsigned int hour) {
            return month >= JANUARY && month <= DECEMBER && week >= 1 && week <= 5 && day >= SUNDAY &&
                   day <= SATURDAY && hour <= 23;
        };
        if (!valid_rule(zone.start_month, zone.start_week, zone.start_day, zone.start_hour) ||
            !valid_rule(zone.end_month, zone.end_week, zone.end_day, zone.end_hour))
            refuse("invalid daylight saving time rule", "time_zone", OPERATION_INVALID_ARGUMENT);
    }
    return zone;
}

}  // namespace

// --- authorized addresses and ranges ----------------------------------------------------------

void Config_proxy::add_authorized_ip(const std::string& address) {
    // The address is checked before the lock is taken, so a malformed one changes nothing. A
    // duplicate is ignored without error and keeps its first place in the list. The list keeps its
    // insertion order, and retrieve_authorized_ips returns it in that order.
    sim::operation("Config_proxy::add_authorized_ip");
    sim::record_argument("Config_proxy::add_authorized_ip", address);
    if (version_of(address) == NO_IP_VERSION)
        refuse("malformed IP address", "authorized_ip", OPERATION_INVALID_ARGUMENT);
    with_store(*this, [&](Config_store& s) {
        if (std::find(s.authorized_ips.begin(), s.authorized_ips.end(), address) == s.authorized_ips.end())
            s.authorized_ips.push_back(address);
    });
}

void Config_proxy::delete_authorized_ip(const std::string& address) {
    sim::operation("Config_proxy::delete_authorized_ip");
    sim::record_argument("Config_proxy::delete_authorized_ip", address);
    // Checked before the lookup, so a malformed text reports an invalid argument rather than not
    // found.
    if (version_of(address) == NO_IP_VERSION)
        refuse("malformed IP address", "authorized_ip", OPERATION_INVALID_ARGUMENT);
    with_store(*this, [&](Config_store& s) {
        auto it = std::find(s.authorized_ips.begin(), s.authorized_ips.end(), address);
        if (it == s.authorized_ips.end()) refuse("IP address not authorized", "authorized_ip", OPERATION_NOT_FOUND);
        s.authorized_ips.erase(it);
    });
}

std::vector<std::string> Config_proxy::retrieve_authorized_ips(Ip_version version) {
    sim::operation("Config_proxy::retrieve_authorized_ips");
    sim::record_argument("Config_proxy::retrieve_authorized_ips", std::to_string(static_cast<int>(version)));
    // A version that is neither 4, 6 nor NO_IP_VERSION throws Argument_out_of_range_exception
    // before the lock is taken; NO_IP_VERSION lists every address.
    if (version != NO_IP_VERSION) checked_version(version);
    return with_store(*this, [&](Config_store& s) {
        std::vector<std::string> result;
        for (const std::string& a : s.authorized_ips)
            if (listed(version, a)) result.push_back(a);
        return result;
    });
}

std::vector<Ip_range> Config_proxy::retrieve_authorized_ip_ranges(Ip_version version) {
    sim::operation("Config_proxy::retrieve_authorized_ip_ranges");
    sim::record_argument("Config_proxy::retrieve_authorized_ip_ranges", std::to_string(static_cast<int>(version)));
    if (version != NO_IP_VERSION) checked_version(version);
    // Copied under the lock and filtered after it. A range is listed by the version of its start
    // address.
    const auto ranges = with_store(*this, [](Config_store& s) { return s.authorized_ranges; });
    std::vector<Ip_range> result;
    for (const auto& r : ranges)
        if (listed(version, r.start)) result.emplace_back(r.start, r.end);
    return result;
}

void Config_proxy::add_authorized_ip_range(const Ip_range& range) {
    sim::operation("Config_proxy::add_authorized_ip_range");
    const Config_store::Range r{range.get_start_ip(), range.get_end_ip()};
    sim::record_argument("Config_proxy::add_authorized_ip_range", r.start + "-" + r.end);
    const Ip_version version = version_of(r.start);
    // Both ends must parse, and as the same version, so a range from an IPv4 address to an IPv6
    // one is refused.
    if (version == NO_IP_VERSION || version_of(r.end) != version)
        refuse("malformed IP address range", "authorized_ip_range", OPERATION_INVALID_ARGUMENT);
    // Both ends give byte vectors of equal length in network order, so comparing the vectors byte
    // by byte is a numeric comparison. A range whose start equals its end, a single address, is
    // accepted.
    if (address_bytes(r.end) < address_bytes(r.start))
        refuse("IP address range ends before it starts", "authorized_ip_range", OPERATION_INVALID_ARGUMENT);
    with_store(*this, [&](Config_store& s) {
        // A duplicate is judged by its exact texts and ignored without error.
        for (const auto& known : s.authorized_ranges)
            if (known.start == r.start && known.end == r.end) return;
        s.authorized_ranges.push_back(r);
    });
}

void Config_proxy::delete_authorized_ip_range(const Ip_range& range) {
    sim::operation("Config_proxy::delete_authorized_ip_range");
    const Config_store::Range r{range.get_start_ip(), range.get_end_ip()};
    sim::record_argument("Config_proxy::delete_authorized_ip_range", r.start + "-" + r.end);
    // No address check is made here. A range is found only by the exact texts it was added with,
    // and a miss is refused as not found.
    with_store(*this, [&](Config_store& s) {
        auto it = std::find_if(s.authorized_ranges.begin(), s.authorized_ranges.end(),
                               [&](const Config_store::Range& k) { return k.start == r.start && k.end == r.end; });
        if (it == s.authorized_ranges.end())
            refuse("IP address range not authorized", "authorized_ip_range", OPERATION_NOT_FOUND);
        s.authorized_ranges.erase(it);
    });
}

// --- video phone ----------------------------------------------------------------------------

void Config_proxy::load_video_phone_configuration(const std::vector<Video_phone_parameters>& entries) {
    sim::operation("Config_proxy::load_video_phone_configuration");
    // Builds the whole new list before taking the lock and then replaces the stored one, so an
    // empty vector clears the configuration. Entries are recorded as name|address|port, joined by
    // ';', and are not validated.
    std::vector<Config_store::Video_phone_entry> loaded;
    std::string recorded;
    for (const auto& e : entries) {
        loaded.push_back({e.get_profile_name(), e.get_ip_address(), e.get_port_number()});
        recorded += (recorded.empty() ? "" : ";") + loaded.back().profile_name + "|" + loaded.back().ip_address + "|" +
                    std::to_string(loaded.back().port);
    }
    sim::record_argument("Config_proxy::load_video_phone_configuration", recorded);
    with_store(*this, [&](Config_store& s) { s.video_phone = std::move(loaded); });
}

std::vector<Video_phone_parameters> Config_proxy::retrieve_video_phone_configuration() {
    sim::operation("Config_proxy::retrieve_video_phone_configuration");
    const auto stored = with_store(*this, [](Config_store& s) { return s.video_phone; });
    std::vector<Video_phone_parameters> result;
    for (const auto& e : stored) result.emplace_back(e.profile_name, e.ip_address, e.port);
    return result;
}

// --- registry -------------------------------------------------------------------------------

Status_set Config_proxy::retrieve_all_registry_keys(Parameter_set& parameters) {
    sim::operation("Config_proxy::retrieve_all_registry_keys");
    // Appends to whatever the caller's set already holds, and the date-time key comes after the
    // registry keys. Every key reports OK, so the global status is OK.
    auto keys = with_store(*this, [](Config_store& s) {
        auto all = s.registry;
        all.emplace_back(Parameter::DATE_TIME_ID, clock_text(s.clock));
        return all;
    });
    std::vector<Status> items;
    for (const auto& [key, value] : keys) {
        parameters.add(Parameter(key, value));
        items.emplace_back(key, OPERATION_OK);
    }
    return statuses(items);
}

Status_set Config_proxy::retrieve_parameter_set(Parameter_set& parameters) {
    sim::operation("Config_proxy::retrieve_parameter_set");
    std::vector<Status> items;
    with_store(*this, [&](Config_store& s) {
        // Values are filled in place in the caller's set. A key the device lacks keeps its
        // previous value and reports not found. That turns the global status to OPERATION_ERROR,
        // while the keys that were found still get their values.
        for (Parameter& p : parameters.parameters()) {
            const std::string key = p.get_key();
            if (auto value = registry_value(s, key)) {
                p.set_value(*value);
                items.emplace_back(key, OPERATION_OK);
            } else {
                items.emplace_back(key, OPERATION_NOT_FOUND);
            }
        }
    });
    return statuses(items);
}

Status_set Config_proxy::send_parameter_set(const Parameter_set& parameters) {
    sim::operation("Config_proxy::send_parameter_set");
    // The keys and values are copied out before the lock and recorded as key=value pairs joined by
    // ';'.
    std::vector<std::pair<std::string, std::string>> sent;
    std::string recorded;
    for (const Parameter& p : parameters_of(parameters)) {
        sent.emplace_back(p.get_key(), p.get_value());
        recorded += (recorded.empty() ? "" : ";") + sent.back().first + "=" + sent.back().second;
    }
    sim::record_argument("Config_proxy::send_parameter_set", recorded);
    std::vector<Status> items;
    with_store(*this, [&](Config_store& s) {
        for (const auto& [key, value] : sent) {
            // The clock changes only for a valid date-time; an invalid one leaves it as it was and
            // reports an invalid argument.
            if (key == Parameter::DATE_TIME_ID) {
                if (valid_date_time(value)) s.clock.date_time = value;
                items.emplace_back(key, valid_date_time(value) ? OPERATION_OK : OPERATION_INVALID_ARGUMENT);
                continue;
            }
            // Only existing keys are changed; an unknown key reports not found and is not created.
            // Entries apply in order, so a repeated key ends with its last value, and one failed
            // entry does not stop the ones after it.
            auto it =
                std::find_if(s.registry.begin(), s.registry.end(), [&](const auto& kv) { return kv.first == key; });
            if (it == s.registry.end()) {
                items.emplace_back(key, OPERATION_NOT_FOUND);
            } else {
                it->second = value;
                items.emplace_back(key, OPERATION_OK);
            }
        }
    });
    return statuses(items);
}

std::vector<unsigned char> Config_proxy::retrieve_registry_file(const std::string& name) {
    sim::operation("Config_proxy::retrieve_registry_file");
    sim::record_argument("Config_proxy::retrieve_registry_file", name);
    return with_store(*this, [&](Config_store& s) {
        // A stored file of that name takes precedence. Otherwise the file is built as key=value
        // lines from the registry keys whose file_of equals the name, in list order. With the
        // defaults, "LCD_configuration" gives its brightness and contrast lines, plus any key
        // store_of added to that file.
        auto stored = s.registry_files.find(name);
        if (stored != s.registry_files.end()) return stored->second;
        std::string text;
        for (const auto& [key, value] : s.registry)
            if (file_of(key) == name) text += key + "=" + value + "\n";
        if (text.empty()) throw File_not_found_exception("registry file not found", name, OPERATION_NOT_FOUND);
        return bytes_of(text);
    });
}

std::vector<unsigned char> Config_proxy::retrieve_registry_file_description(const std::string& name) {
    sim::operation("Config_proxy::retrieve_registry_file_description");
    sim::record_argument("Config_proxy::retrieve_registry_file_description", name);
    return with_store(*this, [&](Config_store& s) {
        auto stored = s.registry_files.find(name);
        // For a stored file the description gives its name and its size in bytes. For a built one
        // it gives the name and then one key= line per key, with the values left out.
        if (stored != s.registry_files.end())
            return bytes_of("name=" + name + "\nsize=" + std::to_string(stored->second.size()) + "\n");
        std::string keys;
        for (const auto& [key, value] : s.registry)
            if (file_of(key) == name) keys += "key=" + key + "\n";
        if (keys.empty()) throw File_not_found_exception("registry file not found", name, OPERATION_NOT_FOUND);
        return bytes_of("name=" + name + "\n" + keys);
    });
}

// --- configuration events -------------------------------------------------------------------

std::vector<Configuration_event> Config_proxy::retrieve_configuration_events(const std::vector<Log_action>& event_ids) {
    sim::operation("Config_proxy::retrieve_configuration_events");
    std::string recorded;
    // The requested ids are recorded as numbers joined by commas; an empty list records an empty
    // argument.
    for (Log_action id : event_ids) recorded += (recorded.empty() ? "" : ",") + std::to_string(static_cast<int>(id));
    sim::record_argument("Config_proxy::retrieve_configuration_events", recorded);
    // No filter: every event, by id. Otherwise the events asked for that the device knows, in the
    // order asked.
    const auto selected = with_store(*this, [&](Config_store& s) {
        std::vector<std::pair<int, Config_store::Event>> result;
        if (event_ids.empty()) {
            for (const auto& [id, e] : s.events) result.emplace_back(id, e);
        } else {
            for (Log_action id : event_ids) {
                auto it = s.events.find(static_cast<int>(id));
                // Ids the device does not know are skipped without error, and an id asked for
                // twice appears twice.
                if (it != s.events.end()) result.emplace_back(it->first, it->second);
            }
        }
        return result;
    });
    std::vector<Configuration_event> events;
    for (const auto& [id, e] : selected) {
        events.emplace_back(static_cast<Log_action>(id), e.enable, e.send_to_controller, e.clock_n_data_id, e.ttl0,
                            e.ttl1, e.ttl2);
        // The device's numeric id is set after construction, so callers always see the number the
        // store keeps.
        events.back().set_thrift_numeric_id(e.numeric_id);
    }
    return events;
}

void Config_proxy::update_configuration_events(const std::vector<Configuration_event>& events) {
    sim::operation("Config_proxy::update_configuration_events");
    std::vector<std::pair<int, Config_store::Event>> incoming;
    std::string recorded;
    for (const auto& e : events) {
        // The braces follow the field order of Config_store::Event: enable, send to controller,
        // clock-and-data id, the three triggers, then the numeric id.
        Config_store::Event stored{e.get_enable(),           e.get_send_to_controller(), e.get_clock_n_data_id(),
                                   e.get_trigger_TTL0(),     e.get_trigger_TTL1(),       e.get_trigger_TTL2(),
                                   e.get_thrift_numeric_id()};
        const int id = static_cast<int>(e.get_event_id());
        // Each event is recorded as id|enable and send flags|clock-and-data id|three trigger
        // flags|numeric id, with entries joined by ';'.
        recorded += (recorded.empty() ? "" : ";") + std::to_string(id) + "|" + (stored.enable ? "1" : "0") +
                    (stored.send_to_controller ? "1" : "0") + "|" + stored.clock_n_data_id + "|" +
                    (stored.ttl0 ? "1" : "0") + (stored.ttl1 ? "1" : "0") + (stored.ttl2 ? "1" : "0") + "|" +
                    std::to_string(stored.numeric_id);
        incoming.emplace_back(id, std::move(stored));
    }
    sim::record_argument("Config_proxy::update_configuration_events", recorded);
    with_store(*this, [&](Config_store& s) {
        // All or nothing: an event the device does not log refuses the whole update.
        for (const auto& [id, e] : incoming)
            if (s.events.find(id) == s.events.end())
                refuse("unknown event " + std::to_string(id), "configuration_event", OPERATION_NOT_FOUND);
        // Every id has been checked above, so s.events[id] always finds an existing entry and
        // never inserts one. The caller's numeric id is recorded but replaced by the device's.
        for (auto& [id, e] : incoming) {
            const int numeric_id = s.events[id].numeric_id;  // the device numbers its events
            s.events[id] = std::move(e);
            s.events[id].numeric_id = numeric_id;
        }
    });
}

// --- IP, date-time and serial settings ------------------------------------------------------

Ip_settings Config_proxy::retrieve_ip_settings(Ip_channel channel, Ip_version version) {
    sim::operation("Config_proxy::retrieve_ip_settings");
    sim::record_argument("Config_proxy::retrieve_ip_settings",
                         std::to_string(static_cast<int>(channel)) + "|" + std::to_string(static_cast<int>(version)));
    // An unknown channel or version throws Argument_out_of_range_exception here, unlike
    // update_ip_settings, which refuses with Invalid_entry_exception.
    if (channel < IP_CHANNEL_ETHERNET || channel > IP_CHANNEL_MOBILE)
        throw Argument_out_of_range_exception("unknown IP channel " + std::to_string(static_cast<int>(channel)));
    checked_version(version);
    // Indexing with [] inserts a default-constructed entry for a pair never set, so reading an
    // unset channel and version yields that entry's defaults and keeps it in the store.
    const auto ip = with_store(*this, [&](Config_store& s) { return s.ip[{channel, version}]; });
    Ip_settings settings;
    settings.set_ip_channel(channel);
    settings.set_ip_version(version);
    settings.set_is_dhcp_mode(ip.dhcp);
    settings.set_ip_address(ip.address);
    settings.set_net_mask_or_prefix_length(ip.mask);
    settings.set_gateway_address(ip.gateway);
    settings.set_host_name(ip.host_name);
    settings.set_preferred_dns_address(ip.preferred_dns);
    settings.set_alternate_dns_address(ip.alternate_dns);
    return settings;
}

void Config_proxy::update_ip_settings(const Ip_settings& settings) {
    sim::operation("Config_proxy::update_ip_settings");
    const Ip_channel channel = settings.get_ip_channel();
    const Ip_version version = settings.get_ip_version();
    // The braces follow Config_store::Ip's field order: DHCP flag, address, mask, gateway, host
    // name, preferred DNS and alternate DNS.
    Config_store::Ip ip{
        settings.get_is_dhcp_mode(),         settings.get_ip_address(), settings.get_net_mask_or_prefix_length(),
        settings.get_gateway_address(),      settings.get_host_name(),  settings.get_preferred_dns_address(),
        settings.get_alternate_dns_address()};
    sim::record_argument("Config_proxy::update_ip_settings", std::to_string(static_cast<int>(channel)) + "|" +
                                                                 std::to_string(static_cast<int>(version)) + "|" +
                                                                 (ip.dhcp ? "dhcp" : "static") + "|" + ip.address);
    if (channel < IP_CHANNEL_ETHERNET || channel > IP_CHANNEL_MOBILE)
        refuse("unknown IP channel", "ip_settings", OPERATION_INVALID_ARGUMENT);
    if (version != IP_VERSION_4 && version != IP_VERSION_6)
        refuse("unknown IP version", "ip_settings", OPERATION_INVALID_ARGUMENT);
    // With DHCP the address is not checked and may be empty; a static address must parse as the
    // requested version. The mask and the host name are never checked.
    if (!ip.dhcp && version_of(ip.address) != version)
        refuse("malformed IP address", "ip_settings", OPERATION_INVALID_ARGUMENT);
    // Optional addresses may be empty, but a non-empty one must match the version, so an IPv4
    // gateway in IPv6 settings is refused.
    for (const std::string* a : {&ip.gateway, &ip.preferred_dns, &ip.alternate_dns})
        if (!a->empty() && version_of(*a) != version)
            refuse("malformed IP address", "ip_settings", OPERATION_INVALID_ARGUMENT);
    // Stored for the channel; the registry key of the address is left as it is.
    with_store(*this, [&](Config_store& s) { s.ip[{channel, version}] = std::move(ip); });
}

Date_time_settings Config_proxy::retrieve_local_date_time_settings() {
    sim::operation("Config_proxy::retrieve_local_date_time_settings");
    const auto clock = with_store(*this, [](Config_store& s) { return s.clock; });
    Date_time_settings settings;
    settings.set_date_time(clock.date_time);
    settings.set_time_zone(zone_value(clock.zone));
    // The formats are stored as plain numbers and cast back to their enums here.
    settings.set_date_display_format(static_cast<Date_display_format>(clock.date_format));
    settings.set_time_display_format(static_cast<Time_display_format>(clock.time_format));
    settings.set_hour_display_format(static_cast<Time_hour_display_format>(clock.hour_format));
    return settings;
}

void Config_proxy::update_local_date_time_settings(const Date_time_settings& settings) {
    sim::operation("Config_proxy::update_local_date_time_settings");
    Config_store::Clock clock;
    clock.date_time = settings.get_date_time();
    clock.date_format = settings.get_date_display_format();
    clock.time_format = settings.get_time_display_format();
    clock.hour_format = settings.get_hour_display_format();
    const std::shared_ptr<Time_zone_settings> zone = settings.get_time_zone();
    sim::record_argument("Config_proxy::update_local_date_time_settings",
                         clock.date_time + "|" + std::to_string(clock.date_format) + "|" +
                             std::to_string(clock.time_format) + "|" + std::to_string(clock.hour_format));
    // Settings that leave a display format unset, or set it to no format there is, are not a
    // complete request: the caller's argument is refused before the device judges the values.
    if (clock.date_format < DATE_DISPLAY_DD_MM_YYYY || clock.date_format > DATE_DISPLAY_YY_MM_DD ||
        clock.time_format < TIME_DISPLAY_HH_MM || clock.time_format > TIME_DISPLAY_ANALOG ||
        clock.hour_format < TIME_HOUR_DISPLAY_12 || clock.hour_format > TIME_HOUR_DISPLAY_24)
        throw Argument_exception("display formats not set or out of range");
    // Runs after the format check, so a request with bad formats and a bad date throws
    // Argument_exception, not Invalid_entry_exception.
    if (!valid_date_time(clock.date_time)) refuse("invalid date and time", "date_time", OPERATION_INVALID_ARGUMENT);
    // A null zone keeps the stored zone. That zone is read inside the same locked step as the
    // write, so the kept zone is the one current at that moment.
    bool keep_zone = zone == nullptr;
    if (!keep_zone) {
        if (auto predefined = std::dynamic_pointer_cast<Predefined_time_zone_settings>(zone)) {
            clock.zone.name = predefined->get_predefined_time_zone();
            clock.zone.observe_dst = predefined->get_observe_daylight_saving_time();
            // The name is checked against the predefined list only after it is copied; the refusal
            // throws before any write to the store.
            if (!known_time_zone(clock.zone.name)) refuse("unknown time zone", "time_zone", OPERATION_INVALID_ARGUMENT);
        } else if (auto custom = std::dynamic_pointer_cast<Custom_time_zone_settings>(zone)) {
            clock.zone = custom_zone(*custom);
        } else {
            // Any other subclass of Time_zone_settings is refused as not supported.
            refuse("unknown kind of time zone", "time_zone", OPERATION_NOT_SUPPORTED);
        }
    }
    with_store(*this, [&](Config_store& s) {
        if (keep_zone) clock.zone = s.clock.zone;
        s.clock = std::move(clock);
    });
}

Serial_communication_settings Config_proxy::retrieve_serial_communication_settings() {
    sim::operation("Config_proxy::retrieve_serial_communication_settings");
    const auto serial = with_store(*this, [](Config_store& s) { return s.serial; });
    Serial_communication_settings settings;
    settings.set_communication_system(static_cast<Communication_system>(serial.system));
    settings.set_baud_rate(static_cast<Baud_rate>(serial.baud_rate));
    settings.set_data_bits(static_cast<Data_bits>(serial.data_bits));
    settings.set_parity_bit(static_cast<Parity_bit>(serial.parity));
    settings.set_stop_bits(static_cast<Stop_bits>(serial.stop_bits));
    settings.set_net_id(serial.net_id);
    return settings;
}

void Config_proxy::update_serial_communication_settings(const Serial_communication_settings& settings) {
    sim::operation("Config_proxy::update_serial_communication_settings");
    const Config_store::Serial serial{
        settings.get_communication_system(), settings.get_baud_rate(), settings.get_data_bits(),
        settings.get_parity_bit(),           settings.get_stop_bits(), settings.get_net_id()};
    sim::record_argument("Config_proxy::update_serial_communication_settings",
                         std::to_string(serial.system) + "|" + std::to_string(serial.baud_rate) + "|" +
                             std::to_string(serial.data_bits) + "|" + std::to_string(serial.parity) + "|" +
                             std::to_string(serial.stop_bits) + "|" + std::to_string(serial.net_id));
    // The baud rate must be one of these five values. System and parity are range-checked, data
    // bits and stop bits must each be one of two values, and net_id is not checked.
    const std::vector<int> rates = {BAUDS_9600, BAUDS_19200, BAUDS_38400, BAUDS_57600, BAUDS_115200};
    if (serial.system < COMMUNICATION_SYSTEM_RS232 || serial.system > COMMUNICATION_SYSTEM_RS422 ||
        std::find(rates.begin(), rates.end(), serial.baud_rate) == rates.end() ||
        (serial.data_bits != SEVEN_DATA_BITS && serial.data_bits != EIGHT_DATA_BITS) || serial.parity < NO_PARITY_BIT ||
        serial.parity > EVEN_PARITY_BIT || (serial.stop_bits != ONE_STOP_BIT && serial.stop_bits != TWO_STOP_BITS))
        refuse("invalid serial settings", "serial_settings", OPERATION_INVALID_ARGUMENT);
    // The whole serial entry is replaced at once, only after every field has passed.
    with_store(*this, [&](Config_store& s) { s.serial = serial; });
}

std::vector<std::string> Config_proxy::retrieve_predefined_time_zone_list() {
    sim::operation("Config_proxy::retrieve_predefined_time_zone_list");
    // Returns a copy of the shared static list, so callers may change their copy freely.
    return predefined_time_zones();
}

// --- Wi-Fi and mobile network ----------------------------------------------------------------

Wifi_settings Config_proxy::retrieve_wifi_settings() {
    sim::operation("Config_proxy::retrieve_wifi_settings");
    // The stored entry is copied under the lock and converted after it.
    return wifi_value(with_store(*this, [](Config_store& s) { return s.wifi; }));
}

void Config_proxy::update_wifi_settings(const Wifi_settings& settings) {
    sim::operation("Config_proxy::update_wifi_settings");
    Config_store::Wifi wifi{settings.get_SSID(),         settings.get_BSSID(),           settings.get_frequency(),
                            settings.get_signal_level(), settings.get_encryption_type(), settings.get_password(),
                            settings.get_wep_key_index()};
    // The password is a secret: neither recorded nor named in a refusal.
    sim::record_argument("Config_proxy::update_wifi_settings",
                         wifi.ssid + "|" + std::to_string(wifi.encryption) + "|" + std::to_string(wifi.wep_key_index));
    // The SSID must be 1 to 32 characters long, whatever the encryption.
    if (wifi.ssid.empty() || wifi.ssid.size() > 32) refuse("invalid SSID", "wifi_settings", OPERATION_INVALID_ARGUMENT);
    switch (wifi.encryption) {
        // With no encryption, the password and key index are neither checked nor cleared, and they
        // are stored as given.
        case WIFI_ENCRYPTION_NONE:
            break;
        case WIFI_ENCRYPTION_WEP:
            // WEP needs a key index from 1 to 4 and a password of exactly 5 or 13 characters.
            if (wifi.wep_key_index < 1 || wifi.wep_key_index > 4)
                refuse("invalid WEP key index", "wifi_settings", OPERATION_INVALID_ARGUMENT);
            if (wifi.password.size() != 5 && wifi.password.size() != 13)
                refuse("invalid Wi-Fi password", "wifi_settings", OPERATION_INVALID_ARGUMENT);
            break;
        case WIFI_ENCRYPTION_WPA_PSK:
        case WIFI_ENCRYPTION_WPA2_PSK:
            // WPA and WPA2 with a pre-shared key need a password of 8 to 63 characters.
            if (wifi.password.size() < 8 || wifi.password.size() > 63)
                refuse("invalid Wi-Fi password", "wifi_settings", OPERATION_INVALID_ARGUMENT);
            break;
        // Any other encryption value is refused.
        default:
            refuse("unknown Wi-Fi encryption type", "wifi_settings", OPERATION_INVALID_ARGUMENT);
    }
    with_store(*this, [&](Config_store& s) {
        // The radio is checked only after validation and inside the lock. An invalid request
        // therefore reports its argument fault even on a device without a radio, and a valid one
        // then fails as not supported, with nothing stored.
        if (!s.wifi_radio) throw Operation_not_supported_exception("no Wi-Fi radio", "wifi", OPERATION_NOT_SUPPORTED);
        s.wifi = std::move(wifi);
    });
}

std::vector<Wifi_settings> Config_proxy::scan_wifi_networks() {
    sim::operation("Config_proxy::scan_wifi_networks");
    // Without a radio this throws; otherwise it returns a copy of the networks held in the store,
    // in stored order.
    const auto found = with_store(*this, [](Config_store& s) {
        if (!s.wifi_radio) throw Operation_not_supported_exception("no Wi-Fi radio", "wifi", OPERATION_NOT_SUPPORTED);
        return s.networks_in_reach;
    });
    std::vector<Wifi_settings> result;
    for (const auto& w : found) result.push_back(wifi_value(w));
    return result;
}

Mobile_network_settings Config_proxy::retrieve_mobile_network_settings() {
    sim::operation("Config_proxy::retrieve_mobile_network_settings");
    const auto m = with_store(*this, [](Config_store& s) { return s.mobile; });
    // The constructor takes the access point name, username, PIN code and access number, in that
    // order.
    return Mobile_network_settings(m.access_point_name, m.username, m.pin_code, m.access_number);
}

void Config_proxy::update_mobile_network_settings(const Mobile_network_settings& settings) {
    sim::operation("Config_proxy::update_mobile_network_settings");
    Config_store::Mobile mobile{settings.get_access_point_name(), settings.get_username(), settings.get_pin_code(),
                                settings.get_access_number()};
    // The PIN code is left out of the recorded argument.
    sim::record_argument("Config_proxy::update_mobile_network_settings",
                         mobile.access_point_name + "|" + mobile.username + "|" + mobile.access_number);
    // An empty PIN is accepted, meaning no PIN. Otherwise it needs 4 to 8 characters, all ASCII
    // digits, so "12a4" is refused.
    const bool pin_ok = mobile.pin_code.empty() || (mobile.pin_code.size() >= 4 && mobile.pin_code.size() <= 8 &&
                                                    std::all_of(mobile.pin_code.begin(), mobile.pin_code.end(),
                                                                [](char c) { return c >= '0' && c <= '9'; }));
    if (!pin_ok) refuse("invalid PIN code", "mobile_network_settings", OPERATION_INVALID_ARGUMENT);
    // The whole mobile entry is replaced once the PIN has passed; the other fields are stored
    // unchecked.
    with_store(*this, [&](Config_store& s) { s.mobile = std::move(mobile); });
}

}  // namespace velkor::ruvo
