// The font fallback chain: every script the game's texts use has a real glyph somewhere, and
// unknown fonts resolve to the default face.

#include <gtest/gtest.h>

#include "FileTestSupport.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

using FontFallbackTest = testing::QuietLogTest;

// Each sample is decoded into code points, and each of these is looked up on its own, starting
// from the default face. The face returned must itself have the glyph, so a face handed back
// merely as a last resort does not pass.
TEST_F(FontFallbackTest, EveryLanguageFindsAFaceWithTheGlyph) {
    const char* samples[] = {
        "Tandrelle 0123456789 \xC3\xA9\xC3\xB1\xC3\xBC",                 // Latin with accents
        "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",              // Russian
        "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4",                          // Korean
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xB2\xE3\x82\xAB",  // Japanese
        "\xE4\xB8\xAD\xE6\x96\x87\xE7\xB9\x81\xE9\xAB\x94",              // Chinese
        "\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9\xE0\xB8\xB2\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2",  // Thai
        "\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\xA8\xE0\xA5\x8D\xE0\xA4\xA6\xE0\xA5\x80",              // Hindi
    };
    FontLibrary* fonts = FontLibrary::getInstance();
    FontFace* primary = fonts->defaultFace();
    ASSERT_NE(primary, nullptr);
    for (const char* sample : samples) {
        for (char32_t codePoint : decodeUtf8(sample)) {
            if (codePoint == U' ') continue;
            FontFace* face = fonts->faceFor(primary, codePoint);
            // An ASSERT, because the next line dereferences the pointer.
            ASSERT_NE(face, nullptr);
            EXPECT_TRUE(face->hasGlyph(codePoint)) << sample << " U+" << std::hex << static_cast<unsigned>(codePoint);
        }
    }
}

TEST_F(FontFallbackTest, UnknownFontsResolveToTheDefaultFaceAndLogOncePerName) {
    FontLibrary* fonts = FontLibrary::getInstance();
    FontFace* fallback = fonts->defaultFace();
    EXPECT_EQ(fonts->systemFont(""), fallback);
    EXPECT_EQ(fonts->systemFont("Arial"), fallback);
    // The empty name and Arial resolve to the default face without a log line; only names that are
    // really unknown are reported.
    EXPECT_TRUE(Log::recent().empty());

    EXPECT_EQ(fonts->systemFont("Unheard Of Sans"), fallback);
    EXPECT_EQ(fonts->systemFont("Unheard Of Sans"), fallback);
    EXPECT_EQ(fonts->fontFile("fonts/missing-font.ttf"), fallback);
    // Three lookups give two lines, since the repeated name is reported once. The size is asserted
    // first because both entries are indexed below.
    ASSERT_EQ(Log::recent().size(), 2u);
    EXPECT_NE(Log::recent()[0].text.find("Unheard Of Sans"), std::string::npos);
    EXPECT_NE(Log::recent()[1].text.find("fonts/missing-font.ttf"), std::string::npos);
}

TEST_F(FontFallbackTest, ReadableFontFileIsUsedAsItself) {
    test_support::TempFolder dir;
    std::string copy = dir.write("fonts/mono.ttf",
                                 test_support::ReadWholeFile("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"));
    FontLibrary* fonts = FontLibrary::getInstance();
    FontFace* mono = fonts->fontFile(copy);
    ASSERT_NE(mono, nullptr);
    EXPECT_NE(mono, fonts->defaultFace());
    // A narrow and a wide letter advance equally only in a monospaced font, which shows that the
    // copied file itself is being measured.
    EXPECT_FLOAT_EQ(mono->advance('i', 20), mono->advance('W', 20));  // monospaced
    // A font file's path is accepted here too and gives the very same face object, not a second
    // one for the same file.
    EXPECT_EQ(fonts->systemFont(copy), mono);

    // Unlike the missing file in the test above, this one can be read but not parsed. It still
    // ends at the default face, with its name in the log.
    std::string junk = dir.write("fonts/junk.ttf", "not a font");
    EXPECT_EQ(fonts->fontFile(junk), fonts->defaultFace());
    EXPECT_TRUE(Log::contains("junk.ttf"));
}

}  // namespace
}  // namespace engine
