#pragma once
// File access for the engine and the game: assets are found through an ordered list of search
// paths, and everything the game writes goes to one writable directory. Absolute paths are used
// as they are; relative names are looked up in each search path in turn. Writes are atomic (see
// AtomicWrite.h). Used from the engine thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();
    // Drops the instance: the next getInstance starts with default search paths and writable path.
    static void reset();

    // Folders searched for relative names, first match wins. Each entry is stored with a trailing
    // '/'; an empty entry means the working directory. The default is the working directory alone.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The path of an existing regular file, or empty when no search path has it.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    // Like isFileExist, for folders.
    bool isDirectoryExist(const std::string& path) const;

    // Creates the folder and any missing parents; true when it exists afterwards.
    bool createDirectory(const std::string& path) const;
    // Removes one file (not a folder); true when it was there and is now gone.
    bool removeFile(const std::string& path) const;

    // The whole file; empty with a log line when it cannot be found or read.
    std::vector<uint8_t> getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;
    // A property list dictionary; empty with a log line when missing or malformed.
    ValueMap getValueMapFromFile(const std::string& filename) const;

    // The folder for every file the game writes, ending with '/'. Created when set, and on first
    // use when never set, which gives $XDG_DATA_HOME/tandrelle/ (else ~/.local/share/tandrelle/).
    void setWritablePath(const std::string& path);
    std::string getWritablePath();
    static std::string defaultWritablePath();

    // Atomic writes to `path` as given (not searched); false with a log line on failure.
    bool writeStringToFile(const std::string& contents, const std::string& path) const;
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) const;
    bool writeValueMapToFile(const ValueMap& map, const std::string& path) const;

private:
    // The first existing candidate for `name` (itself when absolute), or empty.
    std::string resolve(const std::string& name, bool (*exists)(const std::string&)) const;
    // False with a log line when the file is missing or unreadable.
    template <class Bytes>
    bool readContents(const std::string& filename, Bytes& out) const;

    std::vector<std::string> searchPaths_{""};
    std::string writablePath_;
};

// The first maxBytes bytes of the file (any path, read with the C file functions so that it works
// at exit too), or nothing when it cannot be opened.
std::optional<std::string> readFilePrefix(const std::string& path, size_t maxBytes);

}  // namespace engine
