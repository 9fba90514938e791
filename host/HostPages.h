#pragma once
// The pages and the share text the desktop host hands on, and how it hands them on: a web page
// opens in the desktop's browser for a game in a window; where that cannot be (headless, no
// display, no opener), a toast in the player's language names the page with its address. The
// share text goes to the clipboard (SDL's, so only with a window), else it shows in a toast.

#include <string>

#include "bridge/GameForHost.h"

class ToastDisplay;

namespace host_pages {

// The maker's own page, the store page of a package and the maker's list of games shipped
// with the assets ("web/more-games.html", its title in the language of the code: "#de"; empty
// when the assets lack it).
std::string MakerPageUrl();
std::string StorePageUrl(const std::string& package);
std::string MoreGamesPageUrl(const std::string& languageCode);
// What sharing hands on: the localised invitation and this game's store page.
std::string ShareText(const std::string& ownPackage);

class PageOpener {
public:
    PageOpener(ToastDisplay& toasts, bool windowed) : toasts_(toasts), windowed_(windowed) {}

    // Opens `url` in the browser, else shows the caption `caption` and the address in a toast.
    void Open(const std::string& url, GlobalTextList caption) const;
    // Puts `text` on the clipboard and says so in a toast; without a clipboard the toast shows
    // the text itself.
    void Share(const std::string& text) const;

private:
    ToastDisplay& toasts_;
    bool windowed_;
};

}  // namespace host_pages
