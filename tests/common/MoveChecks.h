#ifndef SNAPMODEL_TESTS_COMMON_MOVECHECKS_H
#define SNAPMODEL_TESTS_COMMON_MOVECHECKS_H

// What the move tests of the entity classes and the SM facades share: a
// moved-from object is a live one with a new object's values, so its
// accessors work and it takes assignments, and moves keep every value.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

namespace movecheck {

template <class T>
T marked(const std::string& text) {
    T e;
    e.setReserveFieldStr(text);
    return e;
}

// dumpOf(T&) gives the object's text dump.
template <class T, class Dump>
void expectMovedFromIsALiveNewOne(Dump dumpOf) {
    static_assert(std::is_nothrow_move_constructible<T>::value, "");
    static_assert(std::is_nothrow_move_assignable<T>::value, "");
    T blank;
    const std::string fresh = dumpOf(blank);

    T a = marked<T>("payload");
    const std::string full = dumpOf(a);
    T b(std::move(a));
    EXPECT_EQ("payload", b.getReserveFieldStr());
    EXPECT_EQ(full, dumpOf(b));
    EXPECT_EQ(fresh, dumpOf(a));
    a.setReserveFieldStr("written");
    EXPECT_EQ("written", a.getReserveFieldStr());
    const T c = marked<T>("copied");
    a = c;
    EXPECT_EQ("copied", a.getReserveFieldStr());

    T d;
    d = std::move(b);
    EXPECT_EQ("payload", d.getReserveFieldStr());
    b = c;
    EXPECT_EQ("copied", b.getReserveFieldStr());
}

}  // namespace movecheck

#endif
