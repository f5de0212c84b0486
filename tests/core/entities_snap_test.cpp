/*
 * Unit tests for QDSCSIInquiry pages and KPSnapInfo snapshots. They check zeroed construction, the
 * exact text that dump produces, and deep copies of each page's fixed-size response buffer. They
 * also check the one-page-per-code rules shared by newInquiry, setInquiry, getResponse and
 * setInquiryList, and the state left behind when FailAllocationsAfter makes allocations fail.
 * Expected dump text is assembled from the constants below, so any change to an item name, spacing
 * or order in dump must be mirrored there. The snapshot tests also cover extended-field keys, the
 * retry-count alias, reset and release.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "snapmodel/core/KPSnapInfo.h"
#include "snapmodel/core/QDSCSIInquiry.h"
#include "snapmodel/core/WireMemory.h"

namespace {

// The status and extended-field sections as a fresh object dumps them; each ends in a newline, and
// an empty extended store prints only its header line.
const std::string kEmptyStatus = "Status >>> StatusCode-[0] ErrorCode-[0] ErrorString-[] \n";
const std::string kEmptyExtended = "ExtendedFields >>>\n";

// Every scalar item of a fresh snapshot in dump order, each followed by one space; numbers print
// as 0 and strings as empty brackets.
const std::string kDefaultItems =
    "MsgVer-[0] SnapId-[0] EngineId-[0] OriginalEngineId-[0] ArrayNum-[0] "
    "GroupId-[0] SnapType-[0] SnapFlags-[0] PruneFlags-[0] SnapStatus-[0] "
    "SnapStatusUpdateTime-[0] CreationTime-[0] ReplicationStatus-[0] "
    "DeviceEntryType-[0] ConnectionType-[0] SnapSourceDevice-[] SnapDevice-[] "
    "ShadowCopyId-[] UniqueIdentifier-[] SourceIdentifier-[] TargetIdentifier-[] "
    "SnapAged-[0] DbOpMode-[0] UnmapMode-[0] OriSnapId-[0] ArraySrcDev-[] "
    "ArrayTgtDev-[] ";
// The SCSI group with all six strings empty; the item name "Device Id" contains a space and the
// group closes with "] " before the line break.
const std::string kEmptyScsi =
    "SCSIInfo -[ Array-[] Volume-[] Lun-[] Vendor-[] Product-[] Device Id-[] ] ";

// Starts from non-empty text, so the exact-match expectations prove that dump replaces the string
// instead of appending to it; nested=false adds one final newline.
template <class T>
std::string dumpOf(const T& object, bool nested) {
    std::string text = "previous content";
    object.dump(text, nested);
    return text;
}

// Fills n bytes with first + i % 200, wrapped to unsigned char; bytes(4, 10) gives 10, 11, 12, 13,
// and bytes(300, 1) repeats 1..200, so copied bytes never look like the zero fill.
std::vector<unsigned char> bytes(std::size_t n, unsigned char first) {
    std::vector<unsigned char> data(n);
    for (std::size_t i = 0; i < n; ++i) data[i] = static_cast<unsigned char>(first + i % 200);
    return data;
}

// ------------------------------------------------------------ inquiry pages

TEST(SCSIInquiry, FreshEntryIsZeroedAndDumpsAsNumbers) {
    QDSCSIInquiry entry;
    EXPECT_EQ(0, entry.pageCode);
    EXPECT_EQ(0, entry.completed);
    ASSERT_NE(nullptr, entry.response);
    for (unsigned i = 0; i < snapmodel::kInquiryResponseSize; ++i) ASSERT_EQ(0, entry.response[i]) << i;

    // Page code 0 prints as a number: a raw NUL would cut the log line.
    EXPECT_EQ("SCSIInquiry >>> PageCode-[0] Response-[] \n" + kEmptyExtended, dumpOf(entry, true));
    // Response prints up to its first zero byte, so "IBM" followed by zeros prints as IBM; 131 is
    // 0x83 in decimal, and the top-level dump adds a final newline.
    entry.pageCode = 131;
    std::memcpy(entry.response, "IBM", 3);
    EXPECT_EQ("SCSIInquiry >>> PageCode-[131] Response-[IBM] \n" + kEmptyExtended + "\n", dumpOf(entry, false));
}

// With no zero byte anywhere, printing stops at kInquiryResponseSize (256 bytes), so the dump
// stays inside the buffer.
TEST(SCSIInquiry, ResponseWithoutZeroPrintsExactly256Bytes) {
    QDSCSIInquiry entry;
    std::memset(entry.response, 'x', snapmodel::kInquiryResponseSize);
    const std::string text = dumpOf(entry, true);
    EXPECT_NE(std::string::npos, text.find("Response-[" + std::string(256, 'x') + "] \n"));
}

// Copy construction and assignment must each give the copy its own buffer with equal bytes, and
// must carry the page code, the completed flag and the extended fields.
TEST(SCSIInquiry, CopiesOwnTheirBuffersAndSelfCopyIsHarmless) {
    QDSCSIInquiry source;
    source.pageCode = 0x83;
    source.completed = 1;
    std::memset(source.response, 7, snapmodel::kInquiryResponseSize);
    source.ExtendedFields.setExtendedFieldInt32("k", 1);

    QDSCSIInquiry constructed(source);
    QDSCSIInquiry assigned;
    assigned = source;
    for (QDSCSIInquiry* copy : {&constructed, &assigned}) {
        EXPECT_NE(source.response, copy->response);
        EXPECT_EQ(0, std::memcmp(source.response, copy->response, snapmodel::kInquiryResponseSize));
        EXPECT_EQ(0x83, copy->pageCode);
        EXPECT_EQ(1, copy->completed);
        EXPECT_TRUE(copy->ExtendedFields.checkExtendedFieldInt32("k"));
        // Writing through the copy must leave the source's byte at 7, which proves the buffers are
        // separate.
        copy->response[0] = 99;
        EXPECT_EQ(7, source.response[0]);
    }

    // Self-assignment and copy from itself must keep the very same buffer pointer and every value,
    // including the last byte of the response.
    unsigned char* const buffer = source.response;
    QDSCSIInquiry& alias = source;
    source = alias;
    source.copy(alias);
    EXPECT_EQ(buffer, source.response);
    EXPECT_EQ(7, source.response[255]);
    EXPECT_EQ(1, source.completed);
    EXPECT_EQ(0x83, source.pageCode);
}

// init(0) keeps the page code but clears completed and the extended fields, and leaves a fully
// zeroed response.
TEST(SCSIInquiry, InitGivesAFreshZeroedBufferAndKeepsThePageCode) {
    QDSCSIInquiry entry;
    entry.pageCode = 0x80;
    entry.completed = 1;
    std::memset(entry.response, 5, snapmodel::kInquiryResponseSize);
    entry.ExtendedFields.setExtendedFieldString("s", "v");
    entry.init(0);
    EXPECT_EQ(0x80, entry.pageCode);
    EXPECT_EQ(0, entry.completed);
    EXPECT_FALSE(entry.ExtendedFields.checkExtendedFieldString("s"));
    for (unsigned i = 0; i < snapmodel::kInquiryResponseSize; ++i) ASSERT_EQ(0, entry.response[i]) << i;
}

TEST(SCSIInquiry, WithoutMemoryEntriesStayUsable) {
    using snapmodel::wire::faults::FailAllocationsAfter;
    QDSCSIInquiry entry;
    std::memset(entry.response, 5, snapmodel::kInquiryResponseSize);
    entry.completed = 1;
    unsigned char* const buffer = entry.response;
    {
        // init keeps its old buffer, zeroed, when no fresh one can be had.
        FailAllocationsAfter guard(0);
        // The guard makes the next allocation fail, so init must fall back to zeroing the buffer
        // the entry already owns.
        entry.init(0);
    }
    EXPECT_EQ(buffer, entry.response);
    EXPECT_EQ(0, entry.completed);
    for (unsigned i = 0; i < snapmodel::kInquiryResponseSize; ++i) ASSERT_EQ(0, entry.response[i]) << i;

    // This guard stays in force to the end of the test, so every later allocation fails as well.
    FailAllocationsAfter guard(0);
    QDSCSIInquiry broken;  // its first buffer could not be allocated
    EXPECT_EQ(nullptr, broken.response);
    broken.pageCode = 0x83;
    // A page without a buffer still dumps, with an empty Response.
    EXPECT_EQ("SCSIInquiry >>> PageCode-[131] Response-[] \n" + kEmptyExtended, dumpOf(broken, true));
    // Copying from a bufferless page takes its page code but keeps the target's own buffer; the
    // reverse copy cannot get a buffer and stays null.
    entry.copy(broken);
    EXPECT_EQ(0x83, entry.pageCode);
    EXPECT_EQ(buffer, entry.response);
    broken.copy(entry);
    EXPECT_EQ(nullptr, broken.response);

    KPSnapInfo snap;
    const unsigned char data[] = {1, 2};
    // setInquiry still appends the page when no buffer can be had, and getResponse reports that
    // page as absent.
    snap.setInquiry(0x80, data, 2);  // the new page has no buffer to fill
    EXPECT_EQ(1, snap.inquiryListEnd() - snap.inquiryListBegin());
    EXPECT_EQ(nullptr, snap.getResponse(0x80));
}

// find_pageCode is the predicate used with std::find_if; the search returns the earliest match, so
// among duplicate codes the first entry wins.
TEST(SCSIInquiry, FindPageCodeMatchesTheFirstEntry) {
    std::vector<QDSCSIInquiry> list(3);
    list[0].pageCode = 0;
    list[1].pageCode = 0x83;
    list[2].pageCode = 0x83;
    EXPECT_EQ(list.begin() + 1, std::find_if(list.begin(), list.end(), find_pageCode(0x83)));
    EXPECT_EQ(list.end(), std::find_if(list.begin(), list.end(), find_pageCode(0x80)));
}

// newInquiry adds an uncompleted page only when the code is missing, and getResponse returns
// nullptr both for uncompleted pages and for absent codes.
TEST(SnapInquiryList, NewInquiryAddsOnePagePerCode) {
    KPSnapInfo snap;
    snap.newInquiry(0x83);
    snap.newInquiry(0x83);
    ASSERT_EQ(1, snap.inquiryListEnd() - snap.inquiryListBegin());
    EXPECT_EQ(nullptr, snap.getResponse(0x83));
    EXPECT_EQ(nullptr, snap.getResponse(0x80));

    // setInquiry copies the given bytes and zero-fills the rest of the buffer, so response[10]
    // reads 0 after a 10-byte answer.
    const std::vector<unsigned char> data = bytes(10, 'a');
    snap.setInquiry(0x83, data.data(), 10);
    unsigned char* response = snap.getResponse(0x83);
    ASSERT_NE(nullptr, response);
    EXPECT_EQ(0, std::memcmp(response, data.data(), 10));
    EXPECT_EQ(0, response[10]);
    snap.newInquiry(0x83);  // an existing completed page is not touched
    EXPECT_EQ(response, snap.getResponse(0x83));
}

// Pages keep insertion order: page 0 stays at index 0 and 0x80 is appended at index 1.
TEST(SnapInquiryList, SetInquiryAppendsOrRewritesInPlace) {
    KPSnapInfo snap;
    snap.newInquiry(0);
    const std::vector<unsigned char> first = bytes(4, 10);
    snap.setInquiry(0x80, first.data(), 4);
    ASSERT_EQ(2, snap.inquiryListEnd() - snap.inquiryListBegin());
    EXPECT_EQ(0x80, (snap.inquiryListBegin() + 1)->pageCode);

    (snap.inquiryListBegin() + 1)->ExtendedFields.setExtendedFieldInt32("k", 3);
    const std::vector<unsigned char> second = bytes(2, 50);
    // Rewriting an existing code reuses its slot, sets completed to 1 and drops that page's
    // extended fields. Writing 10,11,12,13 and then 50,51 leaves 50,51,0,0.
    snap.setInquiry(0x80, second.data(), 2);
    ASSERT_EQ(2, snap.inquiryListEnd() - snap.inquiryListBegin());
    const QDSCSIInquiry& page = *(snap.inquiryListBegin() + 1);
    EXPECT_EQ(0x80, page.pageCode);
    EXPECT_EQ(1, page.completed);
    EXPECT_FALSE(page.ExtendedFields.checkExtendedFieldInt32("k"));
    EXPECT_EQ(50, page.response[0]);
    EXPECT_EQ(51, page.response[1]);
    EXPECT_EQ(0, page.response[2]);  // bytes of the earlier answer are gone
    EXPECT_EQ(0, page.response[3]);
}

TEST(SnapInquiryList, LengthsAndNullData) {
    struct Case {
        const char* name;
        bool withData;
        unsigned int length;
        unsigned int expectedStored;
    };
    // The stored count is min(length, 256), and null data stores nothing; for example, 300 bytes
    // keep the first 256.
    const Case cases[] = {
        {"zero length", true, 0, 0},
        {"null data", false, 40, 0},
        {"one byte", true, 1, 1},
        {"exactly 256", true, 256, 256},
        {"longer than the buffer", true, 300, 256},
    };
    const std::vector<unsigned char> data = bytes(300, 1);
    for (const Case& c : cases) {
        KPSnapInfo snap;
        // An earlier answer must not shine through.
        const std::vector<unsigned char> old(256, 0xee);
        snap.setInquiry(0x83, old.data(), 256);
        snap.setInquiry(0x83, c.withData ? data.data() : nullptr, c.length);
        unsigned char* response = snap.getResponse(0x83);
        ASSERT_NE(nullptr, response) << c.name;
        for (unsigned i = 0; i < snapmodel::kInquiryResponseSize; ++i) {
            // Bytes past the stored count must be zero, not the 0xee left from the first answer.
            const unsigned char expected = i < c.expectedStored ? data[i] : 0;
            ASSERT_EQ(expected, response[i]) << c.name << " byte " << i;
        }
    }
}

TEST(SnapInquiryList, RewritingWithItsOwnBufferIsSafe) {
    KPSnapInfo snap;
    const std::vector<unsigned char> data = bytes(256, 3);
    snap.setInquiry(0x83, data.data(), 256);
    // The source bytes live in the buffer that the rewrite replaces, and the
    // page code is a reference into the same entry.
    const QDSCSIInquiry& page = *snap.inquiryListBegin();
    // The check passes only if setInquiry reads the source bytes and the page code before it gives
    // up the old buffer.
    snap.setInquiry(page.pageCode, snap.getResponse(0x83), 256);
    ASSERT_NE(nullptr, snap.getResponse(0x83));
    EXPECT_EQ(0, std::memcmp(snap.getResponse(0x83), data.data(), 256));
}

// setInquiryList keeps duplicate codes as given, and every lookup uses the first entry.
TEST(SnapInquiryList, DuplicatesFromAGivenListUseTheFirst) {
    std::vector<QDSCSIInquiry> list(2);
    list[0].pageCode = 0x83;
    list[1].pageCode = 0x83;
    list[1].completed = 1;
    KPSnapInfo snap;
    snap.setInquiryList(list);
    // The first entry is not completed, so the completed duplicate behind it is never reached.
    EXPECT_EQ(nullptr, snap.getResponse(0x83));  // the first is not completed
    // The code already exists, so newInquiry adds nothing and the list keeps both entries.
    snap.newInquiry(0x83);
    EXPECT_EQ(2, snap.inquiryListEnd() - snap.inquiryListBegin());
    const unsigned char one = 1;
    // setInquiry rewrites the first of the duplicate entries.
    snap.setInquiry(0x83, &one, 1);
    EXPECT_EQ(snap.inquiryListBegin()->response, snap.getResponse(0x83));
    EXPECT_EQ(1, snap.getResponse(0x83)[0]);
}

// getInquiryList, setInquiryList, the copy constructor and copy() all make deep copies, so writing
// through one buffer never changes another.
TEST(SnapInquiryList, ListCopiesAreDeep) {
    KPSnapInfo snap;
    const unsigned char data[] = {1, 2, 3};
    snap.setInquiry(0x83, data, 3);
    std::vector<QDSCSIInquiry> copy(1);
    snap.getInquiryList(copy);
    ASSERT_EQ(1u, copy.size());
    copy[0].response[0] = 42;
    EXPECT_EQ(1, snap.getResponse(0x83)[0]);

    KPSnapInfo other;
    other.setInquiryList(copy);
    copy[0].response[0] = 43;
    EXPECT_EQ(42, other.getResponse(0x83)[0]);

    KPSnapInfo copied(snap);
    copied.getResponse(0x83)[0] = 77;
    EXPECT_EQ(1, snap.getResponse(0x83)[0]);
    // copy() replaces the pages with deep copies: the value 77 arrives, but the buffer pointer
    // differs from the source's.
    snap.copy(copied, 0);
    EXPECT_EQ(77, snap.getResponse(0x83)[0]);
    EXPECT_NE(copied.getResponse(0x83), snap.getResponse(0x83));

    // The const overloads of the list iterators must report the same count.
    const KPSnapInfo& constSnap = snap;
    EXPECT_EQ(1, constSnap.inquiryListEnd() - constSnap.inquiryListBegin());
}

// A buffer that cannot be had at some point of copying a snapshot with pages
// must leave every object consistent and leak-free: a page either owns a
// whole buffer or none, and a completed page without one reads as absent.
TEST(SnapInquiryList, AllocationFailuresWhileCopyingPagesLeaveUsableSnapshots) {
    using snapmodel::wire::faults::FailAllocationsAfter;
    const std::vector<unsigned char> data = bytes(256, 1);
    // Each round lets a different number of allocations succeed before the next one fails;
    // SCOPED_TRACE labels any failure with that count.
    for (int allowed = 0; allowed <= 12; ++allowed) {
        SCOPED_TRACE(allowed);
        KPSnapInfo source;
        // The source has three pages: 0x80 with a full 256-byte answer, 0x83 with 16 bytes, and
        // 0x00 left uncompleted.
        source.setInquiry(0x80, data.data(), 256);
        source.setInquiry(0x83, data.data(), 16);
        source.newInquiry(0x00);
        KPSnapInfo constructed;
        KPSnapInfo assigned;
        std::vector<QDSCSIInquiry> list;
        KPSnapInfo fromList;
        {
            FailAllocationsAfter guard(allowed);
            KPSnapInfo copy(source);
            constructed = copy;
            assigned.copy(source, 0);
            source.getInquiryList(list);
            fromList.setInquiryList(list);
            source.setInquiry(0x83, data.data(), 8);  // rewrite in place
        }
        // Every object must keep all three pages and still dump. A completed 0x80 page that reads
        // as present must hold the whole answer, never part of it.
        for (KPSnapInfo* snap : {&source, &constructed, &assigned, &fromList}) {
            ASSERT_EQ(3, snap->inquiryListEnd() - snap->inquiryListBegin());
            std::string text;
            snap->dump(text, false);
            EXPECT_EQ(0u, text.find("Snap >>> "));
            for (auto it = snap->inquiryListBegin(); it != snap->inquiryListEnd(); ++it) {
                const unsigned char* response = snap->getResponse(it->pageCode);
                if (it->completed == 1 && it->pageCode == 0x80 && response != nullptr) {
                    EXPECT_EQ(0, std::memcmp(response, data.data(), 256));
                }
            }
        }
        // The source's own pages survive whatever the copies could not get.
        ASSERT_NE(nullptr, source.getResponse(0x80));
        EXPECT_EQ(0, std::memcmp(source.getResponse(0x80), data.data(), 256));
    }
}

// ------------------------------------------------------------ snapshot

TEST(SnapEntity, DefaultDumpNestedAndTopLevel) {
    // The nested and top-level dumps differ only in the final newline; an empty page list still
    // prints its header.
    KPSnapInfo snap;
    const std::string nested =
        "Snap >>> " + kDefaultItems + kEmptyScsi + "\n" + kEmptyStatus + kEmptyExtended + "InquiryList >>>\n";
    EXPECT_EQ(nested, dumpOf(snap, true));
    EXPECT_EQ(nested + "\n", dumpOf(snap, false));
}

// Values print by their type: the largest 32-bit unsigned value, a negative group id, and 1 << 63
// as an unsigned 64-bit number.
TEST(SnapEntity, DumpValuesScsiGroupAndPages) {
    KPSnapInfo snap;
    snap.setDbOpMode(4294967295u);
    snap.setGroupId(-5);
    snap.setSnapFlags(1ul << 63);
    snap.setArray("arr");
    snap.setLun("lun7");
    snap.setVolume("vol");
    snap.setVendor("ven");
    snap.setProduct("prod");
    snap.setDevId("dev");
    snap.setBackendArrayName("backend-name");
    snap.setSnapDevStatus(-77);
    const unsigned char page0[] = {'A', 'B'};
    const unsigned char page83[] = {'Z'};
    snap.setInquiry(0, page0, 2);
    snap.setInquiry(0x83, page83, 1);
    const std::string text = dumpOf(snap, false);
    for (const char* item : {"DbOpMode-[4294967295] ", "GroupId-[-5] ", "SnapFlags-[9223372036854775808] ",
                             "SCSIInfo -[ Array-[arr] Volume-[vol] Lun-[lun7] Vendor-[ven] Product-[prod] "
                             "Device Id-[dev] ] \n"}) {
        EXPECT_NE(std::string::npos, text.find(item)) << item;
    }
    // The backend array name and the snap device status are held but never printed.
    EXPECT_EQ(std::string::npos, text.find("backend-name"));
    EXPECT_EQ(std::string::npos, text.find("-77"));
    // Pages print in insertion order, each with its own extended header. A non-empty list adds one
    // newline before the top-level one.
    const std::string tail = "InquiryList >>>\n"
                             "SCSIInquiry >>> PageCode-[0] Response-[AB] \n" +
                             kEmptyExtended + "SCSIInquiry >>> PageCode-[131] Response-[Z] \n" + kEmptyExtended +
                             "\n\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(tail, text.substr(text.size() - tail.size()));

    // The whole text, item by item.
    const std::string expected =
        "Snap >>> MsgVer-[0] SnapId-[0] EngineId-[0] OriginalEngineId-[0] ArrayNum-[0] "
        "GroupId-[-5] SnapType-[0] SnapFlags-[9223372036854775808] PruneFlags-[0] SnapStatus-[0] "
        "SnapStatusUpdateTime-[0] CreationTime-[0] ReplicationStatus-[0] "
        "DeviceEntryType-[0] ConnectionType-[0] SnapSourceDevice-[] SnapDevice-[] "
        "ShadowCopyId-[] UniqueIdentifier-[] SourceIdentifier-[] TargetIdentifier-[] "
        "SnapAged-[0] DbOpMode-[4294967295] UnmapMode-[0] OriSnapId-[0] ArraySrcDev-[] "
        "ArrayTgtDev-[] "
        "SCSIInfo -[ Array-[arr] Volume-[vol] Lun-[lun7] Vendor-[ven] Product-[prod] Device Id-[dev] ] \n" +
        kEmptyStatus + kEmptyExtended + tail;
    EXPECT_EQ(expected, text);
}

// setRetryCount writes ReplicationStatus, while getSnapReplicationStatus reads a separate extended
// value that stays 0 until it is set.
TEST(SnapEntity, RetryCountIsReplicationStatusNotTheExtendedValue) {
    KPSnapInfo snap;
    snap.setRetryCount(7);
    EXPECT_EQ(7ul, snap.getReplicationStatus());
    EXPECT_EQ(7ul, snap.getRetryCount());
    EXPECT_EQ(0ul, snap.getSnapReplicationStatus());
    snap.setSnapReplicationStatus(9);
    EXPECT_EQ(7ul, snap.getRetryCount());
    EXPECT_EQ(9ul, snap.getSnapReplicationStatus());
}

// Each extended value is stored under a fixed key with a fixed kind; the listed keys hold 32-bit
// integers.
TEST(SnapEntity, ExtendedValuesUseTheirKeysAndKinds) {
    KPSnapImpl snap;
    snap.setArrayVolumeId(1);
    snap.setLunId(2);
    snap.setUsedSpaceBytes(~0ul);
    snap.setMountSnapId(-3);
    snap.setOriginalArrayNum(4);
    snap.setReserveField1(5);
    snap.setReserveFieldStr("r");
    const KPExtendedFieldsDS& store = snap.getExtdFieldsObj();
    for (const char* key : {"SNAP_ARRAY_VOLUME_ID", "SNAP_LUN_ID", "SNAP_MOUNT_SNAP_ID", "SNAP_ORIG_ARRAY_NUM",
                            "CMMN_RESERVE_FIELD1"}) {
        EXPECT_TRUE(store.checkExtendedFieldInt32(key)) << key;
    }
    EXPECT_EQ(1, snap.getArrayVolumeId());
    EXPECT_EQ(2, snap.getLunId());
    EXPECT_EQ(~0ul, snap.getUsedSpaceBytes());
    EXPECT_EQ(-3, snap.getMountSnapId());
    EXPECT_EQ(4, snap.getOriginalArrayNum());
    EXPECT_EQ(5, snap.getReserveField1());
    EXPECT_EQ("r", snap.getReserveFieldStr());

    // A 64-bit value stored with another kind reads as 0.
    KPExtendedFieldsDS other;
    other.setExtendedFieldInt64("SNAP_USED_SPACE", 12);
    other.setExtendedFieldUInt32("SNAP_REPL_STATUS", 13);
    // setExtdFieldsObj replaces the whole store, so ArrayVolumeId reads 0 once its key is gone.
    snap.setExtdFieldsObj(other);
    EXPECT_EQ(0ul, snap.getUsedSpaceBytes());
    EXPECT_EQ(0ul, snap.getSnapReplicationStatus());
    EXPECT_EQ(0, snap.getArrayVolumeId());
}

// Assignment carries members that dump never shows, plus the pages.
TEST(SnapEntity, CopyCarriesEveryMemberAndResetClearsThem) {
    KPSnapInfo source;
    source.setSnapId(-2);
    source.setBackendArrayName("b");
    source.setSnapDevStatus(3);
    source.setDevId("d");
    source.setErrorString("e");
    source.setLunId(8);
    source.newInquiry(0x80);

    KPSnapInfo assigned;
    assigned = source;
    for (const KPSnapInfo* copy : {&assigned}) {
        EXPECT_EQ(-2, copy->getSnapId());
        EXPECT_EQ("b", copy->getBackendArrayName());
        EXPECT_EQ(3, copy->getSnapDevStatus());
        EXPECT_EQ("d", copy->getDevId());
        EXPECT_EQ("e", copy->getErrorString());
        EXPECT_EQ(8, copy->getLunId());
        EXPECT_EQ(1, copy->inquiryListEnd() - copy->inquiryListBegin());
    }

    // reset(0) clears every member, the extended store and the page list, and leaves the earlier
    // copy untouched.
    source.reset(0);
    EXPECT_EQ(0, source.getSnapId());
    EXPECT_EQ("", source.getBackendArrayName());
    EXPECT_EQ(0, source.getSnapDevStatus());
    for (const std::string& s : {source.getArray(), source.getLun(), source.getVolume(), source.getVendor(),
                                 source.getProduct(), source.getDevId(), source.getErrorString()}) {
        EXPECT_EQ("", s);
    }
    EXPECT_EQ(0, source.getLunId());
    EXPECT_EQ(source.inquiryListBegin(), source.inquiryListEnd());
    EXPECT_EQ("b", assigned.getBackendArrayName());
}

// After release no page exists: setInquiry and newInquiry add nothing, getInquiryList yields an
// empty vector, and extended reads give 0.
TEST(SnapEntity, ReleasedSnapshotHasNoPages) {
    KPSnapInfo snap;
    snap.setInquiry(0x83, nullptr, 0);
    snap.release();
    EXPECT_EQ(nullptr, snap.getResponse(0x83));
    EXPECT_EQ(snap.inquiryListBegin(), snap.inquiryListEnd());
    snap.setInquiry(0x83, nullptr, 0);
    snap.newInquiry(0x80);
    std::vector<QDSCSIInquiry> list(2);
    snap.getInquiryList(list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(0ul, snap.getUsedSpaceBytes());
}

}  // namespace
