/*
 * Checks an address against three allowed prefixes, then starts the opener as a child process and
 * leaves the waiting to a detached thread.
 */
#include "host/BrowserOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <thread>

#include "engine/base/Log.h"

extern char** environ;

namespace {

constexpr const char* kTag = "DesktopHost";
constexpr const char* kOpener = "xdg-open";

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// A variable that is set but empty counts as not set.
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

bool HasDesktopDisplay() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

bool IsOpenableAddress(const std::string& url) {
    return StartsWith(url, "http://") || StartsWith(url, "https://") || StartsWith(url, "file://");
}

bool OpenInBrowser(const std::string& url) {
    if (!IsOpenableAddress(url)) {
        engine::Log::debug(kTag, "not a web or file address, not opened: %s", url.c_str());
        return false;
    }
    // The argument array needs writable char pointers, so both strings are copied; the copies must
    // live until the spawn call returns.
    std::string opener = kOpener;
    std::string address = url;
    char* argv[] = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    // The spawn call returns its error number directly, so errno is not consulted.
    const int error = posix_spawnp(&child, kOpener, nullptr, nullptr, argv, environ);
    if (error != 0) {
        engine::Log::debug(kTag, "%s could not be started (error %d) for %s", kOpener, error, url.c_str());
        return false;
    }
    // The opener returns once the browser has the page; collect it so it leaves no zombie.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    engine::Log::debug(kTag, "opened %s with %s", url.c_str(), kOpener);
    return true;
}
