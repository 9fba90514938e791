#pragma once
// Store pages for the desktop: the web address of a game's store page, and the system's opener
// (xdg-open) started on it with the address as its one argument, never through a shell.

#include <string>

namespace store_page {

// Letters, digits, '.' and '_' only, as store identifiers are; anything else is not opened.
bool IsPlainPackageName(const std::string& package);
// The store page of a package with a plain name.
std::string UrlFor(const std::string& package);
// Starts the opener without waiting for it; false with a log line when it cannot be started.
bool OpenInBrowser(const std::string& url);

}  // namespace store_page
