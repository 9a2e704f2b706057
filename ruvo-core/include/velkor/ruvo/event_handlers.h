// Callback interfaces. The core does not own a registered handler: its owner keeps it alive while
// it is registered. Each default implementation is counted, so callers can see that it ran.
#pragma once

#include <string>
#include <vector>

namespace velkor::ruvo {

// Arrival and removal of a USB device; the next enum reports suspend and resume of the system.
enum Usb_device_event : int { USB_DEVICE_ARRIVAL = 0, USB_DEVICE_REMOVAL = 1 };
enum Usb_system_event : int { USB_SYSTEM_SUSPEND = 0, USB_SYSTEM_RESUME = 1 };
// Finger states reported by on_finger_event; values 3 to 5 ask the user to move or press.
enum Finger_event_status : int {
    FINGER_NO_FINGER = 0,
    FINGER_PLACED = 1,
    FINGER_REMOVED = 2,
    FINGER_MOVE_LEFT = 3,
    FINGER_MOVE_RIGHT = 4,
    FINGER_PRESS_HARDER = 5,
};
enum Image_compression_algorithm : int {
    IMAGE_COMPRESSION_NONE = 0,
    IMAGE_COMPRESSION_WSQ = 1,
    IMAGE_COMPRESSION_BITMAP = 2
};

// Declared only: the handlers take these by const reference, so the complete types are needed only
// where a message is read.
class Biometry_message;
class Commit_message;
class Progress_message;

// Each handler is a base class to derive from; overriding the virtual callback replaces the
// counted default, and the virtual destructor lets an owner delete a derived handler through this
// type.
class Usb_event_handler {
public:
    Usb_event_handler() = default;
    virtual ~Usb_event_handler() = default;
    virtual void on_usb_event(Usb_device_event event);
};

class System_event_handler {
public:
    System_event_handler() = default;
    virtual ~System_event_handler() = default;
    virtual void on_system_event(Usb_system_event event);
};

class Tls_keylog_event_handler {
public:
    Tls_keylog_event_handler() = default;
    virtual ~Tls_keylog_event_handler() = default;
    virtual void on_tls_keylog_event(const std::string& line);
};

class Finger_event_handler {
public:
    Finger_event_handler() = default;
    virtual ~Finger_event_handler() = default;
    virtual void on_finger_event(Finger_event_status status);
};

class Image_event_handler {
public:
    Image_event_handler() = default;
    virtual ~Image_event_handler() = default;
    // The image bytes come with their layout: width, height, resolution and bits per pixel, plus
    // the compression from Image_compression_algorithm and a quality value.
    virtual void on_image_event(const std::vector<unsigned char>& image, int width, int height, int resolution,
                                int bits_per_pixel, Image_compression_algorithm compression, int quality);
};

class Enrollment_event_handler {
public:
    Enrollment_event_handler() = default;
    virtual ~Enrollment_event_handler() = default;
    virtual void on_enrollment_event(int step, int total_steps);
};

class Quality_event_handler {
public:
    Quality_event_handler() = default;
    virtual ~Quality_event_handler() = default;
    virtual void on_quality_event(int quality);
};

class Biometry_event_handler {
public:
    Biometry_event_handler() = default;
    virtual ~Biometry_event_handler() = default;
    // Unlike the simpler handlers, biometry, commit and progress events arrive as message objects,
    // declared above without a body.
    virtual void on_biometry_event(const Biometry_message& message);
};

class Commit_event_handler {
public:
    Commit_event_handler() = default;
    virtual ~Commit_event_handler() = default;
    virtual void on_commit_event(const Commit_message& message);
};

class Progress_event_handler {
public:
    Progress_event_handler() = default;
    virtual ~Progress_event_handler() = default;
    virtual void on_progress_event(const Progress_message& message);
};

}  // namespace velkor::ruvo
