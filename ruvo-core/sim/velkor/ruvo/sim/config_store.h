// What a device keeps of its configuration: authorized addresses and ranges, video-phone entries,
// registry keys and files, configuration events, IP settings per channel and version, the clock,
// the serial line, Wi-Fi and mobile-network settings and the Wi-Fi networks in reach. Kept on the
// device as an area; with its mutex held.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velkor::ruvo::sim {

struct Config_store {
    struct Range {
        std::string start;
        std::string end;
    };
    struct Video_phone_entry {
        std::string profile_name;
        std::string ip_address;
        unsigned int port = 0;
    };
    struct Event {
        bool enable = true;
        bool send_to_controller = false;
        std::string clock_n_data_id;
        bool ttl0 = false;
        bool ttl1 = false;
        bool ttl2 = false;
        int numeric_id = 0;
    };
    struct Ip {
        bool dhcp = true;
        std::string address;
        std::string mask;
        std::string gateway;
        std::string host_name;
        std::string preferred_dns;
        std::string alternate_dns;
    };
    // A predefined zone is named; a custom one is an offset from UTC with daylight-saving rules.
    struct Time_zone {
        int type = 1;  // Time_zone_type: predefined
        std::string name = "Europe/Paris";
        bool observe_dst = true;
        int utc_offset_in_quarter = 0;
        int start_month = 0;
        unsigned int start_week = 0;
        int start_day = 0;
        unsigned int start_hour = 0;
        int end_month = 0;
        unsigned int end_week = 0;
        int end_day = 0;
        unsigned int end_hour = 0;
    };
    struct Clock {
        std::string date_time = "20250101T120000";
        Time_zone zone;
        int date_format = 1;
        int time_format = 2;
        int hour_format = 2;
    };
    struct Serial {
        int system = 2;
        int baud_rate = 9600;
        int data_bits = 8;
        int parity = 0;
        int stop_bits = 1;
        unsigned int net_id = 1;
    };
    struct Wifi {
        std::string ssid;
        std::string bssid;
        unsigned int frequency = 0;
        unsigned int signal_level = 0;
        int encryption = 0;
        std::string password;  // a secret: never in a text
        unsigned int wep_key_index = 0;
    };
    struct Mobile {
        std::string access_point_name;
        std::string username;
        std::string pin_code;  // a secret: never in a text
        std::string access_number;
    };

    Config_store();

    bool filled = false;  // the defaults that depend on the device (address, family) are set on first use

    std::vector<std::string> authorized_ips;  // in the order they were added
    std::vector<Range> authorized_ranges;     // likewise
    std::vector<Video_phone_entry> video_phone;
    // Registry keys in the device's order; the date-time key is not here: it reads the clock.
    std::vector<std::pair<std::string, std::string>> registry;
    // Registry files stored as such, by name; others are made from the registry keys.
    std::map<std::string, std::vector<unsigned char>> registry_files;
    std::map<int, Event> events;           // by Log_action value
    std::map<std::pair<int, int>, Ip> ip;  // by (channel, version)
    Clock clock;
    Serial serial;
    Wifi wifi;
    Mobile mobile;
    bool wifi_radio = true;
    std::vector<Wifi> networks_in_reach;  // what a scan finds; their passwords stay empty
};

}  // namespace velkor::ruvo::sim
