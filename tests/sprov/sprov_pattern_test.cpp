// What every provisioning record shares: copying or reading over a record
// that already holds values replaces all of them (numbers, texts, nested
// blocks, whole lists), whatever the target held before.
#include <gtest/gtest.h>

#include "SProvTestSupport.h"

using namespace sprovtest;

namespace {

// Starts from makeParam's common block and replaces its number, text and reserve with seed-based
// values, so makeCommon(1) and makeCommon(2) differ in each of these three.
SProvCommonInfo makeCommon(int seed) {
    SProvCommonInfo c = makeParam().Common;
    c.Number1 = seed;
    c.Text = "common-" + std::to_string(seed);
    c.Reserve = makeReserve(seed);
    return c;
}

// The client id, common block and reserve take seed, seed + 1 and seed + 2. For seeds 1 and 5
// these are 1, 2, 3 and 5, 6, 7, so no nested block coincides between the two records.
SProvParamInfo makeParamFrom(int seed) {
    SProvParamInfo p = makeParam();
    p.ClientId = seed;
    p.Common = makeCommon(seed + 1);
    p.Reserve = makeReserve(seed + 2);
    return p;
}

// Each member set here gets its own offset from the seed, as in the builders below, so records
// from seeds 1 and 20 differ in every member they set.
SProvClientInfo makeClient(int seed) {
    SProvClientInfo c;
    c.Number1 = seed;
    c.Text = "client-" + std::to_string(seed);
    c.Number2 = seed + 1;
    c.Reserve = makeReserve(seed + 2);
    return c;
}

SProvCriteriaInfo makeCriteria(int seed) {
    SProvCriteriaInfo c;
    c.Number1 = seed;
    c.Text = "criteria-" + std::to_string(seed);
    c.Number2 = seed + 1;
    c.Number3 = seed + 2;
    c.Reserve = makeReserve(seed + 3);
    return c;
}

SProvProtocolInfo makeProtocol(int seed) {
    SProvProtocolInfo c;
    c.Number1 = seed;
    c.Text = "protocol-" + std::to_string(seed);
    c.Number2 = seed + 1;
    c.Number3 = seed + 2;
    c.Reserve = makeReserve(seed + 3);
    return c;
}

SProvEndPointInfo makeEndPoint(int seed) {
    SProvEndPointInfo e;
    e.Number1 = seed;
    e.Number2 = seed + 1;
    e.Number3 = seed + 2;
    e.Text = "endpoint-" + std::to_string(seed);
    e.Number4 = seed + 3;
    e.Number5 = seed + 4;
    e.Number6 = seed + 5;
    e.Reserve = makeReserve(seed + 6);
    return e;
}

// Starts from makeRequest and changes status, error text, param and reserve. It also makes every
// list a different length: one group fewer, and one more host, family and LUN, with the LUN order
// reversed before the append.
SProvInfo makeOtherRequest() {
    SProvInfo s = makeRequest();
    s.Status = -2;
    s.ErrorString = "other";
    s.Param = makeParamFrom(90);
    s.Reserve = makeReserve(91);
    s.GroupList.pop_front();
    s.HostList.push_back(makeHost(70, 1));
    s.ArrayFamilyList.push_back(makeFamily(2));
    s.LUNList.reverse();
    s.LUNList.push_back(makeLUN(8));
    return s;
}

// `held` and `source` differ in every member and in the length of every list.
// Copy assignment, reading a filled structure and reading an all-zero
// structure must each leave exactly the source's values.
template <class Rec, class W>
void expectAssignmentsReplaceEverything(const Rec& held, const Rec& source) {
    // If both records described the same, the equalities below would hold even when an assignment
    // copied nothing, so this premise is asserted first.
    ASSERT_NE(describe(held), describe(source));

    // Assigning over a copy of held, rather than into a fresh record, is what exposes any member
    // or list element that the assignment fails to replace.
    Rec copied = held;
    copied = source;
    EXPECT_EQ(describe(source), describe(copied));

    // The fill writes into a zeroed structure, and assigning that structure over a copy of held is
    // the read under test.
    W wire = zeroed<W>();
    ASSERT_EQ(0, source.fillXDRStruct(wire));
    Rec read = held;
    read = wire;
    EXPECT_EQ(describe(source), describe(read));
    MMMsgSProvWrapper::freeXDRStruct(wire);  // leaves the numbers as they were

    // All zero: every number 0, every text (reserve texts included) and list
    // empty; nothing of the held record survives.
    wire = zeroed<W>();
    // A default-constructed record is the reference, so reading all-zero wire data must also
    // reproduce whatever defaults the record's constructor sets.
    Rec emptied = held;
    emptied = wire;
    EXPECT_EQ(describe(Rec()), describe(emptied));
}

}  // namespace

// Each kind runs in its own scope under SCOPED_TRACE, so a failure names the kind. The two
// arguments come from different seeds or counts, so the premise check in the helper holds.
TEST(SProvPattern, AssignmentOverAHeldRecordReplacesEveryMember) {
    {
        SCOPED_TRACE("reserve");
        expectAssignmentsReplaceEverything<SProvReserve, MM_SProvReserve>(makeReserve(1), makeReserve(2));
    }
    {
        SCOPED_TRACE("common");
        expectAssignmentsReplaceEverything<SProvCommonInfo, MM_SProvCommonInfo>(makeCommon(1), makeCommon(2));
    }
    {
        SCOPED_TRACE("param");
        expectAssignmentsReplaceEverything<SProvParamInfo, MM_SProvParamInfo>(makeParamFrom(1), makeParamFrom(5));
    }
    {
        SCOPED_TRACE("host");
        expectAssignmentsReplaceEverything<SProvHostInfo, MM_SProvHostInfo>(makeHost(1, 2), makeHost(20, -3));
    }
    {
        SCOPED_TRACE("user");
        expectAssignmentsReplaceEverything<SProvUserInfo, MM_SProvUserInfo>(makeUser(1), makeUser(20));
    }
    {
        SCOPED_TRACE("group");
        expectAssignmentsReplaceEverything<SProvGroupInfo, MM_SProvGroupInfo>(makeGroup(1, 3, 0),
                                                                              makeGroup(2, 1, 2));
    }
    {
        SCOPED_TRACE("client");
        expectAssignmentsReplaceEverything<SProvClientInfo, MM_SProvClientInfo>(makeClient(1), makeClient(20));
    }
    {
        SCOPED_TRACE("criteria");
        expectAssignmentsReplaceEverything<SProvCriteriaInfo, MM_SProvCriteriaInfo>(makeCriteria(1),
                                                                                    makeCriteria(20));
    }
    {
        SCOPED_TRACE("protocol");
        expectAssignmentsReplaceEverything<SProvProtocolInfo, MM_SProvProtocolInfo>(makeProtocol(1),
                                                                                    makeProtocol(20));
    }
    {
        SCOPED_TRACE("endpoint");
        expectAssignmentsReplaceEverything<SProvEndPointInfo, MM_SProvEndPointInfo>(makeEndPoint(1),
                                                                                    makeEndPoint(20));
    }
    {
        SCOPED_TRACE("mount");
        expectAssignmentsReplaceEverything<SProvMountLUNInfo, MM_SProvMountLUNInfo>(makeMount(1), makeMount(20));
    }
    {
        SCOPED_TRACE("lun");
        expectAssignmentsReplaceEverything<SProvLUNInfo, MM_SProvLUNInfo>(makeLUN(1), makeLUN(2));
    }
    {
        SCOPED_TRACE("volume");
        expectAssignmentsReplaceEverything<SProvArrayVolumeInfo, MM_SProvArrayVolumeInfo>(makeVolume(1, 3),
                                                                                          makeVolume(2, 1));
    }
    {
        SCOPED_TRACE("pool");
        expectAssignmentsReplaceEverything<SProvStoragePoolInfo, MM_SProvStoragePoolInfo>(makePool(1),
                                                                                          makePool(2));
    }
    {
        SCOPED_TRACE("array");
        expectAssignmentsReplaceEverything<SProvArrayInfo, MM_SProvArrayInfo>(makeArray(1), makeArray(2));
    }
    {
        SCOPED_TRACE("family");
        expectAssignmentsReplaceEverything<SProvArrayFamilyInfo, MM_SProvArrayFamilyInfo>(makeFamily(1),
                                                                                          makeFamily(2));
    }
    {
        SCOPED_TRACE("request");
        // The request is the deepest case: it nests param, reserve and the group, host, family and
        // LUN lists, whose record kinds are each tested on their own above.
        expectAssignmentsReplaceEverything<SProvInfo, MM_SProvInfo>(makeRequest(), makeOtherRequest());
    }
}
