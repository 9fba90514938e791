#include "engine/files/GuardedFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

#include "engine/base/Log.h"
#include "engine/files/AtomicWrite.h"
#include "engine/files/FileUtils.h"
#include "engine/files/FileWriterThread.h"

namespace engine::guarded_file {
namespace {

constexpr const char* kTag = "GuardedFile";

// The file's bytes; a file longer than the read cap counts as damaged (nothing usable).
struct FileBytes {
    bool exists = false;
    std::optional<std::string> text;
};

FileBytes ReadCapped(const std::string& path, const Readable& readable) {
    std::optional<std::string> bytes = readFilePrefix(path, kMaxReadBytes + 1);
    if (!bytes) return {};
    if (bytes->size() > kMaxReadBytes || !readable(*bytes)) return {true, std::nullopt};
    return {true, std::move(bytes)};
}

void SetAside(const std::string& path) {
    const std::string damaged = DamagedPath(path);
    if (std::rename(path.c_str(), damaged.c_str()) == 0)
        Log::warning(kTag, "%s cannot be read; kept as %s", path.c_str(), damaged.c_str());
    else
        Log::warning(kTag, "%s cannot be read and cannot be moved aside: %s", path.c_str(), std::strerror(errno));
}

bool Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// A backup that cannot be made would otherwise go unnoticed until the file is damaged.
void WarnNoBackup(const std::string& backup, int error) {
    static std::mutex mutex;
    static std::set<std::string> warned;
    const std::lock_guard<std::mutex> lock(mutex);
    if (warned.insert(backup).second)
        Log::warning(kTag, "cannot keep the backup %s: %s", backup.c_str(), std::strerror(error));
}

}  // namespace

std::string BackupPath(const std::string& path) { return path + ".bak"; }

std::string DamagedPath(const std::string& path) {
    const std::string first = path + ".damaged";
    if (!Exists(first)) return first;
    std::string numbered;
    for (int copy = 2; copy <= kMaxDamagedCopies; ++copy) {
        numbered = first + "." + std::to_string(copy);
        if (!Exists(numbered)) return numbered;
    }
    return numbered;
}

std::optional<std::string> Read(const std::string& path, const Readable& readable) {
    FileBytes current = ReadCapped(path, readable);
    if (current.text) return current.text;
    if (current.exists) SetAside(path);

    const FileBytes backup = ReadCapped(BackupPath(path), readable);
    if (backup.text) {
        if (current.exists) Log::warning(kTag, "using the previous version %s", BackupPath(path).c_str());
        return backup.text;
    }
    // Set aside too, so the next writes, which rotate a new backup in, cannot erase it.
    if (backup.exists) SetAside(BackupPath(path));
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
        if (std::rename(link.c_str(), backup.c_str()) != 0) WarnNoBackup(backup, errno);
        ::unlink(link.c_str());  // still there when it already was the backup
    } else if (errno != ENOENT) {
        WarnNoBackup(backup, errno);
    }
}

}  // namespace

// The backup and the write are one queued write (FileWriterThread.h), so the backup is always
// the file's previous version however many saves wait behind it.
bool Write(const std::string& path, const std::string& text) {
    return FileWriterThread::queue(path, [path, text] {
        KeepBackup(path);
        return writeFileAtomically(path, text);
    });
}

}  // namespace engine::guarded_file
