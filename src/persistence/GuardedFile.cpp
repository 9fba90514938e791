#include "persistence/GuardedFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/files/AtomicWrite.h"
#include "engine/files/FileWriterThread.h"
#include "persistence/JsonFileSupport.h"

namespace guarded_file {
namespace {

constexpr const char* kTag = "FileManager";

// The file's bytes; a file longer than the read cap counts as damaged (nothing usable).
struct FileBytes {
    bool exists = false;
    std::optional<std::string> text;
};

FileBytes ReadCapped(const std::string& path, const Readable& readable) {
    std::optional<std::string> bytes = json_file::ReadFilePrefix(path, json_file::kMaxReadBytes + 1);
    if (!bytes) return {};
    if (bytes->size() > json_file::kMaxReadBytes || !readable(*bytes)) return {true, std::nullopt};
    return {true, std::move(bytes)};
}

void SetAside(const std::string& path) {
    const std::string damaged = DamagedPath(path);
    if (std::rename(path.c_str(), damaged.c_str()) == 0)
        engine::Log::warning(kTag, "%s cannot be read; kept as %s", path.c_str(), damaged.c_str());
    else
        engine::Log::warning(kTag, "%s cannot be read and cannot be moved aside: %s", path.c_str(),
                             std::strerror(errno));
}

}  // namespace

std::string BackupPath(const std::string& path) { return path + ".bak"; }

std::string DamagedPath(const std::string& path) { return path + ".damaged"; }

std::optional<std::string> Read(const std::string& path, const Readable& readable) {
    FileBytes current = ReadCapped(path, readable);
    if (current.text) return current.text;
    if (current.exists) SetAside(path);

    const FileBytes backup = ReadCapped(BackupPath(path), readable);
    if (backup.text) {
        if (current.exists) engine::Log::warning(kTag, "using the previous save %s", BackupPath(path).c_str());
        return backup.text;
    }
    if (backup.exists) engine::Log::warning(kTag, "the backup %s cannot be read either", BackupPath(path).c_str());
    if (current.exists || backup.exists) return std::string();
    return std::nullopt;
}

namespace {

// A second name for the current file becomes the backup in one rename, so the backup is always
// a whole earlier version. Nothing to do before the first write.
void KeepBackup(const std::string& path) {
    const std::string backup = BackupPath(path);
    // Named like the atomic writer's temporary files, so a kill right here leaves nothing that
    // the start-up clean-up would not remove.
    const std::string link = backup + ".tmp" + std::to_string(::getpid()) + "-0";
    ::unlink(link.c_str());
    if (::link(path.c_str(), link.c_str()) == 0) {
        if (std::rename(link.c_str(), backup.c_str()) != 0)
            engine::Log::debug(kTag, "cannot keep %s: %s", backup.c_str(), std::strerror(errno));
        ::unlink(link.c_str());  // still there when it already was the backup
    }
}

}  // namespace

// The backup and the write are one queued write, so the backup is always the file's previous
// version however many saves wait behind it.
bool Write(const std::string& path, const std::string& text) {
    return engine::FileWriterThread::queue(path, [path, text] {
        KeepBackup(path);
        return engine::writeFileAtomically(path, text);
    });
}

}  // namespace guarded_file
