#pragma once
// Files that keep their previous version beside them ("<name>.bak"): every write first turns the
// current file into the backup, then replaces it atomically. A file that cannot be read is
// moved aside ("<name>.damaged", then ".damaged.2" and on, so a later damage never erases an
// earlier one) and the backup is read in its place, so one damaged byte never costs the
// player's progress or settings.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace engine::guarded_file {

// The size cap these files are read with: far above the largest real one (a save of a few
// kilobytes with thousands of stars), small enough to refuse a runaway file.
inline constexpr size_t kMaxReadBytes = 1 << 20;
// Damaged copies kept of one file; past this many the last one is replaced.
inline constexpr int kMaxDamagedCopies = 9;

// Whether the bytes of a file read back as a usable record.
using Readable = std::function<bool(const std::string& text)>;

// The text of the file or, when it is damaged or missing, of its backup. Nothing when neither
// exists. A damaged file with no usable backup reads as an empty text (the caller's defaults);
// a damaged backup is set aside as well. Damage is logged at warning level.
std::optional<std::string> Read(const std::string& path, const Readable& readable);

// Makes the current file (if any) the backup, then writes the text in its place atomically. A
// backup that cannot be made (a folder in its place) is logged at warning level, once a path.
bool Write(const std::string& path, const std::string& text);

std::string BackupPath(const std::string& path);
// Where the next damaged copy of `path` goes: the first free of "<path>.damaged",
// "<path>.damaged.2" ... up to kMaxDamagedCopies.
std::string DamagedPath(const std::string& path);

}  // namespace engine::guarded_file
