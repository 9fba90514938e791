// FreeType labels (TTF files and system fonts): sizes without rendering, wrapping in a fixed
// box, font fallbacks, and the pixels of the rendered text.

#include <gtest/gtest.h>

#include "FileTestSupport.h"
#include "engine/director/Director.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

// An absolute path, so the tests that load it rely on the DejaVu fonts being installed there.
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Resets the director around each test, inside the base fixture's own setup and teardown, so that
// no state carries over between labels of different tests.
class LabelTrueTypeTest : public testing::QuietLogTest {
protected:
    void SetUp() override {
        QuietLogTest::SetUp();
        Director::reset();
    }
    void TearDown() override {
        Director::reset();
        QuietLogTest::TearDown();
    }
};

// Pixels with any coverage.
int inkedPixels(const Texture* texture) {
    // A label without a texture counts as no ink, so a failed render ends in a failed expectation
    // instead of a null access.
    if (!texture) return 0;
    const Image& image = texture->getImage();
    // Byte 3 of a pixel is its alpha. Each comparison adds 0 or 1, so faint antialiased edges
    // count as much as solid pixels.
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) count += image.pixel(x, y)[3] > 0;
    return count;
}

TEST_F(LabelTrueTypeTest, WidthGrowsWithTheTextAndHeightWithTheSize) {
    RefPtr<Label> label = Label::createWithTTF("A", kDejaVu, 24.f);
    EXPECT_EQ(label->getKind(), Label::Kind::TTF);
    Size one = label->getContentSize();
    EXPECT_GT(one.width, 5.f);
    EXPECT_NEAR(one.height, 28.f, 3.f);  // one line of a 24-pixel DejaVu
    label->setString("AAAA");
    // Half a letter of slack absorbs kerning and rounding, yet is too little to hide a missing or
    // extra letter.
    EXPECT_NEAR(label->getContentSize().width, 4.f * one.width, 0.5f * one.width);  // kerning aside
    EXPECT_EQ(label->getContentSize().height, one.height);
    label->setSystemFontSize(48.f);
    // Going from 24 to 48 doubles the line height, with two pixels allowed for rounding. The
    // system font size setter also acts on labels made from a TTF file.
    EXPECT_NEAR(label->getContentSize().height, 2.f * one.height, 2.f);
    label->setString("");
    // Empty text has no line at all, so the height drops to zero as well, not to one line height.
    EXPECT_EQ(label->getContentSize(), Size::ZERO);
}

TEST_F(LabelTrueTypeTest, FixedBoxWrapsWordsAndKeepsItsSize) {
    const std::string text = "the quick brown fox jumps over the lazy dog";
    RefPtr<Label> oneLine = Label::createWithSystemFont(text, "", 28.f);
    RefPtr<Label> boxed = Label::createWithSystemFont(text, "", 28.f, Size(200.f, 300.f), TextHAlignment::CENTER,
                                                      TextVAlignment::CENTER);
    // Makes sure the text is too long for two lines of 200, which the minimum of three lines below
    // builds on.
    EXPECT_GT(oneLine->getContentSize().width, 400.f);
    EXPECT_EQ(boxed->getContentSize(), Size(200.f, 300.f));

    // Without a box height the label is as tall as its wrapped lines.
    boxed->setDimensions(200.f, 0.f);
    // Height divided by line height gives the line count. It must come out whole, as the label
    // adds nothing around its lines.
    float lines = boxed->getContentSize().height / boxed->getLineHeight();
    EXPECT_GE(lines, 3.f);
    EXPECT_FLOAT_EQ(lines, std::round(lines));
    // Text without spaces wraps by character.
    boxed->setString(std::string(40, 'W'));
    // Two lines of 200 hold 400 pixels, so 40 letters need a third as soon as each is wider than
    // 10.
    EXPECT_GE(boxed->getContentSize().height / boxed->getLineHeight(), 3.f);
}

TEST_F(LabelTrueTypeTest, LineHeightOverrideSetsTheHeightPerLine) {
    RefPtr<Label> label = Label::createWithSystemFont("a\nb\nc", "", 20.f);
    label->setLineHeight(50.f);
    // Two line breaks make three lines, and 3 * 50 = 150 whatever the font's own line height is.
    EXPECT_EQ(label->getContentSize().height, 150.f);
}

TEST_F(LabelTrueTypeTest, UnknownFontsFallBackToDejaVuWithALogLine) {
    // An empty family name picks the default font; a label that fell back must measure exactly
    // like this one.
    RefPtr<Label> reference = Label::createWithSystemFont("Hello", "", 30.f);
    struct Case {
        RefPtr<Label> label;
        const char* logged;
    };
    // The labels are built here, before any check runs, so both log lines are already present when
    // the loop starts.
    const Case cases[] = {
        {Label::createWithTTF("Hello", "fonts/arial.ttf", 30.f), "fonts/arial.ttf"},
        {Label::createWithSystemFont("Hello", "NoSuchFontFamily", 30.f), "NoSuchFontFamily"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Log::contains(c.logged)) << c.logged;
        EXPECT_EQ(c.label->getContentSize(), reference->getContentSize()) << c.logged;
        // The size is known without rendering, so the ink is checked separately to prove that
        // glyphs were really drawn.
        EXPECT_GT(inkedPixels(c.label->getTexture()), 50) << c.logged;
    }
}

TEST_F(LabelTrueTypeTest, EveryScriptRendersThroughTheFallbackChain) {
    const char* texts[] = {
        "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4",  // Korean
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",  // Japanese (kanji)
        "\xE3\x81\xB2\xE3\x82\x89\xE3\x81\x8C\xE3\x81\xAA",  // Japanese (hiragana)
        "\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9\xE0\xB8\xB2\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2",  // Thai
        "\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\xA8\xE0\xA5\x8D\xE0\xA4\xA6\xE0\xA5\x80",  // Hindi
    };
    for (const char* text : texts) {
        RefPtr<Label> label = Label::createWithSystemFont(text, "", 32.f);
        // Wider than the font size of 32, so more than a single narrow glyph must have been laid
        // out.
        EXPECT_GT(label->getContentSize().width, 32.f) << text;
        EXPECT_GT(inkedPixels(label->getTexture()), 100) << text;
    }
}

TEST_F(LabelTrueTypeTest, TextColourAndOutlineShowInThePixels) {
    RefPtr<Label> label = Label::createWithSystemFont("I", "", 40.f);
    label->setTextColor(Color4B(0, 255, 0, 255));
    // Refers to the image inside the label's current texture, so it is read completely before the
    // outline changes the label.
    const Image& plain = label->getTexture()->getImage();
    int opaque = 0;
    for (int y = 0; y < plain.height; ++y)
        for (int x = 0; x < plain.width; ++x) {
            const uint8_t* p = plain.pixel(x, y);
            // Only fully covered pixels are compared; partly covered edge pixels are left out of
            // the colour check.
            if (p[3] != 255) continue;
            ++opaque;
            EXPECT_EQ(p[0], 0);
            EXPECT_EQ(p[1], 255);
        }
    // Without this count the colour checks would pass on an image that has no opaque pixel.
    EXPECT_GT(opaque, 20);
    // Ink and size are kept as values, because the outline below changes both.
    int plainInk = inkedPixels(label->getTexture());
    Size plainSize = label->getContentSize();

    label->enableOutline(Color4B(255, 0, 0, 255), 3);
    // An outline of 3 adds 3 pixels on each of the four sides, hence 6 in each direction.
    EXPECT_EQ(label->getContentSize(), Size(plainSize.width + 6.f, plainSize.height + 6.f));
    EXPECT_GT(inkedPixels(label->getTexture()), plainInk * 3 / 2);
    label->disableOutline();
    EXPECT_EQ(label->getContentSize(), plainSize);
}

TEST_F(LabelTrueTypeTest, DrawsOneTexturedQuadOverItsContentBox) {
    RefPtr<Label> label = Label::createWithSystemFont("Score", "", 30.f);
    RecordingRenderer renderer;
    label->draw(renderer, {AffineTransform::translation(10.f, 20.f), Color4B(255, 255, 255, 100)});
    ASSERT_EQ(renderer.calls().size(), 1u);
    const auto& call = renderer.calls()[0];
    EXPECT_EQ(call.texture, label->getTexture());
    ASSERT_EQ(call.vertices.size(), 4u);
    EXPECT_EQ(call.vertices[0].position, Vec2(10.f, 20.f));
    Size size = label->getContentSize();
    // Vertex 0 is the translated origin and vertex 2 the opposite corner, so the quad covers
    // exactly the content size.
    EXPECT_EQ(call.vertices[2].position, Vec2(10.f + size.width, 20.f + size.height));
    EXPECT_EQ(call.vertices[0].color.a, 100);

    label->setString("");
    // Drops the call recorded above, so an empty list speaks for the second draw alone.
    renderer.clear();
    label->draw(renderer, {AffineTransform::IDENTITY, Color4B::WHITE});
    EXPECT_TRUE(renderer.calls().empty());
}

}  // namespace
}  // namespace engine
