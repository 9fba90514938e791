/*
 * Detects SDL's software renderer, pads the textures made for it, and splits triangles too large
 * for its filler. drawSoftwareTriangle works out the number of cuts once, from the whole triangle,
 * and drawCut recurses to that fixed depth before it makes any SDL draw call. No state is kept
 * between calls.
 */
#include "engine/backend/sdl/SdlSoftwareQuirks.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Texels spanned times pixels covered, per triangle, that the filler still maps exactly (with a
// margin of two below where errors start).
constexpr double kMaxTexelPixelProduct = 1 << 19;
// Caps the recursion: six cuts already mean 4^6 = 4096 draw calls for one triangle, and a larger
// product is still drawn at that depth.
constexpr int kMaxCuts = 6;

// Gives the same result with p and q swapped, so two triangles that share an edge split it at the
// same point. Colour channels round halves up: 0 and 255 give 128.
SDL_Vertex midpoint(const SDL_Vertex& p, const SDL_Vertex& q) {
    auto mix = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((int(x) + int(y) + 1) / 2); };
    return {
        {(p.position.x + q.position.x) * 0.5f, (p.position.y + q.position.y) * 0.5f},
        {mix(p.color.r, q.color.r), mix(p.color.g, q.color.g), mix(p.color.b, q.color.b), mix(p.color.a, q.color.a)},
        {(p.tex_coord.x + q.tex_coord.x) * 0.5f, (p.tex_coord.y + q.tex_coord.y) * 0.5f}};
}

// Each cut halves both the texels spanned and the pixels covered.
int cutsNeeded(SDL_Texture* texture, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    // Without a texture there are no texels to span, so the triangle is drawn whole.
    if (!texture) return 0;
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    auto span = [](float p, float q, float r) { return std::max({p, q, r}) - std::min({p, q, r}); };
    // Texture coordinates are fractions, so they are scaled to texels here; the longer axis
    // counts.
    double texels = std::max(span(a.tex_coord.x, b.tex_coord.x, c.tex_coord.x) * width,
                             span(a.tex_coord.y, b.tex_coord.y, c.tex_coord.y) * height);
    double pixels =
        std::max(span(a.position.x, b.position.x, c.position.x), span(a.position.y, b.position.y, c.position.y));
    int cuts = 0;
    // 1280 texels over 1280 pixels give 1638400, above the limit of 524288; one cut brings that to
    // 409600 and the loop stops.
    for (double product = texels * pixels; product > kMaxTexelPixelProduct && cuts < kMaxCuts; product /= 4.0) ++cuts;
    return cuts;
}

void drawCut(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex& a, const SDL_Vertex& b,
             const SDL_Vertex& c, int cuts) {
    if (cuts == 0) {
        const SDL_Vertex triangle[3] = {a, b, c};
        SDL_RenderGeometry(renderer, texture, triangle, 3, nullptr, 0);
        return;
    }
    SDL_Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
    // Three corner pieces and then the middle one, each listed in the same winding order as a, b,
    // c.
    drawCut(renderer, texture, a, ab, ca, cuts - 1);
    drawCut(renderer, texture, ab, b, bc, cuts - 1);
    drawCut(renderer, texture, ca, bc, c, cuts - 1);
    drawCut(renderer, texture, ab, bc, ca, cuts - 1);
}

}  // namespace

bool isSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// The buffer must hold height + 1 rows of width + 1 texels, and both sizes must be at least 1,
// since the last column and row are read.
void repeatLastColumnAndRow(uint8_t* texels, int pitch, int width, int height) {
    constexpr int kTexel = 4;
    for (int y = 0; y < height; ++y) {
        uint8_t* row = texels + static_cast<ptrdiff_t>(y) * pitch;
        std::copy_n(row + (width - 1) * kTexel, kTexel, row + width * kTexel);
    }
    // Runs after the columns are extended, so copying width + 1 texels fills the bottom right
    // corner too.
    const uint8_t* lastRow = texels + static_cast<ptrdiff_t>(height - 1) * pitch;
    std::copy_n(lastRow, (width + 1) * kTexel, texels + static_cast<ptrdiff_t>(height) * pitch);
}

void drawSoftwareTriangle(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex& a, const SDL_Vertex& b,
                          const SDL_Vertex& c) {
    drawCut(renderer, texture, a, b, c, cutsNeeded(texture, a, b, c));
}

}  // namespace engine
