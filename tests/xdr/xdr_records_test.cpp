// Wire forms of the shared records: primitives, status, extended fields,
// configuration store and request header.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "snapmodel/core/KPConfigsDS.h"
#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/core/KPStatusDS.h"
#include "snapmodel/core/KPVolSnapHeaderDS.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/xdr/SnapMsgXformer.h"
#include "xdr/XdrTestUtil.h"

using snapmodel::wire::faults::FailAllocationsAfter;

namespace {

// Builds a store that covers every field kind with eight keys. The checks below show they land in
// three lists: three Int32 entries ("B", "a" and the empty key), three in Int64Fields (the
// unsigned 32-bit, signed 64-bit and unsigned 64-bit values, told apart by Kind) and two strings.
// The extreme values and the bracket and newline in "s" test range and text handling.
KPExtendedFieldsDS sampleFields() {
    KPExtendedFieldsDS f;
    f.setExtendedFieldInt32("B", -7);
    f.setExtendedFieldInt32("a", INT32_MIN);
    f.setExtendedFieldInt32("", 3);  // the empty key is an ordinary key
    f.setExtendedFieldUInt32("u32", 4294967295u);
    f.setExtendedFieldInt64("i64", -5);
    f.setExtendedFieldUInt64("u64", 0xFFFFFFFFFFFFFFFFul);
    f.setExtendedFieldString("s", "text with ] and \n");
    f.setExtendedFieldString("empty", "");
    return f;
}

// Int32 and string maps are compared whole, while Int64 entries are compared on both Value and
// Kind so that a kind swap with an equal value still fails. Each key is streamed into the failure
// message, and the size check first makes the loop cover every key of b.
void expectSameFields(const KPExtendedFieldsDS& a, const KPExtendedFieldsDS& b) {
    EXPECT_EQ(a.Int32Fields, b.Int32Fields);
    EXPECT_EQ(a.StringFields, b.StringFields);
    ASSERT_EQ(a.Int64Fields.size(), b.Int64Fields.size());
    for (const auto& kv : a.Int64Fields) {
        auto it = b.Int64Fields.find(kv.first);
        ASSERT_NE(it, b.Int64Fields.end()) << kv.first;
        EXPECT_EQ(kv.second.Value, it->second.Value) << kv.first;
        EXPECT_EQ(kv.second.Kind, it->second.Kind) << kv.first;
    }
}

}  // namespace

// copyString writes into the slot it is given by reference and returns 0 or -1. The checks show
// four rules: it allocates into a null slot, releases the old text before a new copy, stores an
// empty text as null, and copies only up to the first NUL.
TEST(XdrPrimitives, CopyStringAndFreeString) {
    char* slot = nullptr;
    EXPECT_EQ(0, SnapMsgXformer::copyString(slot, "abc"));
    ASSERT_NE(nullptr, slot);
    EXPECT_STREQ("abc", slot);
    // A second copy releases the first; an empty text leaves null.
    EXPECT_EQ(0, SnapMsgXformer::copyString(slot, std::string("ab\0cd", 5)));
    EXPECT_STREQ("ab", slot);  // cut at the NUL
    EXPECT_EQ(0, SnapMsgXformer::copyString(slot, ""));
    EXPECT_EQ(nullptr, slot);
    // freeString on a slot that is already null is expected to leave it null without failing.
    SnapMsgXformer::freeString(slot);
    EXPECT_EQ(nullptr, slot);

    EXPECT_EQ(0, SnapMsgXformer::copyString(slot, "x"));
    {
        // An allowance of zero makes the very next allocation fail, and the guard's scope ends
        // before any later allocation in the test.
        FailAllocationsAfter guard(0);
        EXPECT_EQ(-1, SnapMsgXformer::copyString(slot, "y"));
        EXPECT_EQ(nullptr, slot);  // the old text was released, nothing new
    }

    // freeStruct takes the pointer by reference and nulls it, so the second call below gets null
    // and must do nothing.
    void* arr = snapmodel::wire::newArray<KPInt32ExtFieldXdr>(2);
    SnapMsgXformer::freeStruct(arr);
    EXPECT_EQ(nullptr, arr);
    SnapMsgXformer::freeStruct(arr);
}

TEST(XdrStatus, RoundTripReleaseAndReset) {
    struct Row {
        uint32_t code;
        int32_t err;
        std::string text;
    } rows[] = {{0, 0, ""}, {4294967295u, -1, "failed ] here\n"}, {7, INT32_MIN, "x"}};
    for (const Row& r : rows) {
        KPStatusDS in;
        in.StatusCode = r.code;
        in.ErrorCode = r.err;
        in.ErrorString = r.text;
        KPStatusXdr x{};
        EXPECT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
        // An empty ErrorString travels as a null pointer here, unlike the extended fields and
        // configs, where empty texts are allocated empty strings.
        EXPECT_EQ(r.text.empty(), x.ErrorString == nullptr);
        KPStatusDS out;
        // The "stale" seed shows that xdr2wrapper replaces the text, also with an empty one when
        // the wire pointer is null.
        out.ErrorString = "stale";
        EXPECT_EQ(0, SnapMsgXformer::xdr2wrapper(x, out));
        EXPECT_EQ(r.code, out.StatusCode);
        EXPECT_EQ(r.err, out.ErrorCode);
        EXPECT_EQ(r.text, out.ErrorString);
        // Writing again into the filled structure frees the earlier fill.
        EXPECT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
        // Release frees only the text and keeps the numbers, and a second release of an already
        // released structure still returns 0. Reset then zeroes every byte, as allZero checks.
        EXPECT_EQ(0, SnapMsgXformer::releaseKPStatusXdr(x));
        EXPECT_EQ(nullptr, x.ErrorString);
        EXPECT_EQ(r.code, x.StatusCode);  // numbers stay
        EXPECT_EQ(0, SnapMsgXformer::releaseKPStatusXdr(x));
        EXPECT_EQ(0, SnapMsgXformer::resetKPStatusXdr(x));
        EXPECT_TRUE(allZero(x));
    }
}

// When the text cannot be allocated the call returns -1, but the numbers are still written:
// ErrorCode is 5 afterwards.
TEST(XdrStatus, UnallocatableTextIsReported) {
    KPStatusDS in;
    in.ErrorCode = 5;
    in.ErrorString = "lost";
    KPStatusXdr x{};
    FailAllocationsAfter guard(0);
    EXPECT_EQ(-1, SnapMsgXformer::wrapper2xdr(in, x));
    EXPECT_EQ(nullptr, x.ErrorString);
    EXPECT_EQ(5, x.ErrorCode);
}

TEST(XdrExtendedFields, RoundTripKeepsKeysKindsAndEmptyTexts) {
    const KPExtendedFieldsDS in = sampleFields();
    KPExtendedFieldsXdr x;
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
    // The Int32 list holds the three Int32 keys only. The unsigned 32-bit field goes to the Int64
    // list, which makes its length 3.
    ASSERT_EQ(3u, x.Int32Fields.Int32Fields_len);
    // Key order; the empty key is an allocated empty string.
    ASSERT_NE(nullptr, x.Int32Fields.Int32Fields_val[0].Key);
    // Keys are written in byte order: the empty key first, then "B" (0x42) before "a" (0x61).
    EXPECT_STREQ("", x.Int32Fields.Int32Fields_val[0].Key);
    EXPECT_STREQ("B", x.Int32Fields.Int32Fields_val[1].Key);
    EXPECT_STREQ("a", x.Int32Fields.Int32Fields_val[2].Key);
    ASSERT_EQ(3u, x.Int64Fields.Int64Fields_len);
    ASSERT_EQ(2u, x.StringFields.StringFields_len);
    ASSERT_NE(nullptr, x.StringFields.StringFields_val[0].Value);
    EXPECT_STREQ("", x.StringFields.StringFields_val[0].Value);

    KPExtendedFieldsDS out;
    // This entry is absent from the input, so expectSameFields fails unless xdr2wrapper clears the
    // target before filling it.
    out.setExtendedFieldInt32("stale", 1);
    ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(x, out));
    expectSameFields(in, out);
    unsigned int u = 0;
    // The typed getters return 0 on success and give back the full unsigned values through their
    // Kind.
    EXPECT_EQ(0, out.getExtendedFieldUInt32("u32", u));
    EXPECT_EQ(4294967295u, u);
    unsigned long ul = 0;
    EXPECT_EQ(0, out.getExtendedFieldUInt64("u64", ul));
    EXPECT_EQ(0xFFFFFFFFFFFFFFFFul, ul);

    // Release frees the arrays and zeroes the whole structure. The second release below must then
    // see only zero counts and null arrays.
    SnapMsgXformer::releaseKPExtendedFieldsXdr(x);
    EXPECT_TRUE(allZero(x));
    SnapMsgXformer::releaseKPExtendedFieldsXdr(x);
    // A write into a released structure allocates afresh.
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
    // Reset after a fresh write also leaves every byte zero.
    SnapMsgXformer::resetKPExtendedFieldsXdr(x);
    EXPECT_TRUE(allZero(x));
}

TEST(XdrExtendedFields, EmptyStoreWritesThreeEmptyLists) {
    KPExtendedFieldsDS in;
    KPExtendedFieldsXdr x;
    // An empty store is written as three zero counts with null arrays, not as allocated empty
    // arrays.
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
    EXPECT_TRUE(allZero(x));
    KPExtendedFieldsDS out = sampleFields();
    // Reading empty lists clears a target that was full before.
    ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(x, out));
    EXPECT_TRUE(out.Int32Fields.empty() && out.Int64Fields.empty() && out.StringFields.empty());
}

TEST(XdrExtendedFields, PeerInputNullArraysNullKeysDuplicates) {
    // Counts without arrays read as empty lists.
    KPExtendedFieldsXdr none;
    // A peer may send counts with no arrays. These lengths are nonzero while the arrays stay null.
    none.Int32Fields.Int32Fields_len = 5;
    none.Int64Fields.Int64Fields_len = 5;
    none.StringFields.StringFields_len = 5;
    KPExtendedFieldsDS out = sampleFields();
    EXPECT_EQ(0, SnapMsgXformer::xdr2wrapper(none, out));
    EXPECT_TRUE(out.Int32Fields.empty() && out.Int64Fields.empty() && out.StringFields.empty());
    // Their release touches nothing but the counts.
    EXPECT_EQ(0, SnapMsgXformer::releaseKPExtendedFieldsXdr(none));
    EXPECT_EQ(0u, none.Int32Fields.Int32Fields_len);
    EXPECT_EQ(0u, none.Int64Fields.Int64Fields_len);
    EXPECT_EQ(0u, none.StringFields.StringFields_len);

    char k1[] = "k", k2[] = "k", v1[] = "first", v2[] = "second";
    // Entries with a null key are skipped. The two "k" keys are separate buffers with the same
    // text, so they collide in the map.
    KPInt32ExtFieldXdr i32[3] = {{k1, 1}, {nullptr, 9}, {k2, 2}};
    KPInt64ExtFieldXdr i64[2] = {{nullptr, 8, 2}, {k1, -3, 2}};
    // {v1, nullptr} yields key "first" with an empty value. {nullptr, v1} is dropped. This x
    // points at stack arrays, so it is never released.
    KPStringExtFieldXdr str[4] = {{k1, v1}, {k2, v2}, {nullptr, v1}, {v1, nullptr}};
    KPExtendedFieldsXdr x;
    x.Int32Fields = {3, i32};
    x.Int64Fields = {2, i64};
    x.StringFields = {4, str};
    ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(x, out));
    ASSERT_EQ(1u, out.Int32Fields.size());
    EXPECT_EQ(2, out.Int32Fields.at("k"));  // the later duplicate wins
    ASSERT_EQ(1u, out.Int64Fields.size());
    EXPECT_EQ(-3, out.Int64Fields.at("k").Value);
    ASSERT_EQ(2u, out.StringFields.size());
    EXPECT_EQ("second", out.StringFields.at("k"));
    EXPECT_EQ("", out.StringFields.at("first"));  // a null value reads as empty
}

TEST(XdrExtendedFields, FailedAllocationsGiveMinusOneAndStayReleasable) {
    const KPExtendedFieldsDS in = sampleFields();
    int n = 0;
    // Each pass allows n allocations before failing. The first n at which the write succeeds is
    // therefore the number of allocations one write makes, and ASSERT_LT stops a runaway loop at
    // 100.
    for (;; ++n) {
        ASSERT_LT(n, 100);
        KPExtendedFieldsXdr x;
        int rc;
        {
            FailAllocationsAfter guard(n);
            rc = SnapMsgXformer::wrapper2xdr(in, x);
        }
        if (rc == 0) {
            KPExtendedFieldsDS out;
            SnapMsgXformer::xdr2wrapper(x, out);
            expectSameFields(in, out);
            SnapMsgXformer::releaseKPExtendedFieldsXdr(x);
            break;
        }
        // Every failed pass must return -1 and leave x in a state that release can free and zero.
        EXPECT_EQ(-1, rc) << n;
        // Whatever was written is counted, so the release frees it (the
        // sanitizer run reports any leak).
        SnapMsgXformer::releaseKPExtendedFieldsXdr(x);
        EXPECT_TRUE(allZero(x));
    }
    // 3 arrays + 8 keys + 2 string values.
    EXPECT_EQ(13, n);
}

TEST(XdrConfigs, ScalarsAndListsRoundTrip) {
    KPConfigsDS in;
    // The arguments are name, value or values, and type. In every case in this file, entries typed
    // 10 travel in ValueLists and all others in Values, whatever their value count.
    in.setValue("scalar", "64", 3);
    in.setValueList("list", {"a", "", "c"}, 10);
    in.setValueList("emptylist", {}, 10);
    in.setValueList("novalue", {}, 4);
    KPConfigsXdr x{};
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
    // Values holds "novalue" and "scalar" in name order, and ValueLists holds "emptylist" and
    // "list".
    ASSERT_EQ(2u, x.Values.Values_len);
    EXPECT_STREQ("novalue", x.Values.Values_val[0].Name);
    ASSERT_NE(nullptr, x.Values.Values_val[0].Value);  // allocated empty value
    EXPECT_STREQ("", x.Values.Values_val[0].Value);
    EXPECT_EQ(3, x.Values.Values_val[1].Type);
    ASSERT_EQ(2u, x.ValueLists.ValueLists_len);
    EXPECT_STREQ("emptylist", x.ValueLists.ValueLists_val[0].Name);
    EXPECT_EQ(0u, x.ValueLists.ValueLists_val[0].Values.Values_len);
    EXPECT_EQ(10, x.ValueLists.ValueLists_val[1].Type);
    ASSERT_EQ(3u, x.ValueLists.ValueLists_val[1].Values.Values_len);
    EXPECT_STREQ("", x.ValueLists.ValueLists_val[1].Values.Values_val[1]);

    KPConfigsDS out;
    ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(x, out));
    ASSERT_EQ(4u, out.Configs.size());
    EXPECT_EQ((std::vector<std::string>{"64"}), out.Configs["scalar"].Values);
    EXPECT_EQ(3, out.Configs["scalar"].Type);
    EXPECT_EQ((std::vector<std::string>{"a", "", "c"}), out.Configs["list"].Values);
    EXPECT_TRUE(out.Configs["emptylist"].Values.empty());
    // A scalar always reads back as a one-element vector. So "novalue", written from an empty
    // list, returns as {""} and not as an empty list.
    EXPECT_EQ((std::vector<std::string>{""}), out.Configs["novalue"].Values);

    SnapMsgXformer::releaseKPConfigsXdr(x);
    EXPECT_TRUE(allZero(x));
    // Release zeroes the structure, so this second call sees nothing to free.
    SnapMsgXformer::releaseKPConfigsXdr(x);
}

TEST(XdrConfigs, OnlyListsOrOnlyScalarsLeaveTheOtherListEmpty) {
    KPConfigsDS lists;
    lists.setValueList("l", {"1"}, 10);
    KPConfigsXdr x{};
    // With no scalars the Values list is a zero count and a null array.
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(lists, x));
    EXPECT_EQ(0u, x.Values.Values_len);
    EXPECT_EQ(nullptr, x.Values.Values_val);
    EXPECT_EQ(1u, x.ValueLists.ValueLists_len);

    KPConfigsDS scalars;
    scalars.setValue("s", "1", 0);
    // Writing into the filled x frees the list fill first, so no list entry survives the second
    // write.
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(scalars, x));  // frees the list fill
    EXPECT_EQ(1u, x.Values.Values_len);
    EXPECT_EQ(0u, x.ValueLists.ValueLists_len);
    EXPECT_EQ(nullptr, x.ValueLists.ValueLists_val);
    SnapMsgXformer::resetKPConfigsXdr(x);
    EXPECT_TRUE(allZero(x));
}

TEST(XdrConfigs, ScalarWithTwoValuesIsRefusedAndReleasable) {
    KPConfigsDS in;
    in.setValue("a", "1", 0);
    // Typed 0, "b" goes to the scalar list even though it has two values, and that makes the write
    // fail.
    in.setValueList("b", {"1", "2"}, 0);
    KPConfigsXdr x{};
    EXPECT_EQ(-1, SnapMsgXformer::wrapper2xdr(in, x));
    // The scalar array was already allocated and counted when the refusal came, so the -1 result
    // leaves a partial fill that release must free.
    EXPECT_EQ(2u, x.Values.Values_len);
    EXPECT_STREQ("a", x.Values.Values_val[0].Name);
    SnapMsgXformer::releaseKPConfigsXdr(x);
    EXPECT_TRUE(allZero(x));
}

TEST(XdrConfigs, FailedAllocationsGiveMinusOneAndStayReleasable) {
    KPConfigsDS in;
    in.setValue("a", "1", 0);
    in.setValueList("l", {"x", "y"}, 10);
    int n = 0;
    for (;; ++n) {
        ASSERT_LT(n, 100);
        // x is released on every pass, including the successful one, so each write's memory is
        // freed.
        KPConfigsXdr x{};
        int rc;
        {
            FailAllocationsAfter guard(n);
            rc = SnapMsgXformer::wrapper2xdr(in, x);
        }
        SnapMsgXformer::releaseKPConfigsXdr(x);
        if (rc == 0) break;
        EXPECT_EQ(-1, rc) << n;
    }
    // array, name, value; list array, name, value array, two values.
    EXPECT_EQ(8, n);
}

TEST(XdrConfigs, PeerInputNullArraysAndNames) {
    KPConfigValueListXdr lists[1] = {};
    // The low 16 bits of 0x1000A are 0x000A, which is 10. The check below expects a list typed 10.
    lists[0].Type = 0x1000A;  // only the low 16 bits are the type
    lists[0].Values.Values_len = 4;  // without an array
    KPConfigValueXdr values[1] = {};
    values[0].Type = 1;  // null name and value
    KPConfigsXdr x{};
    x.Values.Values_len = 1;
    x.Values.Values_val = values;
    x.ValueLists.ValueLists_len = 1;
    x.ValueLists.ValueLists_val = lists;
    KPConfigsDS out;
    // Lists are read after scalars. The null names both become "", so the entry from the list
    // takes the scalar's place.
    ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(x, out));
    // Both named "": the list replaces the scalar.
    ASSERT_EQ(1u, out.Configs.size());
    EXPECT_EQ(10, out.Configs[""].Type);
    EXPECT_TRUE(out.Configs[""].Values.empty());

    KPConfigsXdr counts{};
    counts.Values.Values_len = 3;
    counts.ValueLists.ValueLists_len = 3;
    // A counts-only structure reads as empty and also clears the entry left in out by the previous
    // read.
    ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(counts, out));
    EXPECT_TRUE(out.Configs.empty());
    SnapMsgXformer::releaseKPConfigsXdr(counts);
    EXPECT_TRUE(allZero(counts));
}

// A text travels up to its first NUL character, whichever writer puts it
// on the wire; two keys that differ only after a NUL arrive as one.
TEST(XdrTexts, NulEndsEveryWrittenText) {
    // The length constructor keeps the NUL, so the store holds "ab\0cd" and "ab\0xy" as two
    // separate keys.
    const std::string cut("ab\0cd", 5);
    KPExtendedFieldsDS fields;
    fields.setExtendedFieldInt32(cut, 1);
    fields.setExtendedFieldInt32(std::string("ab\0xy", 5), 2);
    fields.setExtendedFieldString("s", cut);
    KPExtendedFieldsXdr fx;
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(fields, fx));
    // Both keys are still written, but as the same text "ab". "ab\0cd" sorts first, so the entry
    // holding 2 comes second and wins on reading.
    ASSERT_EQ(2u, fx.Int32Fields.Int32Fields_len);
    KPExtendedFieldsDS fieldsBack;
    ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(fx, fieldsBack));
    ASSERT_EQ(1u, fieldsBack.Int32Fields.size());
    EXPECT_EQ(2, fieldsBack.Int32Fields.at("ab"));  // the later element wins
    EXPECT_EQ("ab", fieldsBack.StringFields.at("s"));
    SnapMsgXformer::releaseKPExtendedFieldsXdr(fx);

    KPConfigsDS configs;
    // Name and value are both cut, so the entry arrives under "ab" with the value "ab".
    configs.setValue(cut, cut, 1);
    configs.setValueList("l", {cut, "x"}, 10);
    KPConfigsXdr cx{};
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(configs, cx));
    KPConfigsDS configsBack;
    ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(cx, configsBack));
    EXPECT_EQ((std::vector<std::string>{"ab"}), configsBack.Configs.at("ab").Values);
    EXPECT_EQ((std::vector<std::string>{"ab", "x"}), configsBack.Configs.at("l").Values);
    SnapMsgXformer::releaseKPConfigsXdr(cx);

    KPStatusDS status;
    status.ErrorString = cut;
    KPStatusXdr sx{};
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(status, sx));
    KPStatusDS statusBack;
    ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(sx, statusBack));
    EXPECT_EQ("ab", statusBack.ErrorString);
    SnapMsgXformer::releaseKPStatusXdr(sx);
}

// Null value strings inside a peer's value list read as empty values, in
// their places.
TEST(XdrConfigs, PeerInputNullValuesInAList) {
    char b[] = "b", name[] = "n";
    // The nulls sit at the first and last positions to show that they keep their places rather
    // than being dropped.
    char* values[3] = {nullptr, b, nullptr};
    KPConfigValueListXdr lists[1] = {};
    lists[0].Type = 10;
    lists[0].Name = name;
    lists[0].Values.Values_len = 3;
    lists[0].Values.Values_val = values;
    KPConfigsXdr x{};
    x.ValueLists.ValueLists_len = 1;
    x.ValueLists.ValueLists_val = lists;
    KPConfigsDS out;
    ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(x, out));
    EXPECT_EQ((std::vector<std::string>{"", "b", ""}), out.Configs.at("n").Values);
}

TEST(XdrHeader, BasicRoundTripOverwritesDefaults) {
    // kXdrRows comes from XdrTestUtil. Each field gets a different offset so that two fields
    // swapped in the transform would give different dumps.
    for (const XdrValueRow& r : kXdrRows) {
        SCOPED_TRACE(r.name);
        KPVolSnapBasicDS in;
        in.JobId = r.i64;
        in.SnapJobId = r.i64 + 1;
        in.VornelId = r.u32;
        in.ArchFileId = r.i64 + 2;
        in.MountHostId = r.u32 + 1;
        in.MountProxyId = r.u32 + 2;
        in.OpSource = r.u32 + 3;
        in.OpMode = static_cast<SMOpMode>(r.i32);
        in.SnapOpType = r.u32 + 4;
        in.SnapActionFlags = r.u64;
        in.HopCount = r.u32 + 5;
        in.OpFlags = r.u64 + 1;
        in.OpExecModule = r.u32 + 6;
        in.RequestId = r.u32 + 7;
        // The header write leaves extended fields out, so this entry must not appear on the wire.
        in.ExtendedFields.setExtendedFieldInt32("not sent", 1);
        KPVolSnapBasicXdr x{};
        ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
        EXPECT_EQ(0u, x.ExtendedFields.Int32Fields.Int32Fields_len);
        KPVolSnapBasicDS out;
        ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(x, out));
        std::string a, b;
        // The extended fields are cleared from the input before dumping, because they are never
        // sent and out cannot have them.
        in.ExtendedFields.reset();
        in.dump(a, false);
        out.dump(b, false);
        EXPECT_EQ(a, b);
        EXPECT_EQ(in.OpSource, out.OpSource);  // 0 in the zero row, not the default 1
        EXPECT_EQ(in.OpMode, out.OpMode);
        SnapMsgXformer::releaseKPVolSnapBasicXdr(x);
        // Release and then reset must leave every byte of the header zero.
        SnapMsgXformer::resetKPVolSnapBasicXdr(x);
        EXPECT_TRUE(allZero(x));
    }
}

TEST(XdrHeader, ExtdRoundTripLeavesArrayNumOut) {
    for (const XdrValueRow& r : kXdrRows) {
        SCOPED_TRACE(r.name);
        KPVolSnapExtdDS in;
        in.VolumeId = r.i32;
        in.SourceClientId = r.u32;
        in.OriginClientId = r.u32 + 1;
        in.PseudoClientId = r.u32 + 2;
        // ArrayNum is neither written nor read: 7 goes out as 0, and the 9 set on the wire below
        // still reads back as 0.
        in.ArrayNum = 7;
        in.EngineId = r.u32 + 3;
        in.BackupSetId = r.u32 + 4;
        in.RecoveryPointId = r.i64;
        in.CopyParam = r.u32 + 5;
        in.CopyParamType = static_cast<SMCopyParamType>(r.i32 + 1);
        in.RetrieveValidFlags = r.u64;
        KPVolSnapExtdXdr x{};
        ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
        EXPECT_EQ(0, x.ArrayNum);
        x.ArrayNum = 9;  // not read either
        KPVolSnapExtdDS out;
        ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(x, out));
        EXPECT_EQ(0, out.ArrayNum);
        // Zeroing the input's ArrayNum lets the two dumps be compared on every other field.
        in.ArrayNum = 0;
        std::string a, b;
        in.dump(a, false);
        out.dump(b, false);
        EXPECT_EQ(a, b);
    }
}
