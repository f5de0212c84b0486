// Array-configuration overrides: the value in the host's configuration entry
// and the override record beside it.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "derive_fixture.h"

using namespace derivetest;

namespace {

// The reference id of the configuration entry and the control host of snapshot 10.
const int kHost = 3;

// A request with snapshot 10 on control host 3, whose array configuration
// holds the given text.
SMVolSnapInfo request(const std::string& config) {
    // The metadata arguments are id, reference type, reference id, metadata type and text;
    // configText and overrides match on the same fields.
    SMVolSnapInfo c;
    c.addSnap(snap(10, 0, kHost), false);
    c.addMetaData(md(1, 5, kHost, 45, config), false);
    return c;
}

std::string configText(const SMVolSnapInfo& c, int host = kHost) {
    for (const SMMetaDataInfo& m : metas(c))
        if (m.getMetaDataType() == 45 && m.getRefType() == 5 && m.getRefId() == host) return m.getMetaData();
    return "<none>";
}

// The returned pointer points into list, so it is only valid while list lives; calls on metas(c)
// must use it within the same full expression.
const SMMetaDataInfo* overrides(const std::vector<SMMetaDataInfo>& list, int host = kHost) {
    for (const SMMetaDataInfo& m : list)
        if (m.getMetaDataType() == 128 && m.getRefType() == 5 && m.getRefId() == host) return &m;
    return nullptr;
}

// Each record is "name|type|value|::|"; list items inside a value are separated by "|:|", as in
// Pools.
const char* kConfig = "MaxSnaps|1|255|::|Pools|10|gold|:|silver|::|Name|8|arr|::|";

TEST(SMVolSnapInfoOverrides, FirstUpdateCreatesTransientOverrideEntry) {
    SMVolSnapInfo c = request(kConfig);
    // The last argument does not go into the configuration; it is written after the value in the
    // override record, as "MaxSnaps|1|300|2|::|".
    EXPECT_TRUE(c.updateArrayConfig(0, kHost, "MaxSnaps", "300", 2));
    EXPECT_EQ("MaxSnaps|1|300|::|Pools|10|gold|:|silver|::|Name|8|arr|::|", configText(c));
    const std::vector<SMMetaDataInfo> list = metas(c);
    ASSERT_EQ(2u, list.size());
    // The configuration entry keeps DbOpMode 0, while the new override entry has id -1 and mode
    // -1.
    EXPECT_EQ(0, list[0].getDbOpMode());  // the changed configuration keeps its mode
    const SMMetaDataInfo* o = overrides(list);
    ASSERT_NE(nullptr, o);
    EXPECT_EQ("MaxSnaps|1|300|2|::|", o->getMetaData());
    EXPECT_EQ(-1, o->getMetaDataId());
    EXPECT_EQ(-1, o->getDbOpMode());

    int value = 0;
    EXPECT_TRUE(c.getArrayConfigValueInt(0, "MaxSnaps", value, kHost));
    EXPECT_EQ(300, value);
}

TEST(SMVolSnapInfoOverrides, LaterUpdatesAppendOrRewriteTheirRecord) {
    SMVolSnapInfo c = request(kConfig);
    ASSERT_TRUE(c.updateArrayConfig(0, kHost, "MaxSnaps", "300", 2));
    // A name not yet in the record is appended as a new record, and a longer value is accepted.
    ASSERT_TRUE(c.updateArrayConfigValueStr(0, "Name", "a much longer name", 4, kHost));
    EXPECT_EQ("MaxSnaps|1|300|2|::|Name|8|a much longer name|4|::|", overrides(metas(c))->getMetaData());

    ASSERT_TRUE(c.updateArrayConfigValueInt(0, "MaxSnaps", 7, 9, kHost));
    ASSERT_TRUE(c.updateArrayConfigValueStr(0, "Name", "n", 5, kHost));
    // Names already present are rewritten in place, so the record keeps one record per name and
    // the container keeps two entries.
    EXPECT_EQ("MaxSnaps|1|7|9|::|Name|8|n|5|::|", overrides(metas(c))->getMetaData());
    EXPECT_EQ("MaxSnaps|1|7|::|Pools|10|gold|:|silver|::|Name|8|n|::|", configText(c));
    EXPECT_EQ(2u, metas(c).size());
}

TEST(SMVolSnapInfoOverrides, TypedForms) {
    struct Case {
        const char* name;
        std::function<bool(SMVolSnapInfo&)> update;
        const char* config;
        const char* record;
    } cases[] = {
        {"int", [](SMVolSnapInfo& c) { return c.updateArrayConfigValueInt(0, "MaxSnaps", -5, 1, kHost); },
         "MaxSnaps|1|-5|::|Pools|10|gold|:|silver|::|Name|8|arr|::|", "MaxSnaps|1|-5|1|::|"},
        {"long",
         [](SMVolSnapInfo& c) { return c.updateArrayConfigValueLong(0, "MaxSnaps", 8000000000L, 1, kHost); },
         "MaxSnaps|1|8000000000|::|Pools|10|gold|:|silver|::|Name|8|arr|::|", "MaxSnaps|1|8000000000|1|::|"},
        {"list joined with #",
         [](SMVolSnapInfo& c) {
             // List items are joined with '#', so the value no longer contains the "|:|"
             // separators of the original.
             return c.updateArrayConfigValueList(0, "Pools", {"a", "b", "c"}, 2, kHost);
         },
         "MaxSnaps|1|255|::|Pools|10|a#b#c|::|Name|8|arr|::|", "Pools|10|a#b#c|2|::|"},
        {"empty list",
         [](SMVolSnapInfo& c) { return c.updateArrayConfigValueList(0, "Pools", {}, 2, kHost); },
         "MaxSnaps|1|255|::|Pools|10||::|Name|8|arr|::|", "Pools|10||2|::|"},
        {"type code kept whatever the value",
         [](SMVolSnapInfo& c) { return c.updateArrayConfigValueInt(0, "Name", 12, 3, kHost); },
         "MaxSnaps|1|255|::|Pools|10|gold|:|silver|::|Name|8|12|::|", "Name|8|12|3|::|"},
        {"host through the snapshot",
         [](SMVolSnapInfo& c) { return c.updateArrayConfigValueStr(10, "Name", "x", 6, 0); },
         "MaxSnaps|1|255|::|Pools|10|gold|:|silver|::|Name|8|x|::|", "Name|8|x|6|::|"},
    };
    for (const Case& k : cases) {
        SMVolSnapInfo c = request(kConfig);
        EXPECT_TRUE(k.update(c)) << k.name;
        EXPECT_EQ(k.config, configText(c)) << k.name;
        ASSERT_NE(nullptr, overrides(metas(c))) << k.name;
        EXPECT_EQ(k.record, overrides(metas(c))->getMetaData()) << k.name;
    }

    // The list reader splits at "|:|", so the joined list reads as one item.
    SMVolSnapInfo c = request(kConfig);
    ASSERT_TRUE(c.updateArrayConfigValueList(0, "Pools", {"a", "b", "c"}, 2, kHost));
    std::vector<std::string> items;
    EXPECT_TRUE(c.getArrayConfigValueList(0, "Pools", items, kHost));
    EXPECT_EQ(std::vector<std::string>{"a#b#c"}, items);
}

TEST(SMVolSnapInfoOverrides, FailuresChangeNothing) {
    struct Case {
        const char* name;
        std::string config;
        int snapId;
        int hostId;
        std::string key;
        std::string value;
    } cases[] = {
        {"unknown name", kConfig, 0, kHost, "Missing", "1"},
        {"name compared exactly", kConfig, 0, kHost, "maxsnaps", "1"},
        {"empty configuration", "", 0, kHost, "MaxSnaps", "1"},
        {"host without configuration", kConfig, 0, 4, "MaxSnaps", "1"},
        {"no host: unknown snapshot", kConfig, 11, 0, "MaxSnaps", "1"},
        {"value holding a record end", kConfig, 0, kHost, "MaxSnaps", "1|::|Evil|1|2"},
        {"value merging into a record end", kConfig, 0, kHost, "MaxSnaps", "1|::"},
        {"value reading as a record end", kConfig, 0, kHost, "MaxSnaps", "::"},
    };
    for (const Case& k : cases) {
        SMVolSnapInfo c = request(k.config);
        const std::string before = dumpOf(c);
        EXPECT_FALSE(c.updateArrayConfig(k.snapId, k.hostId, k.key, k.value, 1)) << k.name;
        // The whole container dump must match, so neither the configuration nor any override entry
        // is touched.
        EXPECT_EQ(before, dumpOf(c)) << k.name;
    }

    // A snapshot whose control host is 0 selects no host.
    SMVolSnapInfo c = request(kConfig);
    c.addSnap(snap(12, 0, 0), false);
    // Snapshot 12 exists, but its control host is 0, so no host is found.
    EXPECT_FALSE(c.updateArrayConfig(12, 0, "MaxSnaps", "1", 1));
}

// The first record of a repeated name is the one changed (the readers report
// the last one), and records without a type field are their own value.
TEST(SMVolSnapInfoOverrides, RecordShapes) {
    struct Case {
        const char* config;
        const char* key;
        const char* configAfter;
        const char* record;
    } cases[] = {
        {"N|1|5|::|N|1|6|::|", "N", "N|1|9|::|N|1|6|::|", "N|1|9|7|::|"},
        {"N|07|5|::|", "N", "N|07|9|::|", "N|7|9|7|::|"},
        {"N|3|::|", "N", "9|::|", "N|3|9|7|::|"},
        {"A|1|v|w|::|N|4|x|y|z|::|tail", "N", "A|1|v|w|::|N|4|9|::|tail", "N|4|9|7|::|"},
    };
    for (const auto& k : cases) {
        SMVolSnapInfo c = request(k.config);
        EXPECT_TRUE(c.updateArrayConfig(0, kHost, k.key, "9", 7)) << k.config;
        EXPECT_EQ(k.configAfter, configText(c)) << k.config;
        EXPECT_EQ(k.record, overrides(metas(c))->getMetaData()) << k.config;
    }
}

// Existing override records keep the name and type they have; the following
// records stay intact, and an entry the caller put there keeps its mode.
TEST(SMVolSnapInfoOverrides, ExistingOverrideEntry) {
    SMVolSnapInfo c = request(kConfig);
    // The trailing argument sets the entry's DbOpMode; the entry keeps both its mode 1 and its id
    // 2 after the update.
    c.addMetaData(md(2, 5, kHost, 128, "Pools|10|old|1|::|MaxSnaps|01|1|2|::|Name|8|z|3|::|", 1), false);
    c.addMetaData(md(3, 5, kHost, 128, "second entry untouched", 0), false);
    ASSERT_TRUE(c.updateArrayConfig(0, kHost, "MaxSnaps", "123456", 44));
    const std::vector<SMMetaDataInfo> list = metas(c);
    ASSERT_EQ(3u, list.size());
    // The existing "01" type stays as it is here, unlike in a new record, and the records on
    // either side are left unchanged.
    EXPECT_EQ("Pools|10|old|1|::|MaxSnaps|01|123456|44|::|Name|8|z|3|::|", list[1].getMetaData());
    EXPECT_EQ(1, list[1].getDbOpMode());
    EXPECT_EQ(2, list[1].getMetaDataId());
    // Only the first override entry for the host is edited.
    EXPECT_EQ("second entry untouched", list[2].getMetaData());

    // A record with a name only is written whole.
    SMVolSnapInfo d = request(kConfig);
    d.addMetaData(md(2, 5, kHost, 128, "MaxSnaps|::|Name|8|z|3|::|"), false);
    ASSERT_TRUE(d.updateArrayConfig(0, kHost, "MaxSnaps", "1", 2));
    // The name-only record takes its type from the configuration and becomes a full record.
    EXPECT_EQ("MaxSnaps|1|1|2|::|Name|8|z|3|::|", overrides(metas(d))->getMetaData());
}

TEST(JoinByDelim, Joins) {
    struct Case {
        std::vector<std::string> items;
        const char* delim;
        const char* joined;
    } cases[] = {
        {{}, "#", ""},          {{"a"}, "#", "a"}, {{"a", "b", "c"}, "#", "a#b#c"}, {{"", ""}, "|:|", "|:|"},
        {{"x", "y"}, "", "xy"}, {{"a", "", "b"}, "#", "a##b"},
    };
    const SMVolSnapInfo info;
    for (const Case& k : cases) {
        std::string throughClass = "old";
        // The output is replaced rather than appended to, so "old" is gone; empty items still add
        // their delimiters, and an empty delimiter concatenates.
        SMVolSnapInfo::joinByDelim(k.items, k.delim, throughClass);
        EXPECT_EQ(k.joined, throughClass);
        std::string throughInstance = "old";
        info.joinByDelim(k.items, k.delim, throughInstance);
        EXPECT_EQ(k.joined, throughInstance);
    }
    std::vector<std::string> self = {"p", "q"};
    // Joining into one of the input items still gives "p,q", so the output may alias an item.
    SMVolSnapInfo::joinByDelim(self, ",", self[0]);
    EXPECT_EQ("p,q", self[0]);
}

}  // namespace
