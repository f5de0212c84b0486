/*
 * Tests the array-configuration readers of SMVolSnapInfo. Configuration lives as metadata text on
 * a control host, in records of the form name|type|value|::|. getArrayConfigValues parses the
 * whole text into a map, and the typed getters read one name and check its type code. The host is
 * given directly or found through a snapshot's control host. The helper configured builds every
 * case: it puts the tested text in the first type-45 entry of host 4 and adds decoys around it.
 * The tests cover parsing, lookups that find nothing, which type codes each getter accepts, and
 * records that are malformed.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

using namespace smtest;

namespace {

// Control host 4 carries the configuration; snapshot 20 is on host 4,
// snapshot 21 on no host, snapshot 22 on host -6.
SMVolSnapInfo configured(const std::string& text) {
    SMVolSnapInfo c;
    SMSnapInfo s = snap(20);
    s.setControlHostId(4);
    c.addSnap(s, false);
    c.addSnap(snap(21), false);
    s = snap(22);
    s.setControlHostId(-6);
    c.addSnap(s, false);
    // Entry 1 has type 44 and entry 3 is a second type-45 entry for host 4; neither shows up in
    // the results, so only the first type-45 entry of a host is parsed. Entry 4 gives host -6 a
    // configuration of its own.
    c.addMetaData(metaData(1, 5, 4, 44, "Other|1|1|::|"), false);
    c.addMetaData(metaData(2, 5, 4, 45, text), false);
    c.addMetaData(metaData(3, 5, 4, 45, "Second|1|2|::|"), false);
    c.addMetaData(metaData(4, 5, -6, 45, "Neg|8|n|::|"), false);
    return c;
}

}  // namespace

TEST(SMVolSnapInfoArrayConfig, ValuesAreParsedFromTheFirstEntryOfTheHost) {
    SMVolSnapInfo c = configured("MaxSnaps|1|255|::|Pools|10|gold|:|silver|::|MaxSnaps|8|last|::|B|8|x|::|tail");
    // The map starts with "stale" and ends with three names, so it is cleared before it is filled.
    // The trailing "tail" has no terminator and gives no record.
    std::map<std::string, MMSMKPArrayConfig> configs{{"stale", MMSMKPArrayConfig()}};
    ASSERT_TRUE(c.getArrayConfigValues(0, configs, 4));
    ASSERT_EQ(3u, configs.size());
    // The last record of a name wins.
    EXPECT_EQ(8, configs["MaxSnaps"].ValueType);
    EXPECT_EQ("last", configs["MaxSnaps"].Value);
    EXPECT_EQ(10, configs["Pools"].ValueType);
    EXPECT_EQ("gold|:|silver", configs["Pools"].Value);
    EXPECT_EQ("x", configs["B"].Value);

    // The host through a snapshot, a negative host id included.
    std::map<std::string, MMSMKPArrayConfig> bySnap;
    // With snapshot 20 and host 0, the host comes from the snapshot's control host 4. Snapshot 22
    // is followed to host -6 even though -1 is passed as the host.
    EXPECT_TRUE(c.getArrayConfigValues(20, bySnap, 0));
    EXPECT_EQ(3u, bySnap.size());
    EXPECT_TRUE(c.getArrayConfigValues(22, bySnap, -1));
    EXPECT_EQ("n", bySnap["Neg"].Value);
}

TEST(SMVolSnapInfoArrayConfig, NoHostNoEntryOrEmptyTextLeaveTheMapAlone) {
    struct Case {
        const char* what;
        int snapId, hostId;
        std::string text;
    } cases[] = {
        {"unknown snapshot", 99, 0, "A|1|1|::|"},
        {"snapshot without host", 21, 0, "A|1|1|::|"},
        {"host without entry", 0, 5, "A|1|1|::|"},
        {"empty text", 20, 0, ""},
    };
    for (const Case& k : cases) {
        SMVolSnapInfo c = configured(k.text);
        std::map<std::string, MMSMKPArrayConfig> configs{{"kept", MMSMKPArrayConfig()}};
        // Each failing lookup leaves the prefilled map as it was.
        EXPECT_FALSE(c.getArrayConfigValues(k.snapId, configs, k.hostId)) << k.what;
        EXPECT_EQ(1u, configs.count("kept")) << k.what;
        // i starts at 7, so the check below shows that a failed int lookup writes 0.
        int i = 7;
        EXPECT_FALSE(c.getArrayConfigValueInt(k.snapId, "A", i, k.hostId)) << k.what;
        EXPECT_EQ(0, i) << k.what;
    }
    // A text without any record terminator holds no record.
    SMVolSnapInfo c = configured("A|1|1");
    std::map<std::string, MMSMKPArrayConfig> configs{{"gone", MMSMKPArrayConfig()}};
    // The call returns true because the entry was found, yet the map ends up empty: it was
    // cleared, and then no record was parsed.
    EXPECT_TRUE(c.getArrayConfigValues(0, configs, 4));
    EXPECT_TRUE(configs.empty());
    int i = 0;
    EXPECT_FALSE(c.getArrayConfigValueInt(0, "A", i, 4));
}

TEST(SMVolSnapInfoArrayConfig, TypedGettersAcceptOnlyTheirTypeCodes) {
    SMVolSnapInfo c = configured(
        "N|4|-3abc|::|Big|7|9000000000|::|S|12|text|with|bars|::|L|10|a|:||:|b|::|E|10||::|"
        "Odd|11|v|::|Zero|0|v|::|Neg|-1|v|::|Dup|1|1|::|Dup|9|later|::|");
    int i = 5;
    long l = 5;
    std::string s = "x";
    std::vector<std::string> list{"x"};

    // The int getter reads the leading number of "-3abc" as -3. The string getter refuses type 4
    // and empties s.
    EXPECT_TRUE(c.getArrayConfigValueInt(0, "N", i, 4));
    EXPECT_EQ(-3, i);
    EXPECT_FALSE(c.getArrayConfigValueStr(0, "N", s, 4));
    EXPECT_EQ("", s);
    EXPECT_TRUE(c.getArrayConfigValueLong(0, "Big", l, 4));
    EXPECT_EQ(9000000000L, l);
    // Out of range for an int: clamped, not wrapped.
    EXPECT_TRUE(c.getArrayConfigValueInt(0, "Big", i, 4));
    EXPECT_EQ(2147483647, i);
    // A value runs up to the record terminator, so single bars stay inside it.
    EXPECT_TRUE(c.getArrayConfigValueStr(0, "S", s, 4));
    EXPECT_EQ("text|with|bars", s);
    EXPECT_FALSE(c.getArrayConfigValueInt(0, "S", i, 4));
    EXPECT_EQ(0, i);

    // A type-10 value is split on "|:|" and empty pieces are kept; an empty value gives an empty
    // list and still returns true.
    EXPECT_TRUE(c.getArrayConfigValueList(0, "L", list, 4));
    EXPECT_EQ((std::vector<std::string>{"a", "", "b"}), list);
    EXPECT_TRUE(c.getArrayConfigValueList(0, "E", list, 4));
    EXPECT_TRUE(list.empty());
    list.assign(1, "x");
    EXPECT_FALSE(c.getArrayConfigValueList(0, "S", list, 4));
    EXPECT_TRUE(list.empty());

    // Type codes 11, 0 and -1, and a name that is absent, fail in all four getters.
    // getArrayConfigValues still stores the record, as the check on "Odd" shows.
    for (const char* name : {"Odd", "Zero", "Neg", "Missing"}) {
        EXPECT_FALSE(c.getArrayConfigValueInt(0, name, i, 4)) << name;
        EXPECT_FALSE(c.getArrayConfigValueLong(0, name, l, 4)) << name;
        EXPECT_FALSE(c.getArrayConfigValueStr(0, name, s, 4)) << name;
        EXPECT_FALSE(c.getArrayConfigValueList(0, name, list, 4)) << name;
    }
    std::map<std::string, MMSMKPArrayConfig> configs;
    c.getArrayConfigValues(0, configs, 4);
    EXPECT_EQ(11, configs["Odd"].ValueType);

    // The last record of a repeated name decides the type as well.
    EXPECT_FALSE(c.getArrayConfigValueInt(0, "Dup", i, 4));
    EXPECT_TRUE(c.getArrayConfigValueStr(0, "Dup", s, 4));
    EXPECT_EQ("later", s);
}

TEST(SMVolSnapInfoArrayConfig, MalformedRecordsFollowTheRecordGrammar) {
    SMVolSnapInfo c = configured("|::|whole|::|Name|8|::|");
    std::map<std::string, MMSMKPArrayConfig> configs;
    ASSERT_TRUE(c.getArrayConfigValues(0, configs, 4));
    // An empty record still makes an entry under the empty name, with type 0. A record with no bar
    // at all is both the name and the value.
    EXPECT_EQ(0, configs[""].ValueType);
    EXPECT_EQ("", configs[""].Value);
    EXPECT_EQ("whole", configs["whole"].Value);
    EXPECT_EQ(0, configs["whole"].ValueType);
    EXPECT_EQ(8, configs["Name"].ValueType);
    // One "|" only (the terminator takes the second): the whole record is the value.
    EXPECT_EQ("Name|8", configs["Name"].Value);
}
