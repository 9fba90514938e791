#pragma once
// What the promotion's picture cache keeps: a server chooses what it sends and how many games
// it lists, so the cache holds only pictures (a PNG or WebP header within the picture limits),
// each at most kMaxPictureBytes, at most kMaxFolderBytes in all, and only the pictures that the
// latest configuration names.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace picture_cache {

// A promoted picture is a few kilobytes; a whole configuration's worth is well under 1 MiB.
constexpr uintmax_t kMaxPictureBytes = 4u << 20;
constexpr uintmax_t kMaxFolderBytes = 32u << 20;

// Whether a download may be written to `path` in the cache: a picture of allowed size, small
// enough, and with room in the folder (the file it replaces counts as free). Logs a refusal.
bool MayStore(const std::vector<uint8_t>& body, const std::string& path);

// Deletes every file in the cache folder whose path is not in `kept` (full paths).
void EvictAllBut(const std::set<std::string>& kept);

}  // namespace picture_cache
