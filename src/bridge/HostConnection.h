#pragma once
// The other side of the bridge: the host application. On a phone every request ends in one
// static method of the host's class; here the app installs an object that plays that part (the
// desktop host, or a recording fake in tests). The bridge looks the host up on every request;
// with none installed the request is dropped, as when the phone's method cannot be found.

#include <string>
#include <vector>

class HostConnection {
public:
    virtual ~HostConnection() = default;

    // One request: a message id with three integers, a text, or a 32-byte array.
    virtual void doJniMessage(int id, int a, int b, int c) = 0;
    virtual void doJniMessage(int id, const std::string& text) = 0;
    virtual void doJniMessage(int id, const std::vector<signed char>& bytes) = 0;

    // The host's consent class: the device's country code, empty when the host cannot tell
    // (the default, for a host without one), and a web page opened in the platform's browser.
    virtual std::string gdpr_getCountry() { return {}; }
    virtual void gdpr_openUrl(const std::string& url) {}

    // Not owned: the installer keeps the host alive while installed and uninstalls it before
    // destroying it. Installing null uninstalls.
    static void Install(HostConnection* host);
    static HostConnection* Installed();
    // Uninstalls only when `host` is the installed one (safe from any destructor).
    static void Uninstall(const HostConnection* host);

    // The game's language codes in the order of its language index, the index a host answers a
    // language request with.
    static const std::vector<std::string>& GameLanguageCodes();
};
