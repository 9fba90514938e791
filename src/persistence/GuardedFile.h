#pragma once
// The save and device settings files keep their previous version beside them ("<name>.bak"):
// every write first turns the current file into the backup, then replaces it atomically. A file
// that cannot be read is moved aside ("<name>.damaged", kept for a look later) and the backup is
// read in its place, so one damaged byte never costs the player's progress.

#include <functional>
#include <optional>
#include <string>

namespace guarded_file {

// Whether the bytes of a file read back as a usable record.
using Readable = std::function<bool(const std::string& text)>;

// The text of the file or, when it is damaged or missing, of its backup. Nothing when neither
// exists. A damaged file with no usable backup reads as an empty text (the caller's defaults).
// Damage is logged at warning level.
std::optional<std::string> Read(const std::string& path, const Readable& readable);

// Makes the current file (if any) the backup, then writes the text in its place atomically.
bool Write(const std::string& path, const std::string& text);

std::string BackupPath(const std::string& path);
std::string DamagedPath(const std::string& path);

}  // namespace guarded_file
