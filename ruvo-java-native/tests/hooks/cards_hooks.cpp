// Test hooks for the card field of a simulated device: the card presented, what it holds, and
// results of kinds the binding does not know.
#include <jni.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "hook_support.h"
#include "velkor/ruvo/cards.h"
#include "velkor/ruvo/desfire.h"
#include "velkor/ruvo/iclass_profile.h"
#include "velkor/ruvo/mifare_profile.h"
#include "velkor/ruvo/sim/card_field.h"
#include "velkor/ruvo/sim/registry.h"
#include "velkor_ruvo_testing_SimCards.h"

namespace core = velkor::ruvo;
namespace sim = velkor::ruvo::sim;

using hooks::raw_text;
using hooks::text;

namespace {
// Drives the card field of a simulated device from Java. Each write hook looks the device up by id
// and changes its Card_field under the device's lock; with an unknown id nothing happens. JNI
// arrays and strings are converted before the lock is taken, and values read under the lock become
// Java objects after it is released. Profiles are built from class names through with_kind and can
// be stored as the field's read result. Holders are heap-allocated shared_ptr objects whose
// addresses travel to Java as jlong.
template <class F>
void with_field(jlong id, F f) {
    auto device = sim::device_by_id(static_cast<long>(id));
    if (device) device->locked([&](sim::Device& d) { f(d.area<sim::Card_field>()); });
}

std::vector<unsigned char> bytes(JNIEnv* env, jbyteArray array) {
    const std::string raw = raw_text(env, array);
    return {raw.begin(), raw.end()};
}

// A profile that is of two kinds at once, each with a profile part of its own; no core profile is,
// but a read may hand back any class derived from Card_profile.
template <class A, class B>
class Two_kinds final : public A, public B {};

// Empty tag that carries a profile type by value, so a generic lambda can get the type back with
// decltype(a)::type.
template <class K>
struct Kind {
    using type = K;
};

// Calls `f(Kind<K>{})` for the profile class named `name`; false when there is none.
template <class F>
bool with_kind(const std::string& name, F f) {
    // The comma operator runs f and then yields true; any name other than these four gives false
    // without calling f.
    if (name == "Desfire_profile") return f(Kind<core::Desfire_profile>{}), true;
    if (name == "Mifare_profile") return f(Kind<core::Mifare_profile>{}), true;
    if (name == "Iclass_profile") return f(Kind<core::Iclass_profile>{}), true;
    if (name == "Unknown_card_profile") return f(Kind<core::Unknown_card_profile>{}), true;
    return false;
}

// A new profile of the named kinds (one or two), handed on through the profile part of the first.
std::shared_ptr<core::Card_profile> profile_of_kinds(const std::string& first, const std::string& second) {
    // Stays null when the first name is unknown, when a second name is given but unknown, or when
    // both names are the same.
    std::shared_ptr<core::Card_profile> made;
    with_kind(first, [&](auto a) {
        using A = typename decltype(a)::type;
        // An empty second name means a profile of one kind; for example ("Mifare_profile", "")
        // gives a plain Mifare_profile.
        if (second.empty()) {
            made = std::make_shared<A>();
            return;
        }
        with_kind(second, [&](auto b) {
            using B = typename decltype(b)::type;
            // The if constexpr keeps Two_kinds<A, A> from being instantiated, because a class may
            // not list the same direct base twice. Converting to shared_ptr<A> first selects A's
            // Card_profile part; a direct conversion from Two_kinds would have two such parts to
            // choose from.
            if constexpr (!std::is_same_v<A, B>) made = std::shared_ptr<A>(std::make_shared<Two_kinds<A, B>>());
        });
    });
    return made;
}
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimCards_presentCard(JNIEnv* env, jclass, jlong device, jint type,
                                                                     jbyteArray serial, jstring user_id,
                                                                     jobjectArray rows) {
    // The card is built in full before the lock is taken, so the JNI calls that copy the arrays
    // run outside it.
    sim::Card_field::Card card;
    card.card_type = type;
    card.serial_number = bytes(env, serial);
    card.user_id = text(env, user_id);
    // Each row's local reference is deleted after it is copied, so a long rows array does not fill
    // the local reference table.
    for (jsize i = 0; i < env->GetArrayLength(rows); ++i) {
        auto row = static_cast<jbyteArray>(env->GetObjectArrayElement(rows, i));
        card.rows.push_back(bytes(env, row));
        env->DeleteLocalRef(row);
    }
    // Assigning a one-element list drops every card presented before, so the field then holds
    // exactly this card.
    with_field(device, [&](sim::Card_field& f) { f.cards = {card}; });
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimCards_setProxDetails(JNIEnv* env, jclass, jlong device,
                                                                        jbyteArray wiegand, jlong port, jint protocol) {
    const auto wiegand_bytes = bytes(env, wiegand);
    with_field(device, [&](sim::Card_field& f) {
        // With no card present the call changes nothing; otherwise only the first card in the list
        // gets the details.
        if (!f.present()) return;
        f.cards.front().wiegand_string = wiegand_bytes;
        // The jlong port is narrowed to unsigned int, so values above that range wrap.
        f.cards.front().port_id = static_cast<unsigned int>(port);
        f.cards.front().wiegand_protocol = protocol;
    });
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimCards_removeCard(JNIEnv*, jclass, jlong device) {
    // Clears all cards, not just the first.
    with_field(device, [](sim::Card_field& f) { f.cards.clear(); });
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimCards_presentScenarioCards(JNIEnv*, jclass, jlong id) {
    auto device = sim::device_by_id(static_cast<long>(id));
    // Unlike the field hooks, this one takes no lock here and passes the whole device to
    // sim::present_scenario_cards.
    if (device) sim::present_scenario_cards(*device);
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimCards_setResults(JNIEnv*, jclass, jlong device, jint mode) {
    // The int is cast to Card_field::Results as given, with no check against the enumerators.
    with_field(device, [&](sim::Card_field& f) { f.results = static_cast<sim::Card_field::Results>(mode); });
}

JNIEXPORT jobjectArray JNICALL Java_velkor_ruvo_testing_SimCards_cardData(JNIEnv* env, jclass, jlong device) {
    // Stays false when the device id is unknown, so that case also returns null.
    bool present = false;
    std::vector<std::vector<unsigned char>> rows;
    with_field(device, [&](sim::Card_field& f) {
        present = f.present();
        // Rows are copied out under the lock, and the Java arrays are built from the copy after
        // the lock is released.
        if (present) rows = f.cards.front().rows;
    });
    if (!present) return nullptr;
    jclass byte_array = env->FindClass("[B");
    // The result is a byte[][] with one element per row, in the order the rows are stored.
    jobjectArray result = env->NewObjectArray(static_cast<jsize>(rows.size()), byte_array, nullptr);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        jbyteArray row = env->NewByteArray(static_cast<jsize>(rows[i].size()));
        env->SetByteArrayRegion(row, 0, static_cast<jsize>(rows[i].size()),
                                reinterpret_cast<const jbyte*>(rows[i].data()));
        env->SetObjectArrayElement(result, static_cast<jsize>(i), row);
        env->DeleteLocalRef(row);
    }
    return result;
}

JNIEXPORT jboolean JNICALL Java_velkor_ruvo_testing_SimCards_readProfileOfKinds(JNIEnv* env, jclass, jlong device,
                                                                                jstring first, jstring second) {
    std::shared_ptr<core::Card_profile> profile = profile_of_kinds(text(env, first), text(env, second));
    if (!profile) return JNI_FALSE;
    // JNI_TRUE only says that the profile was built; when the device id is unknown it is stored
    // nowhere and is freed on return.
    with_field(device, [&](sim::Card_field& f) { f.read_result = profile; });
    return JNI_TRUE;
}

JNIEXPORT jboolean JNICALL Java_velkor_ruvo_testing_SimCards_holdsPartOfReadResult(JNIEnv* env, jclass, jlong device,
                                                                                   jlong holder, jstring kind) {
    std::shared_ptr<core::Card_profile> result;
    with_field(device, [&](sim::Card_field& f) { result = f.read_result; });
    bool holds = false;
    with_kind(text(env, kind), [&](auto k) {
        using K = typename decltype(k)::type;
        // The holder must address a shared_ptr<K> of the named kind, because it is reinterpreted
        // with that type.
        const std::shared_ptr<K>& held = *hooks::at<std::shared_ptr<K>>(holder);
        const std::shared_ptr<K> part = std::dynamic_pointer_cast<K>(result);
        // When neither owner_before order holds, both pointers share one control block, so the
        // holder co-owns the read result itself rather than another object.
        const bool same_owners = !held.owner_before(result) && !result.owner_before(held);
        // Both tests are needed. Equal addresses show that the holder points at the K part of the
        // result, for example the B part of a Two_kinds<A, B>. Equal owners show that it keeps
        // that result alive. A null read result gives a null part, and an unknown kind name never
        // runs the lambda; in both cases holds stays false.
        holds = part && held.get() == part.get() && same_owners;
    });
    return holds ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimCards_emptyProfileHolder(JNIEnv*, jclass) {
    // Heap-allocated empty holder whose address is handed to Java; nothing in this file deletes
    // it.
    return static_cast<jlong>(reinterpret_cast<std::uintptr_t>(new std::shared_ptr<core::Card_profile>()));
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimCards_heldCount(JNIEnv*, jclass, jlong holder) {
    // Counts the owners of whatever the holder shares; an empty holder gives 0.
    return hooks::at<std::shared_ptr<core::Card_profile>>(holder)->use_count();
}

}  // extern "C"
