/*
 * Keeps one font per exact path string in a process-wide map, so two spellings of the same file
 * load twice. The constructor indexes the parsed glyphs and kerning pairs for lookup, while the
 * page texture waits until getPageTexture is first called.
 */
#include "engine/text/BitmapFont.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/base/SingletonResets.h"
#include "engine/render/AssetBytes.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

std::map<std::string, RefPtr<BitmapFont>>& cache() {
    static std::map<std::string, RefPtr<BitmapFont>> fonts;
    return fonts;
}

// The left character fills the high 32 bits, so order matters: A (0x41) then V (0x56) gives
// 0x4100000056, and V then A another key.
uint64_t pairKey(char32_t left, char32_t right) { return (static_cast<uint64_t>(left) << 32) | right; }

// Keeps the trailing slash so a file name can be appended directly: "fonts/a.fnt" gives "fonts/",
// and "a.fnt" gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

// Failures are not cached, so a later call reads the file again.
RefPtr<BitmapFont> BitmapFont::load(const std::string& fntPath) {
    auto cached = cache().find(fntPath);
    if (cached != cache().end()) return cached->second;
    std::vector<uint8_t> bytes;
    if (!readAssetBytes(fntPath, bytes)) return nullptr;
    BitmapFontDef def;
    if (!parseBitmapFont(std::string(bytes.begin(), bytes.end()), def)) return nullptr;
    RefPtr<BitmapFont> font(new BitmapFont(fntPath, std::move(def)));
    cache()[fntPath] = font;
    singleton_resets::Register(&purgeCache, singleton_resets::Kind::Service);
    return font;
}

void BitmapFont::purgeCache() {
    singleton_resets::Forget(&purgeCache);
    cache().clear();
}

BitmapFont::BitmapFont(std::string path, BitmapFontDef def) : path_(std::move(path)), def_(std::move(def)) {
    for (const BitmapFontChar& c : def_.chars) chars_[c.id] = c;
    for (const BitmapFontKerning& k : def_.kernings) kernings_[pairKey(k.first, k.second)] = k.amount;
}

const BitmapFontChar* BitmapFont::findChar(char32_t codePoint) const {
    auto it = chars_.find(codePoint);
    if (it != chars_.end()) return &it->second;
    if (reportedMissing_.insert(codePoint).second)
        Log::debug("BitmapFont", "%s has no glyph for U+%04X", path_.c_str(), static_cast<unsigned>(codePoint));
    return nullptr;
}

int BitmapFont::kerning(char32_t left, char32_t right) const {
    auto it = kernings_.find(pairKey(left, right));
    return it == kernings_.end() ? 0 : it->second;
}

Texture* BitmapFont::getPageTexture() {
    // The flag is set even when the lookup gives null, so a missing page is requested only once
    // per font.
    if (!pageLoaded_) {
        page_ = TextureCache::getInstance()->getTexture(folderOf(path_) + def_.pageFile);
        pageLoaded_ = true;
    }
    return page_.get();
}

}  // namespace engine
