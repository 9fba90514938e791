#pragma once
// Opens a web page with the desktop's own opener ("xdg-open"). The address is passed to it as
// one argument of a new process, never through a shell, so nothing in it is run as a command.

#include <string>

// Whether a desktop session is there to show a browser (an X11 or Wayland display).
bool HasDesktopDisplay();

// Starts the opener for `url` without waiting for it; false (with a log line) when the address
// is not a web or file address or the opener could not be started.
bool OpenInBrowser(const std::string& url);

// Web and file addresses only; anything else (an option-like "-x", a "javascript:" address) is
// refused before it reaches the opener.
bool IsOpenableAddress(const std::string& url);
