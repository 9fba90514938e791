#pragma once
// What SDL's software renderer (screenshots, tests, windows without a GPU) needs to draw the
// engine's triangles exactly like the hardware renderers do.

#include <SDL2/SDL.h>

#include "engine/render/Image.h"

namespace engine {

bool isSoftwareRenderer(SDL_Renderer* renderer);

// The software triangle filler maps texture coordinates 0..1 onto texels 0..width-1 rather than
// onto the whole width, so it never shows the last column and row (and reads a two-texel side as
// one texel). A texture one texel wider and higher, with the last column and row repeated once
// more, puts every texel where the coordinates say. This fills that extra column and row of 32-bit
// texels in place, the picture's own `width` x `height` texels being written already.
void repeatLastColumnAndRow(uint8_t* texels, int pitch, int width, int height);

// Draws one triangle. The software renderer draws two triangles that form an axis-aligned
// rectangle as a picture copy, which mirrors the texture when the rectangle is turned by 90 or
// 270 degrees, so triangles go one per call. Its triangle filler also overflows when the texels a
// triangle spans times the pixels it covers pass about a million (a full-screen background), so
// such triangles are cut into four at their edge midpoints, as often as needed. Both halves of a
// rectangle are cut alike, so their shared edge stays without cracks.
void drawSoftwareTriangle(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex& a, const SDL_Vertex& b,
                          const SDL_Vertex& c);

}  // namespace engine
