/*
 * Builds one line of memory figures from the system's peak resident size for this process and the
 * counters kept by engine::Texture.
 */
#include "app/MemoryFigures.h"

#include <sys/resource.h>

#include <cstdio>

#include "engine/render/Texture.h"

namespace tandrelle {
namespace {

constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

double peakResidentMegabytes() {
    rusage usage{};
    // A failed query counts as 0.0, so the summary is still produced.
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
    return static_cast<double>(usage.ru_maxrss) * 1024.0 / kBytesPerMegabyte;  // ru_maxrss is in KiB
}

}  // namespace

std::string memorySummary() {
    char text[200];
    // Text beyond 199 characters is cut, leaving room for the terminator.
    std::snprintf(text, sizeof text,
                  "peak resident %.1f MB, texture pixels %.1f MB held (%zu textures), %.1f MB at most, %.1f MB decoded "
                  "when drawn",
                  peakResidentMegabytes(), engine::Texture::getLivePixelBytes() / kBytesPerMegabyte,
                  engine::Texture::getLiveCount(), engine::Texture::getPeakPixelBytes() / kBytesPerMegabyte,
                  engine::Texture::getDecodedOnUseBytes() / kBytesPerMegabyte);
    return text;
}

}  // namespace tandrelle
