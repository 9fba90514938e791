#pragma once
// A loaded BMFont: its glyph table and, once something draws with it, its page texture. Fonts
// are cached by file name, so every label of a font shares one table and one texture.

#include <set>
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/formats/BitmapFontFormat.h"
#include "engine/render/Texture.h"

namespace engine {

class BitmapFont : public Ref {
public:
    // Null when the file is missing or not a bitmap font (the parser logs the latter).
    static RefPtr<BitmapFont> load(const std::string& fntPath);
    static void purgeCache();

    const BitmapFontDef& getDef() const { return def_; }
    // The glyph of a code point; null, with one log line per missing code point, when absent.
    const BitmapFontChar* findChar(char32_t codePoint) const;
    int kerning(char32_t left, char32_t right) const;
    // The page picture (beside the .fnt file) through the texture cache; null when missing.
    Texture* getPageTexture();

private:
    BitmapFont(std::string path, BitmapFontDef def);

    std::string path_;
    BitmapFontDef def_;
    std::unordered_map<char32_t, BitmapFontChar> chars_;
    std::unordered_map<uint64_t, int> kernings_;
    RefPtr<Texture> page_;
    bool pageLoaded_ = false;
    mutable std::set<char32_t> reportedMissing_;
};

}  // namespace engine
