// The desktop host's consent class: the country it reports (--country, else the locale's region,
// else nothing), and the consent page, which only a game in a window on a desktop session opens
// in the browser; otherwise a log line and a toast name it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "HostEnvironmentSupport.h"
#include "HostTestSupport.h"
#include "host/BrowserOpener.h"

namespace game_testing {
namespace {

class HostConsentTest : public HostTestFixture {};

TEST_F(HostConsentTest, TheCountryIsTheOptionElseTheLocalesRegionElseNothing) {
    const struct {
        const char* option;
        const char* locale;
        const char* reported;
    } cases[] = {
        {"de", "en_US.UTF-8", "de"},  {"null", "en_US.UTF-8", "null"}, {"", "de_DE.UTF-8", "DE"},
        {"", "pt_br", "BR"},          {"", "C.UTF-8", ""},             {"", "ko", ""},
        {"", "de_CH.UTF-8@euro", "CH"}, {"", nullptr, ""},
    };
    for (const auto& c : cases) {
        ScopedEnvironment environment{{"LC_ALL", c.locale}, {"LC_MESSAGES", nullptr}, {"LANG", nullptr}};
        DesktopHostOptions options;
        options.country = c.option;
        EXPECT_EQ(StartHost(options).gdpr_getCountry(), c.reported) << c.option << " " << (c.locale ? c.locale : "-");
    }
}

// Headless, without a display, or in a window on a desktop without an opener on PATH.
TEST_F(HostConsentTest, WithoutABrowserTheConsentPageIsNamedInAToast) {
    const std::string noOpener = DataDir() + "empty-bin";
    std::filesystem::create_directories(noOpener);
    const struct {
        bool windowed;
        const char* display;
        const char* path;
    } cases[] = {{false, ":0", nullptr}, {true, nullptr, nullptr}, {true, ":0", noOpener.c_str()}};
    UseShippedAssets();
    for (const auto& c : cases) {
        ScopedEnvironment environment{{"DISPLAY", c.display}, {"WAYLAND_DISPLAY", nullptr},
                                      {"PATH", c.path ? c.path : std::getenv("PATH")}};
        DesktopHostOptions options;
        options.windowed = c.windowed;
        engine::Log::clearRecent();
        StartHost(options).gdpr_openUrl("https://consent.example/GdprServer/aosdesc.html");
        EXPECT_EQ(Desktop().Toasts().Current(), "Consent information:\nhttps://consent.example/GdprServer/aosdesc.html");
    }
}

TEST_F(HostConsentTest, TheOpenerGetsTheAddressAsOneArgumentWithoutAShell) {
    StandInOpener opener(DataDir());
    ScopedEnvironment environment{{"PATH", opener.Folder().c_str()}, {"DISPLAY", ":0"}};
    const std::string url = "https://consent.example/GdprServer/aosdesc.html?a=1;touch $(x)&b='2'";
    DesktopHostOptions options;
    options.windowed = true;
    StartHost(options).gdpr_openUrl(url);
    EXPECT_EQ(opener.WaitForOpened(), "1 " + url);
    EXPECT_EQ(Desktop().Toasts().Current(), "") << "opened, so no toast";
}

TEST(BrowserOpenerTest, OnlyWebAndFileAddressesReachTheOpener) {
    const struct {
        const char* url;
        bool openable;
    } cases[] = {
        {"https://a.example/p.html", true}, {"http://127.0.0.1:8000/x", true}, {"file:///srv/page.html", true},
        {"--help", false},                  {"javascript:alert(1)", false},   {"a.example/p.html", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsOpenableAddress(c.url), c.openable) << c.url;
    EXPECT_FALSE(OpenInBrowser("-x; touch /tmp/never"));
}

}  // namespace
}  // namespace game_testing
