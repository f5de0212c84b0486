/*
 * Tests how cloud properties are stored as metadata text. getNewMetadataString merges values into
 * positional fields, each ending in "|", in the order of a key list. getNewMetadataJSONString
 * merges the listed keys into a JSON object. On top of these, SMVolSnapInfo keeps snapshot tags in
 * a type-154 entry on the snapshot and operation properties in a type-158 entry on a volume.
 * Guest-flush state goes in a type-166 entry and clone options in a type-159 JSON entry. Each
 * setter first merges into the existing entry and creates one only if none exists; each getter
 * fills or empties the keys of the map it is given. The tests cover the merges, the setters and
 * getters, and their failure cases.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "snapmodel/sm/container/SMCloudProps.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"
#include "sm/container/PropsFixtures.h"

using namespace props_test;

namespace {

using Values = std::map<std::string, std::string>;
// The snapshot engine id the cloud calls accept; 79 and 81 are refused.
const int kCloud = 80;

// "(none)" makes a missing entry fail the comparison instead of matching an empty text.
std::string textOf(SMVolSnapInfo& r, int type) {
    std::vector<SMMetaDataInfo> entries = metaOfType(r, type);
    return entries.empty() ? std::string("(none)") : entries[0].getMetaData();
}

}  // namespace

TEST(CloudMerge, PositionalMergeTable) {
    const std::vector<std::string> two{"zone", "region"};
    const std::vector<std::string> three{"a", "b", "c"};
    struct Case {
        std::string old;
        Values values;
        const std::vector<std::string>* keys;
        std::string expected;
    };
    const Case cases[] = {
        {"", {{"zone", "z1"}, {"region", "r1"}}, &two, "z1|r1|"},
        {"z1|r1|", {{"region", "r2"}}, &two, "z1|r2|"},
        {"", {}, &two, "||"},
        {"z1|", {{"zone", "zz"}, {"region", "r"}}, &two, "zz|r|"},
        {"a|b|c|", {}, &three, "a|b|c|"},
        {"a|b|c|d|", {{"b", "B"}}, &three, "a|B|c|d|"},    // fields past the keys stay
        {"z1|r1", {{"region", "r2"}}, &two, "z1|r1r2|"},    // a last field without its bar counts as absent
        {"|", {{"b", "x"}}, &three, "|x||"},
        {"", {{"a", "1|2"}}, &three, "1|2|||"},             // values are not escaped
        {"x|y|z|", {{"a", ""}, {"c", "long value"}}, &three, "|y|long value|"},
        {"old|", {{"unrelated", "u"}}, &three, "old|||"},
    };
    // out starts as "stale", so each case shows the result replaces it rather than being appended
    // to it.
    for (const Case& c : cases) {
        std::string out = "stale";
        EXPECT_TRUE(getNewMetadataString(c.old, c.values, *c.keys, out));
        EXPECT_EQ(c.expected, out) << c.old;
    }
}

TEST(CloudMerge, JsonMerge) {
    const std::vector<std::string> keys{"labels", "destination-replica-zones"};
    std::string out = "stale";
    // "other" is not in the key list and is not written.
    EXPECT_TRUE(getNewMetadataJSONString("", {{"labels", "l1"}, {"other", "x"}}, keys, out));
    snapmodel::json::Value object;
    ASSERT_TRUE(snapmodel::json::Value::parseObject(out, object));
    EXPECT_EQ("l1", object.getString("labels"));
    EXPECT_FALSE(object.hasString("other"));

    // Listed keys replace old members of any kind, here an array, while unlisted members such as
    // "keep" stay.
    EXPECT_TRUE(getNewMetadataJSONString(R"({"labels":[1,2],"keep":3,"destination-replica-zones":"z"})",
                                         {{"labels", "new"}}, keys, out));
    ASSERT_TRUE(snapmodel::json::Value::parseObject(out, object));
    EXPECT_EQ("new", object.getString("labels"));
    EXPECT_EQ(3, object.getInteger("keep"));
    EXPECT_EQ("z", object.getString("destination-replica-zones"));

    out = "untouched";
    // An old text that is not a JSON object fails and leaves out unchanged.
    EXPECT_FALSE(getNewMetadataJSONString("[1]", {{"labels", "x"}}, keys, out));
    EXPECT_FALSE(getNewMetadataJSONString("not json", {{"labels", "x"}}, keys, out));
    EXPECT_EQ("untouched", out);
}

TEST(CloudProps, SnapshotTags) {
    SMVolSnapInfo r;
    r.addSnap(snap(5), false);
    // An unknown snapshot or another engine fails without adding an entry.
    EXPECT_FALSE(r.setCloudSnapMetadata(6, kCloud, {{QD_CLOUDTAG_GCP_DISK_ZONE, "z"}}, true));
    EXPECT_FALSE(r.setCloudSnapMetadata(5, 81, {{QD_CLOUDTAG_GCP_DISK_ZONE, "z"}}, true));
    EXPECT_EQ(0, r.numOfMetaData());

    // The first call creates the entry with the new-id flag: temporary id -1, mode new, RefType 2
    // and the snapshot id as its RefId. The output "z1|r1|" shows zone first and region second.
    EXPECT_TRUE(r.setCloudSnapMetadata(5, kCloud, {{"zone", "z1"}, {"region", "r1"}}, true));
    std::vector<SMMetaDataInfo> entries = metaOfType(r, 154);
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ("z1|r1|", entries[0].getMetaData());
    EXPECT_EQ(-1, entries[0].getMetaDataId());
    EXPECT_EQ(MMSM_DBOP_NEW, entries[0].getDbOpMode());
    EXPECT_EQ(2, entries[0].getRefType());
    EXPECT_EQ(5, entries[0].getRefId());
    // Later calls merge into the same entry instead of adding another one.
    EXPECT_TRUE(r.setCloudSnapMetadata(5, kCloud, {{"region", "r2"}}, true));
    EXPECT_EQ("z1|r2|", textOf(r, 154));
    EXPECT_EQ(1, r.numOfMetaData());

    Values values{{"zone", "old"}, {"other", "o"}};
    // The getter overwrites the stored keys, adds region and leaves "other" as it was.
    EXPECT_TRUE(r.getCloudSnapMetadata(5, kCloud, values));
    EXPECT_EQ((Values{{"zone", "z1"}, {"region", "r2"}, {"other", "o"}}), values);

    // Without the new-id flag the entry keeps id 0.
    SMVolSnapInfo q;
    q.addSnap(snap(5), false);
    // Even an empty value map creates an entry, with two empty fields.
    q.setCloudSnapMetadata(5, kCloud, {}, false);
    ASSERT_EQ(1u, metaOfType(q, 154).size());
    EXPECT_EQ(0, metaOfType(q, 154)[0].getMetaDataId());
    EXPECT_EQ("||", textOf(q, 154));
}

TEST(CloudProps, ReadingTagsThatFail) {
    struct Case {
        const char* stored;  // null: no entry
        int snapId;
        int engine;
        bool result;
        Values expected;
    };
    const Case cases[] = {
        {"z1|", 5, kCloud, false, {{"zone", "z1"}, {"region", ""}}},
        {"z1|r1", 5, kCloud, false, {{"zone", "z1"}, {"region", ""}}},
        {"z1|r1|extra", 5, kCloud, true, {{"zone", "z1"}, {"region", "r1"}}},
        {"z1|r1|", 6, kCloud, false, {{"zone", ""}}},       // absent snapshot: keys emptied
        {"z1|r1|", 5, 81, false, {{"zone", "keep"}}},        // another engine: untouched
        {nullptr, 5, kCloud, false, {{"zone", ""}}},
    };
    for (const Case& c : cases) {
        SMVolSnapInfo r;
        r.addSnap(snap(5), false);
        if (c.stored != nullptr) r.addMetaData(meta(1, 154, 2, 5, c.stored), false);
        Values values{{"zone", "keep"}};
        // region is seeded only where a case expects it. The absent-snapshot and no-entry cases
        // then show that the keys the getter was given are emptied and no others are added.
        if (c.expected.count("region") != 0) values["region"] = "keep";
        EXPECT_EQ(c.result, r.getCloudSnapMetadata(c.snapId, c.engine, values)) << (c.stored ? c.stored : "-");
        EXPECT_EQ(c.expected, values) << (c.stored ? c.stored : "-");
    }
}

TEST(CloudProps, OperationPropertiesAndGuestFlush) {
    SMVolSnapInfo r;
    // Fails with no volume, with engine 79, or when the only key is the flush error and no flush
    // entry exists; none of these adds an entry.
    EXPECT_FALSE(r.setSnapOpProperties(kCloud, {{QD_CLOUDTAG_GCP_DEST_PROJECT_ID, "p"}}, true));  // no volume
    r.addVolume(volume(3), false);
    EXPECT_FALSE(r.setSnapOpProperties(79, {{QD_CLOUDTAG_GCP_DEST_PROJECT_ID, "p"}}, true));
    EXPECT_FALSE(r.setSnapOpProperties(kCloud, {{QD_CLOUDTAG_GCP_GUEST_FLUSH_ERROR, "e"}}, true));
    EXPECT_EQ(0, r.numOfMetaData());

    // The text has seven fields with the project id first. The next check places the password
    // fifth and in-place restore seventh.
    EXPECT_TRUE(r.setSnapOpProperties(kCloud, {{QD_CLOUDTAG_GCP_DEST_PROJECT_ID, "p"}}, true));
    EXPECT_EQ("p|||||||", textOf(r, 158));
    EXPECT_EQ(MMSM_DBOP_NEW, metaOfType(r, 158)[0].getDbOpMode());
    EXPECT_EQ(3, metaOfType(r, 158)[0].getRefId());
    EXPECT_TRUE(r.setSnapOpProperties(
        kCloud, {{QD_CLOUDTAG_GCP_DEST_PROJECT_ID, "p2"}, {QD_CLOUDTAG_GCP_DEST_USER_PWD, "secret"},
                 {QD_CLOUDTAG_GCP_IN_PLACE_RESTORE, "1"}},
        true));
    EXPECT_EQ("p2||||secret||1|", textOf(r, 158));  // the password is kept for the peer

    // The flush keys go to their own type-166 entry, with fields enable, status and error.
    EXPECT_TRUE(r.setSnapOpProperties(kCloud, {{QD_CLOUDTAG_GCP_ENABLE_GUEST_FLUSH, "true"}}, true));
    std::vector<SMMetaDataInfo> flush = metaOfType(r, 166);
    ASSERT_EQ(1u, flush.size());
    EXPECT_EQ("true|||", flush[0].getMetaData());
    EXPECT_EQ(MMSM_DBOP_TRANSIENT, flush[0].getDbOpMode());  // transient even with the new-id flag
    EXPECT_TRUE(r.setSnapOpProperties(kCloud, {{QD_CLOUDTAG_GCP_GUEST_FLUSH_STATUS, "done"},
                                               {QD_CLOUDTAG_GCP_GUEST_FLUSH_ERROR, "none"}},
                                      true));
    EXPECT_EQ("true|done|none|", textOf(r, 166));

    Values onlyError{{QD_CLOUDTAG_GCP_GUEST_FLUSH_ERROR, "x"}};
    // A map holding only the flush error returns false and stays as it was.
    EXPECT_FALSE(r.getSnapOpProperties(kCloud, onlyError));
    EXPECT_EQ((Values{{QD_CLOUDTAG_GCP_GUEST_FLUSH_ERROR, "x"}}), onlyError);

    Values both{{QD_CLOUDTAG_GCP_DEST_PROJECT_ID, "?"}, {QD_CLOUDTAG_GCP_ENABLE_GUEST_FLUSH, "?"}};
    // A project-id key selects the type-158 entry, whose keys are all filled in; the flush key is
    // left as "?".
    EXPECT_TRUE(r.getSnapOpProperties(kCloud, both));  // type 158 is read
    EXPECT_EQ("p2", both[QD_CLOUDTAG_GCP_DEST_PROJECT_ID]);
    EXPECT_EQ("secret", both[QD_CLOUDTAG_GCP_DEST_USER_PWD]);
    EXPECT_EQ("1", both[QD_CLOUDTAG_GCP_IN_PLACE_RESTORE]);
    EXPECT_EQ("?", both[QD_CLOUDTAG_GCP_ENABLE_GUEST_FLUSH]);

    Values flushValues{{QD_CLOUDTAG_GCP_GUEST_FLUSH_STATUS, "?"}};
    // A flush key selects the type-166 entry, which fills all three flush keys.
    EXPECT_TRUE(r.getSnapOpProperties(kCloud, flushValues));
    EXPECT_EQ((Values{{QD_CLOUDTAG_GCP_ENABLE_GUEST_FLUSH, "true"},
                      {QD_CLOUDTAG_GCP_GUEST_FLUSH_STATUS, "done"},
                      {QD_CLOUDTAG_GCP_GUEST_FLUSH_ERROR, "none"}}),
              flushValues);

    SMVolSnapInfo none;
    none.addVolume(volume(3), false);
    Values project{{QD_CLOUDTAG_GCP_DEST_PROJECT_ID, "x"}};
    // With no entry, the getter returns false and empties the key it was given.
    EXPECT_FALSE(none.getSnapOpProperties(kCloud, project));
    EXPECT_EQ("", project[QD_CLOUDTAG_GCP_DEST_PROJECT_ID]);
}

TEST(CloudProps, CloneOptions) {
    SMVolSnapInfo r;
    EXPECT_FALSE(r.setCloudCloneOptions(9, 81, {{"labels", "x"}}, true));
    // The snapshot list is not consulted.
    EXPECT_TRUE(r.setCloudCloneOptions(9, kCloud, {{QD_CLOUDTAG_GCP_CUSTOM_LABELS, "l"}}, true));
    std::vector<SMMetaDataInfo> entries = metaOfType(r, 159);
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ(MMSM_DBOP_TRANSIENT, entries[0].getDbOpMode());
    EXPECT_EQ(-1, entries[0].getMetaDataId());
    // The second key is merged into the one entry.
    EXPECT_TRUE(r.setCloudCloneOptions(9, kCloud, {{QD_CLOUDTAG_GCP_DEST_DISK_ENCRYPTION_KEY, "k"}}, true));
    EXPECT_EQ(1u, metaOfType(r, 159).size());

    Values values{{QD_CLOUDTAG_GCP_CUSTOM_LABELS, "?"}, {"other", "o"}};
    EXPECT_TRUE(r.getCloudCloneOptions(9, kCloud, values));
    EXPECT_EQ((Values{{QD_CLOUDTAG_GCP_CUSTOM_LABELS, "l"}, {QD_CLOUDTAG_GCP_DEST_DISK_ENCRYPTION_KEY, "k"},
                      {"other", "o"}}),
              values);

    SMVolSnapInfo q;
    q.addMetaData(meta(1, 159, 2, 4, ""), false);
    Values empty{{QD_CLOUDTAG_GCP_CUSTOM_LABELS, "?"}};
    // An empty stored text reads as successful, with the asked key emptied.
    EXPECT_TRUE(q.getCloudCloneOptions(4, kCloud, empty));
    EXPECT_EQ((Values{{QD_CLOUDTAG_GCP_CUSTOM_LABELS, ""}}), empty);

    SMVolSnapInfo arrays;
    arrays.addMetaData(meta(1, 159, 2, 4, R"({"labels":["a"],"destination-replica-zones":"z"})"), false);
    Values read;
    // The array-valued labels member is skipped, and only the string member is added to the empty
    // map.
    EXPECT_TRUE(arrays.getCloudCloneOptions(4, kCloud, read));
    EXPECT_EQ((Values{{QD_CLOUDTAG_GCP_DEST_DISK_REPLICA_ZONES, "z"}}), read);

    SMVolSnapInfo broken;
    broken.addMetaData(meta(1, 159, 2, 4, "not json"), false);
    // Text that is not JSON makes the setter fail and stay unchanged, and makes the getter fail
    // and empty its keys.
    EXPECT_FALSE(broken.setCloudCloneOptions(4, kCloud, {{"labels", "x"}}, true));
    EXPECT_EQ("not json", textOf(broken, 159));
    Values after{{QD_CLOUDTAG_GCP_CUSTOM_LABELS, "?"}};
    EXPECT_FALSE(broken.getCloudCloneOptions(4, kCloud, after));
    EXPECT_EQ("", after[QD_CLOUDTAG_GCP_CUSTOM_LABELS]);
    Values missing;
    EXPECT_FALSE(broken.getCloudCloneOptions(5, kCloud, missing));
}

TEST(CloudProps, KeyConstants) {
    // These literals are part of the stored text, so changing them changes what is read back.
    EXPECT_STREQ("|", QD_SNAP_METADATA_DELIM);
    EXPECT_STREQ("destination-pwd", QD_CLOUDTAG_GCP_DEST_USER_PWD);
    EXPECT_STREQ("destination-p12file", QD_CLOUDTAG_GCP_DEST_USER_P12FILE);
    EXPECT_STREQ("in-place-restore", QD_CLOUDTAG_GCP_IN_PLACE_RESTORE);
    EXPECT_STREQ("GuestFlushError", QD_CLOUDTAG_GCP_GUEST_FLUSH_ERROR);
    EXPECT_STREQ("destination-encryption-key", QD_CLOUDTAG_GCP_DEST_DISK_ENCRYPTION_KEY);
}
