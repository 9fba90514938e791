/*
 * Finds files by name through an ordered list of folders, reads them whole and hands writes to the
 * file writer queue. The read methods of the class all pass through one path: wait for a queued
 * write, resolve the name to a full path, then load the bytes. Writes and removals skip the search
 * and use the path as given. Failures come back as empty results or false. The writable folder is
 * chosen and created when first asked for, unless one was set before.
 */
#include "engine/files/FileUtils.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/base/SingletonHolder.h"
#include "engine/files/AtomicWrite.h"
#include "engine/files/FileWriterThread.h"
#include "engine/files/PlistReader.h"
#include "engine/files/PlistWriter.h"

namespace engine {
namespace {

constexpr const char* kTag = "FileUtils";
constexpr const char* kAppFolder = "tandrelle";

namespace fs = std::filesystem;

using Holder = SingletonHolder<FileUtils>;

bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string withTrailingSlash(std::string path) {
    // An empty path stays empty; adding the slash would turn it into the root folder.
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// Folders are kept absolute, so a relative folder means the same wherever it is used from.
std::string absoluteFolder(const std::string& path) {
    std::error_code error;
    // Normalising is purely textual: from /home/u, "assets/../data" becomes "/home/u/data/". An
    // empty path skips the conversion and stays empty, and a failed conversion falls back to the
    // path as given.
    fs::path absolute = path.empty() ? fs::path(path) : fs::absolute(path, error).lexically_normal();
    return withTrailingSlash(error ? path : absolute.string());
}

bool isRegularFile(const std::string& path) {
    // With an error code passed in, a missing or unreachable path gives false instead of an
    // exception.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool isDirectory(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// Reads the whole file into a string or a byte vector.
template <class Bytes>
bool readWhole(const std::string& path, Bytes& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

std::string homeFolder() {
    // An empty HOME counts as unset, so the password database is asked next, then the current
    // folder.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    return Holder::get([] { return new FileUtils(); });
}

void FileUtils::reset() { Holder::reset(); }

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const std::string& path : paths) searchPaths_.push_back(absoluteFolder(path));
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string entry = absoluteFolder(path);
    if (front)
        searchPaths_.insert(searchPaths_.begin(), entry);
    else
        searchPaths_.push_back(entry);
}

// The first folder holding the name wins: with "/a/" and "/b/" listed, "x.png" is tried as
// "/a/x.png", then "/b/x.png". Absolute names bypass the list, and "" means not found.
std::string FileUtils::resolve(const std::string& name, bool (*exists)(const std::string&)) const {
    if (name.empty()) return "";
    if (isAbsolute(name)) return exists(name) ? name : "";
    for (const std::string& folder : searchPaths_) {
        std::string candidate = folder + name;
        if (exists(candidate)) return candidate;
    }
    return "";
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    FileWriterThread::waitFor(filename);  // a file still queued for writing is found once written
    return resolve(filename, isRegularFile);
}

bool FileUtils::isFileExist(const std::string& filename) const { return !fullPathForFilename(filename).empty(); }

bool FileUtils::isDirectoryExist(const std::string& path) const { return !resolve(path, isDirectory).empty(); }

bool FileUtils::createDirectory(const std::string& path) const {
    std::error_code error;
    fs::create_directories(path, error);
    // The folder itself is tested because create_directories also returns false when it already
    // exists.
    if (isDirectory(path)) return true;
    Log::warning(kTag, "cannot create folder %s: %s", path.c_str(), error.message().c_str());
    return false;
}

bool FileUtils::removeFile(const std::string& path) const {
    FileWriterThread::waitFor(path);  // a queued write must not bring the file back
    // A missing path or a folder gives false without a log line.
    if (!isRegularFile(path)) return false;
    if (::unlink(path.c_str()) == 0) return true;
    Log::warning(kTag, "cannot remove %s", path.c_str());
    return false;
}

// On failure `out` ends up empty. The getters below ignore the result, so their callers can't tell
// a missing file from an empty one.
template <class Bytes>
bool FileUtils::readContents(const std::string& filename, Bytes& out) const {
    std::string path = fullPathForFilename(filename);
    if (path.empty()) {
        Log::debug(kTag, "file not found: %s", filename.c_str());
        return false;
    }
    if (readWhole(path, out)) return true;
    Log::warning(kTag, "cannot read %s", path.c_str());
    out.clear();
    return false;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
    std::vector<uint8_t> data;
    readContents(filename, data);
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string text;
    readContents(filename, text);
    return text;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    ValueMap map;
    std::string text;
    if (readContents(filename, text)) parsePlistDictionary(text, map, filename);
    return map;
}

void FileUtils::setWritablePath(const std::string& path) {
    writablePath_ = absoluteFolder(path);
    // A folder that can't be created is only logged; the path stays set.
    createDirectory(writablePath_);
}

std::string FileUtils::getWritablePath() {
    if (writablePath_.empty()) setWritablePath(defaultWritablePath());
    return writablePath_;
}

std::string FileUtils::defaultWritablePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME is ignored. With it unset and HOME at /home/u, the result
    // is "/home/u/.local/share/tandrelle/".
    std::string base = dataHome && isAbsolute(dataHome) ? dataHome : homeFolder() + "/.local/share";
    return withTrailingSlash(base) + kAppFolder + "/";
}

bool FileUtils::writeStringToFile(const std::string& contents, const std::string& path) const {
    return queueFileWrite(path, contents);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) const {
    // The string is built with its length, so zero bytes in the data are kept.
    return queueFileWrite(path, std::string(data.begin(), data.end()));
}

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& path) const {
    // The map is turned into text before queueing, so later changes to it don't reach the file.
    return queueFileWrite(path, writePlist(map));
}

std::optional<std::string> readFilePrefix(const std::string& path, size_t maxBytes) {
    FileWriterThread::waitFor(path);  // a read sees the last write queued
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    std::string bytes(maxBytes, '\0');
    // Shrinks to the bytes actually read: a 10-byte file with maxBytes 64 gives 10 bytes. An empty
    // file gives an empty string, while nullopt means it could not be opened.
    bytes.resize(std::fread(bytes.data(), 1, maxBytes, file.get()));
    return bytes;
}

}  // namespace engine
