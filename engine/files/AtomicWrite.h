#pragma once
// Whole-file writes that a crash cannot leave half done. Every file the game writes goes
// through here.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Writes `size` bytes to `path` so that the file holds either its old contents or all of the new
// ones, never a part: the bytes go to a temporary file in the same folder, are flushed to the
// disk, and the temporary file is renamed over `path`. On failure the old file is untouched, no
// temporary file is left behind, a log line says why, and the result is false. The folder must
// exist.
bool writeFileAtomically(const std::string& path, const void* data, size_t size);
bool writeFileAtomically(const std::string& path, std::string_view contents);

// A save: the write above, handed to the file writer thread when it runs (FileWriterThread.h) so
// that the caller does not wait for the disk. True when written or queued; a queued write that
// fails is logged by the writer.
bool queueFileWrite(const std::string& path, std::string contents);

// While set, every write above reports success and writes nothing: a process that plays a copy
// of the game (the strong autoplay's candidate shots) must leave the player's files alone.
void setWritesDiscarded(bool discarded);

// Deletes the temporary files a killed writer left in the folder: those of this naming whose
// process is gone. Returns how many were deleted.
int removeStaleTemporaryFiles(const std::string& folder);

}  // namespace engine
