// The enumerations a terminal answers its identity queries with, and the application protocol that
// selects a terminal family when connecting.
#pragma once

namespace velkor::ruvo {

// 1 speaks to the older (Tolm) family, 2 to the newer (Vexa) family.
enum Application_protocol : int {
    APPLICATION_PROTOCOL_UNDEFINED = 0,
    APPLICATION_PROTOCOL_TOLM = 1,
    APPLICATION_PROTOCOL_VEXA = 2,
};

enum Terminal_type : int {
    TERMINAL_TYPE_UNKNOWN = 0,
    TERMINAL_TYPE_TOLM_COMPACT = 1,
    TERMINAL_TYPE_TOLM_PRIME = 2,
    TERMINAL_TYPE_VEXA_LITE = 3,
    TERMINAL_TYPE_VEXA_PRO = 4,
};

enum Platform_type : int {
    PLATFORM_TYPE_UNKNOWN = 0,
    PLATFORM_TYPE_ARM9 = 1,
    PLATFORM_TYPE_IMX6 = 2,
    PLATFORM_TYPE_IMX8 = 3,
};

enum Keyboard_type : int {
    KEYBOARD_TYPE_NONE = 0,
    KEYBOARD_TYPE_NUMERIC = 1,
    KEYBOARD_TYPE_FUNCTION_KEYS = 2,
    KEYBOARD_TYPE_TOUCH = 3,
};

enum Reader_type : int {
    READER_TYPE_NONE = 0,
    READER_TYPE_PROX = 1,
    READER_TYPE_ISO14443 = 2,
    READER_TYPE_ICLASS = 3,
    READER_TYPE_MULTI = 4,
};

enum Screen_type : int {
    SCREEN_TYPE_NONE = 0,
    SCREEN_TYPE_MONOCHROME = 1,
    SCREEN_TYPE_COLOR = 2,
    SCREEN_TYPE_COLOR_TOUCH = 3,
};

enum Buzzer_type : int {
    BUZZER_TYPE_NONE = 0,
    BUZZER_TYPE_BEEPER = 1,
    BUZZER_TYPE_SPEAKER = 2,
};

enum Terminal_peripheral : int {
    TERMINAL_PERIPHERAL_CONTACTLESS_READER = 0,
    TERMINAL_PERIPHERAL_FINGERPRINT_SENSOR = 1,
    TERMINAL_PERIPHERAL_CAMERA = 2,
    TERMINAL_PERIPHERAL_WIFI = 3,
    TERMINAL_PERIPHERAL_MOBILE_NETWORK = 4,
    TERMINAL_PERIPHERAL_BLUETOOTH = 5,
    TERMINAL_PERIPHERAL_DOOR_RELAY = 6,
};

}  // namespace velkor::ruvo
