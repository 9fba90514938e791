#pragma once
// Shaping of FreeType texts with HarfBuzz: a line is cut into runs that one face draws (the
// label's face, or the fallback face for the run's script), and each run is shaped with its
// face, so conjuncts, vowel signs, tone marks and ligatures come out as a native reader expects.

#include "engine/text/FontFace.h"
#include "engine/text/TextLayout.h"

namespace engine {

class TextShaper : public LineShaper {
public:
    // `primary` must not be null.
    TextShaper(FontFace* primary, int pixelSize) : primary_(primary), pixelSize_(pixelSize) {}
    std::vector<LaidOutGlyph> shapeLine(const std::u32string& text, size_t begin, size_t end) const override;

private:
    FontFace* primary_;
    int pixelSize_;
};

}  // namespace engine
