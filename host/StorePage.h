#pragma once
// Store pages for the desktop: the web address of a game's store page (opened with
// BrowserOpener).

#include <string>

namespace store_page {

// Letters, digits, '.' and '_' only, as store identifiers are; anything else is not opened.
bool IsPlainPackageName(const std::string& package);
// The store page of a package with a plain name.
std::string UrlFor(const std::string& package);

}  // namespace store_page
