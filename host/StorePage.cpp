#include "StorePage.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/base/Log.h"

extern char** environ;

namespace store_page {
namespace {
constexpr const char* kTag = "DesktopHost";
constexpr const char* kOpener = "xdg-open";
constexpr const char* kStorePagePrefix = "https://play.google.com/store/apps/details?id=";
}  // namespace

bool IsPlainPackageName(const std::string& package) {
    if (package.empty()) return false;
    for (unsigned char c : package)
        if (!std::isalnum(c) && c != '.' && c != '_') return false;
    return true;
}

std::string UrlFor(const std::string& package) { return kStorePagePrefix + package; }

bool OpenInBrowser(const std::string& url) {
    std::string opener = kOpener;
    std::string argument = url;
    char* arguments[] = {opener.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, kOpener, nullptr, nullptr, arguments, environ);
    if (error != 0) {
        engine::Log::debug(kTag, "cannot start %s: %s", kOpener, std::strerror(error));
        return false;
    }
    // The opener hands the page to the browser and ends; reaping it keeps no zombie around.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace store_page
