/*
 * Decides what enters and what stays in the picture cache. MayStore judges a downloaded body
 * before it is written, and EvictAllBut deletes the entries that the given set of paths doesn't
 * name. No totals are kept between calls: both functions walk the folder as it is on disk.
 */
#include "promotion/PictureCacheUpkeep.h"

#include <filesystem>
#include <optional>

#include "engine/base/Log.h"
#include "engine/render/ImageHeader.h"
#include "promotion/PictureCache.h"

namespace picture_cache {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTag = "MoreManager";

// The bytes of the cache's files, leaving out `replaced`.
uintmax_t FolderBytesBesides(const std::string& replaced) {
    uintmax_t total = 0;
    std::error_code error;
    for (auto it = fs::directory_iterator(Folder(), error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        if (it->path() == fs::path(replaced) || !it->is_regular_file(error)) continue;
        const uintmax_t size = it->file_size(error);
        // On failure file_size returns the largest uintmax_t, which would wrap the total, so such
        // a file counts as nothing.
        if (!error) total += size;
    }
    return total;
}

}  // namespace

// The folder is walked last, only for a body that passed the cheaper tests. Exact limits are
// allowed: 30 MiB of other files leave room for 2 MiB, not for 3.
bool MayStore(const std::vector<uint8_t>& body, const std::string& path) {
    const std::optional<engine::ImageSize> size = engine::readImageSize(body.data(), body.size());
    const char* refusal = nullptr;
    if (!size || !engine::isPictureSizeAllowed(*size))
        refusal = "is no picture of an allowed size";
    else if (body.size() > kMaxPictureBytes)
        refusal = "is larger than a promoted picture may be";
    else if (FolderBytesBesides(path) + body.size() > kMaxFolderBytes)
        refusal = "does not fit in the picture cache";
    if (refusal) engine::Log::warning(kTag, "the download for %s %s; not kept", path.c_str(), refusal);
    return refusal == nullptr;
}

void EvictAllBut(const std::set<std::string>& kept) {
    std::error_code error;
    for (auto it = fs::directory_iterator(Folder(), error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        // Compares spelling, so `kept` must hold paths built on Folder() as the iterator builds
        // them.
        if (kept.count(it->path().string())) continue;
        std::error_code removal;
        if (fs::remove_all(it->path(), removal) > 0)
            engine::Log::debug(kTag, "no configuration names %s; deleted", it->path().c_str());
    }
}

}  // namespace picture_cache
