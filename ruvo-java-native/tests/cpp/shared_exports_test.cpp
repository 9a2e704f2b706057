// The shared export families on their own: deletes of raw objects and holders, and upcasts.
#include <gtest/gtest.h>

#include <memory>

#include "runtime/shared_exports.h"

namespace {

// The virtual destructor is what lets a delete through Base reach the destructor of Derived.
struct Base {
    virtual ~Base() = default;
    int base_value = 1;
};

struct Derived : Base {
    // Derived counts its own destruction in the caller's int, so a test can see whether the
    // destructor ran and how many times.
    explicit Derived(int* destroyed) : destroyed(destroyed) {}
    ~Derived() override { ++*destroyed; }
    int* destroyed;
};

// A base that is not at the start of its subclass, to check that upcasts adjust the address.
struct Other {
    virtual ~Other() = default;
    long other_value = 2;
};
// Other comes first, so the Base part of Both sits after it and has a different address from the
// whole object.
struct Both : Other, Base {};

using ruvo_jni::holder_at;
using ruvo_jni::holder_handle;
using ruvo_jni::raw_handle;

TEST(DeleteObject, DestroysTheCompleteObjectThroughItsBase) {
    int destroyed = 0;
    Base* object = new Derived(&destroyed);
    ruvo_jni::delete_object<Base>(raw_handle(object));
    EXPECT_EQ(destroyed, 1);
    ruvo_jni::delete_object<Base>(0);  // nothing
}

TEST(DeleteHolder, ReleasesOneShareAndTheObjectGoesWithTheLast) {
    int destroyed = 0;
    auto object = std::make_shared<Derived>(&destroyed);
    const jlong first = holder_handle(object);
    const jlong second = ruvo_jni::upcast_holder<Derived, Base>(nullptr, first);
    ASSERT_NE(second, 0);
    // There are three shares: object itself, the holder behind first, and the Base holder behind
    // second.
    EXPECT_EQ(object.use_count(), 3);
    EXPECT_EQ(holder_at<Base>(second)->get(), object.get());
    object.reset();
    // With object reset and first freed, second holds the only share, so nothing has been
    // destroyed yet.
    ruvo_jni::delete_holder<Derived>(first);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(holder_at<Base>(second)->use_count(), 1);
    ruvo_jni::delete_holder<Base>(second);
    EXPECT_EQ(destroyed, 1);
}

TEST(DeleteHolder, AnEmptyHolderFreesOnlyItself) {
    const jlong empty = holder_handle(std::shared_ptr<Derived>());
    const jlong upcast = ruvo_jni::upcast_holder<Derived, Base>(nullptr, empty);
    ASSERT_NE(upcast, 0);
    // Upcasting an empty holder still allocates a new holder, which is itself empty; a zero
    // handle, in contrast, upcasts to zero.
    EXPECT_FALSE(*holder_at<Base>(upcast));
    ruvo_jni::delete_holder<Derived>(empty);
    ruvo_jni::delete_holder<Base>(upcast);
    ruvo_jni::delete_holder<Base>(0);
    EXPECT_EQ((ruvo_jni::upcast_holder<Derived, Base>(nullptr, 0)), 0);
}

TEST(Upcast, GivesTheAddressOfTheBasePart) {
    Both both;
    const jlong handle = raw_handle(&both);
    const jlong as_other = ruvo_jni::upcast_object<Both, Other>(handle);
    const jlong as_base = ruvo_jni::upcast_object<Both, Base>(handle);
    EXPECT_EQ(as_other, raw_handle(static_cast<Other*>(&both)));
    EXPECT_EQ(as_base, raw_handle(static_cast<Base*>(&both)));
    // This checks that the address really moved, since a plain reinterpretation of the handle
    // would give the same value.
    EXPECT_NE(as_base, handle);
    EXPECT_EQ((ruvo_jni::upcast_object<Both, Base>(0)), 0);
}

}  // namespace
