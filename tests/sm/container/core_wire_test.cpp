// SM request container: construction from both wire forms with the carried
// metadata values unpacked, and the fill of the first form.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/SnapScsiJson.h"

using namespace smtest;

namespace {

// A 64-bit one, so that shifts by 31 or more do not overflow int.
const std::int64_t kOne = 1;

// A wire structure owned by the test: zeroed at the start, released at the
// end (the release runs under the leak checker).
template <class Wire>
struct Owned {
    // Zero-initialised, so every list pointer and string pointer starts null, and the destructor
    // frees only what a build or fill put there.
    Wire w{};
    // The structure is released when the Owned leaves scope, so a structure built inside a loop
    // body is freed on each pass.
    ~Owned() { MMMsgSnapWrapper::freeXDRStruct(w); }
};

// A first-form structure holding the given volumes, snapshots, metadata
// entries, control hosts and engines (filled element by element).
struct WireBuilder {
    std::vector<SMVolumeInfo> vols;
    std::vector<SMSnapInfo> snaps;
    std::vector<SMMetaDataInfo> mds;
    std::vector<SMControlHostInfo> hosts;
    std::vector<SMSnapShotEngineInfo> engines;

    template <class List, class Elem>
    static void put(List& list, uint32_t& len, Elem*& val) {
        // The count is set before the array is allocated. Each element is filled by its own
        // fillXDRStruct, and an ASSERT failure here only leaves put, so the caller carries on.
        len = static_cast<uint32_t>(list.size());
        val = snapmodel::wire::newArray<Elem>(list.size());
        for (size_t i = 0; i < list.size(); ++i) ASSERT_EQ(0, list[i].fillXDRStruct(val[i]));
    }

    void build(MM_SMVolSnapInfo& w) {
        put(vols, w.VolumeList.VolumeList_len, w.VolumeList.VolumeList_val);
        put(snaps, w.SnapList.SnapList_len, w.SnapList.SnapList_val);
        put(mds, w.MetaDataList.MetaDataList_len, w.MetaDataList.MetaDataList_val);
        put(hosts, w.ControlHostList.ControlHostList_len, w.ControlHostList.ControlHostList_val);
        put(engines, w.SnapShotEngineList.SnapShotEngineList_len, w.SnapShotEngineList.SnapShotEngineList_val);
    }
    // The second-form overload fills the same five lists. Neither overload touches the vol-snap
    // map list or any header scalar.
    void build(MM_SMVolSnapInfo2& w) {
        put(vols, w.VolumeList.VolumeList_len, w.VolumeList.VolumeList_val);
        put(snaps, w.SnapList.SnapList_len, w.SnapList.SnapList_val);
        put(mds, w.MetaDataList.MetaDataList_len, w.MetaDataList.MetaDataList_val);
        put(hosts, w.ControlHostList.ControlHostList_len, w.ControlHostList.ControlHostList_val);
        put(engines, w.SnapShotEngineList.SnapShotEngineList_len, w.SnapShotEngineList.SnapShotEngineList_val);
    }
};

// The request built from one carried metadata entry (and what it routes to).
Request receive(const std::vector<SMMetaDataInfo>& mds, int slotFlags = 0) {
    // Two volumes (ids 1 and 2) and two snapshots (ids 3 and 4) give the metadata entries
    // something to route to by refId. slotFlags goes into the 32-bit SnapActionFlags slot.
    WireBuilder b;
    b.vols = {volume(1), volume(2)};
    b.snaps = {snap(3), snap(4)};
    b.mds = mds;
    Owned<MM_SMVolSnapInfo> o;
    b.build(o.w);
    o.w.SnapActionFlags = slotFlags;
    return Request(o.w);
}

QDSCSIInquiry page(unsigned char code, const char* bytes) {
    QDSCSIInquiry p;
    p.pageCode = code;
    p.completed = 1;
    // Only the characters are copied, without the terminating zero, and completed is set to 1.
    std::memcpy(p.response, bytes, std::strlen(bytes));
    return p;
}

std::string text(SMVolSnapInfo& r, int type, int refType, int refId) {
    for (const MdRow& row : rows(static_cast<Request&>(r)))
        if (row.type == type && row.refType == refType && row.refId == refId) return row.text;
    return "<none>";
}

}  // namespace

// ---------------------------------------------------------------------------
// Receipt
// ---------------------------------------------------------------------------
TEST(CoreWireReceive, ZeroedStructureGivesZeroHeader) {
    // A zeroed structure gives empty lists, copy param type 0 and op source and op mode 0, which
    // differs from the 1 and 3 of a default-constructed container. A null error string reads as
    // "".
    MM_SMVolSnapInfo w{};
    Request r(w);
    EXPECT_EQ(0, r.numOfVolume() + r.numOfSnap() + r.numOfMetaData() + r.numOfVolSnapMap() + r.numOfControlHost() +
                     r.numOfSnapShotEngine());
    EXPECT_EQ(0, r.getCopyParamType());
    EXPECT_EQ(0, r.getOpSource());
    EXPECT_EQ(0, r.getOpMode());
    EXPECT_EQ("", r.getErrorString());
}

// Counts without arrays give empty lists, and the metadata counter stays 0 rather than taking the
// count claimed on the wire.
TEST(CoreWireReceive, CountWithoutArrayIsAnEmptyList) {
    MM_SMVolSnapInfo w{};
    w.VolumeList.VolumeList_len = 3;
    w.SnapList.SnapList_len = 2;
    w.MetaDataList.MetaDataList_len = 5;
    w.VolSnapMapList.VolSnapMapList_len = 1;
    w.ControlHostList.ControlHostList_len = 4;
    w.SnapShotEngineList.SnapShotEngineList_len = 9;
    Request r(w);
    EXPECT_EQ(0, r.numOfVolume() + r.numOfSnap() + r.numOfMetaData() + r.numOfVolSnapMap() + r.numOfControlHost() +
                     r.numOfSnapShotEngine());
    EXPECT_EQ(0, r.ds().metaDataCounter);

    MM_SMVolSnapInfo2 w2{};
    w2.SnapList.SnapList_len = 2;
    w2.ControlHostList.ControlHostList_len = 4;
    Request r2(w2);
    EXPECT_EQ(0, r2.numOfSnap() + r2.numOfControlHost());
}

TEST(CoreWireReceive, HeaderStringsCountersAndEngineId) {
    struct Case {
        int slot;
        std::vector<int> engines;
        int expected;
    };
    // In these cases a slot of 0 or -4 is replaced by the first engine's id (7), or stays 0 when
    // there is no engine, while a positive slot such as 5 is kept.
    const Case cases[] = {
        {0, {7, 9}, 7}, {0, {}, 0}, {-4, {7}, 7}, {-4, {}, 0}, {5, {7, 9}, 5},
    };
    for (const Case& c : cases) {
        WireBuilder b;
        for (int id : c.engines) b.engines.push_back(engine(id));
        b.vols = {volume(1), volume(2)};
        b.mds = {md(1, 7, 1, 1)};
        Owned<MM_SMVolSnapInfo> o;
        b.build(o.w);
        o.w.SnapShotEngineId = c.slot;
        o.w.JobId = 11;
        o.w.RequestId = 12;
        o.w.ErrorCode = -3;
        o.w.ReserveField4 = 14;
        cpStr(o.w.ErrorString, "boom");
        Request r(o.w);
        EXPECT_EQ(c.expected, r.ds().SnapShotEngineId);
        EXPECT_EQ(11, r.getJobId());
        EXPECT_EQ(12, r.getRequestId());
        EXPECT_EQ(-3, r.ds().ErrorCode);
        EXPECT_EQ(14, r.getReserveField4());
        EXPECT_EQ("boom", r.getErrorString());
        // The counters follow the received lists: two volumes, one metadata entry and no
        // snapshots.
        EXPECT_EQ(2, r.ds().volCounter);
        EXPECT_EQ(1, r.ds().metaDataCounter);
        EXPECT_EQ(0, r.ds().snapCounter);
    }
}

TEST(CoreWireReceive, HighActionFlagsFromType125) {
    struct Case {
        int slot;
        int refType;
        std::string text;
        std::int64_t expected;
    };
    // The low slot sets bits 0 and 30 to show that the slot bits survive next to the high word.
    const std::int64_t low = 1 | (kOne << 30);
    // A type-125 entry with refType 4 holds a signed 32-bit value, which is shifted left by 31 and
    // ORed in. "3" gives bits 31 and 32. "-1" is sign-extended into every bit from 31 up.
    // "-2147483648" shifted by 31 sets bits 62 and 63. "junk" adds nothing, and refType 1 is
    // ignored.
    const Case cases[] = {
        {low, 4, "3", low | (kOne << 31) | (kOne << 32)},
        {low, 1, "3", low},
        {low, 4, "-1", low | static_cast<std::int64_t>(~std::uint64_t(0) << 31)},
        {0, 4, "-2147483648", static_cast<std::int64_t>(std::uint64_t(3) << 62)},
        // Out of range: clamped to the largest 32-bit value, bits 31 to 61.
        {0, 4, "99999999999", static_cast<std::int64_t>(std::uint64_t(0x7FFFFFFF) << 31)},
        {0, 4, "junk", 0},
        {-1, 4, "0", -1},  // a slot with bit 31 set is sign-extended as received
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Request r = receive({md(1, 125, c.refType, 0, c.text)}, c.slot);
        EXPECT_EQ(c.expected, r.getSnapActionFlagsEx());
    }
    // Several entries are all ORed in.
    Request r = receive({md(1, 125, 4, 0, "1"), md(2, 125, 4, 0, "4")});
    // "1" gives bit 31 and "4" gives bit 33.
    EXPECT_EQ((kOne << 31) | (kOne << 33), r.getSnapActionFlagsEx());
}

TEST(CoreWireReceive, SnapSourcePairsFromType83) {
    struct Case {
        std::string text;
        std::map<int, int> expected;
    };
    // A type-83 text holds "id:id" pairs split by "||". Parts beyond the second field are ignored.
    // Leading spaces and signs are accepted, and values out of range are clamped to INT_MAX or
    // INT_MIN.
    const Case cases[] = {
        {"5:3||7:4", {{5, 3}, {7, 4}}},
        {"5:3||", {{5, 3}}},
        {"5:3:9", {{5, 3}}},
        {"", {}},
        {"5||7:4", {{7, 4}}},        // a part without ":" names no pair
        {"5:", {{5, 0}}},            // an empty number reads as 0
        {"5:3||5:8", {{5, 8}}},      // the later pair wins
        {" -2:+6", {{-2, 6}}},
        {"1:99999999999||99999999999:-99999999999", {{1, INT_MAX}, {INT_MAX, INT_MIN}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Request r = receive({md(1, 83, 9, 9, c.text)});
        EXPECT_EQ(c.expected, r.getSnapSourceIdMap());
        // The parsed entry stays in the metadata list as well.
        EXPECT_EQ(1, r.numOfMetaData());
    }
}

TEST(CoreWireReceive, EntityValuesRouteByRefId) {
    std::string inquiry;
    std::string identity;
    {
        SMSnapInfo s = snap(4);
        s.setInquiryList({page(0x83, "abc")});
        s.setArray("A1");
        s.setLun("L1");
        buildQDSCSIInquiryJSONString(s, inquiry);
        buildSCSIInfoJSONString(s, identity);
    }
    WireBuilder b;
    b.vols = {volume(1), volume(2), volume(2)};
    SMSnapInfo preset = snap(4);
    preset.setVendor("OLDVEND");
    b.snaps = {snap(3), preset, snap(4)};
    // Type 112 with refType 1 sets volume mount options, and type 138 sets the master job id. Type
    // 110 with refType 2 sets a snapshot's inquiry pages, and type 111 sets its identity fields.
    // RefId 99 matches no entity, so those two entries change nothing.
    b.mds = {md(1, 112, 1, 2, "ro"),       md(2, 138, 1, 2, "77"),      md(3, 110, 2, 4, inquiry),
             md(4, 111, 2, 4, identity),   md(5, 112, 1, 99, "nobody"), md(6, 110, 2, 99, inquiry),
             md(7, 138, 7, 1, "5"),  // type only: the RefType is not tested
             md(8, 112, 1, 2, "rw")};  // the later entry for a volume wins
    Owned<MM_SMVolSnapInfo> o;
    b.build(o.w);
    Request r(o.w);
    const SMVolSnapInfoDS& d = r.ds();
    EXPECT_EQ("", d.VolumeList[0].getMNMMountOptionsStr());
    EXPECT_EQ(5, d.VolumeList[0].getMasterJobId());
    EXPECT_EQ("rw", d.VolumeList[1].getMNMMountOptionsStr());
    EXPECT_EQ(77, d.VolumeList[1].getMasterJobId());
    EXPECT_EQ("", d.VolumeList[2].getMNMMountOptionsStr());  // only the first volume with the id
    EXPECT_EQ(0, d.VolumeList[2].getMasterJobId());

    std::vector<QDSCSIInquiry> pages;
    // Only the first snapshot with id 4 (the preset) receives the inquiry and identity values, and
    // the second one stays empty.
    d.SnapList[1].getInquiryList(pages);
    ASSERT_EQ(1u, pages.size());
    EXPECT_EQ(0x83, pages[0].pageCode);
    EXPECT_EQ(0, std::memcmp(pages[0].response, "abc", 3));
    EXPECT_EQ("A1", d.SnapList[1].getArray());
    EXPECT_EQ("", d.SnapList[1].getVendor());  // a key absent from the text empties the value
    d.SnapList[2].getInquiryList(pages);
    EXPECT_TRUE(pages.empty());
    // All eight entries stay in the list, including the ones that matched nothing.
    EXPECT_EQ(8, r.numOfMetaData());
}

TEST(CoreWireReceive, RequestExtendedFieldsLastEntryWins) {
    // The second type-103 entry carries refType 1 and refId 5, yet it still sets copy type 6 over
    // the earlier 2, so for these request-level types the last entry wins whatever its reference.
    Request r = receive({md(1, 103, 4, 0, "2"), md(2, 103, 1, 5, "6"), md(3, 134, 4, 0, "1"),
                         md(4, 135, 4, 0, "-3"), md(5, 104, 4, 0, "grp"), md(6, 105, 4, 0, "pair"),
                         md(7, 129, 4, 0, "sc"), md(8, 130, 4, 0, "sp"), md(9, 131, 4, 0, "copy")});
    const KPExtendedFieldsDS& e = r.ds().ExtendedFields;
    int n = 0;
    std::string s;
    e.getExtendedFieldInt32("VOLSNAP_COPY_TYPE", n);
    EXPECT_EQ(6, n);
    e.getExtendedFieldInt32("VOLSNAP_IS_SOURCE_COPY_PRIMARY_SNAP", n);
    EXPECT_EQ(1, n);
    e.getExtendedFieldInt32("VOLSNAP_SOURCE_COPY_TYPE", n);
    EXPECT_EQ(-3, n);
    const std::pair<const char*, const char*> texts[] = {{"VOLSNAP_ARRAY_REPL_GROUP_INFO", "grp"},
                                                         {"VOLSNAP_ARRAY_REPL_PAIR_INFO", "pair"},
                                                         {"VOL_SUBCLIENT_NAME", "sc"},
                                                         {"VOL_STORAGE_POLICY_NAME", "sp"},
                                                         {"VOL_COPY_NAME", "copy"}};
    for (const auto& t : texts) {
        e.getExtendedFieldString(t.first, s);
        EXPECT_EQ(t.second, s);
    }
}

TEST(CoreWireReceive, ControlHostValuesByFormAndOperation) {
    WireBuilder b;
    b.hosts = {host(5), host(6), host(5)};
    // Type 164 with refType 5 sets the extended values of every host whose id is the refId, with
    // the later text winning. The entry for host 6 has an empty text, and the refType-4 entry is
    // ignored.
    b.mds = {md(1, 164, 5, 5, "KPEFA_6>>first||"), md(2, 164, 5, 5, "KPEFA_6>>second||"),
             md(3, 164, 5, 6, ""), md(4, 164, 4, 6, "KPEFA_6>>wrongref||"), md(5, 103, 4, 0, "7")};
    Owned<MM_SMVolSnapInfo> o1;
    b.build(o1.w);
    Owned<MM_SMVolSnapInfo2> o2;
    b.build(o2.w);

    auto ids = [](Request& r) {
        std::vector<std::string> out;
        for (const SMControlHostInfo& h : r.ds().ControlHostList) out.push_back(h.getExtendedValues());
        return out;
    };
    const std::vector<std::string> applied = {"KPEFA_6>>second||", "", "KPEFA_6>>second||"};
    const std::vector<std::string> none = {"", "", ""};

    // The first-form constructor applies both the host values and the request-level type 103.
    Request fromForm1(o1.w);
    EXPECT_EQ(applied, ids(fromForm1));
    EXPECT_TRUE(fromForm1.ds().ExtendedFields.checkExtendedFieldInt32("VOLSNAP_COPY_TYPE"));

    // The second-form constructor applies neither.
    Request fromForm2(o2.w);
    EXPECT_EQ(none, ids(fromForm2));
    EXPECT_FALSE(fromForm2.ds().ExtendedFields.checkExtendedFieldInt32("VOLSNAP_COPY_TYPE"));

    Request assigned;
    // Assigning from the second form applies the host values but still leaves type 103 unread.
    assigned = o2.w;
    EXPECT_EQ(applied, ids(assigned));
    EXPECT_FALSE(assigned.ds().ExtendedFields.checkExtendedFieldInt32("VOLSNAP_COPY_TYPE"));
}

TEST(CoreWireReceive, AssignmentKeepsSourceMapAndClearsTheRest) {
    Request r;
    r.ds().SnapSourceIdMap = {{1, 2}, {5, 6}};
    r.ds().VolumeMountMap[1] = 1;
    r.ds().StringMap["k"] = "v";
    r.setErrorString("old");
    r.setReserveFieldStr("old");
    r.setAppTypeId(9);
    r.addVolume(volume(8), false);

    WireBuilder b;
    b.mds = {md(1, 83, 0, 0, "5:7")};
    Owned<MM_SMVolSnapInfo> o;
    b.build(o.w);
    r = o.w;
    // On assignment the existing source map is merged: 5→6 is overwritten by the received 5→7 and
    // 1→2 stays. Every other field and list shown here is cleared.
    EXPECT_EQ((std::map<int, int>{{1, 2}, {5, 7}}), r.getSnapSourceIdMap());
    EXPECT_TRUE(r.getVolumeMountMap().empty());
    EXPECT_TRUE(r.ds().StringMap.empty());
    EXPECT_EQ("", r.getErrorString());
    EXPECT_EQ("", r.getReserveFieldStr());
    EXPECT_EQ(0, r.getAppTypeId());
    EXPECT_EQ(0, r.numOfVolume());

    // A new container starts with an empty map.
    Request fresh(o.w);
    EXPECT_EQ((std::map<int, int>{{5, 7}}), fresh.getSnapSourceIdMap());
}

// ---------------------------------------------------------------------------
// Fill
// ---------------------------------------------------------------------------
TEST(CoreWireFill, EmptyRequestCarriesTheTwoCopyFlags) {
    Request r;
    r.setJobId(4);
    // This sets 31 one-bits, all in the slot range, so no type-125 entry is needed.
    r.setSnapActionFlagsEx(0x7FFFFFFF);
    Owned<MM_SMVolSnapInfo> o;
    ASSERT_EQ(0, r.fillXDRStruct(o.w));
    EXPECT_EQ(0u, o.w.VolumeList.VolumeList_len);
    EXPECT_EQ(nullptr, o.w.VolumeList.VolumeList_val);
    EXPECT_EQ(nullptr, o.w.SnapShotEngineList.SnapShotEngineList_val);
    EXPECT_EQ(nullptr, o.w.ErrorString);
    EXPECT_EQ(nullptr, o.w.ReserveFieldStr);
    EXPECT_EQ(4, o.w.JobId);
    // The fill sets CopyParamType to 2 even though the request never set it.
    EXPECT_EQ(2, o.w.CopyParamType);
    EXPECT_EQ(2147483647, o.w.SnapActionFlags);
    // The two entries for types 134 and 135 are added to the request's own list with ids -1 and
    // -2, text "0" and mode -1, and are sent in that order.
    const std::vector<MdRow> expected = {{-1, 134, 4, 0, "0", -1}, {-2, 135, 4, 0, "0", -1}};
    EXPECT_EQ(expected, rows(r));
    ASSERT_EQ(2u, o.w.MetaDataList.MetaDataList_len);
    EXPECT_EQ(134, o.w.MetaDataList.MetaDataList_val[0].MetaDataType);
    EXPECT_EQ(-1, o.w.MetaDataList.MetaDataList_val[1].DbOpMode);
}

TEST(CoreWireFill, HighFlagWordTexts) {
    struct Case {
        std::uint64_t flags;
        const char* text;  // null: no type-125 entry
        int slot;
    };
    // The slot holds bits 0 to 30. The type-125 text is bits 31 to 62 read as a signed 32-bit
    // number. For example, bits 32 and 40 give 2 + 512 = 514, and bit 62 gives -2147483648. Bit 63
    // alone still produces an entry, with text "0". With no bit at or above 31, no entry is made.
    const Case cases[] = {
        {std::uint64_t(1) << 32, "2", 0},
        {(std::uint64_t(1) << 32) | (std::uint64_t(1) << 40), "514", 0},
        {std::uint64_t(1) << 62, "-2147483648", 0},
        {std::uint64_t(1) << 63, "0", 0},
        {std::uint64_t(1) << 31, "1", 0},
        {0x7FFFFFFF, nullptr, 2147483647},
        {~std::uint64_t(0), "-1", 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        SMVolSnapInfo r;
        r.setSnapActionFlagsEx(static_cast<std::int64_t>(c.flags));
        Owned<MM_SMVolSnapInfo> o;
        ASSERT_EQ(0, r.fillXDRStruct(o.w));
        EXPECT_EQ(c.slot, o.w.SnapActionFlags);
        EXPECT_EQ(c.text ? c.text : "<none>", text(r, 125, 4, 0));
        // Bits 0 to 62 arrive as sent, bit 63 as a copy of bit 62.
        SMVolSnapInfo back(o.w);
        // On receipt the high word is sign-extended from bit 62, so bit 63 comes back equal to bit
        // 62.
        std::uint64_t expected = c.flags & ~(std::uint64_t(1) << 63);
        if (c.flags & (std::uint64_t(1) << 62)) expected |= std::uint64_t(1) << 63;
        EXPECT_EQ(static_cast<std::int64_t>(expected), back.getSnapActionFlagsEx());
    }
}

TEST(CoreWireFill, RoundTripOfEveryCarriedValue) {
    Request r;
    SMVolumeInfo v = volume(-1);
    v.setMNMMountOptionsStr("nosuid");
    v.setMasterJobId(42);
    r.addVolume(v, false);
    r.addVolume(volume(-2), false);
    SMSnapInfo s = snap(-5);
    s.setInquiryList({page(0x80, "serial"), page(0x83, "naa")});
    s.setArray("ARR");
    s.setVendor("VENDOR01");  // travels as exactly 8 bytes
    s.setDevId("DEVICE07");
    r.addSnap(s, false);
    SMControlHostInfo h = host(3);
    h.setExtendedValues("KPEFA_6>>uid-3||");
    r.addControlHost(h);
    KPExtendedFieldsDS& e = r.ds().ExtendedFields;
    e.setExtendedFieldInt32("VOLSNAP_COPY_TYPE", 2);
    e.setExtendedFieldInt32("VOLSNAP_IS_SOURCE_COPY_PRIMARY_SNAP", 1);
    e.setExtendedFieldString("VOL_COPY_NAME", "primary");
    e.setExtendedFieldString("VOLSNAP_ARRAY_REPL_PAIR_INFO", "p1");
    // Bit 32 makes the type-125 entry with text "2", and the low 6 stays in the slot.
    r.setSnapActionFlagsEx((kOne << 32) | 6);
    r.setErrorString("e");
    r.setReserveFieldStr("r");

    Owned<MM_SMVolSnapInfo> o;
    ASSERT_EQ(0, r.fillXDRStruct(o.w));
    // Added after the existing entries, in the order volume, snapshot,
    // request, control host, flags.
    std::vector<std::pair<int, int>> typeRef;
    for (const MdRow& row : rows(r)) typeRef.emplace_back(row.type, row.refId);
    // Type 135 appears even though its field is unset, because an absent field reads 0 and 0 is
    // sent. Type 104 is missing because the group info was never set.
    const std::vector<std::pair<int, int>> expectedOrder = {{112, -1}, {138, -1}, {110, -5}, {111, -5},
                                                            {103, 0},  {134, 0},  {135, 0},  {105, 0},
                                                            {131, 0},  {164, 3},  {125, 0}};
    EXPECT_EQ(expectedOrder, typeRef);
    // New entries take ids counting down from -1 in the order they are added, and the counter
    // follows their number.
    EXPECT_EQ((std::vector<int>{-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11}), metaDataIds(r));
    EXPECT_EQ(11, r.ds().metaDataCounter);

    Request back(o.w);
    EXPECT_EQ("nosuid", back.ds().VolumeList[0].getMNMMountOptionsStr());
    EXPECT_EQ(42, back.ds().VolumeList[0].getMasterJobId());
    std::vector<QDSCSIInquiry> pages;
    back.ds().SnapList[0].getInquiryList(pages);
    ASSERT_EQ(2u, pages.size());
    EXPECT_EQ(0, std::memcmp(pages[1].response, "naa", 4));
    EXPECT_EQ("ARR", back.ds().SnapList[0].getArray());
    EXPECT_EQ("VENDOR01", back.ds().SnapList[0].getVendor());
    EXPECT_EQ("DEVICE07", back.ds().SnapList[0].getDevId());
    EXPECT_EQ("KPEFA_6>>uid-3||", back.ds().ControlHostList[0].getExtendedValues());
    int n = 0;
    std::string t;
    back.ds().ExtendedFields.getExtendedFieldInt32("VOLSNAP_COPY_TYPE", n);
    EXPECT_EQ(2, n);
    back.ds().ExtendedFields.getExtendedFieldInt32("VOLSNAP_IS_SOURCE_COPY_PRIMARY_SNAP", n);
    EXPECT_EQ(1, n);
    back.ds().ExtendedFields.getExtendedFieldString("VOL_COPY_NAME", t);
    EXPECT_EQ("primary", t);
    back.ds().ExtendedFields.getExtendedFieldString("VOLSNAP_ARRAY_REPL_PAIR_INFO", t);
    EXPECT_EQ("p1", t);
    EXPECT_EQ((kOne << 32) | 6, back.getSnapActionFlagsEx());
    EXPECT_EQ("e", back.getErrorString());
    EXPECT_EQ("r", back.getReserveFieldStr());
    // The receiving side keeps every carried entry, so both metadata lists match row for row.
    EXPECT_EQ(rows(r), rows(back));
}

TEST(CoreWireFill, SecondFillDoesNotGrowAndDropsValuesThatNoLongerQualify) {
    Request r;
    SMVolumeInfo v = volume(1);
    v.setMNMMountOptionsStr("ro");
    v.setMasterJobId(9);
    r.addVolume(v, false);
    r.ds().ExtendedFields.setExtendedFieldInt32("VOLSNAP_COPY_TYPE", 3);
    r.ds().ExtendedFields.setExtendedFieldString("VOL_SUBCLIENT_NAME", "sc");
    r.setSnapActionFlagsEx(kOne << 35);
    // Caller entries: an existing type-125 entry and a new type-129 entry stay
    // whatever their value does.
    r.addMetaData(md(17, 125, 4, 0, "old", 1), false);
    r.addMetaData(md(18, 131, 4, 0, "mine", 0), false);

    Owned<MM_SMVolSnapInfo> first;
    ASSERT_EQ(0, r.fillXDRStruct(first.w));
    const std::vector<MdRow> afterFirst = rows(r);
    // Bit 35 is bit 4 of the high word, so the text is 16. It is written into the caller's entry,
    // whose mode of 1 is kept.
    EXPECT_EQ("16", text(r, 125, 4, 0));  // the caller's entry got the text, no second one
    EXPECT_EQ(1, r.ds().MetaDataList[0].getDbOpMode());

    Owned<MM_SMVolSnapInfo> second;
    ASSERT_EQ(0, r.fillXDRStruct(second.w));  // releases nothing of first; fills again
    EXPECT_EQ(afterFirst, rows(r));
    // The second fill matches the caller's and its own earlier entries again, so the list and the
    // wire count do not change.
    EXPECT_EQ(first.w.MetaDataList.MetaDataList_len, second.w.MetaDataList.MetaDataList_len);
    // Filling the same structure again releases its old content first.
    ASSERT_EQ(0, r.fillXDRStruct(second.w));
    EXPECT_EQ(afterFirst, rows(r));

    // Clear the values: their transient entries go, the caller's entries stay.
    r.volumeListBegin()->setMNMMountOptionsStr("");
    r.volumeListBegin()->setMasterJobId(0);
    r.ds().ExtendedFields.setExtendedFieldInt32("VOLSNAP_COPY_TYPE", 0);
    r.ds().ExtendedFields.setExtendedFieldString("VOL_SUBCLIENT_NAME", "");
    r.ds().ExtendedFields.setExtendedFieldString("VOL_COPY_NAME", "");
    r.setSnapActionFlagsEx(5);
    ASSERT_EQ(0, r.fillXDRStruct(second.w));
    // The emptied values lose their transient entries. Types 134 and 135 still qualify because
    // their fields read 0, and the caller's type-131 entry keeps "mine" although the copy name is
    // now empty.
    const std::vector<MdRow> expected = {{17, 125, 4, 0, "16", 1},
                                         {18, 131, 4, 0, "mine", 0},
                                         {-4, 134, 4, 0, "0", -1},
                                         {-5, 135, 4, 0, "0", -1}};
    EXPECT_EQ(expected, rows(r));

    Request back(second.w);
    EXPECT_EQ("", back.ds().VolumeList[0].getMNMMountOptionsStr());
    // Nothing is sent for these fields now, so the receiver does not see them at all.
    EXPECT_FALSE(back.ds().ExtendedFields.checkExtendedFieldString("VOL_SUBCLIENT_NAME"));
    EXPECT_FALSE(back.ds().ExtendedFields.checkExtendedFieldInt32("VOLSNAP_COPY_TYPE"));

    // The value comes back: a new transient entry below the most negative id.
    r.volumeListBegin()->setMNMMountOptionsStr("rw");
    ASSERT_EQ(0, r.fillXDRStruct(second.w));
    EXPECT_EQ("rw", text(r, 112, 1, 1));
    EXPECT_EQ(-6, r.ds().MetaDataList.back().getMetaDataId());
}

TEST(CoreWireFill, TwoHostsWithOneIdShareOneEntry) {
    SMVolSnapInfo r;
    SMControlHostInfo a = host(4);
    a.setExtendedValues("KPEFA_6>>a||");
    SMControlHostInfo b = host(4);
    b.setExtendedValues("KPEFA_6>>b||");
    std::vector<SMControlHostInfo> hosts = {a, b};
    // Both hosts carry id 4.
    r.setControlHostList(hosts);  // the add would refuse the second host
    Owned<MM_SMVolSnapInfo> o;
    ASSERT_EQ(0, r.fillXDRStruct(o.w));
    // The two hosts share one type-164 entry, and the later host's text wins.
    EXPECT_EQ("KPEFA_6>>b||", text(r, 164, 5, 4));
    // Three entries: the shared host entry plus the type-134 and type-135 entries.
    EXPECT_EQ(3, r.numOfMetaData());
}

TEST(CoreWireFill, UpsertsKeepOneEntryPerKind) {
    Request r;
    r.updateMetadata(5, 2, 144, static_cast<MMSMDbOpMode>(0), "x");
    r.updateMetadata(6, 2, 144, static_cast<MMSMDbOpMode>(-1), "y");
    r.updateTransientMetadata(5, 2, 144, "z");
    r.updateMetadata(6, 2, 144, static_cast<MMSMDbOpMode>(1), "w");
    // Calls naming the same refId, refType and type update one entry in place, so only two entries
    // exist, with ids -1 and -2 in order of creation. The texts are those of the last call for
    // each.
    const std::vector<MdRow> expected = {{-1, 144, 2, 5, "z", 1}, {-2, 144, 2, 6, "w", -1}};
    EXPECT_EQ(expected, rows(r));
    EXPECT_EQ(2, r.ds().metaDataCounter);
}

TEST(CoreWireFill, FailedAllocationsReportMinusOneAndLeakNothing) {
    Request r;
    for (int i = 1; i <= 3; ++i) {
        SMVolumeInfo v = volume(i);
        v.setMNMMountOptionsStr("opt");
        v.setSourcePath("/p");
        r.addVolume(v, false);
    }
    SMSnapInfo s = snap(1);
    s.setArray("A");
    r.addSnap(s, false);
    r.addVolSnapMap(map(1, 1, 1), false);
    r.addControlHost(host(1));
    r.addSnapShotEngine(engine(1));
    r.setErrorString("err");
    r.setReserveFieldStr("rsv");
    bool succeeded = false;
    // n allocations succeed and the next one fails. n is raised until a fill succeeds, and each
    // failed attempt must return -1 with its partial content released by Owned.
    for (long n = 0; n < 400 && !succeeded; ++n) {
        Owned<MM_SMVolSnapInfo> o;
        int rc;
        {
            snapmodel::wire::faults::FailAllocationsAfter limit(n);
            rc = r.fillXDRStruct(o.w);
        }
        ASSERT_TRUE(rc == 0 || rc == -1);
        succeeded = rc == 0;
    }
    EXPECT_TRUE(succeeded);
    // The carried entries were added once however often the fill failed.
    EXPECT_EQ(6u, rows(r).size());
}

// Large requests: every carried value is one look-up, so filling and
// receiving grow linearly (a rescan per entity would take minutes here).
TEST(CoreWireFill, LargeRequestRoundTrip) {
    const int n = 10000;
    Request r;
    std::vector<SMVolumeInfo> vols;
    vols.reserve(n);
    for (int i = 1; i <= n; ++i) {
        SMVolumeInfo v = volume(i);
        v.setMasterJobId(i);
        vols.push_back(v);
    }
    r.setVolumeList(vols);
    Owned<MM_SMVolSnapInfo> o;
    ASSERT_EQ(0, r.fillXDRStruct(o.w));
    ASSERT_EQ(0, r.fillXDRStruct(o.w));
    // n master-job entries plus the type-134 and type-135 entries. The second fill of the same
    // structure adds nothing.
    EXPECT_EQ(static_cast<uint32_t>(n + 2), o.w.MetaDataList.MetaDataList_len);
    Request back(o.w);
    EXPECT_EQ(n, back.ds().VolumeList[n - 1].getMasterJobId());
    EXPECT_EQ(n + 2, back.ds().metaDataCounter);
}

// Each carried value at and below its threshold: below it no entry is sent.
TEST(CoreWireFill, CarriedValueThresholds) {
    struct Case {
        const char* name;
        void (*set)(Request&, int);
        int value;
        int type;
        int refType;
        int refId;
        const char* text;  // null: no entry
    };
    auto masterJob = [](Request& r, int v) { r.volumeListBegin()->setMasterJobId(v); };
    auto copyType = [](Request& r, int v) { r.ds().ExtendedFields.setExtendedFieldInt32("VOLSNAP_COPY_TYPE", v); };
    auto primary = [](Request& r, int v) {
        r.ds().ExtendedFields.setExtendedFieldInt32("VOLSNAP_IS_SOURCE_COPY_PRIMARY_SNAP", v);
    };
    auto sourceType = [](Request& r, int v) {
        r.ds().ExtendedFields.setExtendedFieldInt32("VOLSNAP_SOURCE_COPY_TYPE", v);
    };
    auto options = [](Request& r, int v) { r.volumeListBegin()->setMNMMountOptionsStr(v ? "o" : ""); };
    auto group = [](Request& r, int v) {
        r.ds().ExtendedFields.setExtendedFieldString("VOLSNAP_ARRAY_REPL_GROUP_INFO", v ? "g" : "");
    };
    auto identity = [](Request& r, int v) { r.snapListBegin()->setLun(v ? "L" : ""); };
    auto hostValues = [](Request& r, int v) {
        r.controlHostListBegin()->setExtendedValues(v ? "KPEFA_6>>u||" : "");
    };
    // Master job and copy type are sent only when above 0. Primary and source type are sent from 0
    // up, so -1 and -2 are not sent. The text values are sent only when non-empty, and the
    // identity text is JSON holding the Lun.
    const Case cases[] = {
        {"master job 1", masterJob, 1, 138, 1, 8, "1"},
        {"master job 0", masterJob, 0, 138, 1, 8, nullptr},
        {"master job -1", masterJob, -1, 138, 1, 8, nullptr},
        {"copy type 1", copyType, 1, 103, 4, 0, "1"},
        {"copy type 0", copyType, 0, 103, 4, 0, nullptr},
        {"primary 0", primary, 0, 134, 4, 0, "0"},
        // An absent field reads as 0, not as the value read before it.
        {"primary absent beside copy type 5", copyType, 5, 134, 4, 0, "0"},
        {"source type absent beside copy type 5", copyType, 5, 135, 4, 0, "0"},
        {"primary -1", primary, -1, 134, 4, 0, nullptr},
        {"source type 7", sourceType, 7, 135, 4, 0, "7"},
        {"source type -2", sourceType, -2, 135, 4, 0, nullptr},
        {"mount options", options, 1, 112, 1, 8, "o"},
        {"no mount options", options, 0, 112, 1, 8, nullptr},
        {"group info", group, 1, 104, 4, 0, "g"},
        {"no group info", group, 0, 104, 4, 0, nullptr},
        {"identity", identity, 1, 111, 2, 9, "{\"Lun\":\"L\"}"},
        {"no identity", identity, 0, 111, 2, 9, nullptr},
        {"host values", hostValues, 1, 164, 5, 4, "KPEFA_6>>u||"},
        {"no host values", hostValues, 0, 164, 5, 4, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Request r;
        // Volume 8, snapshot 9 and host 4 supply the refIds expected in the cases.
        r.addVolume(volume(8), false);
        r.addSnap(snap(9), false);
        r.addControlHost(host(4));
        c.set(r, c.value);
        Owned<MM_SMVolSnapInfo> o;
        ASSERT_EQ(0, r.fillXDRStruct(o.w));
        EXPECT_EQ(c.text ? c.text : "<none>", text(r, c.type, c.refType, c.refId));
    }
}
