/*
 * Inspects a folder on disk and describes the first thing wrong with it, or returns an empty text.
 * The asset check only reads, going from existence to kind to contents, while the data check may
 * create the folder and briefly writes a file in it. File system errors are taken through error
 * codes, so they end as a message and not as an exception.
 */
#include "app/FolderChecks.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "core/MainManager.h"
#include "persistence/FileManager.h"

namespace tandrelle {
namespace {

namespace fs = std::filesystem;

// The files without which no screen can be drawn or labelled.
std::vector<std::string> requiredAssets() {
    std::vector<std::string> names = {FileManager::kTextFile};
    const std::vector<std::string>& sheets = MainManager::GetSpriteSheetFiles();
    names.insert(names.end(), sheets.begin(), sheets.end());
    return names;
}

// Names at most three files and counts the others, so five missing files read as "a, b, c and 2
// more". This keeps the message to one line.
std::string listMissing(const fs::path& folder) {
    std::vector<std::string> missing;
    for (const std::string& name : requiredAssets()) {
        std::error_code error;
        if (!fs::is_regular_file(folder / name, error)) missing.push_back(name);
    }
    if (missing.empty()) return "";
    std::string text = missing.front();
    constexpr size_t kNamesShown = 3;
    for (size_t i = 1; i < missing.size() && i < kNamesShown; ++i) text += ", " + missing[i];
    if (missing.size() > kNamesShown) text += " and " + std::to_string(missing.size() - kNamesShown) + " more";
    return text;
}

}  // namespace

std::string describeAssetFolderProblem(const std::string& folder) {
    std::error_code error;
    if (!fs::exists(folder, error)) return "no such folder " + folder;
    if (!fs::is_directory(folder, error)) return folder + " is not a folder";
    std::string missing = listMissing(folder);
    if (!missing.empty()) return folder + " is not a generated asset folder: it has no " + missing;
    return "";
}

std::string describeDataFolderProblem(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // The folder's presence decides, not the error code of the creation, so a folder that already
    // existed passes.
    if (!fs::is_directory(folder, error)) return "cannot create the folder " + folder;
    // Permission bits say little to root, so the check writes a small file and removes it.
    const fs::path probe = fs::path(folder) / ".tandrelle-write-check";
    // A failed open or write leaves the stream false. The temporary stream closes at the end of
    // this statement, before the file is removed.
    bool written = static_cast<bool>(std::ofstream(probe) << "ok\n");
    fs::remove(probe, error);
    if (!written) return "cannot write into the folder " + folder;
    return "";
}

}  // namespace tandrelle
