// freeStruct takes the untyped element-array slot that callers hold: whatever
// element type the library allocated the array as, the block must go back the
// way array new obtained it, and the slot must end null.  Under the
// sanitizers a mismatched deallocation or a leaked block fails the run.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "snapmodel/core/KPConfigsDS.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/wire/KPRecordsXdr.h"
#include "snapmodel/wire/KPSnapOpStatXdr.h"
#include "snapmodel/xdr/SnapMsgXformer.h"

static_assert(std::is_same<decltype(&SnapMsgXformer::freeStruct), void (*)(void*&)>::value,
              "freeStruct takes an untyped element-array slot and returns nothing");

// The untyped release is sound only while array new keeps no element count in
// front of the block, that is while the element types have no destructor.
static_assert(std::is_trivially_destructible<MMString>::value &&
                  std::is_trivially_destructible<KPSnapOpStatVolXdr>::value &&
                  std::is_trivially_destructible<KPExtendedFieldsXdr>::value &&
                  std::is_trivially_destructible<KPInt32ExtFieldXdr>::value &&
                  std::is_trivially_destructible<KPConfigValueListXdr>::value,
              "wire elements are plain structures without destructors");

namespace {

using snapmodel::wire::fillArray;
using snapmodel::wire::newArray;

void expectFreedAndNulled(void* slot, const char* what) {
    ASSERT_NE(nullptr, slot) << what;
    SnapMsgXformer::freeStruct(slot);
    EXPECT_EQ(nullptr, slot) << what;
    SnapMsgXformer::freeStruct(slot);  // a released slot frees nothing
    EXPECT_EQ(nullptr, slot) << what;
}

}  // namespace

TEST(XdrFreeStruct, FreesArraysOfEveryAllocationPathThroughAnUntypedSlot) {
    struct Case {
        const char* what;
        std::function<void*()> allocate;
    } cases[] = {
        {"plain element", [] { return newArray<KPInt32ExtFieldXdr>(3); }},
        {"element with a constructor", [] { return newArray<MMString>(2); }},
        {"element embedding lists", [] { return newArray<KPSnapOpStatVolXdr>(4); }},
        {"array of string pointers", [] { return newArray<char*>(5); }},
        {"one element", [] { return newArray<KPStringExtFieldXdr>(1); }},
        {"filled in one pass",
         [] {
             uint32_t count = 0;
             KPInt64ExtFieldXdr* array = nullptr;
             fillArray(3, count, array, [](std::size_t i, KPInt64ExtFieldXdr& e) {
                 e.Value = static_cast<int64_t>(i);
                 return 0;
             });
             return static_cast<void*>(array);
         }},
    };
    for (const Case& c : cases) expectFreedAndNulled(c.allocate(), c.what);

    void* empty = nullptr;
    SnapMsgXformer::freeStruct(empty);
    EXPECT_EQ(nullptr, empty);
}

// A caller taking apart what a writer filled: the strings with freeString,
// each element array through an untyped slot, innermost first.
TEST(XdrFreeStruct, ReleasesAWrittenStructureByHand) {
    KPConfigsDS store;
    ASSERT_EQ(0, store.setValue("scalar", "1", 3));
    ASSERT_EQ(0, store.setValueList("list", {"a", "", "c"}, 10));
    KPConfigsXdr x{};
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(store, x));
    ASSERT_EQ(1u, x.Values.Values_len);
    ASSERT_EQ(1u, x.ValueLists.ValueLists_len);

    for (uint32_t i = 0; i < x.Values.Values_len; ++i) {
        SnapMsgXformer::freeString(x.Values.Values_val[i].Name);
        SnapMsgXformer::freeString(x.Values.Values_val[i].Value);
    }
    void* slot = x.Values.Values_val;
    SnapMsgXformer::freeStruct(slot);
    EXPECT_EQ(nullptr, slot);
    x.Values.Values_val = nullptr;
    x.Values.Values_len = 0;

    for (uint32_t i = 0; i < x.ValueLists.ValueLists_len; ++i) {
        KPConfigValueListXdr& e = x.ValueLists.ValueLists_val[i];
        SnapMsgXformer::freeString(e.Name);
        for (uint32_t k = 0; k < e.Values.Values_len; ++k) SnapMsgXformer::freeString(e.Values.Values_val[k]);
        slot = e.Values.Values_val;
        SnapMsgXformer::freeStruct(slot);
        EXPECT_EQ(nullptr, slot);
        e.Values.Values_val = nullptr;
        e.Values.Values_len = 0;
    }
    slot = x.ValueLists.ValueLists_val;
    SnapMsgXformer::freeStruct(slot);
    EXPECT_EQ(nullptr, slot);
    x.ValueLists.ValueLists_val = nullptr;
    x.ValueLists.ValueLists_len = 0;

    // Nothing is left for the library's own release to free.
    EXPECT_EQ(0, SnapMsgXformer::releaseKPConfigsXdr(x));
}
