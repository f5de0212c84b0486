/*
 * Checks SMVolSnapInfo accessors for request-level values: copy types, replication info, per-id
 * name lists, the control host, devices to clean up, and typed metadata such as the hypervisor
 * type, mount job id and PRDM proxy request. Values are read back either directly or after a trip
 * through the MM_SMVolSnapInfo wire struct, made with fillXDRStruct and the constructor that takes
 * it. Several tests inspect the metadata list by type number, through the fixture helpers, to see
 * which entries a setter creates, reuses or marks. Wire-struct tests show that some values travel
 * as metadata entries of types 129 and 134.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <list>
#include <set>
#include <string>
#include <vector>

#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"
#include "sm/container/PropsFixtures.h"

using namespace props_test;

// ------------------------------------------------------------ extended fields

TEST(PropsExtendedFields, FreshRequestReadsDefaults) {
    // A fresh container answers with defaults: 0, false, empty strings, and -1 for the control
    // host id.
    SMVolSnapInfo r;
    EXPECT_EQ(0, r.getCopyType());
    EXPECT_EQ(0, r.getSourceCopyType());
    EXPECT_FALSE(r.getIsSourceCopyPrimarySnap());
    EXPECT_EQ("", r.getArrayReplGroupInfo());
    EXPECT_EQ("", r.getArrayReplPairInfo());
    EXPECT_EQ("", r.getSubClientNameStr(1));
    EXPECT_EQ("", r.getStoragePolicyNameStr(1));
    EXPECT_EQ("", r.getCopyNameStr(1));
    EXPECT_EQ(-1, r.getControlHostId());
    EXPECT_EQ(0, r.getAppId());
}

TEST(PropsExtendedFields, ValuesTravelThroughTheWireForm) {
    SMVolSnapInfo r;
    r.setCopyType(7);
    r.setSourceCopyType(4);
    r.setIsSourceCopyPrimarySnap(true);
    r.setArrayReplGroupInfo("group|x");
    r.setArrayReplPairInfo("pair");
    r.setSubClientNameStr(5, "ab");
    // A negative id, and a '|' in the group info, must survive the wire form as well.
    r.setSubClientNameStr(-12, "cd");
    r.setStoragePolicyNameStr(4, "sp");
    r.setCopyNameStr(4, "copy");

    MM_SMVolSnapInfo wire;
    // The struct is zeroed before fillXDRStruct fills it. It is released with freeXDRStruct once
    // the receiving container has been built from it.
    std::memset(static_cast<void*>(&wire), 0, sizeof(wire));
    ASSERT_EQ(0, r.fillXDRStruct(wire));
    SMVolSnapInfo back(wire);
    MMMsgSnapWrapper::freeXDRStruct(wire);

    EXPECT_EQ(7, back.getCopyType());
    EXPECT_EQ(4, back.getSourceCopyType());
    EXPECT_TRUE(back.getIsSourceCopyPrimarySnap());
    EXPECT_EQ("group|x", back.getArrayReplGroupInfo());
    EXPECT_EQ("pair", back.getArrayReplPairInfo());
    EXPECT_EQ("ab", back.getSubClientNameStr(5));
    EXPECT_EQ("cd", back.getSubClientNameStr(-12));
    EXPECT_EQ("sp", back.getStoragePolicyNameStr(4));
    EXPECT_EQ("copy", back.getCopyNameStr(4));

    // The flag can be cleared again after being set.
    r.setIsSourceCopyPrimarySnap(false);
    EXPECT_FALSE(r.getIsSourceCopyPrimarySnap());
}

TEST(PropsExtendedFields, OnlyOneCountsAsPrimarySnap) {
    // A peer may send any number under the key.
    MM_SMVolSnapInfo wire;
    std::memset(static_cast<void*>(&wire), 0, sizeof(wire));
    SMVolSnapInfo sender;
    sender.setIsSourceCopyPrimarySnap(true);
    ASSERT_EQ(0, sender.fillXDRStruct(wire));
    // The loop finds the type-134 entry that carries the primary-snap flag and overwrites its text
    // with "2". Reading false shows that the getter does not take every nonzero value as true.
    for (uint32_t i = 0; i < wire.MetaDataList.MetaDataList_len; ++i) {
        MM_SMMetaDataInfo& m = wire.MetaDataList.MetaDataList_val[i];
        if (m.MetaDataType == 134) {
            delete[] m.MetaData;
            m.MetaData = new char[2]{'2', '\0'};
        }
    }
    SMVolSnapInfo back(wire);
    MMMsgSnapWrapper::freeXDRStruct(wire);
    EXPECT_FALSE(back.getIsSourceCopyPrimarySnap());
}

TEST(PropsNameLists, LookupsMatchWholeRecordHeadsOnly) {
    struct Case {
        std::vector<std::pair<int, std::string>> records;
        int id;
        std::string expected;
    };
    // Each record is "id:name", and the lookup compares the whole id before the colon. So 1
    // matches neither 11 nor -1, nor a "1:" inside another name.
    const Case cases[] = {
        {{{11, "x"}, {1, "y"}}, 1, "y"},
        {{{11, "x"}, {1, "y"}}, 11, "x"},
        {{{11, "x"}, {1, "y"}}, 2, ""},
        {{{7, "a"}, {7, "b"}}, 7, "a"},          // the first record wins
        {{{7, ""}}, 7, ""},                      // an empty name reads like none
        {{{-1, "m"}, {3, "n"}}, 1, ""},          // 1 does not match inside -1
        {{{-3, "neg"}}, -3, "neg"},
        {{{4, "name 1:z"}, {1, "one"}}, 1, "one"},  // nor inside a name
        {{{2, "a|::|b"}}, 2, "a"},               // names are not escaped
    };
    for (const Case& c : cases) {
        SMVolSnapInfo r;
        for (const auto& record : c.records) r.setSubClientNameStr(record.first, record.second);
        EXPECT_EQ(c.expected, r.getSubClientNameStr(c.id)) << c.id;
    }

    // The three name lists are separate: a subclient name does not show up as a storage policy or
    // copy name.
    SMVolSnapInfo r;
    r.setSubClientNameStr(4, "sub");
    EXPECT_EQ("", r.getStoragePolicyNameStr(4));
    EXPECT_EQ("", r.getCopyNameStr(4));
}

TEST(PropsNameLists, RecordsAreAppendedInTheirTextForm) {
    SMVolSnapInfo r;
    r.setSubClientNameStr(7, "a");
    r.setSubClientNameStr(7, "b");
    r.setSubClientNameStr(-12, "cd");
    MM_SMVolSnapInfo wire;
    std::memset(static_cast<void*>(&wire), 0, sizeof(wire));
    ASSERT_EQ(0, r.fillXDRStruct(wire));
    std::string text;
    // Type 129 carries the subclient records. Setting the same id twice appends a second record
    // rather than replacing the first, and records are joined with '|::|'.
    for (uint32_t i = 0; i < wire.MetaDataList.MetaDataList_len; ++i)
        if (wire.MetaDataList.MetaDataList_val[i].MetaDataType == 129) text = wire.MetaDataList.MetaDataList_val[i].MetaData;
    MMMsgSnapWrapper::freeXDRStruct(wire);
    EXPECT_EQ("7:a|::|7:b|::|-12:cd", text);
}

TEST(PropsHeader, ControlHostIdArrayNumAndAppId) {
    SMVolSnapInfo r;
    r.setArrayNum(12);
    // Without a control host, the control host id follows the array number, and the backup set id
    // reads it too.
    EXPECT_EQ(12, r.getControlHostId());
    EXPECT_EQ(12, r.getBackupSetId());
    r.setArrayNum(3000000000u);
    // 3000000000 does not fit in int, so it reads back as -1294967296, and the control host id
    // then falls to -1.
    EXPECT_EQ(static_cast<int>(3000000000u - 4294967296u), r.getBackupSetId());
    EXPECT_EQ(-1, r.getControlHostId());
    r.addControlHost(host(0));
    EXPECT_EQ(0, r.getControlHostId());  // the first host counts, whatever its id

    SMVolumeInfo v = volume(1);
    v.setAppId(55);
    r.addVolume(v, false);
    SMVolumeInfo w = volume(2);
    w.setAppId(66);
    r.addVolume(w, false);
    // The app id comes from the first volume added (55), not the second.
    EXPECT_EQ(55, r.getAppId());
}

TEST(PropsHeader, DevicesToCleanup) {
    SMVolSnapInfo r;
    std::list<std::string> out{"stale"};
    // Returns 1 and clears out even when nothing was set, so stale contents are not passed back.
    EXPECT_EQ(1, r.getDeviceToCleanup(out));
    EXPECT_TRUE(out.empty());

    EXPECT_EQ(1, r.setDeviceToCleanup({"d1", "d2"}));
    // An empty list leaves the stored devices as they were, while a non-empty one replaces them
    // (d3 below).
    EXPECT_EQ(1, r.setDeviceToCleanup({}));
    out = {"x"};
    r.getDeviceToCleanup(out);
    EXPECT_EQ((std::list<std::string>{"d1", "d2"}), out);

    // The copy constructor carries the device list across.
    SMVolSnapInfo copy(r);
    out.clear();
    copy.getDeviceToCleanup(out);
    EXPECT_EQ((std::list<std::string>{"d1", "d2"}), out);

    r.setDeviceToCleanup({"d3"});
    r.getDeviceToCleanup(out);
    EXPECT_EQ((std::list<std::string>{"d3"}), out);
}

// ------------------------------------------------------------ metadata entries

TEST(PropsMetaData, GetMetaDataTakesRefTypeFirst) {
    SMVolSnapInfo r;
    r.addMetaData(meta(1, 165, 4, 0, "first"), false);
    r.addMetaData(meta(2, 165, 4, 0, "second"), false);
    r.addMetaData(meta(3, 165, 0, 4, "swapped"), false);
    std::string text = "kept";
    // Arguments are ref type, ref id, then type. The first match wins, and text is left untouched
    // when nothing matches.
    EXPECT_TRUE(r.getMetaData(4, 0, 165, text));
    EXPECT_EQ("first", text);
    EXPECT_TRUE(r.getMetaData(0, 4, 165, text));
    EXPECT_EQ("swapped", text);
    text = "kept";
    EXPECT_FALSE(r.getMetaData(4, 1, 165, text));
    EXPECT_EQ("kept", text);
}

TEST(PropsMetaData, DeleteSetOfIdsKeepsMapEntries) {
    SMVolSnapInfo r;
    r.addMetaData(meta(9, 1, 4, 0, "a"), false);
    r.addMetaData(meta(3, 1, 4, 0, "b"), false);
    r.addMetaData(meta(5, 1, 4, 0, "c"), false);
    r.addMetaData(meta(5, 1, 4, 0, "d"), false);
    SMVolSnapMapInfo m = map(1, 1, 1);
    m.setMetaDataId(5);
    r.addVolSnapMap(m, false);
    // Every entry whose id is in the set goes, both entries with id 5 included. 77 matches
    // nothing, and the map entry pointing at 5 is kept.
    r.deleteMetaData(std::set<int>{5, 9, 77});
    std::vector<SMMetaDataInfo> left = metaData(r);
    ASSERT_EQ(1u, left.size());
    EXPECT_EQ(3, left[0].getMetaDataId());
    EXPECT_EQ(1, r.numOfVolSnapMap());

    // The next temporary id is found again after the removal.
    r.addMetaData(meta(-4, 1, 4, 0, "t"), false);
    r.deleteMetaData(std::set<int>{-4});
    // After -4 is removed no negative id is left, so the next temporary id is -1 again.
    EXPECT_EQ(-1, r.addMetaData(meta(0, 1, 4, 0, "n"), true));
}

TEST(PropsMetaData, HypervisorType) {
    SMVolSnapInfo r;
    // The first call creates a new type-92 entry with id -1, ref type 1 and the given ref id.
    EXPECT_EQ(1, r.setHypervisorType(7, 3));
    std::vector<SMMetaDataInfo> entries = metaOfType(r, 92);
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ("3", entries[0].getMetaData());
    EXPECT_EQ(MMSM_DBOP_NEW, entries[0].getDbOpMode());
    EXPECT_EQ(-1, entries[0].getMetaDataId());
    EXPECT_EQ(1, entries[0].getRefType());
    EXPECT_EQ(7, entries[0].getRefId());

    // A second call rewrites the same entry instead of adding one. Asking for a ref id without an
    // entry gives -1.
    EXPECT_EQ(1, r.setHypervisorType(7, 4));
    entries = metaOfType(r, 92);
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ("4", entries[0].getMetaData());
    EXPECT_EQ(MMSM_DBOP_EXISTING, entries[0].getDbOpMode());  // a rewritten entry is marked existing
    EXPECT_EQ(4, r.getHypervisorType(7));
    EXPECT_EQ(-1, r.getHypervisorType(8));

    SMVolSnapInfo q;
    q.addMetaData(meta(1, 92, 1, 7, ""), false);
    q.addMetaData(meta(2, 92, 1, 7, " 5x"), false);
    // The text is read as a leading number: " 5x" gives 5 and "abc" gives 0.
    EXPECT_EQ(5, q.getHypervisorType(7));
    q.addMetaData(meta(3, 92, 1, 9, "abc"), false);
    EXPECT_EQ(0, q.getHypervisorType(9));
}

TEST(PropsMetaData, MountJobId) {
    SMVolSnapInfo r;
    r.setJobId(31);
    EXPECT_EQ(31, r.getMountJobId());
    // A zero mount job id still creates the type-39 entry but reads back as the job id 31. Setting
    // -8 later does the same.
    r.setMountJobId(0);
    EXPECT_EQ(31, r.getMountJobId());
    ASSERT_EQ(1u, metaOfType(r, 39).size());
    r.setMountJobId(55);
    EXPECT_EQ(55, r.getMountJobId());
    EXPECT_EQ(55L, r.getMountJobIdEx());
    ASSERT_EQ(1u, metaOfType(r, 39).size());
    // The entry's text stays empty, so the value is not kept there.
    EXPECT_EQ("", metaOfType(r, 39)[0].getMetaData());
    // getMountJobId keeps only the low 32 bits of the 64-bit form: 2^32 + 1 reads as 1.
    r.setMountJobIdEx((1L << 32) + 1);
    EXPECT_EQ(1, r.getMountJobId());
    r.setMountJobId(-8);
    EXPECT_EQ(31, r.getMountJobId());

    // Only the first type-39 entry is read, whatever it refers to.
    SMVolSnapInfo q;
    SMMetaDataInfo first = meta(4, 39, 1, 2, "");
    first.setReserveField1(9);
    q.addMetaData(first, false);
    EXPECT_EQ(9, q.getMountJobId());
    // The setter does not reuse this entry, whose ref type is 1. It adds a second entry with ref
    // type 4, and the getter still reads the first.
    q.setMountJobId(77);
    EXPECT_EQ(9, q.getMountJobId());
    ASSERT_EQ(2u, metaOfType(q, 39).size());
    EXPECT_EQ(4, metaOfType(q, 39)[1].getRefType());
}

TEST(PropsMetaData, SCSIServerMountHost) {
    SMVolSnapInfo r;
    // Without volumes there is nothing to attach the entry to, so the call returns 0 and adds
    // nothing.
    EXPECT_EQ(0, r.setSCSIServerMountHostId(12));
    EXPECT_EQ(0, r.numOfMetaData());
    EXPECT_EQ(0, r.getSCSIServerMountHostId());

    r.addVolume(volume(4), false);
    r.addVolume(volume(5), false);
    // The entry is attached to the first volume, ref id 4.
    EXPECT_EQ(1, r.setSCSIServerMountHostId(12));
    std::vector<SMMetaDataInfo> entries = metaOfType(r, 116);
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ(4, entries[0].getRefId());
    EXPECT_EQ(12, r.getSCSIServerMountHostId());

    r.deleteVolume(4);  // the entry goes with its volume
    // The next call reuses an existing type-116 entry whatever its ref type and ref id, so the
    // count stays at 1.
    r.addMetaData(meta(30, 116, 2, 99, "8"), false);
    EXPECT_EQ(1, r.setSCSIServerMountHostId(13));
    entries = metaOfType(r, 116);
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ(99, entries[0].getRefId());
    EXPECT_EQ(13, r.getSCSIServerMountHostId());
}

TEST(PropsMetaData, MountCloneArrayInfo) {
    SMVolSnapInfo r;
    // With no snapshots nothing is set and 0 is returned.
    EXPECT_EQ(0, r.setMountCloneArrayInfo(3));
    EXPECT_EQ(0, r.getMountCloneArrayInfo());
    r.addSnap(snap(1), false);
    r.addSnap(snap(2), false);
    r.addSnap(snap(3), false);
    r.addMetaData(meta(10, 144, 2, 2, "old", MMSM_DBOP_EXISTING), false);
    // One entry per snapshot. Snapshot 2's existing entry is rewritten and keeps its mode and
    // place, while snapshots 1 and 3 get new entries appended with ids -1 and -2.
    EXPECT_EQ(1, r.setMountCloneArrayInfo(6));
    std::vector<SMMetaDataInfo> entries = metaOfType(r, 144);
    ASSERT_EQ(3u, entries.size());
    EXPECT_EQ(2, entries[0].getRefId());
    EXPECT_EQ(MMSM_DBOP_EXISTING, entries[0].getDbOpMode());
    EXPECT_EQ(1, entries[1].getRefId());
    EXPECT_EQ(-1, entries[1].getMetaDataId());
    EXPECT_EQ(3, entries[2].getRefId());
    EXPECT_EQ(-2, entries[2].getMetaDataId());
    for (const SMMetaDataInfo& m : entries) EXPECT_EQ("6", m.getMetaData());
    EXPECT_EQ(6, r.getMountCloneArrayInfo());

    // Only the first snapshot's entry is read.
    r.setMetaData(2, 144, "9");
    EXPECT_EQ(6, r.getMountCloneArrayInfo());
    r.setMetaData(1, 144, "");
    // An empty text on snapshot 1's entry reads as 0.
    EXPECT_EQ(0, r.getMountCloneArrayInfo());
}

TEST(PropsMetaData, RunningJobId) {
    SMVolSnapInfo r;
    // Zero adds no entry.
    r.setRunningJobId(0);
    EXPECT_EQ(0, r.numOfMetaData());
    EXPECT_EQ(0L, r.getRunningJobId());
    r.setRunningJobId(1L << 40);
    EXPECT_EQ(1L << 40, r.getRunningJobId());
    std::vector<SMMetaDataInfo> entries = metaOfType(r, 165);
    ASSERT_EQ(1u, entries.size());
    // A nonzero running job id goes into one transient type-165 entry as decimal text. 2^40 shows
    // that the full 64-bit value is kept, and -3 overwrites the same entry.
    EXPECT_EQ(MMSM_DBOP_TRANSIENT, entries[0].getDbOpMode());
    EXPECT_EQ("1099511627776", entries[0].getMetaData());
    r.setRunningJobId(-3);
    EXPECT_EQ(-3L, r.getRunningJobId());
    EXPECT_EQ(1u, metaOfType(r, 165).size());
}

TEST(PropsMetaData, PRDMProxyExecutionTable) {
    struct Case {
        bool prdmBit;
        const char* text;  // null: no type-132 entry
        bool expected;
    };
    // Proxy execution needs the PRDM bit and a value of exactly "1" after "$13prexec:". The marker
    // may sit inside other text, but "0", "10", spaces around the colon or no type-132 entry at
    // all give false.
    const Case cases[] = {
        {false, "$13prexec:1%%", false},
        {true, "$13prexec:1%%", true},
        {true, "x=1;$13prexec:1%%;y", true},
        {true, "$13prexec:0%%", false},
        {true, "$13prexec:10%%", false},
        {true, "$13prexec:1", false},       // no "%%" after the name
        {true, "$13prexec%%:1", true},      // "%%" before the colon: the value runs to the end
        {true, "%%$13prexec:1", false},
        {true, "$13prexec = : 1%%", false},
        {true, nullptr, false},
    };
    for (const Case& c : cases) {
        SMVolSnapInfo r;
        // 0x100000005 differs from 0x5 only in bit 32, which alone decides
        // IsPRDMEnabledForOperation here.
        r.setSnapActionFlagsEx(c.prdmBit ? 0x100000005LL : 0x5LL);
        EXPECT_EQ(c.prdmBit, r.IsPRDMEnabledForOperation());
        if (c.text != nullptr) r.addMetaData(meta(1, 132, 4, 0, c.text), false);
        EXPECT_EQ(c.expected, r.IsPRDMProxyExecuteReq()) << (c.text ? c.text : "(none)");
    }
}
