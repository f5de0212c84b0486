/*
 * Checks KPSnapOpStat in its three representations: the "KEY:value|" text line, the dump text and
 * the KPSnapOpStatXdr wire structure, together with the two string tokenizers the text parser
 * relies on. sample() builds a stat with a distinct value in every member, and the comparison
 * helpers check members in two groups: plain numbers with the pair list, and extended fields.
 * zeroedXdr() supplies a wire struct whose length and pointer pairs start empty, so fill,
 * construct and freeXDRStruct can be checked for what they allocate, replace and release.
 * Allocation failures are injected with FailAllocationsAfter.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/container/KPSnapOpStat.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"
#include "snapmodel/wire/KPSnapOpStatXdr.h"
#include "snapmodel/wire/MM_SMVolSnapInfo.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Each member takes a different value so a swapped or dropped field shows up; the three mark calls
// set the queue, start and end times to 90, 100 and 160, as the dump test shows.
KPSnapOpStat sample() {
    KPSnapOpStat s;
    s.setWorkerProcessId(812);
    s.setWorkerThreadId(12);
    s.m_reqId = 7;
    s.m_jobId = 901;
    s.m_opType = 6;
    s.m_opSrc = 3;
    s.markOpQueued(90);
    s.markOpStarted(100);
    s.markOpCompleted(160);
    s.m_flag = -4;
    s.m_volList = {{3, 5}, {4, 6}};
    return s;
}

// Covers every plain member and the pair list but not the extended fields, which copy() treats
// differently from the copy constructor.
void expectSameNumbers(const KPSnapOpStat& a, const KPSnapOpStat& b) {
    EXPECT_EQ(a.m_reqId, b.m_reqId);
    EXPECT_EQ(a.m_workerThreadId, b.m_workerThreadId);
    EXPECT_EQ(a.m_workerProcessId, b.m_workerProcessId);
    EXPECT_EQ(a.m_jobId, b.m_jobId);
    EXPECT_EQ(a.m_opType, b.m_opType);
    EXPECT_EQ(a.m_opSrc, b.m_opSrc);
    EXPECT_EQ(a.m_queueTime, b.m_queueTime);
    EXPECT_EQ(a.m_startTime, b.m_startTime);
    EXPECT_EQ(a.m_endTime, b.m_endTime);
    EXPECT_EQ(a.m_flag, b.m_flag);
    EXPECT_EQ(a.m_volList, b.m_volList);
}

// Int64 cells are matched by key and compared value and kind separately; asserting on the size
// first means the loop only needs to check one direction.
void expectSameExtendedFields(const KPSnapOpStat& a, const KPSnapOpStat& b) {
    EXPECT_EQ(a.m_extendedFields.Int32Fields, b.m_extendedFields.Int32Fields);
    EXPECT_EQ(a.m_extendedFields.StringFields, b.m_extendedFields.StringFields);
    ASSERT_EQ(a.m_extendedFields.Int64Fields.size(), b.m_extendedFields.Int64Fields.size());
    for (const auto& cell : a.m_extendedFields.Int64Fields) {
        auto it = b.m_extendedFields.Int64Fields.find(cell.first);
        ASSERT_NE(it, b.m_extendedFields.Int64Fields.end()) << cell.first;
        EXPECT_EQ(cell.second.Value, it->second.Value);
        EXPECT_EQ(cell.second.Kind, it->second.Kind);
    }
}

KPSnapOpStatXdr zeroedXdr() {
    KPSnapOpStatXdr x;
    // Zeroing leaves every array pointer null and every length zero, which the fill and free calls
    // below rely on.
    std::memset(static_cast<void*>(&x), 0, sizeof(x));
    return x;
}

// The dump of a default-constructed stat, also expected after init() and when constructing from a
// null request.
const char* const kFreshDump =
    "KPSnapOpStat { m_jobId:[0] m_opType:[0] m_opSrc:[0] m_queueTime:[0] m_startTime:[0] m_endTime:[0]"
    " m_flag:[0] m_reqId:[0] m_workerThreadId:[0] m_workerProcessId:[0] m_volList: [] }";

}  // namespace

// ------------------------------------------------------------- text form

TEST(OpStatText, SerializeWritesTheCarriedFieldsInOrder) {
    KPSnapOpStat s = sample();
    // Only PID, TID, RID, JID, OPT, STT and ENT plus the pairs are written; opSrc, queueTime and
    // flag are left out, pairs are written as "first,second" joined by '#', and the argument has
    // no effect on the result.
    EXPECT_EQ("VER:1|PID:812|TID:12|RID:7|JID:901|OPT:6|STT:100|ENT:160|VOL:3,5#4,6", s.serialize(0));
    EXPECT_EQ(s.serialize(0), s.serialize(99));

    KPSnapOpStat empty;
    empty.m_reqId = -2;
    empty.m_jobId = -3;
    empty.setWorkerProcessId(ULONG_MAX);
    // ULONG_MAX is printed as unsigned, and an empty pair list leaves nothing after "VOL:".
    EXPECT_EQ("VER:1|PID:18446744073709551615|TID:0|RID:-2|JID:-3|OPT:0|STT:0|ENT:0|VOL:", empty.serialize(0));
}

TEST(OpStatText, RoundTripRestoresTheCarriedMembersOnly) {
    KPSnapOpStat s = sample();
    s.m_extendedFields.setExtendedFieldInt32("K", 4);
    KPSnapOpStat back;
    ASSERT_TRUE(back.deserialize(s.serialize(0)));
    EXPECT_EQ(s.m_workerProcessId, back.m_workerProcessId);
    EXPECT_EQ(s.m_workerThreadId, back.m_workerThreadId);
    EXPECT_EQ(s.m_reqId, back.m_reqId);
    EXPECT_EQ(s.m_jobId, back.m_jobId);
    EXPECT_EQ(s.m_opType, back.m_opType);
    EXPECT_EQ(s.m_startTime, back.m_startTime);
    EXPECT_EQ(s.m_endTime, back.m_endTime);
    EXPECT_EQ(s.m_volList, back.m_volList);
    // The members that serialize leaves out come back at their defaults, and extended fields are
    // not carried either.
    EXPECT_EQ(0, back.m_opSrc);
    EXPECT_EQ(0, back.m_queueTime);
    EXPECT_EQ(0, back.m_flag);
    EXPECT_TRUE(back.m_extendedFields.Int32Fields.empty());

    // A second read of the same line appends the pairs again.
    ASSERT_TRUE(back.deserialize(s.serialize(0)));
    // deserialize appends pairs to m_volList rather than replacing it.
    EXPECT_EQ((Pairs{{3, 5}, {4, 6}, {3, 5}, {4, 6}}), back.m_volList);
}

TEST(OpStatText, DeserializeTable) {
    struct Case {
        const char* text;
        bool accepted;
        unsigned long pid;
        int reqId;
        long jobId;
        Pairs pairs;
    };
    // The version token must read exactly "VER:1" in any position, and a line with fewer than two
    // tokens is rejected. RID keeps the low 32 bits (4294967297 = 2^32 + 1 gives 1). JID saturates
    // at LONG_MAX or LONG_MIN and ignores leading spaces and trailing junk. PID -1 wraps to
    // ULONG_MAX, while 2^64 - 1 saturates at LONG_MAX. Tokens that split into other than two parts
    // are skipped, as are pairs that are not exactly "a,b"; an empty first half reads as 0.
    const Case cases[] = {
        {"", false, 0, 0, 0, {}},
        {"VER:1", false, 0, 0, 0, {}},   // one token: nothing parsed
        {"VER:1|", false, 0, 0, 0, {}},  // the empty segment after the last bar is no token
        {"VER:2|PID:5", false, 0, 0, 0, {}},
        {"VER:01|PID:5", false, 0, 0, 0, {}},
        {"ver:1|PID:5", false, 0, 0, 0, {}},
        {"VER:1|PID:5", true, 5, 0, 0, {}},
        {"PID:5|VER:1", true, 5, 0, 0, {}},
        {"VER:1|RID:4294967297", true, 0, 1, 0, {}},           // low 32 bits
        {"VER:1|RID:-1|JID:99999999999999999999", true, 0, -1, LONG_MAX, {}},
        {"VER:1|JID:-99999999999999999999", true, 0, 0, LONG_MIN, {}},
        {"VER:1|JID:", true, 0, 0, 0, {}},       // one part: skipped
        {"VER:1|JID:1:2", true, 0, 0, 0, {}},    // three parts: skipped
        {"VER:1|JID:  42abc", true, 0, 0, 42, {}},
        {"VER:1|JID:x", true, 0, 0, 0, {}},
        {"VER:1|PID:-1", true, ULONG_MAX, 0, 0, {}},
        {"VER:1|PID:18446744073709551615", true, static_cast<unsigned long>(LONG_MAX), 0, 0, {}},
        {"VER:1|VOL:", true, 0, 0, 0, {}},
        {"VER:1|VOL:#", true, 0, 0, 0, {}},
        {"VER:1|VOL:1", true, 0, 0, 0, {}},
        {"VER:1|VOL:1,2#3", true, 0, 0, 0, {{1, 2}}},
        {"VER:1|VOL:,5", true, 0, 0, 0, {{0, 5}}},
        {"VER:1|VOL:1,2,3#4,5", true, 0, 0, 0, {{4, 5}}},
        {"VER:1|VOL:4294967297,-1", true, 0, 0, 0, {{1, -1}}},
        {"VER:1||RID:3", true, 0, 3, 0, {}},
    };
    for (const Case& c : cases) {
        KPSnapOpStat s;
        // Preset values show that opSrc is never written and that parsed pairs are appended after
        // {8, 8}.
        s.m_opSrc = 9;
        s.m_volList = {{8, 8}};
        EXPECT_EQ(c.accepted, s.deserialize(c.text)) << c.text;
        EXPECT_EQ(c.pid, s.m_workerProcessId) << c.text;
        EXPECT_EQ(c.reqId, s.m_reqId) << c.text;
        EXPECT_EQ(c.jobId, s.m_jobId) << c.text;
        Pairs expected{{8, 8}};
        expected.insert(expected.end(), c.pairs.begin(), c.pairs.end());
        EXPECT_EQ(expected, s.m_volList) << c.text;
        EXPECT_EQ(9, s.m_opSrc) << c.text;
    }
}

TEST(OpStatText, RejectedLineChangesNothing) {
    KPSnapOpStat s = sample();
    const std::string before = s.dump();
    // The version is rejected, and neither PID, RID nor the pair is applied; the dump stays the
    // same.
    EXPECT_FALSE(s.deserialize("VER:3|PID:1|RID:2|VOL:1,1"));
    EXPECT_EQ(before, s.dump());
}

TEST(OpStatText, ParseToMapKeepsKeysTheTextDoesNotName) {
    KPSnapOpStat s;
    std::map<std::string, std::string> m{{"OLD", "x"}, {"A", "0"}};
    // A later duplicate key overwrites an earlier one ("A" ends as "4"), an empty key is stored,
    // tokens with one or three parts are skipped, and keys the text does not name stay in the map.
    EXPECT_TRUE(s.parseToMap("A:1|:e|B:|C:2:3|A:4", m));
    EXPECT_EQ((std::map<std::string, std::string>{{"OLD", "x"}, {"A", "4"}, {"", "e"}}), m);

    std::map<std::string, std::string> untouched{{"K", "v"}};
    EXPECT_FALSE(s.parseToMap("", untouched));
    // A single token returns true here, whereas deserialize rejects a one-token line; nothing is
    // stored either way.
    EXPECT_TRUE(s.parseToMap("A:1", untouched));  // one token: nothing stored
    EXPECT_EQ((std::map<std::string, std::string>{{"K", "v"}}), untouched);
}

TEST(OpStatText, DumpTexts) {
    KPSnapOpStat fresh;
    EXPECT_EQ(kFreshDump, fresh.dump());
    // Every member appears in the dump in a fixed order, and each pair is printed as "{a,b} " with
    // a trailing space.
    EXPECT_EQ(
        "KPSnapOpStat { m_jobId:[901] m_opType:[6] m_opSrc:[3] m_queueTime:[90] m_startTime:[100] m_endTime:[160]"
        " m_flag:[-4] m_reqId:[7] m_workerThreadId:[12] m_workerProcessId:[812] m_volList: [{3,5} {4,6} ] }",
        sample().dump());
}

// ------------------------------------------------------------- tokenizers

TEST(OpStatTokenizers, RegexTokenizerTable) {
    struct Case {
        const char* text;
        const char* pattern;
        std::vector<std::string> tokens;
    };
    // The tokens replace the vector's contents ("stale" goes) and the return value is their count.
    // Empty input gives one empty token; only the final empty segment is dropped, so "a||" keeps
    // one empty token while leading and inner empty tokens stay.
    const Case cases[] = {
        {"", "\\|", {""}},
        {"", "x", {""}},
        {"abc", "\\|", {"abc"}},
        {"a||b", "\\|", {"a", "", "b"}},
        {"a|", "\\|", {"a"}},
        {"|a", "\\|", {"", "a"}},
        {"a||", "\\|", {"a", ""}},
        {"VER:1", "\\|", {"VER:1"}},
        {"VER:1|", "\\|", {"VER:1"}},
        {"a<>b<>", "<>", {"a", "b"}},
        {"a1b22c", "[0-9]+", {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> tokens{"stale"};
        EXPECT_EQ(c.tokens.size(), simpleRegexTokenizer(c.text, tokens, std::regex(c.pattern)))
            << c.text << " / " << c.pattern;
        EXPECT_EQ(c.tokens, tokens) << c.text << " / " << c.pattern;
    }
}

TEST(OpStatTokenizers, SimpleTokenizerTable) {
    struct Case {
        const char* text;
        const char* delimiter;
        bool found;
        const char* head;
        const char* tail;
    };
    // The text is split at the first occurrence of the delimiter, and the tail begins after the
    // whole delimiter; when the delimiter is absent the call returns false and both outputs keep
    // their old values.
    const Case cases[] = {
        {"name=value", "=", true, "name", "value"},
        {"a=b=c", "=", true, "a", "b=c"},
        {"=x", "=", true, "", "x"},
        {"x=", "=", true, "x", ""},
        {"key::value::more", "::", true, "key", "value::more"},  // after the whole delimiter
        {"a|##|b", "|##|", true, "a", "b"},
        {"novalue", "=", false, "old-head", "old-tail"},
        {"", "=", false, "old-head", "old-tail"},
        {"a:b", "::", false, "old-head", "old-tail"},
    };
    for (const Case& c : cases) {
        std::string head = "old-head";
        std::string tail = "old-tail";
        EXPECT_EQ(c.found, simpleTokenizer(c.text, head, tail, c.delimiter)) << c.text;
        EXPECT_EQ(c.head, head) << c.text;
        EXPECT_EQ(c.tail, tail) << c.text;
    }
}

// ------------------------------------------------------------- life cycle

TEST(OpStatLifecycle, CopyConstructorKeepsExtendedFieldsCopyKeepsTheTargets) {
    KPSnapOpStat s = sample();
    s.m_extendedFields.setExtendedFieldString("S", "text");

    KPSnapOpStat copied(s);
    expectSameNumbers(s, copied);
    // The copy constructor carries the extended fields along with the numbers.
    expectSameExtendedFields(s, copied);

    KPSnapOpStat target;
    target.m_extendedFields.setExtendedFieldInt32("T", 1);
    target.copy(s);
    expectSameNumbers(s, target);
    // copy() takes only the numbers: the target keeps its own "T" field and does not receive "S".
    EXPECT_EQ(1u, target.m_extendedFields.Int32Fields.count("T"));
    EXPECT_TRUE(target.m_extendedFields.StringFields.empty());

    // Copying onto itself leaves every number unchanged.
    target.copy(target);
    expectSameNumbers(s, target);

    target.init();
    EXPECT_EQ(kFreshDump, target.dump());
    // init() resets the numbers to the fresh dump but keeps the extended fields.
    EXPECT_EQ(1u, target.m_extendedFields.Int32Fields.count("T"));
}

TEST(OpStatLifecycle, FromTheRequest) {
    SMVolSnapInfo request;
    request.setJobId(-5);
    request.setSnapOpType(6);
    request.setRequestId(44);
    request.setOpSource(2);
    request.setSnapJobId(77);
    KPSnapOpStat s(request);
    // Job id, op type, request id and op source are taken from the request; the snap job id 77
    // appears nowhere in the result.
    EXPECT_EQ(
        "KPSnapOpStat { m_jobId:[-5] m_opType:[6] m_opSrc:[2] m_queueTime:[0] m_startTime:[0] m_endTime:[0]"
        " m_flag:[0] m_reqId:[44] m_workerThreadId:[0] m_workerProcessId:[0] m_volList: [] }",
        s.dump());
}

TEST(OpStatLifecycle, FromTheRequestWireForm) {
    MM_SMVolSnapInfo request;
    // Zeroing leaves the unset members and pointers of the wire request at zero, so only the
    // fields set below reach the stat.
    std::memset(static_cast<void*>(&request), 0, sizeof(request));
    request.JobId = -5;
    request.SnapOpType = 6;
    request.RequestId = 44;
    request.OpSource = 2;
    request.SnapJobId = 77;
    KPSnapOpStat s(&request);
    EXPECT_EQ(-5, s.m_jobId);
    EXPECT_EQ(6, s.m_opType);
    EXPECT_EQ(44, s.m_reqId);
    EXPECT_EQ(2, s.m_opSrc);
    EXPECT_TRUE(s.m_volList.empty());

    // A null request gives the same stat as the default constructor.
    KPSnapOpStat none(static_cast<MM_SMVolSnapInfo*>(nullptr));
    EXPECT_EQ(kFreshDump, none.dump());
}

// ------------------------------------------------------------- wire form

TEST(OpStatWire, FillThenConstructRestoresEveryMember) {
    KPSnapOpStat s = sample();
    // ULONG_MAX and 1 << 63 check that the unsigned members and fields keep their full width
    // through the wire struct.
    s.setWorkerThreadId(ULONG_MAX);
    s.m_extendedFields.setExtendedFieldInt32("I", -3);
    s.m_extendedFields.setExtendedFieldUInt64("U", 1ul << 63);
    s.m_extendedFields.setExtendedFieldString("S", "text");

    KPSnapOpStatXdr x = zeroedXdr();
    ASSERT_TRUE(s.fillXDRStruct(x));
    ASSERT_EQ(2u, x.VolList.VolList_len);
    ASSERT_NE(nullptr, x.VolList.VolList_val);
    EXPECT_EQ(4, x.VolList.VolList_val[1].First);
    EXPECT_EQ(6, x.VolList.VolList_val[1].Second);
    // Per-pair extended fields on the wire stay empty when the stat's pairs carry none.
    EXPECT_EQ(0u, x.VolList.VolList_val[1].ExtendedFields.Int32Fields.Int32Fields_len);

    KPSnapOpStat back(x);
    expectSameNumbers(s, back);
    expectSameExtendedFields(s, back);

    // A direct read keeps the pairs already held in front.
    KPSnapOpStat more;
    more.m_volList = {{1, 1}};
    more.m_extendedFields.setExtendedFieldInt32("gone", 1);
    EXPECT_TRUE(more.copyFromXDR(x));
    // copyFromXDR appends the wire pairs after those already held but replaces the extended
    // fields, so "gone" is dropped.
    EXPECT_EQ((Pairs{{1, 1}, {3, 5}, {4, 6}}), more.m_volList);
    EXPECT_EQ(0u, more.m_extendedFields.Int32Fields.count("gone"));

    MMMsgSnapWrapper::freeXDRStruct(x);
    // Freeing zeroes the lengths and nulls the pointers, so the struct can be filled or freed
    // again.
    EXPECT_EQ(0u, x.VolList.VolList_len);
    EXPECT_EQ(nullptr, x.VolList.VolList_val);
    EXPECT_EQ(nullptr, x.ExtendedFields.StringFields.StringFields_val);
}

TEST(OpStatWire, FillTwiceKeepsOnlyTheSecondFill) {
    KPSnapOpStat first = sample();
    first.m_extendedFields.setExtendedFieldString("S", "one");
    KPSnapOpStat second;
    second.m_reqId = 3;

    KPSnapOpStatXdr x = zeroedXdr();
    ASSERT_TRUE(first.fillXDRStruct(x));
    ASSERT_TRUE(first.fillXDRStruct(x));
    ASSERT_TRUE(second.fillXDRStruct(x));
    EXPECT_EQ(3, x.ReqId);
    // Each fill replaces what the struct held: the second stat's empty pair list leaves a zero
    // length with a null pointer, and none of the first stat's strings remain.
    EXPECT_EQ(0u, x.VolList.VolList_len);
    EXPECT_EQ(nullptr, x.VolList.VolList_val);
    EXPECT_EQ(0u, x.ExtendedFields.StringFields.StringFields_len);
    MMMsgSnapWrapper::freeXDRStruct(x);
    MMMsgSnapWrapper::freeXDRStruct(x);  // a second release frees nothing
}

TEST(OpStatWire, FailedArrayAllocationReportsFalse) {
    KPSnapOpStat s = sample();
    KPSnapOpStatXdr x = zeroedXdr();
    {
        // No allocation may succeed, so the pair array fails; scalar fields such as ReqId are
        // still written, and the array is left at zero length and null.
        snapmodel::wire::faults::FailAllocationsAfter failing(0);
        EXPECT_FALSE(s.fillXDRStruct(x));
    }
    EXPECT_EQ(7, x.ReqId);
    EXPECT_EQ(0u, x.VolList.VolList_len);
    EXPECT_EQ(nullptr, x.VolList.VolList_val);

    // Extended fields that cannot be written fail the fill too.
    s.m_extendedFields.setExtendedFieldString("S", "text");
    {
        // One allocation succeeds, so the pair array is written (length 2) while the extended
        // string field fails, and the fill still returns false.
        snapmodel::wire::faults::FailAllocationsAfter failing(1);
        EXPECT_FALSE(s.fillXDRStruct(x));
    }
    EXPECT_EQ(2u, x.VolList.VolList_len);
    MMMsgSnapWrapper::freeXDRStruct(x);
    EXPECT_EQ(nullptr, x.ExtendedFields.StringFields.StringFields_val);
}

TEST(OpStatWire, PeerStructuresAreReadAndReleasedSafely) {
    // A count without an array reads as no pairs.
    KPSnapOpStatXdr x = zeroedXdr();
    x.VolList.VolList_len = 5;
    // A non-zero count with a null array reads as an empty pair list.
    KPSnapOpStat s(x);
    EXPECT_TRUE(s.m_volList.empty());
    MMMsgSnapWrapper::freeXDRStruct(x);
    EXPECT_EQ(0u, x.VolList.VolList_len);

    // Elements with extended fields of their own are released with the array.
    x.VolList.VolList_val = snapmodel::wire::newArray<KPSnapOpStatVolXdr>(2);
    x.VolList.VolList_len = 2;
    x.VolList.VolList_val[1].ExtendedFields.StringFields.StringFields_val =
        snapmodel::wire::newArray<KPStringExtFieldXdr>(1);
    x.VolList.VolList_val[1].ExtendedFields.StringFields.StringFields_len = 1;
    x.VolList.VolList_val[1].ExtendedFields.StringFields.StringFields_val[0].Key =
        snapmodel::wire::newString(std::string("k"));
    KPSnapOpStat read(x);
    // Each element reads as {0, 0}, and the element's own string field does not reach the stat's
    // extended fields.
    EXPECT_EQ((Pairs{{0, 0}, {0, 0}}), read.m_volList);
    EXPECT_TRUE(read.m_extendedFields.StringFields.empty());
    // The nested strings are released together with the array, and the array pointer is nulled.
    MMMsgSnapWrapper::freeXDRStruct(x);
    EXPECT_EQ(nullptr, x.VolList.VolList_val);
}
