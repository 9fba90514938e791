#pragma once
// The FreeType fonts of the process: TTF files of the game's assets, the system fonts, and the
// fallback chain that lets any language be drawn. A code point missing from the chosen font is
// drawn with the first fallback that has it:
//   DejaVu Sans, Droid Sans Fallback (Japanese, Chinese), WenQuanYi Micro Hei (Korean Hangul,
//   which Droid Sans Fallback lacks), Noto Sans Thai, Noto Sans Devanagari.
// Faces load on first use and stay for the process's life.

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/text/FontFace.h"

namespace engine {

class FontLibrary {
public:
    static FontLibrary* getInstance();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // A TTF file found through the asset search paths. Missing or unreadable: one log line
    // (per name) and the default face.
    FontFace* fontFile(const std::string& path);
    // A font by platform name. Empty and the usual sans-serif names give DejaVu Sans; a name
    // ending in ".ttf"/".otf" is read as a font file; any other name logs once and gives DejaVu.
    FontFace* systemFont(const std::string& name);
    // DejaVu Sans; null only when the system has no fonts at all (logged once).
    FontFace* defaultFace();
    // The face that draws the code point: `primary` when it has the glyph, else the first
    // fallback with it, else `primary` (which then draws its missing-glyph box).
    FontFace* faceFor(FontFace* primary, char32_t codePoint);

private:
    enum class Source { ASSET, SYSTEM };

    FontLibrary();
    // The cached face of a file, loaded on first use; null (remembered) when unreadable.
    FontFace* load(const std::string& path, Source source);
    FontFace* orDefault(FontFace* face, const std::string& failureMessage);
    void logOnce(const std::string& message);

    FT_LibraryRec_* library_ = nullptr;
    std::map<std::string, std::unique_ptr<FontFace>> faces_;  // null entries remember failures
    std::set<std::string> loggedMessages_;
};

}  // namespace engine
