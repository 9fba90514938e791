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

#include "HostTestSupport.h"
#include "host/BrowserOpener.h"

namespace game_testing {
namespace {

// Sets the environment variables for the scope of a test and puts the old values back.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name);
            saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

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

TEST_F(HostConsentTest, WithoutAWindowTheConsentPageIsAnnouncedNotOpened) {
    const struct {
        bool windowed;
        const char* display;
    } cases[] = {{false, ":0"}, {true, nullptr}};
    for (const auto& c : cases) {
        ScopedEnvironment environment{{"DISPLAY", c.display}, {"WAYLAND_DISPLAY", nullptr}};
        DesktopHostOptions options;
        options.windowed = c.windowed;
        engine::Log::clearRecent();
        StartHost(options).gdpr_openUrl("https://consent.example/GdprServer/aosdesc.html");
        EXPECT_EQ(Desktop().Toasts().Current(), "Consent information: https://consent.example/GdprServer/aosdesc.html");
        EXPECT_TRUE(engine::Log::contains("would open: Consent information: https://consent.example"));
    }
}

// A stand-in "xdg-open" on PATH that writes down how many arguments it got and the first one.
TEST_F(HostConsentTest, TheOpenerGetsTheAddressAsOneArgumentWithoutAShell) {
    const std::string bin = DataDir() + "bin";
    const std::string record = DataDir() + "opened.txt";
    std::filesystem::create_directories(bin);
    std::ofstream(bin + "/xdg-open") << "#!/bin/sh\nprintf '%s %s' \"$#\" \"$1\" > " << record << ".part && /bin/mv "
                                     << record << ".part " << record << "\n";
    std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
    ScopedEnvironment environment{{"PATH", bin.c_str()}, {"DISPLAY", ":0"}};
    const std::string url = "https://consent.example/GdprServer/aosdesc.html?a=1;touch $(x)&b='2'";
    DesktopHostOptions options;
    options.windowed = true;
    StartHost(options).gdpr_openUrl(url);
    for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ReadWholeFile(record), "1 " + url);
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
