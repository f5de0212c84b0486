/*
 * Tests the single replica group and replica entity records: field-by-field round trips through
 * their wire structures, the exact dump text, extended fields from a peer carried through copies,
 * moves and refills, allocation failure reporting during a fill, and the ordering functors. Entity
 * cases come from a table that pairs each set of field values with its expected dump line. Groups
 * come from a helper that derives every field from the id and name. putExtendedFields and
 * expectExtendedFields write and check two peer fields by going through KPExtendedFieldsDS and
 * SnapMsgXformer, because the records offer no other way in.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "AuxTestSupport.h"
#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/aux/SMReplica.h"
#include "snapmodel/xdr/SnapMsgXformer.h"

using aux_test::expectEveryAllocationFailureReported;
using aux_test::str;
using aux_test::zeroedWire;

namespace {

// A single row holds every field value plus the exact dump line expected for it. Each field in the
// line is followed by a space, so the line ends in one.
struct EntityCase {
    int id;
    int arrayNum;
    int type;
    const char* entityId;
    const char* name;
    uint64_t flags;
    const char* dumpLine;
};

// The rows cover all-zero and empty values, ordinary values with every flag bit set, and extremes:
// INT_MAX, INT_MIN, a negative type and flags with the top and bottom bits, which dump unsigned as
// 9223372036854775809.
const EntityCase kEntityCases[] = {
    {0, 0, 0, "", "", 0,
     "ReplicaEntityId-[0] ArrayNum-[0] EntityType-[0] EntityId-[] EntityName-[] flags-[0] "},
    {-3, 7, 2, "ent-1", "Volume One", UINT64_MAX,
     "ReplicaEntityId-[-3] ArrayNum-[7] EntityType-[2] EntityId-[ent-1] EntityName-[Volume One] "
     "flags-[18446744073709551615] "},
    {INT_MAX, INT_MIN, -1, "x", "", 0x8000000000000001ULL,
     "ReplicaEntityId-[2147483647] ArrayNum-[-2147483648] EntityType-[-1] EntityId-[x] EntityName-[] "
     "flags-[9223372036854775809] "},
};

SMReplicaEntityInfo makeEntity(const EntityCase& c) {
    SMReplicaEntityInfo e;
    e.setReplicaEntityId(c.id);
    e.setArrayNum(c.arrayNum);
    e.setEntityType(c.type);
    e.setEntityId(c.entityId);
    e.setEntityName(c.name);
    e.setFlags(c.flags);
    return e;
}

void expectSameEntity(const SMReplicaEntityInfo& a, const SMReplicaEntityInfo& b) {
    EXPECT_EQ(a.getReplicaEntityId(), b.getReplicaEntityId());
    EXPECT_EQ(a.getArrayNum(), b.getArrayNum());
    EXPECT_EQ(a.getEntityType(), b.getEntityType());
    EXPECT_EQ(a.getEntityId(), b.getEntityId());
    EXPECT_EQ(a.getEntityName(), b.getEntityName());
    EXPECT_EQ(a.getFlags(), b.getFlags());
}

// The entity ids are derived from the group id: -3 gives -30 and -29. The error string stays empty
// for an empty name.
SMReplicaGroupInfo makeGroup(int id, const std::string& name, uint64_t flags) {
    SMReplicaGroupInfo g;
    g.setReplicaGroupId(id);
    g.setSrcEntityId(id * 10);
    g.setTgtEntityId(id * 10 + 1);
    g.setGroupId("gid" + std::to_string(id));
    g.setGroupName(name);
    g.setGroupType(4);
    g.setFlags(flags);
    g.setErrorCode(-5);
    g.setErrorString(name.empty() ? "" : "err " + name);
    return g;
}

void expectSameGroup(const SMReplicaGroupInfo& a, const SMReplicaGroupInfo& b) {
    EXPECT_EQ(a.getReplicaGroupId(), b.getReplicaGroupId());
    EXPECT_EQ(a.getSrcEntityId(), b.getSrcEntityId());
    EXPECT_EQ(a.getTgtEntityId(), b.getTgtEntityId());
    EXPECT_EQ(a.getGroupId(), b.getGroupId());
    EXPECT_EQ(a.getGroupName(), b.getGroupName());
    EXPECT_EQ(a.getGroupType(), b.getGroupType());
    EXPECT_EQ(a.getFlags(), b.getFlags());
    EXPECT_EQ(a.getErrorCode(), b.getErrorCode());
    EXPECT_EQ(a.getErrorString(), b.getErrorString());
}

// Extended fields can only reach a record through its wire structure.
void putExtendedFields(KPExtendedFieldsXdr& x) {
    KPExtendedFieldsDS store;
    store.setExtendedFieldInt32("peer.count", 3);
    store.setExtendedFieldString("peer.text", "kept");
    // ASSERT inside a void helper returns only from this helper, not from the calling test.
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(store, x));
}

void expectExtendedFields(const KPExtendedFieldsXdr& x) {
    KPExtendedFieldsDS store;
    // The block is read back into a store, and each getter returns 0 when the field is found.
    SnapMsgXformer::xdr2wrapper(x, store);
    int count = 0;
    std::string text;
    EXPECT_EQ(0, store.getExtendedFieldInt32("peer.count", count));
    EXPECT_EQ(3, count);
    EXPECT_EQ(0, store.getExtendedFieldString("peer.text", text));
    EXPECT_EQ("kept", text);
}

}  // namespace

TEST(ReplicaEntity, RoundTripAndDumpOverTable) {
    for (const EntityCase& c : kEntityCases) {
        SCOPED_TRACE(c.dumpLine);
        const SMReplicaEntityInfo e = makeEntity(c);
        MM_SMReplicaEntityInfo w;
        ASSERT_EQ(0, e.fillXDRStruct(w));
        EXPECT_EQ(c.id, w.ReplicaEntityId);
        EXPECT_EQ(c.flags, w.Flags);
        // An empty text travels as a null pointer.
        EXPECT_EQ(*c.entityId == '\0' ? std::string("<null>") : std::string(c.entityId), str(w.EntityId));
        EXPECT_EQ(*c.name == '\0' ? std::string("<null>") : std::string(c.name), str(w.EntityName));

        const SMReplicaEntityInfo back(w);
        expectSameEntity(e, back);
        // The dump replaces whatever the string held, so "old content" does not appear in the
        // expected text.
        std::string text = "old content";
        back.dump(text);
        EXPECT_EQ(std::string("Dump of SMReplicaEntity\n") + c.dumpLine + "\n", text);
        MMMsgSnapWrapper::freeXDRStruct(w);
    }
}

TEST(ReplicaGroup, RoundTripAndDump) {
    // With id -3 the derived fields are GroupId "gid-3", SrcEntityId -30 and TgtEntityId -29.
    const SMReplicaGroupInfo g = makeGroup(-3, "G", UINT64_MAX);
    MM_SMReplicaGroupInfo w;
    ASSERT_EQ(0, g.fillXDRStruct(w));
    EXPECT_EQ(-3, w.ReplicaGroupId);
    EXPECT_EQ(-30, w.SrcEntityId);
    EXPECT_EQ(-29, w.TgtEntityId);
    EXPECT_EQ("gid-3", str(w.GroupId));
    EXPECT_EQ("err G", str(w.ErrorString));
    const SMReplicaGroupInfo back(w);
    expectSameGroup(g, back);
    std::string text;
    back.dump(text);
    EXPECT_EQ(
        "Dump of SMReplicaGroupInfo\n"
        "ReplicaGroupId-[-3] GroupId-[gid-3] GroupName-[G] SrcEntityId-[-30] TgtEntityId-[-29] GroupType-[4] "
        "flags-[18446744073709551615] ErrorCode-[-5] ErrorString-[err G] \n",
        text);
    MMMsgSnapWrapper::freeXDRStruct(w);

    SMReplicaGroupInfo empty;
    // text still holds the previous dump, and the expected value shows that it is overwritten, not
    // appended to.
    empty.dump(text);
    EXPECT_EQ(
        "Dump of SMReplicaGroupInfo\n"
        "ReplicaGroupId-[0] GroupId-[] GroupName-[] SrcEntityId-[0] TgtEntityId-[0] GroupType-[0] flags-[0] "
        "ErrorCode-[0] ErrorString-[] \n",
        text);
    // A default group's empty texts all travel as null pointers.
    ASSERT_EQ(0, empty.fillXDRStruct(w));
    EXPECT_EQ(nullptr, w.GroupId);
    EXPECT_EQ(nullptr, w.GroupName);
    EXPECT_EQ(nullptr, w.ErrorString);
    MMMsgSnapWrapper::freeXDRStruct(w);
}

// Fields a peer put into the extended-field block travel on through copies,
// assignments and the next fill although nothing offers access to them.
TEST(ReplicaRecords, ExtendedFieldsTravelOnAndFillTwiceReleasesFirst) {
    MM_SMReplicaGroupInfo in;
    in.ReplicaGroupId = 8;
    putExtendedFields(in.ExtendedFields);
    SMReplicaGroupInfo g(in);
    // The wire is released before the record is used, so every later fill relies only on what the
    // record holds itself.
    MMMsgSnapWrapper::freeXDRStruct(in);

    SMReplicaGroupInfo copy(g);
    SMReplicaGroupInfo assigned;
    assigned = copy;
    const SMReplicaGroupInfo& same = assigned;
    assigned = same;  // self-assignment changes nothing
    // The moved-to record must fill the same id and block as the assigned copy.
    SMReplicaGroupInfo moved(std::move(copy));

    MM_SMReplicaGroupInfo out;
    ASSERT_EQ(0, assigned.fillXDRStruct(out));
    ASSERT_EQ(0, moved.fillXDRStruct(out));  // the first fill's strings and block are released
    EXPECT_EQ(8, out.ReplicaGroupId);
    expectExtendedFields(out.ExtendedFields);
    MMMsgSnapWrapper::freeXDRStruct(out);
    MMMsgSnapWrapper::freeXDRStruct(out);  // a second release frees nothing
    EXPECT_EQ(nullptr, out.GroupId);
    EXPECT_EQ(0u, out.ExtendedFields.Int32Fields.Int32Fields_len);
    EXPECT_EQ(nullptr, out.ExtendedFields.StringFields.StringFields_val);

    MM_SMReplicaEntityInfo ein;
    putExtendedFields(ein.ExtendedFields);
    SMReplicaEntityInfo e(ein);
    MMMsgSnapWrapper::freeXDRStruct(ein);
    SMReplicaEntityInfo e2;
    e2 = e;
    MM_SMReplicaEntityInfo eout;
    ASSERT_EQ(0, e2.fillXDRStruct(eout));
    expectExtendedFields(eout.ExtendedFields);
    // init drops the peer's block too: the refill carries no 32-bit fields, and it releases what
    // the previous fill put into eout.
    e2.init();
    ASSERT_EQ(0, e2.fillXDRStruct(eout));
    EXPECT_EQ(0u, eout.ExtendedFields.Int32Fields.Int32Fields_len);
    MMMsgSnapWrapper::freeXDRStruct(eout);
}

// The extended-field conversion's failure is reported like a text's.
TEST(ReplicaRecords, EveryAllocationFailureIsReported) {
    MM_SMReplicaGroupInfo in;
    putExtendedFields(in.ExtendedFields);
    SMReplicaGroupInfo g(in);
    MMMsgSnapWrapper::freeXDRStruct(in);
    // Non-empty texts give the fill a string allocation for each one, alongside the extended-field
    // block.
    g.setGroupId("a");
    g.setGroupName("b");
    g.setErrorString("c");
    expectEveryAllocationFailureReported<MM_SMReplicaGroupInfo>(
        [&g](MM_SMReplicaGroupInfo& w) { return g.fillXDRStruct(w); },
        [](MM_SMReplicaGroupInfo& w) { MMMsgSnapWrapper::freeXDRStruct(w); });

    MM_SMReplicaEntityInfo ein;
    putExtendedFields(ein.ExtendedFields);
    SMReplicaEntityInfo e(ein);
    MMMsgSnapWrapper::freeXDRStruct(ein);
    e.setEntityId("a");
    e.setEntityName("b");
    expectEveryAllocationFailureReported<MM_SMReplicaEntityInfo>(
        [&e](MM_SMReplicaEntityInfo& w) { return e.fillXDRStruct(w); },
        [](MM_SMReplicaEntityInfo& w) { MMMsgSnapWrapper::freeXDRStruct(w); });
}

// Both functors order by the signed id, so INT_MIN comes before INT_MAX. Equal ids never compare
// less, which is why the diagonal expects false.
TEST(ReplicaRecords, OrderingFunctorsCompareSignedIds) {
    const std::vector<int> ascending = {INT_MIN, -3, -1, 0, 5, INT_MAX};
    lessForSMReplicaGroupInfo lessGroup;
    lessForSMReplicaEntityInfo lessEntity;
    for (size_t i = 0; i < ascending.size(); ++i) {
        for (size_t j = 0; j < ascending.size(); ++j) {
            SMReplicaGroupInfo a, b;
            a.setReplicaGroupId(ascending[i]);
            b.setReplicaGroupId(ascending[j]);
            SMReplicaEntityInfo c, d;
            c.setReplicaEntityId(ascending[i]);
            d.setReplicaEntityId(ascending[j]);
            EXPECT_EQ(i < j, lessGroup(a, b)) << ascending[i] << " vs " << ascending[j];
            EXPECT_EQ(i < j, lessEntity(c, d)) << ascending[i] << " vs " << ascending[j];
        }
    }
}
