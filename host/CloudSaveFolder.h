#pragma once
// The desktop host's cloud: the last save the game uploaded, kept as one file in a folder that
// several data folders may share, as several phones share one account's cloud save.

#include <optional>
#include <string>

class CloudSaveFolder {
public:
    static constexpr const char* kFileName = "cloudSave.json";

    // `folder` is created when missing (a log line if that fails).
    explicit CloudSaveFolder(std::string folder);

    // Replaces the stored save with `text`, whole. False (with a log line) when it failed.
    bool Store(const std::string& text) const;
    // The stored save, or nothing when none was stored yet.
    std::optional<std::string> Load() const;
    const std::string& Folder() const { return folder_; }

private:
    std::string Path() const { return folder_ + kFileName; }

    std::string folder_;  // ends with '/'
};
