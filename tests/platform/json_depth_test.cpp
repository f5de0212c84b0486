#include <gtest/gtest.h>

#include <string>

#include "platform/Json.h"

namespace {

using snapmodel::json::Value;

std::string nested(const std::string& open, const std::string& inner, const std::string& close, int levels) {
    std::string text;
    text.reserve((open.size() + close.size()) * levels + inner.size());
    for (int i = 0; i < levels; ++i) text += open;
    text += inner;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

}  // namespace

// Texts nested beyond the limit read as malformed ones; brackets inside
// strings do not count, and texts at the limit still parse.
TEST(JsonAdapterDepthTest, TooDeepTextsAreRefusedAndStringsDoNotCount) {
    const int limit = Value::kMaxDepth;
    struct Case {
        std::string text;
        bool array;  // parsed as an array, else as an object
        bool accepted;
    } cases[] = {
        {nested("[", "", "]", limit), true, true},
        {nested("[", "", "]", limit + 1), true, false},
        {nested("[", "1", "]", 100000), true, false},
        {"[" + nested("{\"a\":", "1", "}", limit - 1) + "]", true, true},
        {"[" + nested("{\"a\":", "1", "}", limit) + "]", true, false},
        {nested("{\"a\":", "1", "}", 100000), false, false},
        // A well-formed first element does not save a text whose later part
        // nests too deep.
        {"[{\"pageCode\":1}," + nested("[", "", "]", 100000) + "]", true, false},
        // Brackets and escaped quotes inside strings are text, not nesting.
        {"[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]", true, true},
        {"{\"k\":\"" + std::string(100000, '{') + "\"}", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        Value v;
        const bool ok = c.array ? Value::parseArray(c.text, v) : Value::parseObject(c.text, v);
        EXPECT_EQ(c.accepted, ok);
        if (!c.accepted) {
            EXPECT_TRUE(v.empty());
            EXPECT_EQ(0u, v.size());
        }
    }
}

// Elements are views into the parsed document: they outlive the value they
// came from, and changing a copy or an element never changes the original.
TEST(JsonAdapterDepthTest, ElementsAndCopiesShareWithoutChangingEachOther) {
    Value arr;
    ASSERT_TRUE(Value::parseArray(R"([{"n":1},{"n":2}])", arr));
    Value first = arr.at(0);
    Value copy = arr;
    arr = Value::array();  // the document lives on in the element and the copy
    EXPECT_EQ(1, first.getInteger("n"));
    EXPECT_EQ(2u, copy.size());
    EXPECT_EQ(0u, arr.size());

    first.set("n", 5LL);
    EXPECT_EQ(5, first.getInteger("n"));
    EXPECT_EQ(1, copy.at(0).getInteger("n"));

    Value grown = copy;
    grown.append(first);
    EXPECT_EQ(3u, grown.size());
    EXPECT_EQ(2u, copy.size());
    EXPECT_EQ(R"([{"n":1},{"n":2},{"n":5}])", grown.print());

    Value moved = std::move(grown);
    EXPECT_EQ(3u, moved.size());
    EXPECT_TRUE(grown.empty());  // a moved-from value is an empty one, still usable
    grown.set("k", std::string("v"));
    EXPECT_EQ(R"({"k":"v"})", grown.print());
}

TEST(JsonAdapterDepthTest, ArrayMembersAreViewsThatOutliveTheirObject) {
    using snapmodel::json::Value;
    Value list;
    {
        Value object;
        ASSERT_TRUE(Value::parseObject(R"({"VMs":[{"vmguid":"a"},{"vmguid":"b"}],"name":"x"})", object));
        EXPECT_TRUE(object.hasArray("VMs"));
        EXPECT_FALSE(object.hasArray("name"));
        EXPECT_FALSE(object.hasArray("missing"));
        EXPECT_TRUE(object.get("missing").empty());
        list = object.get("VMs");
    }
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ("b", list.at(1).getString("vmguid"));
}
