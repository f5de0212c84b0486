// The five records of the array inventory: wire round trips, fills, XML.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/aux/SMArrayInventory.h"
#include "sm/aux/InventoryTestWire.h"
#include "xdr/XdrTestUtil.h"

namespace {

// Distinct values per field: field k of a row gets base + k, a text "t<k>"
// prefixed by the row's text.  An empty prefix leaves every text empty.
struct ValueRow {
    const char* name;
    int32_t i32;
    // Base of the 64-bit fields; 5000000000 lies beyond the 32-bit range, so a value cut to 32
    // bits would not compare equal.
    int64_t i64;
    const char* text;
};

// Row zeros has an empty text, so every text slot stays null; the other rows give texts with a
// slash, with XML metacharacters, and with whitespace plus a %s format specifier.
const ValueRow kRows[] = {
    {"zeros", 0, 0, ""},
    {"negative_ids", -7, -5000000000LL, "vol/"},
    {"above_32_bits", 1000, 5000000000LL, "<a&b>"},
    {"extremes", INT32_MIN, INT64_MIN, " x\n%s"},
};

// Example: row text "vol/" with k = 13 gives "vol/13"; an empty row text gives "" for every k,
// which the setters turn into a null slot.
std::string textOf(const ValueRow& r, int k) {
    if (r.text[0] == '\0') return std::string();
    return std::string(r.text) + std::to_string(k);
}

// Sets the wire slots of a record's fields from a row.  The texts are owned
// by the structure (released with MMMsgSnapWrapper).
#define SET_WIRE_I32(F) w.F = r.i32 + (k++);
// Every field macro advances k once, so k is the field's position in the record's list, whatever
// its kind. In row negative_ids, field 8 of a pool gets -5000000000 + 8 = -4999999992.
#define SET_WIRE_I64(F) w.F = r.i64 + (k++);
// The comma operator runs ++k after the assignment, so both textOf calls see the same k; an empty
// text leaves the slot null instead of allocating.
#define SET_WIRE_STR(F) w.F = textOf(r, k).empty() ? nullptr : snapmodel::wire::newString(textOf(r, k)), ++k;
#define SET_WIRE_PWD(F) SET_WIRE_STR(F)
// The third entry argument is unused by these visitors; kind selects the macro by token pasting,
// and PWD fields are handled as plain texts.
#define SET_WIRE(kind, F, xml) SET_WIRE_##kind(F)

#define CHECK_WIRE_I32(F) EXPECT_EQ(r.i32 + (k++), w.F) << #F;
#define CHECK_WIRE_I64(F) EXPECT_EQ(r.i64 + (k++), w.F) << #F;
// Checks both the text and that the slot is null exactly when the expected text is empty, so an
// allocated empty string where null belongs also fails.
#define CHECK_WIRE_STR(F)                                                 \
    EXPECT_EQ(textOf(r, k), snapmodel::wire::readString(w.F)) << #F;      \
    EXPECT_EQ(textOf(r, k).empty(), w.F == nullptr) << #F;                \
    ++k;
#define CHECK_WIRE_PWD(F) CHECK_WIRE_STR(F)
#define CHECK_WIRE(kind, F, xml) CHECK_WIRE_##kind(F)

// Reads each field through the storage object's get<Field>() getter, with the same position
// numbering as the setters.
#define CHECK_IN_I32(F) EXPECT_EQ(r.i32 + (k++), in.get##F()) << #F;
#define CHECK_IN_I64(F) EXPECT_EQ(r.i64 + (k++), in.get##F()) << #F;
#define CHECK_IN_STR(F) EXPECT_EQ(textOf(r, k++), in.get##F()) << #F;
#define CHECK_IN_PWD(F) CHECK_IN_STR(F)
#define CHECK_IN(kind, F, xml) CHECK_IN_##kind(F)

// Expands the record's field list once per visitor, each with a fresh k, so setting, wire checking
// and getter checking agree on the value each field gets.
#define RECORD_TRAITS(Name, InT, InfoT, WireT, FIELDS)                              \
    struct Name {                                                                   \
        using In = InT;                                                             \
        using Info = InfoT;                                                         \
        using Wire = WireT;                                                         \
        static void setWire(Wire& w, const ValueRow& r) {                           \
            int k = 0;                                                              \
            FIELDS(SET_WIRE)                                                        \
        }                                                                           \
        static void checkWire(const Wire& w, const ValueRow& r) {                   \
            int k = 0;                                                              \
            FIELDS(CHECK_WIRE)                                                      \
        }                                                                           \
        static void checkIn(const In& in, const ValueRow& r) {                      \
            int k = 0;                                                              \
            FIELDS(CHECK_IN)                                                        \
        }                                                                           \
    };

// The last argument is the record's field-list macro; its order fixes each field's k, and the XML
// tests below expect elements in that same numbering.
RECORD_TRAITS(ArrayRecord, SMArrayInfoIn, SMArrayInfo, MM_SMArrayInfo, SNAPMODEL_SMARRAYINFO_FIELDS)
RECORD_TRAITS(PoolRecord, SMStoragePoolInfoIn, SMStoragePoolInfo, MM_SMStoragePoolInfo,
              SNAPMODEL_SMSTORAGEPOOLINFO_FIELDS)
RECORD_TRAITS(VolumeRecord, SMArrayVolumeInfoIn, SMArrayVolumeInfo, MM_SMArrayVolumeInfo,
              SNAPMODEL_SMARRAYVOLUMEINFO_FIELDS)
RECORD_TRAITS(LunRecord, SMLUNInfoIn, SMLUNInfo, MM_SMLUNInfo, SNAPMODEL_SMLUNINFO_FIELDS)
RECORD_TRAITS(MountPathRecord, SMArrayMountPathMapInfoInt, SMArrayMountPathMapInfo, MM_SMArrayMountPathMap,
              SNAPMODEL_SMARRAYMOUNTPATHMAPINFO_FIELDS)

using inventory_test::OwnedWire;

template <class R>
class InventoryRecordTest : public ::testing::Test {};

using RecordKinds = ::testing::Types<ArrayRecord, PoolRecord, VolumeRecord, LunRecord, MountPathRecord>;
// Each typed test below runs once for every one of the five record kinds.
TYPED_TEST_SUITE(InventoryRecordTest, RecordKinds);

// Each row goes from wire to storage object, checked by getters. It also goes to a facade, a copy
// of it and a facade built from the storage object, each filled back and checked field by field.
TYPED_TEST(InventoryRecordTest, WireRoundTripKeepsEveryField) {
    using R = TypeParam;
    for (const ValueRow& row : kRows) {
        SCOPED_TRACE(row.name);
        OwnedWire<typename R::Wire> source;
        R::setWire(source.w, row);

        // A storage object built straight from the wire must already hold every value before any
        // facade is involved.
        const typename R::In in(source.w);
        R::checkIn(in, row);

        // Through the facade, a copy of it and a storage-object copy.
        const typename R::Info info(source.w);
        const typename R::Info copy(info);
        const typename R::Info fromIn(in);
        // Each source fills its own fresh structure, which OwnedWire releases at the end of the
        // iteration.
        for (const typename R::Info* f : {&info, &copy, &fromIn}) {
            OwnedWire<typename R::Wire> back;
            ASSERT_EQ(0, f->fillXDRStruct(back.w));
            R::checkWire(back.w, row);
        }
    }
}

TYPED_TEST(InventoryRecordTest, DefaultRecordFillsAnAllZeroStructure) {
    using R = TypeParam;
    OwnedWire<typename R::Wire> w;
    // Numbers and alignment gaps hold a pattern, every text pointer is null.
    std::memset(static_cast<void*>(&w.w), 0xA5, sizeof w.w);
    // Row zeros gives each number its position (field 3 holds 3) and every text null. The fill,
    // which releases texts already in the slots, must therefore overwrite non-zero numbers and
    // finds null texts rather than pattern bytes.
    R::setWire(w.w, kRows[0]);
    // A default facade must write 0 to every number and null to every text.
    EXPECT_EQ(0, typename R::Info().fillXDRStruct(w.w));
    EXPECT_TRUE(allZero(w.w));
}

TYPED_TEST(InventoryRecordTest, NullTextsReadAsEmptyAndWireAssignmentStartsFromDefaults) {
    using R = TypeParam;
    OwnedWire<typename R::Wire> full;
    R::setWire(full.w, kRows[2]);
    OwnedWire<typename R::Wire> empty;  // every number 0, every text null

    // Assigning a wire structure replaces every field, including texts that are null in the
    // source, so nothing of the full row survives.
    typename R::In in(full.w);
    in = empty.w;
    OwnedWire<typename R::Wire> inBack;
    ASSERT_EQ(0, in.fillXDRStruct(inBack.w));
    EXPECT_TRUE(allZero(inBack.w));

    // The facade's assignment from a wire structure must behave like the storage object's.
    typename R::Info info(full.w);
    info = empty.w;
    OwnedWire<typename R::Wire> back;
    ASSERT_EQ(0, info.fillXDRStruct(back.w));
    EXPECT_TRUE(allZero(back.w));
}

TYPED_TEST(InventoryRecordTest, FillingTwiceThenReleasingLeavesNothingOwned) {
    using R = TypeParam;
    OwnedWire<typename R::Wire> source;
    R::setWire(source.w, kRows[1]);
    const typename R::Info info(source.w);

    // A plain structure zeroed by hand rather than an OwnedWire, so the test itself does the
    // releases below.
    typename R::Wire w;
    std::memset(static_cast<void*>(&w), 0, sizeof w);
    ASSERT_EQ(0, info.fillXDRStruct(w));
    ASSERT_EQ(0, info.fillXDRStruct(w));  // frees the first fill's texts
    R::checkWire(w, kRows[1]);
    MMMsgSnapWrapper::freeXDRStruct(w);
    // Release frees and nulls the texts but leaves the numbers, hence a row with the same bases
    // and an empty text.
    R::checkWire(w, ValueRow{"released", kRows[1].i32, kRows[1].i64, ""});
    MMMsgSnapWrapper::freeXDRStruct(w);  // a second release is harmless
}

TYPED_TEST(InventoryRecordTest, FailedTextCopyReportsMinusOneAndStopsThere) {
    using R = TypeParam;
    OwnedWire<typename R::Wire> source;
    R::setWire(source.w, kRows[1]);
    const typename R::Info info(source.w);

    OwnedWire<typename R::Wire> w;
    {
        // Only one allocation succeeds; the scope ends the fault before the storage object below
        // copies texts.
        snapmodel::wire::faults::FailAllocationsAfter budget(1);
        EXPECT_EQ(-1, info.fillXDRStruct(w.w));
    }
    // The first text was written, the second failed and stays null; the
    // release of OwnedWire frees what was written.
    const typename R::In back(w.w);
    // Id is field 0, so -7 + 0; it was written before the fill stopped.
    EXPECT_EQ(kRows[1].i32, back.getId());
}

TYPED_TEST(InventoryRecordTest, SelfAssignmentAndCopiesAreIndependent) {
    using R = TypeParam;
    OwnedWire<typename R::Wire> source;
    R::setWire(source.w, kRows[1]);

    typename R::In in(source.w);
    // Assignment through a reference to itself must leave every field intact.
    typename R::In& alias = in;
    in = alias;
    R::checkIn(in, kRows[1]);

    typename R::Info info(source.w);
    typename R::Info& infoAlias = info;
    info = infoAlias;
    EXPECT_EQ(kRows[1].i32, info.getId());

    // copy is then assigned from a storage object whose Id is 99; info keeps -7, so facades share
    // no storage after a copy.
    typename R::Info copy(info);
    typename R::In changed(source.w);
    changed.setId(99);
    copy = changed;
    EXPECT_EQ(99, copy.getId());
    EXPECT_EQ(kRows[1].i32, info.getId());
}

TYPED_TEST(InventoryRecordTest, MovedFromFacadeIsANewRecordAndMovesKeepTheValues) {
    using R = TypeParam;
    OwnedWire<typename R::Wire> source;
    R::setWire(source.w, kRows[1]);
    typename R::Info info(source.w);
    typename R::Info moved(std::move(info));

    // A facade holds a storage object until it is destroyed: the moved-from
    // one reads and fills as a new record.
    OwnedWire<typename R::Wire> w;
    EXPECT_EQ(0, info.getId());  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(0, info.fillXDRStruct(w.w));
    EXPECT_TRUE(allZero(w.w));

    // Move assignment into a default facade carries the row over. Copy assignment back into the
    // moved-from facade makes it hold the same values again.
    typename R::Info assigned;
    assigned = std::move(moved);
    EXPECT_EQ(0, assigned.fillXDRStruct(w.w));
    R::checkWire(w.w, kRows[1]);
    info = assigned;
    EXPECT_EQ(0, info.fillXDRStruct(w.w));
    R::checkWire(w.w, kRows[1]);
}

TEST(InventoryRecordSetters, FacadeSettersReachTheirFieldsAndCopiesStayApart) {
    SMArrayVolumeInfo volume;
    volume.setId(-3);
    volume.setClientId(12);
    volume.setName("vol0");
    // The copy has its own storage, so renaming it leaves volume's name unchanged.
    SMArrayVolumeInfo copy(volume);
    copy.setName("other");
    EXPECT_EQ(-3, volume.getId());
    EXPECT_EQ(12, volume.getClientId());
    EXPECT_EQ("vol0", volume.getName());
    EXPECT_EQ("other", copy.getName());
    // A text never set reads as an empty string.
    EXPECT_EQ("", volume.getPath());

    SMLUNInfo lun;
    lun.setId(-1);
    lun.setArrayVolumeId(-3);
    lun.setName("lun0");
    lun.setPath("/dev/sda");
    // Value-initialised so every text slot is null before the fill; freeXDRStruct at the end
    // releases the texts the fill allocated.
    MM_SMLUNInfo w{};
    ASSERT_EQ(0, lun.fillXDRStruct(w));
    EXPECT_EQ(-1, w.Id);
    EXPECT_EQ(-3, w.ArrayVolumeId);
    EXPECT_STREQ("lun0", w.Name);
    EXPECT_STREQ("/dev/sda", w.Path);
    MMMsgSnapWrapper::freeXDRStruct(w);
}

// ---------------------------------------------------------------------------
// XML

TEST(InventoryRecordXml, ArrayPrintsEveryFieldInOrderWithThePasswordMasked) {
    // Row above_32_bits gives numbers 1000 + k and 5000000000 + k and texts "<a&b>" + k. So
    // TotalSpaceMB (field 8) is 5000000008 and Name (field 10) is "<a&b>10".
    OwnedWire<MM_SMArrayInfo> w;
    ArrayRecord::setWire(w.w, kRows[2]);
    const SMArrayInfo array(w.w);
    // xize replaces the string's contents; the exact match would fail if "old text" stayed in
    // front.
    std::string xml = "old text";
    array.xize(xml);
    // LoginPassword (field 12) prints as asterisks instead of its text; the other texts appear as
    // stored.
    EXPECT_EQ(
        "<SMArrayInfo><Id>1000</Id><ClientId>1001</ClientId><SoftState>1002</SoftState>"
        "<IsEnabled>1003</IsEnabled><IsActive>1004</IsActive><BrokenCode>1005</BrokenCode>"
        "<ReasonCode>1006</ReasonCode><Flags>1007</Flags><TotalSpaceMB>5000000008</TotalSpaceMB>"
        "<FreeSpaceMB>5000000009</FreeSpaceMB><Name><a&b>10</Name><LoginName><a&b>11</LoginName>"
        "<LoginPassword>******</LoginPassword><UniqueId><a&b>13</UniqueId>"
        "<SerialNumber><a&b>14</SerialNumber><ProductOSVersion><a&b>15</ProductOSVersion>"
        "<ProductFirmwareVersion><a&b>16</ProductFirmwareVersion><ProductModel><a&b>17</ProductModel>"
        "<AdminConsole><a&b>18</AdminConsole><Properties><a&b>19</Properties>"
        "<OrigVornelId>1020</OrigVornelId><GUID><a&b>21</GUID><ReservedField1>1022</ReservedField1>"
        "<ReservedField2>1023</ReservedField2><ReservedField3>1024</ReservedField3>"
        "<ReservedField4>1025</ReservedField4><ReservedFieldStr><a&b>26</ReservedFieldStr></SMArrayInfo>",
        xml);

    // Reusing the filled string shows the replacement again; a default array still masks its empty
    // password, with a shorter mask than above.
    SMArrayInfo empty;
    empty.xize(xml);
    EXPECT_NE(std::string::npos, xml.find("<LoginPassword>****</LoginPassword>"));
    EXPECT_EQ(0u, xml.find("<SMArrayInfo><Id>0</Id>"));
}

// Row negative_ids: Type is field 12 (-7 + 12 = 5), OrigVornelId is field 16 (9), and Name is
// field 13, giving "vol/13".
TEST(InventoryRecordXml, PoolPrintsEveryFieldInOrder) {
    OwnedWire<MM_SMStoragePoolInfo> w;
    PoolRecord::setWire(w.w, kRows[1]);
    std::string xml;
    SMStoragePoolInfo(w.w).xize(xml);
    EXPECT_EQ(
        "<SMStoragePoolInfo><Id>-7</Id><ClientId>-6</ClientId><SoftState>-5</SoftState>"
        "<IsEnabled>-4</IsEnabled><IsActive>-3</IsActive><BrokenCode>-2</BrokenCode>"
        "<ReasonCode>-1</ReasonCode><Flags>0</Flags><TotalSpaceMB>-4999999992</TotalSpaceMB>"
        "<UsedSpaceMB>-4999999991</UsedSpaceMB><FreeSpaceMB>-4999999990</FreeSpaceMB>"
        "<VolumeCount>-4999999989</VolumeCount><Type>5</Type><Name>vol/13</Name>"
        "<UniqueId>vol/14</UniqueId><Properties>vol/15</Properties><OrigVornelId>9</OrigVornelId>"
        "<GUID>vol/17</GUID><ReservedField1>11</ReservedField1><ReservedField2>12</ReservedField2>"
        "<ReservedField3>13</ReservedField3><ReservedField4>14</ReservedField4>"
        "<ReservedFieldStr>vol/22</ReservedFieldStr></SMStoragePoolInfo>",
        xml);
}

// For a volume, Flags is field 8 (-7 + 8 = 1), Name is field 12 and Path field 13, giving "vol/12"
// and "vol/13".
TEST(InventoryRecordXml, VolumeAndLunPrintEveryFieldInOrder) {
    OwnedWire<MM_SMArrayVolumeInfo> v;
    VolumeRecord::setWire(v.w, kRows[1]);
    std::string xml;
    SMArrayVolumeInfo(v.w).xize(xml);
    EXPECT_EQ(
        "<SMArrayVolumeInfo><Id>-7</Id><ClientId>-6</ClientId><StoragePoolId>-5</StoragePoolId>"
        "<SoftState>-4</SoftState><IsEnabled>-3</IsEnabled><IsActive>-2</IsActive>"
        "<BrokenCode>-1</BrokenCode><ReasonCode>0</ReasonCode><Flags>1</Flags>"
        "<TotalSpaceMB>-4999999991</TotalSpaceMB><UsedSpaceMB>-4999999990</UsedSpaceMB>"
        "<FreeSpaceMB>-4999999989</FreeSpaceMB><Name>vol/12</Name><Path>vol/13</Path>"
        "<UniqueId>vol/14</UniqueId><Properties>vol/15</Properties><OrigVornelId>9</OrigVornelId>"
        "<GUID>vol/17</GUID><ReservedField1>11</ReservedField1><ReservedField2>12</ReservedField2>"
        "<ReservedField3>13</ReservedField3><ReservedField4>14</ReservedField4>"
        "<ReservedFieldStr>vol/22</ReservedFieldStr></SMArrayVolumeInfo>",
        xml);

    // xml still holds the volume's output, so the exact match shows the LUN's output replaced it.
    // Type is field 12, so 1000 + 12.
    OwnedWire<MM_SMLUNInfo> l;
    LunRecord::setWire(l.w, kRows[2]);
    SMLUNInfo(l.w).xize(xml);
    EXPECT_EQ(
        "<SMLUNInfo><Id>1000</Id><ArrayVolumeId>1001</ArrayVolumeId><SoftState>1002</SoftState>"
        "<IsEnabled>1003</IsEnabled><IsActive>1004</IsActive><BrokenCode>1005</BrokenCode>"
        "<ReasonCode>1006</ReasonCode><Flags>1007</Flags><TotalSpaceBytes>5000000008</TotalSpaceBytes>"
        "<UsedSpaceBytes>5000000009</UsedSpaceBytes><FreeSpaceBytes>5000000010</FreeSpaceBytes>"
        "<Name><a&b>11</Name><Type>1012</Type><Path><a&b>13</Path><Description><a&b>14</Description>"
        "<UniqueId><a&b>15</UniqueId><Properties><a&b>16</Properties><OrigVornelId>1017</OrigVornelId>"
        "<GUID><a&b>18</GUID><ReservedField1>1019</ReservedField1><ReservedField2>1020</ReservedField2>"
        "<ReservedField3>1021</ReservedField3><ReservedField4>1022</ReservedField4>"
        "<ReservedFieldStr><a&b>23</ReservedFieldStr></SMLUNInfo>",
        xml);
}

// A default mount path prints every number as 0 and every text as an empty element; its reserve
// fields are spelled ReserveField, not ReservedField.
TEST(InventoryRecordXml, MountPathUsesItsOwnReserveSpelling) {
    // Prior contents must be replaced here too, as for the other records.
    std::string xml = "something before";
    SMArrayMountPathMapInfo().xize(xml);
    EXPECT_EQ(
        "<SMArrayMountPathMapInfo><Id>0</Id><ArrayVolumeId>0</ArrayVolumeId><LunId>0</LunId>"
        "<MountPathId>0</MountPathId><MountPath></MountPath><Flags>0</Flags><ReserveField1>0</ReserveField1>"
        "<ReserveField2>0</ReserveField2><ReserveField3>0</ReserveField3><ReserveField4>0</ReserveField4>"
        "<ReserveFieldStr></ReserveFieldStr></SMArrayMountPathMapInfo>",
        xml);
}

}  // namespace
