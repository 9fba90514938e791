/*
 * A label node that draws its text in one of two ways: as quads cut from a bitmap font's page, or
 * as one texture rendered from FreeType text. Setters store their value and call relayout(), which
 * rebuilds the text object, sets the content size and marks the texture stale. The size is
 * therefore current when a setter returns, while rendering waits for getTexture(). kind_ selects
 * the path: BITMAP_FONT relies on bitmapFont_, the other kinds on the face_ chosen by
 * useFreeType().
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/sprites/TexturedQuad.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

Color4B multiply(const Color4B& a, const Color4B& b) {
    return {multiplyChannel(a.r, b.r), multiplyChannel(a.g, b.g), multiplyChannel(a.b, b.b), multiplyChannel(a.a, b.a)};
}

}  // namespace

Label::Label() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

RefPtr<Label> Label::create() { return createWithSystemFont("", "", DEFAULT_FONT_SIZE); }

RefPtr<Label> Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment alignment,
                                      float maxLineWidth) {
    RefPtr<Label> label(new Label);
    label->style_.hAlignment = alignment;
    label->style_.maxLineWidth = maxLineWidth;
    label->bitmapFont_ = BitmapFont::load(fntFile);
    if (label->bitmapFont_) {
        label->kind_ = Kind::BITMAP_FONT;
        // 0 keeps the font's native size; any positive value would rescale it.
        label->fontSize_ = 0.f;
    } else {
        Log::warning("Label", "bitmap font %s missing or unreadable, drawing with the system font", fntFile.c_str());
        // The label changes kind here and from then on acts as a system-font label:
        // setSystemFontName() takes effect, and a font size of 0 means the default size, not the
        // native one.
        label->useFreeType(Kind::SYSTEM_FONT, "", DEFAULT_FONT_SIZE);
    }
    // Comes last because it runs the first layout, which reads the kind, style and font set above.
    label->setString(text);
    return label;
}

RefPtr<Label> Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                          const Size& dimensions, TextHAlignment hAlignment,
                                          TextVAlignment vAlignment) {
    return createFreeType(Kind::SYSTEM_FONT, text, fontName, fontSize, dimensions, hAlignment, vAlignment);
}

RefPtr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createFreeType(Kind::TTF, text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
}

RefPtr<Label> Label::createFreeType(Kind kind, const std::string& text, const std::string& fontName, float fontSize,
                                    const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    RefPtr<Label> label(new Label);
    label->style_.dimensions = dimensions;
    label->style_.hAlignment = hAlignment;
    label->style_.vAlignment = vAlignment;
    label->useFreeType(kind, fontName, fontSize);
    label->setString(text);
    return label;
}

// Only records the font choice. The caller must lay out afterwards, through setString() or
// relayout(), or the label keeps its old text object and size.
void Label::useFreeType(Kind kind, const std::string& fontName, float fontSize) {
    FontLibrary* fonts = FontLibrary::getInstance();
    kind_ = kind;
    fontName_ = fontName;
    fontSize_ = fontSize > 0.f ? fontSize : DEFAULT_FONT_SIZE;
    face_ = kind == Kind::TTF ? fonts->fontFile(fontName) : fonts->systemFont(fontName);
}

void Label::setString(const std::string& text) {
    // The second test matters on the first call: a label created with empty text matches text_
    // already, and returning then would leave it without a layout.
    if (text == text_ && (bitmapText_ || trueTypeText_)) return;
    text_ = text;
    codePoints_ = decodeUtf8(text);
    relayout();
}

void Label::setAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, style_.vAlignment); }

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    style_.hAlignment = hAlignment;
    style_.vAlignment = vAlignment;
    relayout();
}

void Label::setDimensions(float width, float height) {
    // Negative values become 0. For bitmap text a height of 0 makes the box as tall as its lines.
    style_.dimensions = Size(std::max(0.f, width), std::max(0.f, height));
    relayout();
}

void Label::setMaxLineWidth(float width) {
    style_.maxLineWidth = std::max(0.f, width);
    relayout();
}

void Label::setLineHeight(float height) {
    // 0 returns bitmap text to the line height taken from the font and its scale.
    style_.lineHeight = std::max(0.f, height);
    relayout();
}

float Label::getLineHeight() const {
    // The choice between bitmap and FreeType text is settled before the first layout, so at most
    // one of the two objects exists.
    if (bitmapText_) return bitmapText_->getLineHeight();
    return trueTypeText_ ? trueTypeText_->getLineHeight() : 0.f;
}

void Label::setFontSize(float size) {
    // Bitmap fonts take 0 as their native size; FreeType text needs a real size.
    fontSize_ = kind_ == Kind::BITMAP_FONT ? std::max(0.f, size) : (size > 0.f ? size : DEFAULT_FONT_SIZE);
    relayout();
}

void Label::setSystemFontName(const std::string& name) {
    // Without this test a bitmap label would switch to FreeType while its old bitmapText_ stayed
    // set, and getLineHeight() would go on answering from it.
    if (kind_ != Kind::SYSTEM_FONT) return;
    useFreeType(Kind::SYSTEM_FONT, name, fontSize_);
    relayout();
}

void Label::setTextColor(const Color4B& color) {
    // The FreeType text object receives look_ when it is built, so even a colour change needs a
    // rebuild. Bitmap text picks the colour up at draw time.
    look_.fill = color;
    relayout();
}

void Label::enableOutline(const Color4B& color, int size) {
    // Bitmap text shows no outline: its layout is not given look_, and drawBitmapFont() reads only
    // the fill colour.
    look_.outline = color;
    look_.outlineSize = std::max(0, size);
    relayout();
}

void Label::disableOutline() { enableOutline(look_.outline, 0); }

void Label::relayout() {
    if (kind_ == Kind::BITMAP_FONT) {
        // The new object refers to the font without owning it; the label's own bitmapFont_ keeps
        // the font alive.
        bitmapText_.emplace(*bitmapFont_, codePoints_, fontSize_, style_);
        setContentSize(bitmapText_->getSize());
    } else {
        // FreeType text is built at whole pixel sizes: 17.5 becomes 18 here, while fontSize_ keeps
        // the fraction.
        trueTypeText_.emplace(face_, static_cast<int>(std::lround(fontSize_)), codePoints_, style_, look_);
        setContentSize(trueTypeText_->getSize());
    }
    textureDirty_ = true;
}

Texture* Label::getTexture() {
    if (!trueTypeText_) return nullptr;
    // Several setters in a row each redo the layout, but the texture is rendered once, when it is
    // next asked for.
    if (textureDirty_) {
        Image image = trueTypeText_->render();
        // An empty image leaves the texture null, and the flag is cleared all the same, so blank
        // text is not rendered again at each draw.
        texture_ = image.empty() ? nullptr : Texture::create(std::move(image), "label:" + text_);
        textureDirty_ = false;
    }
    return texture_.get();
}

void Label::draw(Renderer& renderer, const DrawContext& context) {
    if (kind_ == Kind::BITMAP_FONT)
        drawBitmapFont(renderer, context);
    else
        drawTexture(renderer, context);
}

void Label::drawBitmapFont(Renderer& renderer, const DrawContext& context) {
    // The first draw of a font loads its page; until then its labels have only been measured.
    Texture* page = bitmapFont_->getPageTexture();
    if (!page || !bitmapText_) return;
    std::vector<TexturedQuad> quads =
        bitmapText_->quads(static_cast<float>(page->getPixelsWide()), static_cast<float>(page->getPixelsHigh()));
    if (quads.empty()) return;
    // The page knows nothing of the label's text colour, so it is multiplied with the node's
    // colour here. drawTexture() passes the node's colour alone, as look_ already went into the
    // text object.
    drawQuads(renderer, page, quads.data(), static_cast<int>(quads.size()), context.toWorld,
              multiply(context.color, look_.fill), BlendMode::NORMAL);
}

// The texture holds the text at one pixel per design unit; its edge may pass the content box by
// under a pixel, which the texture coordinates leave out.
void Label::drawTexture(Renderer& renderer, const DrawContext& context) {
    Texture* texture = getTexture();
    if (!texture) return;
    const Size& size = getContentSize();
    TexturedQuad quad;
    quad.rect = Rect(0.f, 0.f, size.width, size.height);
    // A content width of 100.4 in a texture 101 pixels wide gives uRight of about 0.994. uLeft and
    // vTop keep their default of 0, so the texture's top row lies on the label's top edge.
    quad.uRight = size.width / static_cast<float>(texture->getPixelsWide());
    quad.vBottom = size.height / static_cast<float>(texture->getPixelsHigh());
    drawQuads(renderer, texture, &quad, 1, context.toWorld, context.color, BlendMode::NORMAL);
}

}  // namespace engine
