// Outside JSON read through JsonCpp: any nesting is refused below its limit instead of throwing.

#include "common/JsonDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The object around the arrays adds a level of its own: NestedArrays(2) gives {"a":[[]]}, which is
// three deep.
std::string NestedArrays(unsigned levels) {
    return "{\"a\":" + std::string(levels, '[') + std::string(levels, ']') + "}";
}

TEST(JsonDocumentTest, OnlyAnObjectWithinTheNestingLimitIsRead) {
    const struct {
        std::string text;
        bool read;
    } cases[] = {
        {R"({"a": [1, {"b": 2}]})", true},
        {NestedArrays(kJsonNestingLimit - 1), true},
        {NestedArrays(kJsonNestingLimit + 1), false},
        {NestedArrays(1001), false},
        {NestedArrays(100000), false},
        {std::string(1001, '{'), false},
        {"[1, 2]", false},
        {"{\"a\": ", false},
        {"", false},
    };
    for (const auto& c : cases) {
        Json::Value root;
        // The longest case runs past 200,000 characters, so a failure prints only its first 40.
        EXPECT_EQ(ParseJsonObject(c.text, root), c.read) << c.text.substr(0, 40);
        // A refused text must not leave an object in `root`, even one read halfway.
        EXPECT_EQ(root.isObject(), c.read);
    }
}

}  // namespace
