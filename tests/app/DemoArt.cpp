/*
 * Paints textures pixel by pixel in memory. The rectangle and the disc share one painter, which
 * asks for each pixel how much of it the shape covers and stores that as alpha; the glow has its
 * own loop, with alpha falling by distance from the centre. Sizes below 1 are raised to 1, so
 * there is always a pixel to paint.
 */
#include "DemoArt.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tandrelle {
namespace {

using engine::Color4B;
using engine::Image;

// How much of the pixel at (x, y) lies inside a rounded rectangle, from its signed distance.
float roundedRectCoverage(float x, float y, float width, float height, float radius) {
    // Distance past the straight part of the side, 0 within it. With width 100 and radius 20, x =
    // 95 gives 45 - 30 = 15.
    float dx = std::max(std::fabs(x - width / 2.f) - (width / 2.f - radius), 0.f);
    float dy = std::max(std::fabs(y - height / 2.f) - (height / 2.f - radius), 0.f);
    float distanceOutside = std::sqrt(dx * dx + dy * dy) - radius;
    // A pixel centre right on the edge counts as half covered; half a pixel further in gives 1,
    // half a pixel further out 0.
    return std::clamp(0.5f - distanceOutside, 0.f, 1.f);
}

engine::RefPtr<engine::Texture> paint(int width, int height, int radius, const Color4B& fill, const std::string& name) {
    Image image;
    image.width = std::max(width, 1);
    image.height = std::max(height, 1);
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
    // A radius above half the shorter side would make the straight part negative.
    float r = std::clamp(float(radius), 0.f, std::min(image.width, image.height) / 2.f);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Adding 0.5 samples the pixel's centre, not its corner.
            float coverage = roundedRectCoverage(x + 0.5f, y + 0.5f, float(image.width), float(image.height), r);
            uint8_t* pixel = image.pixel(x, y);
            pixel[0] = fill.r;
            pixel[1] = fill.g;
            pixel[2] = fill.b;
            // Only alpha carries the smooth edge; the colour stays whole up to the rim.
            pixel[3] = static_cast<uint8_t>(std::lround(fill.a * coverage));
        }
    }
    return engine::Texture::create(std::move(image), name);
}

}  // namespace

engine::RefPtr<engine::Texture> makeRoundedRectTexture(int width, int height, int radius, const Color4B& fill) {
    return paint(width, height, radius, fill, "demo:rounded-rect");
}

engine::RefPtr<engine::Texture> makeDiscTexture(int diameter) {
    // With the radius at half the side no straight part is left, so the square becomes a circle.
    return paint(diameter, diameter, diameter / 2, Color4B::WHITE, "demo:disc");
}

engine::RefPtr<engine::Texture> makeGlowTexture(int diameter) {
    Image image;
    image.width = image.height = std::max(diameter, 1);
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
    float radius = image.width / 2.f;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Scaled so that 0 is the centre and 1 the rim; the corners exceed 1 and are clamped
            // to transparent below.
            float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius) / radius;
            float strength = std::clamp(1.f - distance, 0.f, 1.f);
            uint8_t* pixel = image.pixel(x, y);
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = static_cast<uint8_t>(std::lround(255.f * strength));
        }
    }
    return engine::Texture::create(std::move(image), "demo:glow");
}

}  // namespace tandrelle
