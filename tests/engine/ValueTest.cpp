/*
 * Covers the variant value used for settings and property lists: conversions between scalars,
 * number text, clamping, deep copies and container access. Conversions never fail; text or types
 * that hold no number give 0, and numbers too large for an int stop at its limits. Equality is
 * stricter than conversion, as it compares the type as well as the contents.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/base/Value.h"

using namespace engine;

TEST(Value, LenientConversionsBetweenScalarTypes) {
    struct Case {
        Value value;
        bool asBool;
        int asInt;
        double asDouble;
        std::string asString;
    };
    // A fraction is cut off, so 2.75 gives 2. The texts "0" and "false" are false, though a
    // non-empty string could be expected to be true.
    const Case cases[] = {
        {Value(true), true, 1, 1.0, "true"},
        {Value(0), false, 0, 0.0, "0"},
        {Value(-42), true, -42, -42.0, "-42"},
        {Value(2.75), true, 2, 2.75, "2.75"},
        {Value("12"), true, 12, 12.0, "12"},
        {Value("0"), false, 0, 0.0, "0"},
        {Value("false"), false, 0, 0.0, "false"},
        {Value(""), false, 0, 0.0, ""},
        {Value(), false, 0, 0.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asString);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(Value, FloatTextReadsBackToTheSameNumber) {
    for (double number : {0.1, 1.0 / 3.0, 1e300, -2.5e-12, 123456789.125}) {
        Value value(number);
        // Exact equality: the text must carry enough digits to restore the same double.
        EXPECT_EQ(std::strtod(value.asString().c_str(), nullptr), number) << value.asString();
    }
    EXPECT_EQ(Value(0.5).asString(), "0.5");
}

TEST(Value, NumbersOutsideTheIntRangeClampInsteadOfOverflowing) {
    // Converting an out-of-range double to int is undefined in C++, so the value has to be clamped
    // before the cast.
    EXPECT_EQ(Value(1e20).asInt(), INT_MAX);
    EXPECT_EQ(Value(-1e20).asInt(), INT_MIN);
    EXPECT_EQ(Value(std::nan("")).asInt(), 0);
    EXPECT_EQ(Value("99999999999999999999").asInt(), INT_MAX);
}

TEST(Value, CopiesAreDeepAndEqualityComparesContents) {
    ValueMap inner{{"n", Value(1)}, {"list", Value(ValueVector{Value("a"), Value(2.5)})}};
    Value original(ValueMap{{"inner", Value(inner)}});
    Value copy = original;
    EXPECT_EQ(copy, original);

    // Changes a map two levels down in the copy; a shared inner map would change the original too.
    copy.asValueMap()["inner"].asValueMap()["n"] = Value(2);
    EXPECT_EQ(original.asValueMap().at("inner").asValueMap().at("n").asInt(), 1);
    EXPECT_NE(copy, original);

    EXPECT_NE(Value(1), Value(1.0)) << "types differ";
    EXPECT_EQ(Value(), Value());
}

TEST(Value, ContainerAccessOnOtherTypes) {
    const Value text("x");
    // Reading a container from a const value of another type gives an empty one and leaves the
    // value alone.
    EXPECT_TRUE(text.asValueMap().empty());
    EXPECT_TRUE(text.asValueVector().empty());

    Value value("x");
    // Non-const access turns the string into an empty vector first, so the old text is lost and
    // the new element is the only one.
    value.asValueVector().push_back(Value(3));
    EXPECT_EQ(value.getType(), Value::Type::VECTOR);
    ASSERT_EQ(value.asValueVector().size(), 1u);

    Value moved = std::move(value);
    EXPECT_EQ(moved.asValueVector()[0].asInt(), 3);
}
