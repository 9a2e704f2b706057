// Test hooks for the biometric service: the finger on a device's sensor, messages as the core makes
// them, events raised on handlers, and the opaque lists of additional formats.
#include <jni.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "velkor/ruvo/biometry_messages.h"
#include "velkor/ruvo/event_handlers.h"
#include "velkor/ruvo/sim/bio_store.h"
#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/sim/registry.h"
#include "velkor/ruvo/sim/users_store.h"
#include "hook_support.h"
#include "velkor_ruvo_testing_SimBiometrics.h"

namespace core = velkor::ruvo;
namespace sim = velkor::ruvo::sim;

using hooks::at;
using hooks::raise;

namespace {

// Copies the whole Java array: its length sizes the vector, then one region copy fills it, and an
// empty array gives an empty vector.
std::vector<unsigned char> bytes_of(JNIEnv* env, jbyteArray array) {
    std::vector<unsigned char> bytes(static_cast<std::size_t>(env->GetArrayLength(array)));
    env->GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

// A vector of bytes that reports `size` bytes without committing memory for them: its storage is a
// read-only mapping of zero pages. Test-only: the vector's three pointers are set directly, so it
// is never destroyed through its allocator; the mapping is undone instead. ready() is false when
// the mapping cannot be made or the vector does not lay out as three pointers.
class Untouched_bytes {
public:
    explicit Untouched_bytes(std::size_t size) : size_(size) {
#ifdef _WIN32
        // On Windows the range is only reserved, with no access, so no memory is committed.
        base_ = VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS);
#else
        // A private, read-only, anonymous mapping with MAP_NORESERVE lets size bytes read as zeros
        // without reserving swap or committing pages.
        base_ = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        // MAP_FAILED is turned into nullptr so that the single check below covers both platforms.
        if (base_ == MAP_FAILED) base_ = nullptr;
#endif
        if (base_ == nullptr) return;
        static_assert(sizeof(std::vector<unsigned char>) == 3 * sizeof(unsigned char*), "three pointers");
        auto* first = static_cast<unsigned char*>(base_);
        // The assumed pointer order is begin, end, then end of capacity; end and capacity both sit
        // size bytes past the start, so the vector looks full.
        unsigned char* pointers[3] = {first, first + size, first + size};
        std::memcpy(storage_, pointers, sizeof pointers);
        // The layout guess is checked through the real vector interface: for a size of 4096,
        // ready_ is true only if size() gives 4096 and data() gives the start of the mapping.
        ready_ = bytes().size() == size && bytes().data() == first;
    }
    Untouched_bytes(const Untouched_bytes&) = delete;
    Untouched_bytes& operator=(const Untouched_bytes&) = delete;
    ~Untouched_bytes() {
        // Only the mapping is released; the vector in storage_ is never destroyed, so its
        // allocator never sees this memory.
        if (base_ == nullptr) return;
#ifdef _WIN32
        VirtualFree(base_, 0, MEM_RELEASE);
#else
        munmap(base_, size_);
#endif
    }

    bool ready() const {
        return ready_;
    }
    const std::vector<unsigned char>& bytes() const {
        // storage_ holds bytes into which no vector was ever constructed, so the pointer is
        // laundered before it is used as a vector.
        return *std::launder(reinterpret_cast<const std::vector<unsigned char>*>(storage_));
    }

private:
    std::size_t size_;
    void* base_ = nullptr;
    bool ready_ = false;
    // The buffer starts zero-filled and is filled with pointers only when the mapping succeeds.
    alignas(std::vector<unsigned char>) unsigned char storage_[sizeof(std::vector<unsigned char>)] = {};
};

// For an unknown id, a Java IllegalArgumentException is left pending and an empty pointer is
// returned; each caller below checks for this and returns at once.
std::shared_ptr<sim::Device> device(JNIEnv* env, jlong id) {
    auto d = sim::device_by_id(static_cast<long>(id));
    if (!d) env->ThrowNew(env->FindClass("java/lang/IllegalArgumentException"), "no such device");
    return d;
}

// Each field is copied as given; the enumeration codes are cast straight to the core enumerations,
// and reference is true only for JNI_TRUE.
core::Image_description description(jint width, jint height, jint horizontal, jint vertical, jint compression,
                                    jint bit_depth, jint consolidation, jboolean reference, jint biometry_id,
                                    jint color_space, jint category) {
    core::Image_description image;
    image.width = width;
    image.height = height;
    image.horizontal_resolution = horizontal;
    image.vertical_resolution = vertical;
    image.compression = static_cast<core::Image_compression_algorithm>(compression);
    image.bit_depth = bit_depth;
    image.consolidation_status = consolidation;
    image.reference_image = reference == JNI_TRUE;
    image.biometry_id = static_cast<core::Bio_data_identifier>(biometry_id);
    image.color_space = static_cast<core::Color_space>(color_space);
    image.image_category = static_cast<core::Bio_image_category>(category);
    return image;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimBiometrics_presentFinger(JNIEnv* env, jclass, jlong id,
                                                                            jbyteArray template_bytes, jint finger,
                                                                            jint width, jint height, jint resolution,
                                                                            jint quality) {
    auto d = device(env, id);
    if (!d) return;
    sim::Simulated_finger present;
    // The template is copied from Java before the device lock is taken, so the lock is held only
    // for the assignment.
    present.template_bytes = bytes_of(env, template_bytes);
    present.finger = static_cast<core::Bio_data_identifier>(finger);
    present.width = width;
    present.height = height;
    present.resolution = resolution;
    present.quality = quality;
    // This replaces any finger that was present before.
    d->locked([&](sim::Device& dev) { dev.area<sim::Bio_state>().finger = present; });
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimBiometrics_removeFinger(JNIEnv* env, jclass, jlong id) {
    auto d = device(env, id);
    // The finger is cleared under the device lock; if no finger is present, this does nothing.
    if (d) d->locked([](sim::Device& dev) { dev.area<sim::Bio_state>().finger.reset(); });
}

JNIEXPORT jbyteArray JNICALL Java_velkor_ruvo_testing_SimBiometrics_fingerImage(JNIEnv* env, jclass, jlong id) {
    auto d = device(env, id);
    if (!d) return nullptr;
    // The image is made while the lock is held, and the Java array is built after the lock is
    // released; with no finger, the array is empty.
    const std::vector<unsigned char> pixels = d->locked([](sim::Device& dev) {
        const auto& finger = dev.area<sim::Bio_state>().finger;
        return finger ? sim::finger_image(*finger) : std::vector<unsigned char>();
    });
    jbyteArray array = env->NewByteArray(static_cast<jsize>(pixels.size()));
    env->SetByteArrayRegion(array, 0, static_cast<jsize>(pixels.size()), reinterpret_cast<const jbyte*>(pixels.data()));
    return array;
}

JNIEXPORT jstring JNICALL Java_velkor_ruvo_testing_SimBiometrics_users(JNIEnv* env, jclass, jlong id, jlong database) {
    auto d = device(env, id);
    if (!d) return nullptr;
    const std::string listing = d->locked([&](sim::Device& dev) {
        // The database is chosen by the device's family setting and the given number.
        const auto& users =
            dev.area<sim::Users_store>().database(dev.settings().family, static_cast<unsigned int>(database));
        std::string out;
        // Builds comma-separated id:count pairs: records a with 2 bio data and b with 0 give
        // a:2,b:0, and a database with no records gives an empty string.
        for (const core::Record& user : users.records)
            out +=
                (out.empty() ? "" : ",") + user.get_record_id() + ":" + std::to_string(user.get_bio_data_list_size());
        return out;
    });
    return env->NewStringUTF(listing.c_str());
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimBiometrics_newBiometryMessage(JNIEnv* env, jclass, jint type,
                                                                                  jint index, jint format,
                                                                                  jbyteArray data) {
    // The message is made on the heap and returned as a raw pointer in the long, which the caller
    // holds.
    return reinterpret_cast<jlong>(
        new core::Biometry_message(static_cast<core::Biometry_message_type>(type), index, format, bytes_of(env, data)));
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimBiometrics_newImageMessage(
    JNIEnv* env, jclass, jint index, jbyteArray pixels, jint width, jint height, jint horizontal, jint vertical,
    jint compression, jint bit_depth, jint consolidation, jboolean reference, jint biometry_id, jint color_space,
    jint category, jint finger) {
    const core::Image_description image = description(width, height, horizontal, vertical, compression, bit_depth,
                                                      consolidation, reference, biometry_id, color_space, category);
    // A negative finger gives a plain image message, while zero or more gives a finger image
    // message for that finger; for example, finger 3 makes a Finger_image_message with identifier
    // 3.
    core::Image_message* message = finger < 0
                                       ? new core::Image_message(index, bytes_of(env, pixels), image)
                                       : new core::Finger_image_message(index, bytes_of(env, pixels), image,
                                                                        static_cast<core::Bio_data_identifier>(finger));
    // The handle is the address as an Image_message pointer, whichever of the two types was built.
    return reinterpret_cast<jlong>(message);
}

JNIEXPORT jstring JNICALL Java_velkor_ruvo_testing_SimBiometrics_raiseImage(JNIEnv* env, jclass, jlong handler,
                                                                            jbyteArray image, jint width, jint height,
                                                                            jint resolution, jint bits_per_pixel,
                                                                            jint compression, jint quality,
                                                                            jboolean on_core_thread) {
    // The pixels are copied out of Java before raise runs, so the handler sees only the native
    // vector.
    const std::vector<unsigned char> bytes = bytes_of(env, image);
    // on_core_thread is passed to raise, and the string that raise returns becomes the result.
    return raise(env, on_core_thread, [&] {
        at<core::Image_event_handler>(handler)->on_image_event(
            bytes, width, height, resolution, bits_per_pixel,
            static_cast<core::Image_compression_algorithm>(compression), quality);
    });
}

JNIEXPORT jstring JNICALL Java_velkor_ruvo_testing_SimBiometrics_raiseImageOfSize(JNIEnv* env, jclass, jlong handler,
                                                                                  jlong size, jboolean on_core_thread) {
    // The image reports a vector of size bytes without allocating them, so the handler can be
    // driven with very large images.
    Untouched_bytes image(static_cast<std::size_t>(size));
    // If the mapping or the layout check fails, the handler is not called and a message string is
    // returned instead.
    if (!image.ready()) return env->NewStringUTF("no such image");
    return raise(env, on_core_thread, [&] {
        // Apart from the bytes, every image field is fixed: 640 by 480, resolution 500, 8 bits per
        // pixel, compression code 0 and quality 50.
        at<core::Image_event_handler>(handler)->on_image_event(image.bytes(), 640, 480, 500, 8,
                                                               static_cast<core::Image_compression_algorithm>(0), 50);
    });
}

JNIEXPORT jstring JNICALL Java_velkor_ruvo_testing_SimBiometrics_raiseEnrollment(JNIEnv* env, jclass, jlong handler,
                                                                                 jint step, jint total,
                                                                                 jboolean on_core_thread) {
    // Step and total are passed through as given, and nothing here checks step against total.
    return raise(env, on_core_thread,
                 [&] { at<core::Enrollment_event_handler>(handler)->on_enrollment_event(step, total); });
}

JNIEXPORT jstring JNICALL Java_velkor_ruvo_testing_SimBiometrics_raiseBiometry(JNIEnv* env, jclass, jlong handler,
                                                                               jlong message, jboolean on_core_thread) {
    return raise(env, on_core_thread, [&] {
        // The message handle is dereferenced but not freed, so it stays owned by whoever made it.
        at<core::Biometry_event_handler>(handler)->on_biometry_event(*at<core::Biometry_message>(message));
    });
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimBiometrics_newFormatList(JNIEnv* env, jclass, jintArray values) {
    // Values are read in order and each is cast to a Bio_data_format, so [1, 2] gives a
    // two-element list holding those codes.
    std::vector<jint> ints(static_cast<std::size_t>(env->GetArrayLength(values)));
    env->GetIntArrayRegion(values, 0, static_cast<jsize>(ints.size()), ints.data());
    auto* list = new std::vector<core::Bio_data_format>();
    for (jint v : ints) list->push_back(static_cast<core::Bio_data_format>(v));
    // The list lives on the heap until deleteFormatList is called with this handle.
    return reinterpret_cast<jlong>(list);
}

JNIEXPORT jintArray JNICALL Java_velkor_ruvo_testing_SimBiometrics_formatList(JNIEnv* env, jclass, jlong list) {
    const auto& formats = *at<std::vector<core::Bio_data_format>>(list);
    // The list is read back as ints, in the same order, into a new Java int array.
    std::vector<jint> ints(formats.begin(), formats.end());
    jintArray array = env->NewIntArray(static_cast<jsize>(ints.size()));
    env->SetIntArrayRegion(array, 0, static_cast<jsize>(ints.size()), ints.data());
    return array;
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimBiometrics_deleteFormatList(JNIEnv*, jclass, jlong list) {
    // Frees a list made by newFormatList; each handle should be deleted only once.
    delete at<std::vector<core::Bio_data_format>>(list);
}

}  // extern "C"
