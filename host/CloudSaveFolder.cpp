/*
 * Joins the folder and the fixed file name into one path, which both storing and loading use.
 */
#include "host/CloudSaveFolder.h"

#include "engine/base/Log.h"
#include "engine/files/AtomicWrite.h"
#include "engine/files/FileUtils.h"

CloudSaveFolder::CloudSaveFolder(std::string folder) : folder_(std::move(folder)) {
    // Path() joins by plain concatenation, so the slash is needed: "/a" becomes "/a/" and the file
    // "/a/cloudSave.json".
    if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
    if (!engine::FileUtils::getInstance()->createDirectory(folder_)) {
        engine::Log::warning("DesktopHost", "cannot create the cloud folder %s", folder_.c_str());
    }
}

bool CloudSaveFolder::Store(const std::string& text) const { return engine::queueFileWrite(Path(), text); }

std::optional<std::string> CloudSaveFolder::Load() const {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The check keeps "no save yet" apart from a stored save that is empty.
    if (!files->isFileExist(Path())) return std::nullopt;
    return files->getStringFromFile(Path());
}
