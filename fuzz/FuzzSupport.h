#pragma once
// What the fuzz targets share: a private folder that stands in for the asset root and the
// writable directory, a quiet log, and a way to put the fuzzer's bytes into a file there.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz_support {

// Once per process: the folders, the engine's file search path and writable path, no log echo.
void SetUpFolders();

// Held for the run of one input: sets the folders up, and afterwards drops the log lines the
// input wrote, so that memory the input kept is only ever a real leak (libFuzzer then runs the
// leak check, which is slow, only when an input ends holding more memory than it started with).
struct Input {
    Input() { SetUpFolders(); }
    ~Input();
};
// The folders, ending with '/'.
const std::string& AssetDir();
const std::string& DataDir();

// Writes the bytes to the file (name relative to the folder), creating its sub-folder.
void WriteFile(const std::string& folder, const std::string& name, const uint8_t* data, size_t size);
// Deletes everything in the writable directory (the files one input left behind).
void ClearDataDir();

inline std::string_view Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz_support
