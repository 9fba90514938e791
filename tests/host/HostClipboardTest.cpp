// Sharing in a window puts the text on the X clipboard, where another program reads it back
// (tests/app/tandrelle_window.sh runs this under Xvfb; without a display it is skipped).

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>

#include "HostTestSupport.h"

namespace game_testing {
namespace {

class HostClipboardTest : public HostTestFixture {
protected:
    void SetUp() override {
        HostTestFixture::SetUp();
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override {
        HostTestFixture::TearDown();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

TEST_F(HostClipboardTest, ShareTextIsOnTheClipboardForOtherPrograms) {
    UseShippedAssets();
    DesktopHostOptions options;
    options.windowed = true;
    StartHost(options);
    Bridge()->SendShare();
    const std::string shared = "Come and break blocks with me in Tandrelle! "
                               "https://play.google.com/store/apps/details?id=com.vantorel.ricobolt4";
    EXPECT_EQ(Desktop().Toasts().Current(), "Copied to the clipboard:\n" + shared);

    // xclip asks this process for the clipboard; SDL answers while it handles its events.
    const std::string readBack = DataDir() + "clipboard.txt";
    ASSERT_EQ(std::system(("xclip -o -selection clipboard > " + readBack + ".part 2>&1 && mv " + readBack + ".part " +
                           readBack + " &")
                              .c_str()),
              0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!DataExists("clipboard.txt") && std::chrono::steady_clock::now() < deadline) {
        SDL_PumpEvents();
        SDL_Delay(10);
    }
    EXPECT_EQ(ReadWholeFile(readBack), shared);
}

}  // namespace
}  // namespace game_testing
