/*
 * Finds, loads and caches the font faces of the process. Requests go through load(), which keys
 * faces by source and path, and orDefault() turns a failed request into a log line and the default
 * face. faceFor() decides per code point, walking the fallback files until one has the glyph. The
 * library owns the faces, so callers hold plain pointers that must not outlive it.
 */
#include "engine/text/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/render/AssetBytes.h"

namespace engine {
namespace {

constexpr const char* kTag = "FontLibrary";

// faceFor() searches these in order, so the first file with a glyph wins. The first entry is also
// the default face, so moving it changes what failed requests draw with.
constexpr const char* kFallbackFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf",
};

// Names a game asks for when it means "the platform's usual sans-serif font".
constexpr const char* kDefaultNames[] = {"", "Arial", "Helvetica", "sans-serif", "DejaVu Sans", "Roboto"};

bool readSystemFile(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool isDefaultName(const std::string& name) {
    for (const char* defaultName : kDefaultNames) {
        if (name == defaultName) return true;
    }
    return false;
}

}  // namespace

FontLibrary* FontLibrary::getInstance() {
    static FontLibrary library;
    return &library;
}

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&library_) != 0) {
        // With a null library FontFace::load() refuses any bytes, so loads give null instead of
        // calling into FreeType.
        library_ = nullptr;
        Log::error(kTag, "FreeType could not start; text labels stay empty");
    }
}

FontLibrary::~FontLibrary() {
    // Faces must go before the library: FT_Done_FreeType would free them itself, and the FontFace
    // destructors would then release them a second time. Members are destroyed only after this
    // body, so the map is emptied here.
    faces_.clear();
    if (library_) FT_Done_FreeType(library_);
}

FontFace* FontLibrary::load(const std::string& path, Source source) {
    // The prefix keeps an asset and a system file with the same path apart; systemFont() can try
    // both for one name.
    std::string key = (source == Source::ASSET ? "asset:" : "system:") + path;
    auto cached = faces_.find(key);
    if (cached != faces_.end()) return cached->second.get();
    std::vector<uint8_t> bytes;
    bool read = source == Source::ASSET ? readAssetBytes(path, bytes) : readSystemFile(path, bytes);
    std::unique_ptr<FontFace> face = read ? FontFace::load(library_, std::move(bytes), path) : nullptr;
    // Taken before the move below, which leaves face null.
    FontFace* result = face.get();
    faces_[key] = std::move(face);
    return result;
}

void FontLibrary::logOnce(const std::string& message) {
    // The whole message is the key, so two missing fonts log one line each, however often labels
    // ask for them.
    if (loggedMessages_.insert(message).second) Log::warning(kTag, "%s", message.c_str());
}

FontFace* FontLibrary::orDefault(FontFace* face, const std::string& failureMessage) {
    if (face) return face;
    logOnce(failureMessage);
    return defaultFace();
}

FontFace* FontLibrary::defaultFace() {
    FontFace* face = load(kFallbackFiles[0], Source::SYSTEM);
    if (!face) logOnce(std::string("default font missing: ") + kFallbackFiles[0]);
    return face;
}

FontFace* FontLibrary::fontFile(const std::string& path) {
    return orDefault(load(path, Source::ASSET), "font file not found or unreadable: " + path + ", using DejaVu Sans");
}

FontFace* FontLibrary::systemFont(const std::string& name) {
    if (isDefaultName(name)) return defaultFace();
    if (endsWith(name, ".ttf") || endsWith(name, ".otf")) {
        // Assets are tried first, so a game's own file wins over a system file of the same path.
        FontFace* face = load(name, Source::ASSET);
        if (!face) face = load(name, Source::SYSTEM);
        return orDefault(face, "font file not found or unreadable: " + name + ", using DejaVu Sans");
    }
    // A null face leads straight to the log line and the default face.
    return orDefault(nullptr, "unknown system font \"" + name + "\", using DejaVu Sans");
}

FontFace* FontLibrary::faceFor(FontFace* primary, char32_t codePoint) {
    if (primary && primary->hasGlyph(codePoint)) return primary;
    for (const char* file : kFallbackFiles) {
        // Fallbacks are opened only when reached, so text the primary covers costs no extra
        // loading. An absent file gives null and the search moves on.
        FontFace* face = load(file, Source::SYSTEM);
        if (face && face->hasGlyph(codePoint)) return face;
    }
    // This is null if the caller passed a null primary and no fallback has the glyph.
    return primary;
}

}  // namespace engine
