/*
 * Tests the array-level replica request on its own: filling its wire structure and building it
 * back, copying and resetting it, handing out temporary ids when groups and entities are added,
 * reading request fields from the extended-field block, and reporting allocation failures during a
 * fill. The helpers build group and entity records whose other fields depend on the id, and read
 * the ids back in list order through the list iterators. The sample record mixes kept ids with
 * temporary ones, so a round trip shows both the order of each list and the ids handed out at add
 * time. Every wire structure a fill or a peer set up is released through freeXDRStruct.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "AuxTestSupport.h"
#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/aux/SMReplica.h"
#include "snapmodel/xdr/SnapMsgXformer.h"

using aux_test::expectEveryAllocationFailureReported;
using aux_test::str;
using aux_test::zeroedWire;

namespace {

// The flags get only the top bit, so a round trip shows the 64-bit value survives as unsigned, and
// the dump prints 9223372036854775808.
SMReplicaGroupInfo group(int id, const std::string& name = "") {
    SMReplicaGroupInfo g;
    g.setReplicaGroupId(id);
    g.setGroupName(name);
    g.setFlags(1ULL << 63);
    return g;
}

// ArrayNum is tied to the id, so each entity carries a value of its own that can be traced:
// entity(11) dumps ArrayNum-[111], entity(0) ArrayNum-[100].
SMReplicaEntityInfo entity(int id, const std::string& name = "") {
    SMReplicaEntityInfo e;
    e.setReplicaEntityId(id);
    e.setEntityName(name);
    e.setArrayNum(id + 100);
    return e;
}

// Collects the group ids in list order by walking from begin to end, so a test can compare the
// whole list at once.
std::vector<int> groupIds(SMArrayReplicaInfo& r) {
    std::vector<int> ids;
    for (auto it = r.ReplicaGroupListBegin(); it != r.ReplicaGroupListEnd(); ++it)
        ids.push_back(it->getReplicaGroupId());
    return ids;
}

std::vector<int> entityIds(SMArrayReplicaInfo& r) {
    std::vector<int> ids;
    for (auto it = r.ReplicaEntityListBegin(); it != r.ReplicaEntityListEnd(); ++it)
        ids.push_back(it->getReplicaEntityId());
    return ids;
}

// No id in either list is negative, so each temporary add gets -1: the groups become 4, -1 and the
// entities 11, -1, 12. The temporary entity's empty name travels as a null pointer, and the job id
// 2^40 needs more than 32 bits.
SMArrayReplicaInfo sample() {
    SMArrayReplicaInfo r;
    r.addReplGroup(group(4, "g4"), false);
    r.addReplGroup(group(0, "new"), true);
    r.addReplEntity(entity(11, "e11"), false);
    r.addReplEntity(entity(0, ""), true);
    r.addReplEntity(entity(12, "e12"), false);
    r.setFlags(UINT64_MAX);
    r.setOpStatus(-2);
    r.setErrorCode(60218);
    r.setErrorString("failed");
    r.setReqCopyId(17);
    r.setReqAppId(-4);
    r.setReqJobId(INT64_C(1) << 40);
    return r;
}

}  // namespace

// An empty record writes empty lists as length 0 with a null array and an empty error string as
// null. It writes no extended fields, although the request getters still read 0. The dump is the
// header line, one field line and a closing blank line.
TEST(ArrayReplica, EmptyRecordFillsEmptyStructure) {
    SMArrayReplicaInfo r;
    auto w = zeroedWire<MM_SMArrayReplicaInfo>();
    ASSERT_EQ(0, r.fillXDRStruct(*w));
    EXPECT_EQ(0u, w->ReplicaGroupList.ReplicaGroupList_len);
    EXPECT_EQ(nullptr, w->ReplicaGroupList.ReplicaGroupList_val);
    EXPECT_EQ(0u, w->ReplicaEntityList.ReplicaEntityList_len);
    EXPECT_EQ(nullptr, w->ReplicaEntityList.ReplicaEntityList_val);
    EXPECT_EQ(nullptr, w->ErrorString);
    EXPECT_EQ(0u, w->ExtendedFields.Int32Fields.Int32Fields_len);
    EXPECT_EQ(0u, w->ExtendedFields.Int64Fields.Int64Fields_len);
    EXPECT_EQ(0u, w->ExtendedFields.StringFields.StringFields_len);
    EXPECT_EQ(0, r.getReqCopyId());
    EXPECT_EQ("", r.getSummary());
    std::string text;
    r.dump(text);
    EXPECT_EQ("Dump of SMArrayReplicaInfo\nFlags-[0] OpStatus-[0] ErrorCode-[0] ErrorString-[]\n\n", text);
}

TEST(ArrayReplica, RoundTripKeepsOrderFieldsAndProperties) {
    SMArrayReplicaInfo r = sample();
    auto w = zeroedWire<MM_SMArrayReplicaInfo>();
    ASSERT_EQ(0, r.fillXDRStruct(*w));
    ASSERT_EQ(0, r.fillXDRStruct(*w));  // a second fill releases the first
    ASSERT_EQ(2u, w->ReplicaGroupList.ReplicaGroupList_len);
    ASSERT_EQ(3u, w->ReplicaEntityList.ReplicaEntityList_len);
    EXPECT_EQ(UINT64_MAX, w->Flags);
    EXPECT_EQ("g4", str(w->ReplicaGroupList.ReplicaGroupList_val[0].GroupName));
    EXPECT_EQ(nullptr, w->ReplicaEntityList.ReplicaEntityList_val[1].EntityName);

    // Building from the wire restores both lists in the order they were filled, along with the
    // temporary ids they already received.
    SMArrayReplicaInfo back(*w);
    EXPECT_EQ((std::vector<int>{4, -1}), groupIds(back));
    EXPECT_EQ((std::vector<int>{11, -1, 12}), entityIds(back));
    EXPECT_EQ(UINT64_MAX, back.getFlags());
    EXPECT_EQ(-2, back.getOpStatus());
    EXPECT_EQ(60218, back.getErrorCode());
    EXPECT_EQ("failed", back.getErrorString());
    EXPECT_EQ(17, back.getReqCopyId());
    EXPECT_EQ(-4, back.getReqAppId());
    EXPECT_EQ(INT64_C(1) << 40, back.getReqJobId());
    EXPECT_EQ("e12", back.ReplicaEntityListBegin()[2].getEntityName());
    EXPECT_EQ(1ULL << 63, back.ReplicaGroupListBegin()->getFlags());

    std::string text;
    back.dump(text);
    // The record's own line comes first, then one block per group and one per entity, each field
    // line ending in a space. A blank line closes the dump.
    EXPECT_EQ(
        "Dump of SMArrayReplicaInfo\n"
        "Flags-[18446744073709551615] OpStatus-[-2] ErrorCode-[60218] ErrorString-[failed]\n"
        "Dump of SMReplicaGroupInfo\n"
        "ReplicaGroupId-[4] GroupId-[] GroupName-[g4] SrcEntityId-[0] TgtEntityId-[0] GroupType-[0] "
        "flags-[9223372036854775808] ErrorCode-[0] ErrorString-[] \n"
        "Dump of SMReplicaGroupInfo\n"
        "ReplicaGroupId-[-1] GroupId-[] GroupName-[new] SrcEntityId-[0] TgtEntityId-[0] GroupType-[0] "
        "flags-[9223372036854775808] ErrorCode-[0] ErrorString-[] \n"
        "Dump of SMReplicaEntity\n"
        "ReplicaEntityId-[11] ArrayNum-[111] EntityType-[0] EntityId-[] EntityName-[e11] flags-[0] \n"
        "Dump of SMReplicaEntity\n"
        "ReplicaEntityId-[-1] ArrayNum-[100] EntityType-[0] EntityId-[] EntityName-[] flags-[0] \n"
        "Dump of SMReplicaEntity\n"
        "ReplicaEntityId-[12] ArrayNum-[112] EntityType-[0] EntityId-[] EntityName-[e12] flags-[0] \n"
        "\n",
        text);

    // The first release sets each length to zero and each pointer to null, which is why the second
    // call below finds nothing to free.
    MMMsgSnapWrapper::freeXDRStruct(*w);
    MMMsgSnapWrapper::freeXDRStruct(*w);  // nothing left to free
    EXPECT_EQ(0u, w->ReplicaGroupList.ReplicaGroupList_len);
    EXPECT_EQ(nullptr, w->ReplicaGroupList.ReplicaGroupList_val);
    EXPECT_EQ(nullptr, w->ReplicaEntityList.ReplicaEntityList_val);
    EXPECT_EQ(nullptr, w->ErrorString);
    EXPECT_EQ(nullptr, w->ExtendedFields.Int32Fields.Int32Fields_val);
}

// Assignment over a record that already holds a group replaces it, and self-assignment keeps the
// content. init empties both lists and the request fields, so temporary numbering starts again at
// -1.
TEST(ArrayReplica, CopyAssignInitAndSelfAssignment) {
    const SMArrayReplicaInfo r = sample();
    SMArrayReplicaInfo copy(r);
    SMArrayReplicaInfo assigned;
    assigned.addReplGroup(group(99), false);
    assigned = copy;
    const SMArrayReplicaInfo& same = assigned;
    assigned = same;
    EXPECT_EQ((std::vector<int>{4, -1}), groupIds(assigned));
    EXPECT_EQ((std::vector<int>{11, -1, 12}), entityIds(assigned));
    EXPECT_EQ(17, assigned.getReqCopyId());
    EXPECT_EQ("failed", assigned.getErrorString());

    assigned.init();
    EXPECT_TRUE(groupIds(assigned).empty());
    EXPECT_TRUE(entityIds(assigned).empty());
    EXPECT_EQ(0, assigned.getReqCopyId());
    EXPECT_EQ(0, assigned.getReqJobId());
    EXPECT_EQ(0u, assigned.getFlags());
    EXPECT_EQ(-1, assigned.addReplGroup(group(0), true));
}

// A temporary id is one below the lowest id in that list, or -1 when none is negative. For
// example, {0, -7, 3} has -7 as its lowest id, so -8 is handed out; {4, 9} gives -1. When INT_MIN
// is already present there is nothing below it.
TEST(ArrayReplica, TemporaryIds) {
    struct Case {
        std::vector<int> present;
        int expected;
    };
    const Case cases[] = {
        {{}, -1}, {{4, -2}, -3}, {{4, 9}, -1}, {{0, -7, 3}, -8}, {{INT_MIN + 1}, INT_MIN},
        {{INT_MIN + 1, INT_MIN + 5}, INT_MIN},
        // No 32-bit id below INT_MIN: nothing is appended and 0 is returned.
        {{INT_MIN}, 0}, {{INT_MIN, -1, -2}, 0}, {{-3, INT_MIN, 7}, 0},
    };
    for (const Case& c : cases) {
        SMArrayReplicaInfo r;
        // Ids added without a temporary one are kept as given and returned unchanged.
        for (int id : c.present) {
            EXPECT_EQ(id, r.addReplGroup(group(id), false));
            EXPECT_EQ(id, r.addReplEntity(entity(id), false));
        }
        // The -10 already in the record is ignored by a temporary add: the expected id comes only
        // from the list.
        SMReplicaGroupInfo mine = group(-10);
        EXPECT_EQ(c.expected, r.addReplGroup(mine, true));
        EXPECT_EQ(-10, mine.getReplicaGroupId());  // the caller's object is not changed
        EXPECT_EQ(c.expected, r.addReplEntity(entity(-10), true));
        std::vector<int> expectedIds = c.present;
        // When no id is left, the add returns 0 and the list gains nothing.
        if (c.expected != 0) expectedIds.push_back(c.expected);
        EXPECT_EQ(expectedIds, groupIds(r));
        EXPECT_EQ(expectedIds, entityIds(r));
    }

    // Consecutive temporary ids, and ids added without one lowering the next.
    SMArrayReplicaInfo r;
    EXPECT_EQ(-1, r.addReplGroup(group(0), true));
    EXPECT_EQ(-2, r.addReplGroup(group(0), true));
    // A kept -40 becomes the lowest id, so the next temporary id is -41, not -3.
    EXPECT_EQ(-40, r.addReplGroup(group(-40), false));
    EXPECT_EQ(-41, r.addReplGroup(group(0), true));
    // An id changed through the list's iterators counts at the next add.
    r.ReplicaGroupListBegin()->setReplicaGroupId(-100);
    // -100 is now the lowest id, so the next one is -101.
    EXPECT_EQ(-101, r.addReplGroup(group(0), true));
    EXPECT_EQ((std::vector<int>{-100, -2, -40, -41, -101}), groupIds(r));

    // Counting down to the end: INT_MIN is handed out once, then nothing.
    SMArrayReplicaInfo low;
    EXPECT_EQ(INT_MIN + 2, low.addReplEntity(entity(INT_MIN + 2), false));
    EXPECT_EQ(INT_MIN + 1, low.addReplEntity(entity(0), true));
    EXPECT_EQ(INT_MIN, low.addReplEntity(entity(0), true));
    EXPECT_EQ(0, low.addReplEntity(entity(0), true));
    EXPECT_EQ((std::vector<int>{INT_MIN + 2, INT_MIN + 1, INT_MIN}), entityIds(low));
    // Once INT_MIN is changed away through the iterators, ids are left again.
    low.ReplicaEntityListBegin()[2].setReplicaEntityId(-5);
    // The lowest id is now INT_MIN + 1, so INT_MIN can be handed out once more.
    EXPECT_EQ(INT_MIN, low.addReplEntity(entity(0), true));
}

// A job id stored with the unsigned 64-bit setter is not read by getReqJobId, which returns 0. The
// copy id stored as a 32-bit field reads back as 9.
TEST(ArrayReplica, JobIdOfAnotherKindReadsZero) {
    KPExtendedFieldsDS store;
    store.setExtendedFieldUInt64("OFFLINE_REPL_UPDATE_REPL_GROUP_JOB_ID", 5);
    store.setExtendedFieldInt32("OFFLINE_REPL_UPDATE_REPL_GROUP_COPY_ID", 9);
    auto w = zeroedWire<MM_SMArrayReplicaInfo>();
    // wrapper2xdr writes the store into the wire's extended block, and the record reads its
    // request fields from that block when it is built.
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(store, w->ExtendedFields));
    SMArrayReplicaInfo r(*w);
    EXPECT_EQ(0, r.getReqJobId());
    EXPECT_EQ(9, r.getReqCopyId());
    r.setReqJobId(-7);
    EXPECT_EQ(-7, r.getReqJobId());
    MMMsgSnapWrapper::freeXDRStruct(*w);
}

// Peer input: a count without its array is an empty list, and the release
// does not walk it.
TEST(ArrayReplica, CountWithoutArrayReadsEmpty) {
    auto w = zeroedWire<MM_SMArrayReplicaInfo>();
    w->ReplicaGroupList.ReplicaGroupList_len = 5;
    w->ReplicaEntityList.ReplicaEntityList_len = 3;
    // The lengths are nonzero while the arrays stay null, and the record reads both lists as
    // empty.
    SMArrayReplicaInfo r(*w);
    EXPECT_TRUE(groupIds(r).empty());
    EXPECT_TRUE(entityIds(r).empty());
    // The release resets the lengths without walking the null arrays.
    MMMsgSnapWrapper::freeXDRStruct(*w);
    EXPECT_EQ(0u, w->ReplicaGroupList.ReplicaGroupList_len);
    EXPECT_EQ(0u, w->ReplicaEntityList.ReplicaEntityList_len);
}

TEST(ArrayReplica, EveryAllocationFailureIsReported) {
    const SMArrayReplicaInfo r = sample();
    // The sample gives the fill two lists, several texts and request fields to allocate for. The
    // fill is passed together with the matching release.
    expectEveryAllocationFailureReported<MM_SMArrayReplicaInfo>(
        [&r](MM_SMArrayReplicaInfo& w) { return r.fillXDRStruct(w); },
        [](MM_SMArrayReplicaInfo& w) { MMMsgSnapWrapper::freeXDRStruct(w); });
}
