// Life cycle shared by the volume, snapshot, metadata and map entities, on
// both the facade and the logic class: deep copies, self-copy, reset, init,
// release and what a released object does.
#include <gtest/gtest.h>

#include <string>

#include "common/LogCapture.h"
#include "snapmodel/core/KPMapInfo.h"
#include "snapmodel/core/KPMetaDataInfo.h"
#include "snapmodel/core/KPSnapInfo.h"
#include "snapmodel/core/KPVolumeInfo.h"

namespace {

// Per entity: the id accessor, one string field and the module name of the
// log line.  The same accessor names exist on facade and logic class.
template <class E>
struct Entity;

// Each expansion specializes Entity for one class by pasting the names into get and set calls.
// Module is the module name that a dump to the log must carry.
#define ENTITY_TRAITS(Class, IdName, TextName, Module)                              \
    template <>                                                                     \
    struct Entity<Class> {                                                          \
        static void setId(Class& e, int id) { e.set##IdName(id); }                  \
        static int id(const Class& e) { return e.get##IdName(); }                   \
        static void setText(Class& e, const std::string& t) { e.set##TextName(t); } \
        static std::string text(const Class& e) { return e.get##TextName(); }       \
        static const char* module() { return Module; }                              \
    };

ENTITY_TRAITS(KPVolumeInfo, VolumeId, SourcePath, "VolumeInfo")
ENTITY_TRAITS(KPVolumeImpl, VolumeId, SourcePath, "VolumeInfo")
ENTITY_TRAITS(KPSnapInfo, SnapId, SnapDevice, "SnapInfo")
ENTITY_TRAITS(KPSnapImpl, SnapId, SnapDevice, "SnapInfo")
ENTITY_TRAITS(KPMetaDataInfo, MetaDataId, MetaData, "MetaDataInfo")
ENTITY_TRAITS(KPMetaDataImpl, MetaDataId, MetaData, "MetaDataInfo")
// The map has no string field: its reserve string stands in.
ENTITY_TRAITS(KPMapInfo, MapId, ReserveFieldStr, "MapInfo")
ENTITY_TRAITS(KPMapImpl, MapId, ReserveFieldStr, "MapInfo")
#undef ENTITY_TRAITS

template <class E>
std::string dumpOf(const E& e, bool nested = false) {
    std::string text;
    e.dump(text, nested);
    return text;
}

// Derives every marked value from `id`, so a dump tells which mark an object carries. For example,
// mark(e, 3) gives id 3, text "text-3", reserve field 2 of 30 and reserve string "reserve-3".
template <class E>
void mark(E& e, int id) {
    Entity<E>::setId(e, id);
    Entity<E>::setText(e, "text-" + std::to_string(id));
    e.setReserveField2(id * 10);
    e.setReserveFieldStr("reserve-" + std::to_string(id));
}

template <class E>
class EntityLifecycleTest : public ::testing::Test {};

using EntityTypes = ::testing::Types<KPVolumeInfo, KPVolumeImpl, KPSnapInfo, KPSnapImpl, KPMetaDataInfo,
                                     KPMetaDataImpl, KPMapInfo, KPMapImpl>;
// Every typed test below runs once on each of the eight classes, facade and logic class alike.
TYPED_TEST_SUITE(EntityLifecycleTest, EntityTypes);

TYPED_TEST(EntityLifecycleTest, SelfCopyLeavesEverythingUnchanged) {
    TypeParam e;
    mark(e, 5);
    const std::string before = dumpOf(e);
    // Goes through a reference so that assignment, copy and both forms of init each get the object
    // itself as their source. None of them may change the dump taken before.
    TypeParam& alias = e;
    e = alias;
    e.copy(alias, 0);
    e.init(alias, true, 0);
    e.init(alias, false, 0);
    EXPECT_EQ(before, dumpOf(e));
    EXPECT_EQ(5, Entity<TypeParam>::id(e));
    EXPECT_EQ(50, e.getReserveField2());
}

TYPED_TEST(EntityLifecycleTest, CopiesAreDeepAndIndependent) {
    TypeParam source;
    mark(source, 3);
    TypeParam constructed(source);
    TypeParam assigned;
    assigned = source;
    TypeParam copied;
    copied.copy(source, 0);
    TypeParam initialised;
    initialised.init(source, true, 0);
    const std::string sourceDump = dumpOf(source);
    // Marking each copy with 9 must leave the source's dump and id as they were, which holds only
    // if no copy shares storage with the source.
    for (TypeParam* copy : {&constructed, &assigned, &copied, &initialised}) {
        EXPECT_EQ(sourceDump, dumpOf(*copy));
        mark(*copy, 9);
        EXPECT_EQ(sourceDump, dumpOf(source));
        EXPECT_EQ(3, Entity<TypeParam>::id(source));
    }
    // The reverse direction: remarking the source with 4 must not reach the copies, which keep id
    // 9 and reserve field 90.
    mark(source, 4);
    EXPECT_EQ(9, Entity<TypeParam>::id(constructed));
    EXPECT_EQ(90, assigned.getReserveField2());
}

TYPED_TEST(EntityLifecycleTest, ResetAndInitBringBackTheNewState) {
    const std::string fresh = dumpOf(TypeParam());
    TypeParam e;
    mark(e, 7);
    // The arguments 5 here and 3 below do not change the outcome: each way back gives the dump of
    // a newly built object.
    e.reset(5);
    EXPECT_EQ(fresh, dumpOf(e));
    EXPECT_EQ(0, e.getReserveField2());
    EXPECT_EQ("", e.getReserveFieldStr());

    mark(e, 7);
    e.init(false, 3);
    EXPECT_EQ(fresh, dumpOf(e));

    mark(e, 7);
    e.init(true, 0);
    EXPECT_EQ(fresh, dumpOf(e));

    // init from another object with false re-initialises and copies nothing.
    TypeParam other;
    mark(other, 8);
    mark(e, 7);
    e.init(other, false, 0);
    EXPECT_EQ(fresh, dumpOf(e));
    EXPECT_EQ(8, Entity<TypeParam>::id(other));
}

TYPED_TEST(EntityLifecycleTest, ReleasedObjectIsSafeAndCanBeRevived) {
    const std::string fresh = dumpOf(TypeParam());
    TypeParam e;
    mark(e, 2);
    e.release();
    e.release();  // a second release does nothing

    // Reads give the values of a new object; writes and copies onto it do
    // nothing.
    EXPECT_EQ(0, Entity<TypeParam>::id(e));
    EXPECT_EQ("", Entity<TypeParam>::text(e));
    EXPECT_EQ(0, e.getReserveField2());
    EXPECT_EQ(fresh, dumpOf(e));
    // Writes onto a released object are dropped, so the id read afterwards is still 0.
    mark(e, 6);
    TypeParam source;
    mark(source, 4);
    e.copy(source, 0);
    e = source;
    e.reset(0);
    e.init(false, 0);
    EXPECT_EQ(0, Entity<TypeParam>::id(e));
    EXPECT_EQ(4, Entity<TypeParam>::id(source));

    // init(true, 0) gives the released object a fresh logic object again, and from then on writes
    // take effect.
    e.init(true, 0);
    mark(e, 6);
    EXPECT_EQ(6, Entity<TypeParam>::id(e));
}

TYPED_TEST(EntityLifecycleTest, CopyingFromReleasedActsAsFromNew) {
    const std::string fresh = dumpOf(TypeParam());
    TypeParam released;
    released.release();

    TypeParam assigned;
    mark(assigned, 1);
    assigned = released;
    EXPECT_EQ(fresh, dumpOf(assigned));

    TypeParam copied;
    mark(copied, 1);
    copied.copy(released, 0);
    EXPECT_EQ(fresh, dumpOf(copied));

    // A copy constructed from a released object is a live one and takes writes, unlike its source.
    TypeParam constructed(released);
    mark(constructed, 1);
    EXPECT_EQ(1, Entity<TypeParam>::id(constructed));

    TypeParam initialised;
    mark(initialised, 1);
    initialised.init(released, true, 0);
    EXPECT_EQ(fresh, dumpOf(initialised));

    // Both released: init with true gives a new object.
    TypeParam other;
    other.release();
    other.init(released, true, 0);
    mark(other, 3);
    EXPECT_EQ(3, Entity<TypeParam>::id(other));
}

TYPED_TEST(EntityLifecycleTest, ReserveFieldsKeepTheirOwnKeys) {
    TypeParam e;
    e.setReserveField1(11);
    e.setReserveField2(-12);
    e.setReserveField3(13);
    e.setReserveField4(14);
    e.setReserveFieldStr("s");
    EXPECT_EQ(11, e.getReserveField1());
    EXPECT_EQ(-12, e.getReserveField2());
    EXPECT_EQ(13, e.getReserveField3());
    EXPECT_EQ(14, e.getReserveField4());
    EXPECT_EQ("s", e.getReserveFieldStr());
    // The nested dump lists the four int reserve fields and the string one under their CMMN keys,
    // each section line indented by four spaces.
    const std::string text = dumpOf(e, true);
    EXPECT_NE(std::string::npos,
              text.find("ExtendedFields >>>\n"
                        "    ExtdFields-I32 >>> CMMN_RESERVE_FIELD1-[11] CMMN_RESERVE_FIELD2-[-12] "
                        "CMMN_RESERVE_FIELD3-[13] CMMN_RESERVE_FIELD4-[14] \n"
                        "    ExtdFields-Str >>> CMMN_RESERVE_FIELDSTR-[s] \n"))
        << text;
}

// The entities that carry a status record, on both layers.
template <class E>
class EntityStatusTest : public ::testing::Test {};

using StatusEntityTypes =
    ::testing::Types<KPVolumeInfo, KPVolumeImpl, KPSnapInfo, KPSnapImpl, KPMetaDataInfo, KPMetaDataImpl>;
TYPED_TEST_SUITE(EntityStatusTest, StatusEntityTypes);

TYPED_TEST(EntityStatusTest, StatusAccessorsReachTheStatusRecord) {
    TypeParam e;
    mark(e, 4);
    // 4294967295 is the largest 32-bit unsigned value. It must come back unchanged and print as
    // unsigned, not as -1.
    e.setStatusCode(4294967295u);
    e.setErrorCode(-2);
    e.setErrorString("failed");
    EXPECT_EQ(4294967295u, e.getStatusCode());
    EXPECT_EQ(-2, e.getErrorCode());
    EXPECT_EQ("failed", e.getErrorString());
    EXPECT_NE(std::string::npos,
              dumpOf(e, true).find("\nStatus >>> StatusCode-[4294967295] ErrorCode-[-2] ErrorString-[failed] \n"));

    // Only the status record is cleared.
    e.resetStatusAndError();
    EXPECT_EQ(0u, e.getStatusCode());
    EXPECT_EQ(0, e.getErrorCode());
    EXPECT_EQ("", e.getErrorString());
    EXPECT_EQ(4, Entity<TypeParam>::id(e));
    EXPECT_EQ(40, e.getReserveField2());

    // A released object ignores writes and reads as new.
    e.release();
    e.setErrorCode(5);
    e.resetStatusAndError();
    EXPECT_EQ(0, e.getErrorCode());
    EXPECT_EQ("", e.getErrorString());
}

using snapmodel_test::LogCapture;

// dump(false) writes nothing to the log. dump(true) writes exactly one line at level 0, under the
// entity's module, whose text equals the top-level text dump.
TYPED_TEST(EntityLifecycleTest, DumpToLogWritesOneLiteralLine) {
    TypeParam e;
    mark(e, 11);
    // A format directive in a value is printed, not interpreted.
    Entity<TypeParam>::setText(e, "%d%s%n");
    LogCapture capture;
    e.dump(false);
    EXPECT_TRUE(capture.lines.empty());
    e.dump(true);
    ASSERT_EQ(1u, capture.lines.size());
    EXPECT_EQ(Entity<TypeParam>::module(), capture.lines[0].module);
    EXPECT_EQ(0, capture.lines[0].level);
    EXPECT_EQ(dumpOf(e, false), capture.lines[0].text);
    // The directives survive in the logged text character for character.
    EXPECT_NE(std::string::npos, capture.lines[0].text.find("%d%s%n"));
}

}  // namespace
