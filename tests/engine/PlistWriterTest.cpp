/*
 * Checks writePlist in two ways: by parsing its output again and comparing the values, and by
 * comparing the text itself. The round trip covers nesting, numbers and awkward strings, while the
 * exact text fixes key order, indentation and the short form of empty containers. Because reading
 * back uses parsePlistDictionary, a failure in a round trip may come from either side.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FileTestSupport.h"
#include "engine/files/PlistReader.h"
#include "engine/files/PlistWriter.h"

using namespace engine;

namespace {

// Prints the whole XML when the parse fails, since the comparison that follows would only show
// differing maps.
ValueMap readBack(const std::string& xml) {
    ValueMap map;
    EXPECT_TRUE(parsePlistDictionary(xml, map, "written")) << xml;
    return map;
}

class PlistWriter : public engine::testing::QuietLogTest {};

}  // namespace

TEST_F(PlistWriter, RoundTripsEveryTypeAndAwkwardText) {
    ValueMap frame{{"x", Value(0)}, {"y", Value(-5)}, {"width", Value(64)}, {"rotated", Value(false)}};
    // The reals need enough digits to come back bit for bit: 0.1f widened to double is not the
    // same number as 0.1. The last key holds markup itself, so keys must be escaped as well as
    // values.
    const ValueMap original{
        {"frames", Value(ValueMap{{"ball_1.webp", Value(frame)}, {"empty", Value(ValueMap{})}})},
        {"list", Value(ValueVector{Value(1), Value(0.1), Value("two"), Value(ValueVector{}), Value(true)})},
        {"reals", Value(ValueVector{Value(1.0), Value(1e300), Value(-2.5e-12), Value(0.1f)})},
        {"markup", Value("<b>&amp;</b> \"quoted\" 'single'")},
        {"control", Value("tab\there\nnew\rreturn\x01\x1f")},
        {"utf8", Value("약관 ☺ \xF0\x9F\x98\x80")},
        {"spaces", Value("  padded  ")},
        {"a&b <key>", Value("")},
    };
    std::string xml = writePlist(original);
    EXPECT_EQ(Value(readBack(xml)), Value(original));
    // Strict XML readers refuse raw control characters, so they go out as references.
    EXPECT_EQ(xml.find_first_of(std::string("\r\x01\x1f", 3)), std::string::npos);
    // Carriage return is character 13, and \x01 and \x1f are 1 and 31. The newline before "return"
    // is not among the characters checked here.
    EXPECT_NE(xml.find("new&#13;return&#1;&#31;"), std::string::npos);
}

TEST_F(PlistWriter, OutputIsSortedAndIndented) {
    // The keys are given as b, a, c and must be written as a, b, c, so the output does not depend
    // on the order of insertion.
    ValueMap map{{"b", Value(2)}, {"a", Value(ValueVector{Value("x")})}, {"c", Value(ValueMap{})}};
    EXPECT_EQ(writePlist(map),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
              "<plist version=\"1.0\">\n"
              "<dict>\n"
              "\t<key>a</key>\n"
              "\t<array>\n"
              "\t\t<string>x</string>\n"
              "\t</array>\n"
              "\t<key>b</key>\n"
              "\t<integer>2</integer>\n"
              "\t<key>c</key>\n"
              "\t<dict/>\n"
              "</dict>\n"
              "</plist>\n");
}

TEST_F(PlistWriter, NullBecomesAnEmptyStringAndNonFiniteRealsSurvive) {
    ValueMap map = readBack(writePlist({{"null", Value()}, {"inf", Value(-INFINITY)}, {"nan", Value(NAN)}}));
    EXPECT_EQ(map["null"], Value(""));
    EXPECT_EQ(map["inf"], Value(-INFINITY));
    // NaN compares unequal to itself, so equality could not prove that it survived.
    EXPECT_TRUE(std::isnan(map["nan"].asDouble()));
}
