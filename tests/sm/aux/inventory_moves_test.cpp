// Moving an array inventory: the records go over whole, and the moved-from
// inventory is a live, empty one that takes records and assignments.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "snapmodel/sm/aux/SMVolSnapArrayInfo.h"

namespace {

SMArrayInfo namedArray(const std::string& name) {
    SMArrayInfoIn in;
    in.setArrayName(name);
    return SMArrayInfo(in);
}

int addNamed(SMVolSnapArrayInfo& inv, const std::string& name) {
    int id = 0;
    inv.addArray(namedArray(name), id);
    return id;
}

std::string summary(const SMVolSnapArrayInfo& inv) {
    std::string out;
    return inv.getVolSnapInfoStr(out);
}

std::string xml(const SMVolSnapArrayInfo& inv) {
    std::string out;
    inv.xize(out);
    return out;
}

TEST(InventoryMoves, RecordsGoOverAndTheMovedFromInventoryStaysUsable) {
    static_assert(std::is_nothrow_move_constructible<SMVolSnapArrayInfo>::value, "");
    static_assert(std::is_nothrow_move_assignable<SMVolSnapArrayInfo>::value, "");
    const std::string empty = xml(SMVolSnapArrayInfo());

    SMVolSnapArrayInfo a;
    addNamed(a, "arr1");
    addNamed(a, "arr2");
    const std::string full = xml(a);

    SMVolSnapArrayInfo b(std::move(a));
    EXPECT_EQ(full, xml(b));
    EXPECT_EQ(empty, xml(a));
    EXPECT_EQ(-1, addNamed(a, "arr3"));
    // The moved records are still found by their keys.
    EXPECT_EQ(-2, addNamed(b, "arr2"));
    EXPECT_EQ(-3, addNamed(b, "arr4"));

    SMVolSnapArrayInfo c;
    addNamed(c, "other");
    c = std::move(b);
    EXPECT_EQ(" [A-3: -1 -2 -3] [SP-0:] [AV-0:] [L-0:] [MP-0:]", summary(c));
    b = a;
    EXPECT_EQ(" [A-1: -1] [SP-0:] [AV-0:] [L-0:] [MP-0:]", summary(b));
}

}  // namespace
