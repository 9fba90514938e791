#pragma once
// Where the cross-promotion keeps its downloaded pictures: one folder, "more/", of the writable
// directory. The file name comes from the picture's URL, which a server controls, so it is made
// safe: a fingerprint of the whole URL followed by the URL's last segment reduced to letters,
// digits, '.', '-' and '_' (anything else becomes '_', at most kMaxSegmentLength characters,
// the end kept so the extension stays). The name is never empty, never starts with '.', holds
// no '/', and is the same on every run, so a cached picture is found again; no document can make
// the game write over its own files or outside the folder.

#include <string>

namespace picture_cache {

constexpr const char* kFolderName = "more/";
constexpr size_t kMaxSegmentLength = 80;

// The cache folder's path, ending with '/'.
std::string Folder();
// The plain file name for a picture URL.
std::string FileNameFor(const std::string& url);
// The cached file's full path for a picture URL.
std::string PathFor(const std::string& url);
// True when `path` lies directly in the cache folder (a file the cache may delete).
bool IsCachedPath(const std::string& path);

// Whether a URL may be fetched at all: http:// and https:// only (letter case ignored).
bool IsFetchableUrl(const std::string& url);

}  // namespace picture_cache
