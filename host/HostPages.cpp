/*
 * Builds the addresses and the share text, and delivers them by the best means at hand. An address
 * builder returns an empty string when it has no page, and Open takes that as its sign to log a
 * warning and show nothing. Otherwise Open and Share each try the desktop first and fall back to a
 * toast, so the player still sees the address or text.
 */
#include "host/HostPages.h"

#include <SDL2/SDL.h>

#include "host/BrowserOpener.h"
#include "host/StorePage.h"
#include "host/ToastDisplay.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace host_pages {
namespace {

constexpr const char* kTag = "DesktopHost";
constexpr const char* kMakerPage = "https://www.vantorel.com/";
constexpr const char* kMoreGamesPage = "web/more-games.html";

using game_for_host::Words;

}  // namespace

std::string MakerPageUrl() { return kMakerPage; }

std::string StorePageUrl(const std::string& package) {
    return store_page::IsPlainPackageName(package) ? store_page::UrlFor(package) : "";
}

std::string MoreGamesPageUrl(const std::string& languageCode) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(kMoreGamesPage)) return "";
    const std::string page = "file://" + files->fullPathForFilename(kMoreGamesPage);
    // The page shows English unless its address names another of its languages.
    return languageCode.empty() || languageCode == "en" ? page : page + "#" + languageCode;
}

std::string ShareText(const std::string& ownPackage) {
    return Words(TEXT_SHARE_MESSAGE) + " " + StorePageUrl(ownPackage);
}

void PageOpener::Open(const std::string& url, GlobalTextList caption) const {
    if (url.empty()) {
        engine::Log::warning(kTag, "no page to open for \"%s\"", Words(caption).c_str());
        return;
    }
    // Evaluated left to right, so a headless host never probes for a display or starts a browser.
    // A failed opener falls through to the toast.
    if (windowed_ && HasDesktopDisplay() && OpenInBrowser(url)) return;
    engine::Log::debug(kTag, "no browser to open %s; a toast names it", url.c_str());
    toasts_.Show(Words(caption) + "\n" + url);
}

void PageOpener::Share(const std::string& text) const {
    // SDL's clipboard needs its video subsystem running, and SDL_SetClipboardText returns 0 on
    // success, so a failure also ends in the toast below.
    if (windowed_ && SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) == 0) {
        engine::Log::debug(kTag, "share text on the clipboard: %s", text.c_str());
        toasts_.Show(Words(TEXT_SHARE_COPIED) + "\n" + text);
        return;
    }
    engine::Log::debug(kTag, "no clipboard for the share text: %s", text.c_str());
    toasts_.Show(Words(TEXT_SHARE) + "\n" + text);
}

}  // namespace host_pages
