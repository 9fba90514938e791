/*
 * Holds colours as 8-bit channels, white and opaque by default, and multiplies channels for
 * tinting. The product adds 127 before dividing by 255 to round to the nearest value: 128 times
 * 128 gives 64.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

    // Only declared here, because Color3B is still incomplete inside its own body.
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY, ORANGE;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color4B(const Color3B& c, uint8_t alpha) : r(c.r), g(c.g), b(c.b), a(alpha) {}
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }
    // Drops the alpha without multiplying it into the channels.
    constexpr Color3B rgb() const { return {r, g, b}; }

    static const Color4B WHITE, BLACK, TRANSPARENT;
};

// Channel product used by tint and opacity cascading: 255 * 255 -> 255.
constexpr uint8_t multiplyChannel(uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); }

}  // namespace engine
