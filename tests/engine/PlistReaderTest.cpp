/*
 * Feeds small property lists to parsePlistDictionary and checks the map it fills, its return value
 * and the log. Well-formed documents, with or without the plist wrapper, must give exact typed
 * values. Malformed ones must return false, leave the map empty and log a single line naming the
 * source passed as third argument. The tests that read the log depend on the fixture base for its
 * setup, and the loop over bad inputs clears the log itself before each parse.
 */
#include <gtest/gtest.h>

#include <string>

#include "FileTestSupport.h"
#include "engine/base/Log.h"
#include "engine/files/PlistReader.h"

using namespace engine;

namespace {

// Puts the XML declaration, doctype and plist root around a body, so a test states only the part
// it cares about. Tests that pass bare text instead exercise the reader without that wrapper.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

// The value of <string> holding `escaped`, read through a one-key dictionary.
std::string readString(const std::string& escaped) {
    // The check below is EXPECT_TRUE because a fatal ASSERT can only be used in a function
    // returning void. If the parse fails, the test goes on with whatever map["k"] yields.
    ValueMap map;
    EXPECT_TRUE(parsePlistDictionary(plist("<dict><key>k</key><string>" + escaped + "</string></dict>"), map, "t"));
    return map["k"].asString();
}

// TEST_F uses the fixture's class name as the suite name, so the tests appear as PlistReader.*.
class PlistReader : public engine::testing::QuietLogTest {};

}  // namespace

TEST_F(PlistReader, ReadsNestedDictionariesArraysAndEveryType) {
    // The spaces around -17 are deliberate: they must be ignored in a number, whereas strings keep
    // theirs. True and false appear once self-closed and once as an empty pair, and both forms
    // must be accepted.
    const std::string xml = plist(R"(<dict>
    <key>name</key>      <string>Tandrelle</string>
    <key>count</key>     <integer> -17 </integer>
    <key>huge</key>      <integer>12345678901</integer>
    <key>ratio</key>     <real>1.5e3</real>
    <key>on</key>        <true/>
    <key>off</key>       <false></false>
    <key>when</key>      <date>2024-01-02T03:04:05Z</date>
    <key>blob</key>      <data>AAEC</data>
    <key>empty</key>     <string/>
    <key>none</key>      <dict/>
    <key>levels</key>
    <array>
        <dict><key>id</key><integer>1</integer><key>tags</key><array><string>a</string><real>-0.25</real></array></dict>
        <array/>
        <integer>3</integer>
    </array>
</dict>)");
    ValueMap map;
    ASSERT_TRUE(parsePlistDictionary(xml, map, "nested"));

    // An exact count catches stray entries. It must come before the lookups below, since
    // operator[] inserts a missing key and would change the size.
    EXPECT_EQ(map.size(), 11u);
    EXPECT_EQ(map["name"], Value("Tandrelle"));
    EXPECT_EQ(map["count"], Value(-17));
    EXPECT_EQ(map["huge"], Value(12345678901.0)) << "beyond int: kept as a real";
    EXPECT_EQ(map["ratio"], Value(1500.0));
    EXPECT_EQ(map["on"], Value(true));
    EXPECT_EQ(map["off"], Value(false));
    EXPECT_EQ(map["when"], Value("2024-01-02T03:04:05Z"));
    EXPECT_EQ(map["blob"], Value("AAEC"));
    EXPECT_EQ(map["empty"], Value(""));
    EXPECT_EQ(map["none"], Value(ValueMap{}));

    // Mixed element types in one array, with an empty array in the middle, show that an empty
    // element still takes up its index.
    const ValueVector& levels = map["levels"].asValueVector();
    ASSERT_EQ(levels.size(), 3u);
    const ValueMap& first = levels[0].asValueMap();
    EXPECT_EQ(first.at("id"), Value(1));
    EXPECT_EQ(first.at("tags"), Value(ValueVector{Value("a"), Value(-0.25)}));
    EXPECT_EQ(levels[1], Value(ValueVector{}));
    EXPECT_EQ(levels[2], Value(3));
}

TEST_F(PlistReader, DecodesEntitiesAndKeepsUtf8AndWhitespace) {
    struct Case {
        const char* escaped;
        const char* expected;
    };
    // Numeric references must come out as UTF-8 of the right length: E9 takes two bytes, 263A
    // three and 1F600 four. Both x and X introduce hexadecimal, so 65, x42 and X43 give ABC. A
    // comment inside text vanishes without splitting the string.
    const Case cases[] = {
        {"a &amp; b", "a & b"},
        {"&lt;b&gt;", "<b>"},
        {"&quot;q&quot; &apos;s&apos;", "\"q\" 's'"},
        {"&#65;&#x42;&#X43;", "ABC"},
        {"&#xE9;&#x263A;&#x1F600;", "\xC3\xA9\xE2\x98\xBA\xF0\x9F\x98\x80"},
        {"약관에 동의합니다 — ok", "약관에 동의합니다 — ok"},
        {"  two\n lines\t ", "  two\n lines\t "},
        {"<![CDATA[<raw> & text]]>", "<raw> & text"},
        {"joined<!-- a comment -->text", "joinedtext"},
    };
    for (const Case& c : cases) EXPECT_EQ(readString(c.escaped), c.expected) << c.escaped;
}

TEST_F(PlistReader, DecodesEntitiesInKeys) {
    ValueMap map;
    ASSERT_TRUE(parsePlistDictionary("<dict><key>a&amp;b</key><integer>1</integer></dict>", map, "keys"));
    EXPECT_EQ(map.count("a&b"), 1u);
}

TEST_F(PlistReader, AcceptsABareDictionaryAndLaterDuplicateKeysWin) {
    ValueMap map;
    ASSERT_TRUE(parsePlistDictionary("<dict><key>k</key><dict><key>x</key><true/></dict>"
                                     "<key>k</key><dict><key>y</key><false/></dict></dict>",
                                     map, "bare"));
    // The second dictionary replaces the first instead of merging with it, so x is gone and only y
    // remains.
    EXPECT_EQ(map["k"], Value(ValueMap{{"y", Value(false)}}));
}

TEST_F(PlistReader, MalformedInputGivesAnEmptyMapAndOneLogLine) {
    // Each entry breaks one rule: missing ends, a key without a value or a value without a key,
    // unknown tags, bad numbers, undefined entities, code points that are not characters (a lone
    // surrogate, or one above 10FFFF), content after the root, and a root that is not a
    // dictionary.
    const char* cases[] = {
        "",
        "just text",
        "<dict><key>a</key><string>x</string>",
        "<dict><key>a</key></dict>",
        "<dict><key>a</key><string>x</dict>",
        "<dict><string>no key</string></dict>",
        "<dict><key>a</key><color>red</color></dict>",
        "<dict><key>a</key><integer>12x</integer></dict>",
        "<dict><key>a</key><integer></integer></dict>",
        "<dict><key>a</key><real>fast</real></dict>",
        "<dict><key>a</key><true>yes</true></dict>",
        "<dict><key>a</key><string>&nbsp;</string></dict>",
        "<dict><key>a</key><string>&#xD800;</string></dict>",
        "<dict><key>a</key><string>&#x110000;</string></dict>",
        "<dict><key>a</key><string>& loose</string></dict>",
        "<dict><key>a</key><string>x</string></dict><dict/>",
        "<plist><dict/>",
        "<plist/>",
        "<array><string>not a dictionary</string></array>",
        "<dict><!-- never closed </dict>",
        "<dict attr=\"open></dict>",
        "<dict><key>a</key><string>x</string></dict",
        "<dict><key>a</key><![CDATA[x</dict>",
        "<dict><key>a</key><string>x</ string></dict>",
    };
    for (const char* xml : cases) {
        SCOPED_TRACE(xml);
        Log::clearRecent();
        // Starting with a stale entry proves that a failed parse clears the caller's map, not
        // merely that it adds nothing.
        ValueMap map{{"stale", Value(1)}};
        EXPECT_FALSE(parsePlistDictionary(xml, map, "broken.plist"));
        EXPECT_TRUE(map.empty());
        // Fatal on purpose: the next line indexes the first log entry, which must exist.
        ASSERT_EQ(Log::recent().size(), 1u);
        EXPECT_NE(Log::recent()[0].text.find("cannot read broken.plist"), std::string::npos) << Log::recent()[0].text;
    }
}

TEST_F(PlistReader, ReportsTheLineOfTheProblem) {
    ValueMap map;
    EXPECT_FALSE(parsePlistDictionary("<dict>\n<key>a</key>\n<integer>x</integer>\n</dict>", map, "lines"));
    EXPECT_TRUE(Log::contains("(line 3)"));
}

TEST_F(PlistReader, HostileNestingIsRejectedWithoutExhaustingTheStack) {
    // None of these arrays is closed, so the text would be rejected at its end in any case.
    // Checking the message shows that the depth limit stopped the parse, not the missing end tags.
    std::string xml = "<dict><key>k</key>";
    for (int i = 0; i < 100000; ++i) xml += "<array>";
    ValueMap map;
    EXPECT_FALSE(parsePlistDictionary(xml, map, "deep"));
    EXPECT_TRUE(Log::contains("nested too deeply"));
}
