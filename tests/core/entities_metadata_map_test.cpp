/*
 * Checks the exact text dumps of the metadata and map entities, with default values and with
 * values at the edges of their types. It also covers how secrets inside metadata text are masked
 * in a dump but kept in the stored value, and where extended fields live. For the metadata entity
 * it checks the status accessors, and for both entities that copies do not share storage. The map
 * has no status record, so its dumps end with the extended fields.
 */
#include <gtest/gtest.h>

#include <string>

#include "snapmodel/core/KPMapInfo.h"
#include "snapmodel/core/KPMetaDataInfo.h"

namespace {

// Tails of a default dump: the status section with zero codes and an empty error text, then the
// extended-fields header with no section under it.
const std::string kEmptyStatus = "Status >>> StatusCode-[0] ErrorCode-[0] ErrorString-[] \n";
const std::string kEmptyExtended = "ExtendedFields >>>\n";

template <class T>
std::string dumpOf(const T& object, bool nested) {
    // The string already holds text, so the exact comparisons below show that dump replaces what
    // is there rather than appending to it.
    std::string text = "previous content";
    object.dump(text, nested);
    return text;
}

// ------------------------------------------------------------ metadata

TEST(MetaDataEntity, DefaultDumpNestedAndTopLevel) {
    KPMetaDataInfo meta;
    const std::string nested =
        "MetaData >>> MsgVer-[0] MetaDataId-[0] MetaDataType-[0] RefType-[0] RefId-[0] PruneFlags-[0] "
        "MetaData-[] DbOpMode-[0] OriMetaDataId-[0] \n" +
        kEmptyStatus + kEmptyExtended;
    EXPECT_EQ(nested, dumpOf(meta, true));
    // The top-level form is the nested form plus one more newline.
    EXPECT_EQ(nested + "\n", dumpOf(meta, false));
}

TEST(MetaDataEntity, DumpPrintsSignedAndUnsignedValues) {
    KPMetaDataInfo meta;
    meta.setMsgVer(2);
    meta.setMetaDataId(-3);
    meta.setMetaDataType(91);
    meta.setRefType(1);
    meta.setRefId(-1);
    // 4294967295 in an unsigned field prints as such, while -1 in RefId prints signed. The bracket
    // inside "a b]" is printed as is.
    meta.setPruneFlags(4294967295u);
    meta.setMetaData("a b]");
    meta.setDbOpMode(4294967295u);
    meta.setOriMetaDataId(-8);
    EXPECT_EQ(4294967295u, meta.getDbOpMode());
    EXPECT_EQ(
        "MetaData >>> MsgVer-[2] MetaDataId-[-3] MetaDataType-[91] RefType-[1] RefId-[-1] PruneFlags-[4294967295] "
        "MetaData-[a b]] DbOpMode-[4294967295] OriMetaDataId-[-8] \n" +
            kEmptyStatus + kEmptyExtended,
        dumpOf(meta, true));
}

TEST(MetaDataEntity, SecretsAreMaskedInEveryTypeAndStoredUnchanged) {
    struct Case {
        unsigned int type;
        std::string text;
        std::string shown;
    };
    // Masking happens whatever the metadata type, as 91, 7 and 0 show. Each text between an
    // opening tag and the next closing tag becomes two stars. An opening tag without a closing one
    // masks to the end of the text and gains a closing tag. A closing tag alone changes nothing.
    const Case cases[] = {
        {91, "<a><sSMISPwd>pw</sSMISPwd><b>", "<a><sSMISPwd>**</sSMISPwd><b>"},
        {7, "<a><sSMISPwd>pw</sSMISPwd><b>", "<a><sSMISPwd>**</sSMISPwd><b>"},
        {0, "x<sSMISPwd>one</sSMISPwd>y<sSMISPwd>two</sSMISPwd>z",
         "x<sSMISPwd>**</sSMISPwd>y<sSMISPwd>**</sSMISPwd>z"},
        {91, "x<sSMISPwd>no closing tag", "x<sSMISPwd>**</sSMISPwd>"},
        {91, "no secret here", "no secret here"},
        {91, "</sSMISPwd>only closing", "</sSMISPwd>only closing"},
    };
    for (const Case& c : cases) {
        KPMetaDataInfo meta;
        meta.setMetaDataType(c.type);
        meta.setMetaData(c.text);
        const std::string text = dumpOf(meta, true);
        EXPECT_NE(std::string::npos, text.find("MetaData-[" + c.shown + "] ")) << c.text;
        // Only where masking changed the text must the original be absent from the dump.
        if (c.text != c.shown) {
            EXPECT_EQ(std::string::npos, text.find(c.text)) << c.text;
        }
        // The getter returns the stored text unmasked.
        EXPECT_EQ(c.text, meta.getMetaData());
    }
}

TEST(MetaDataEntity, ExtendedValuesAndStatus) {
    KPMetaDataInfo meta;
    EXPECT_EQ("", meta.getExtRelationID());
    meta.setExtRelationID("rel-1");
    meta.setReserveField3(5);
    EXPECT_EQ("rel-1", meta.getExtRelationID());
    EXPECT_EQ(5, meta.getReserveField3());
    EXPECT_NE(std::string::npos,
              dumpOf(meta, true).find("    ExtdFields-Str >>> META_EXT_RELATION_ID-[rel-1] \n"));

    // A reserve field under the right name in the 64-bit map is not seen.
    KPMetaDataImpl impl;
    KPExtendedFieldsDS store;
    store.setExtendedFieldInt64("CMMN_RESERVE_FIELD3", 9);
    impl.setExtdFieldsObj(store);
    EXPECT_EQ(0, impl.getReserveField3());

    meta.setMetaDataId(4);
    meta.setStatusCode(2);
    meta.setErrorCode(-1);
    meta.setErrorString("failed");
    // Clears only the status record: the id 4 and the relation id stay.
    meta.resetStatusAndError();
    EXPECT_EQ(0u, meta.getStatusCode());
    EXPECT_EQ(0, meta.getErrorCode());
    EXPECT_EQ("", meta.getErrorString());
    EXPECT_EQ(4, meta.getMetaDataId());
    EXPECT_EQ("rel-1", meta.getExtRelationID());

    // setStatusObj replaces the whole record, and the single-field getter reads the same value
    // back.
    KPStatusDS status;
    status.ErrorCode = 60218;
    impl.setStatusObj(status);
    EXPECT_EQ(60218, impl.getErrorCode());
    EXPECT_EQ(60218, impl.getStatusObj().ErrorCode);

    // Changes to the copy's status and extended fields must not reach the original.
    KPMetaDataInfo copy(meta);
    copy.setErrorString("copy");
    copy.setExtRelationID("rel-2");
    EXPECT_EQ("", meta.getErrorString());
    EXPECT_EQ("rel-1", meta.getExtRelationID());
}

// ------------------------------------------------------------ map

TEST(MapEntity, DefaultDumpHasNoStatus) {
    KPMapInfo map;
    const std::string nested =
        "Map >>> MsgVer-[0] MapId-[0] VolumeId-[0] SnapId-[0] MetaDataId-[0] GroupId-[0] "
        "PruneFlags-[0] DbOpMode-[0] Flags-[0] GroupType-[0] OriMapId-[0] "
        "OriVolumeId-[0] OriSnapId-[0] OriMetaDataId-[0] \n" +
        kEmptyExtended;
    EXPECT_EQ(nested, dumpOf(map, true));
    EXPECT_EQ(nested + "\n", dumpOf(map, false));
}

TEST(MapEntity, DumpPrintsEveryFieldByItsType) {
    KPMapInfo map;
    map.setMsgVer(1);
    map.setMapId(-2);
    map.setVolumeId(-3);
    map.setSnapId(4);
    map.setMetaDataId(-5);
    map.setGroupId(-1);
    map.setPruneFlags(6);
    map.setDbOpMode(4294967295u);
    // The expected 18446744073709551615 shows that Flags keeps ~0ul as an unsigned 64-bit value.
    map.setFlags(~0ul);
    map.setGroupType(7);
    map.setOriMapId(8);
    map.setOriVolumeId(9);
    map.setOriSnapId(10);
    map.setOriMetaDataId(-11);
    // The mount map id is not a map column: it prints only in the extended section, as
    // MAP_MOUNT_MAP_ID.
    map.setMountMapId(12);
    EXPECT_EQ(
        "Map >>> MsgVer-[1] MapId-[-2] VolumeId-[-3] SnapId-[4] MetaDataId-[-5] GroupId-[-1] "
        "PruneFlags-[6] DbOpMode-[4294967295] Flags-[18446744073709551615] GroupType-[7] OriMapId-[8] "
        "OriVolumeId-[9] OriSnapId-[10] OriMetaDataId-[-11] \n"
        "ExtendedFields >>>\n"
        "    ExtdFields-I32 >>> MAP_MOUNT_MAP_ID-[12] \n",
        dumpOf(map, true));
}

TEST(MapEntity, MountMapIdAndReserveFieldsAreSeparate) {
    KPMapInfo map;
    EXPECT_EQ(0, map.getMountMapId());
    map.setMountMapId(-6);
    EXPECT_EQ(-6, map.getMountMapId());
    EXPECT_EQ(0, map.getReserveField3());
    map.setReserveField3(2);
    EXPECT_EQ(-6, map.getMountMapId());
    EXPECT_EQ(2, map.getReserveField3());

    KPMapImpl impl;
    impl.setMountMapId(1);
    EXPECT_TRUE(impl.getExtdFieldsObj().checkExtendedFieldInt32("MAP_MOUNT_MAP_ID"));

    KPMapDS record;
    record.MapId = 3;
    record.ExtendedFields.setExtendedFieldInt32("MAP_MOUNT_MAP_ID", 4);
    // A copied KPMapDS has its own extended fields: writing 5 to the copy leaves 4 in the record.
    KPMapDS copy(record);
    copy.ExtendedFields.setExtendedFieldInt32("MAP_MOUNT_MAP_ID", 5);
    int value = 0;
    record.ExtendedFields.getExtendedFieldInt32("MAP_MOUNT_MAP_ID", value);
    EXPECT_EQ(4, value);
    EXPECT_EQ(3, copy.MapId);
    // reset clears both the plain members and the extended fields.
    copy.reset(0);
    EXPECT_EQ(0, copy.MapId);
    EXPECT_FALSE(copy.ExtendedFields.checkExtendedFieldInt32("MAP_MOUNT_MAP_ID"));
}

}  // namespace
