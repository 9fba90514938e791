#pragma once
// A text node. Three kinds share one layout (alignment, fixed box with word wrap, line height):
//  - bitmap-font labels draw glyph quads from a BMFont page (".fnt" files);
//  - TTF and system-font labels are rasterised with FreeType into one texture, with a fallback
//    chain of system fonts so any language shows.
// The content size follows the text at once and needs no window; pixels are made only when the
// label is drawn (or its texture is asked for). The default anchor is the middle.
// A missing font never fails: an unknown TTF or system font draws with DejaVu Sans, a missing
// ".fnt" with the system font (size 30 unless set); each logs one line.

#include <optional>
#include <string>

#include "engine/base/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/BitmapFontText.h"
#include "engine/text/TextAlignment.h"
#include "engine/text/TextBlockStyle.h"
#include "engine/text/TrueTypeText.h"

namespace engine {

class Label : public Node {
public:
    enum class Kind { BITMAP_FONT, TTF, SYSTEM_FONT };
    static constexpr float DEFAULT_FONT_SIZE = 30.f;

    // An empty system-font label.
    static RefPtr<Label> create();
    static RefPtr<Label> createWithBMFont(const std::string& fntFile, const std::string& text,
                                          TextHAlignment alignment = TextHAlignment::LEFT, float maxLineWidth = 0.f);
    static RefPtr<Label> createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                              const Size& dimensions = Size::ZERO,
                                              TextHAlignment hAlignment = TextHAlignment::LEFT,
                                              TextVAlignment vAlignment = TextVAlignment::TOP);
    static RefPtr<Label> createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);

    Kind getKind() const { return kind_; }

    // UTF-8 text; '\n' starts a new line.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Number of code points.
    int getStringLength() const { return static_cast<int>(codePoints_.size()); }

    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment alignment) { setAlignment(alignment, style_.vAlignment); }
    void setVerticalAlignment(TextVAlignment alignment) { setAlignment(style_.hAlignment, alignment); }
    TextHAlignment getHorizontalAlignment() const { return style_.hAlignment; }
    TextVAlignment getVerticalAlignment() const { return style_.vAlignment; }

    // A fixed box: lines wrap at its width and align inside it. 0 in a direction = fit the text.
    void setDimensions(float width, float height);
    Size getDimensions() const { return style_.dimensions; }
    // Wrapping without a fixed box (the box width wins when both are set).
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return style_.maxLineWidth; }
    // 0 = the font's own line height.
    void setLineHeight(float height);
    float getLineHeight() const;

    // Bitmap fonts scale from their native size; 0 = native. (A label whose .fnt was missing
    // takes this as its system font size.)
    void setBMFontSize(float size) { setFontSize(size); }
    float getBMFontSize() const { return fontSize_; }
    void setSystemFontSize(float size) { setFontSize(size); }
    float getSystemFontSize() const { return fontSize_; }
    // Changes the font of a system-font label (other kinds ignore it).
    void setSystemFontName(const std::string& name);
    const std::string& getSystemFontName() const { return fontName_; }

    // The colour of the glyphs, multiplied with the node's colour and opacity when drawn.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return look_.fill; }
    // An outline of `size` pixels around FreeType text (bitmap fonts carry their own look).
    void enableOutline(const Color4B& color, int size);
    void disableOutline();

    // The FreeType text as a texture, rendered now if needed; null for bitmap-font labels and
    // empty text.
    Texture* getTexture();

    void draw(Renderer& renderer, const DrawContext& context) override;

protected:
    Label();

private:
    static RefPtr<Label> createFreeType(Kind kind, const std::string& text, const std::string& fontName,
                                        float fontSize, const Size& dimensions, TextHAlignment hAlignment,
                                        TextVAlignment vAlignment);
    void useFreeType(Kind kind, const std::string& fontName, float fontSize);
    void setFontSize(float size);
    void relayout();
    void drawBitmapFont(Renderer& renderer, const DrawContext& context);
    void drawTexture(Renderer& renderer, const DrawContext& context);

    Kind kind_ = Kind::SYSTEM_FONT;
    std::string text_;
    std::u32string codePoints_;
    TextBlockStyle style_;
    TrueTypeLook look_;
    float fontSize_ = DEFAULT_FONT_SIZE;
    std::string fontName_;  // .fnt path, TTF path or system font name

    RefPtr<BitmapFont> bitmapFont_;
    FontFace* face_ = nullptr;
    std::optional<BitmapFontText> bitmapText_;
    std::optional<TrueTypeText> trueTypeText_;
    RefPtr<Texture> texture_;
    bool textureDirty_ = true;
};

}  // namespace engine
