/*
 * Turns a picture's URL into the path of its cached copy. PathFor joins Folder and FileNameFor,
 * and IsCachedPath compares against the same Folder, so the two agree on where a picture lies. The
 * URL check stands apart: building a name or path does not call it.
 */
#include "promotion/PictureCache.h"

#include <cctype>
#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "engine/base/Fingerprint.h"
#include "engine/files/FileUtils.h"

namespace picture_cache {
namespace {

bool IsPlainNameCharacter(unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; }

// A URL ending in '/' gives an empty segment, and FileNameFor then uses the fingerprint alone. A
// query stays in: "a.png?v=2" later becomes "a.png_v_2".
std::string LastSegment(const std::string& url) {
    const size_t slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

std::string PlainSegment(const std::string& segment) {
    std::string plain;
    for (unsigned char c : segment) plain += IsPlainNameCharacter(c) ? static_cast<char>(c) : '_';
    if (plain.size() > kMaxSegmentLength) plain = plain.substr(plain.size() - kMaxSegmentLength);
    return plain;
}

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

std::string Folder() { return engine::FileUtils::getInstance()->getWritablePath() + kFolderName; }

std::string FileNameFor(const std::string& url) {
    // 16 hex digits and the closing zero.
    char fingerprint[17];
    std::snprintf(fingerprint, sizeof fingerprint, "%016" PRIx64, engine::Fingerprint::of(url));
    const std::string segment = PlainSegment(LastSegment(url));
    return segment.empty() ? std::string(fingerprint) : std::string(fingerprint) + "-" + segment;
}

std::string PathFor(const std::string& url) { return Folder() + FileNameFor(url); }

bool IsCachedPath(const std::string& path) {
    const std::string folder = Folder();
    // The size test refuses the folder itself; the search for a further '/' refuses anything in a
    // subfolder.
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path.find('/', folder.size()) == std::string::npos;
}

bool IsFetchableUrl(const std::string& url) {
    return StartsWithIgnoringCase(url, "http://") || StartsWithIgnoringCase(url, "https://");
}

}  // namespace picture_cache
