// What the desktop host writes on screen speaks the player's language: its toasts follow the
// language it reports (the text table's check covers every language of every text).

#include <gtest/gtest.h>

#include "HostTestSupport.h"
#include "bridge/HostRequestId.h"

namespace game_testing {
namespace {

class HostTextsTest : public HostTestFixture {};

TEST_F(HostTextsTest, ToastsFollowTheReportedLanguage) {
    const struct {
        const char* language;
        const char* noOpponent;
    } cases[] = {
        {"de", "Duell: kein Gegner gefunden"},
        {"ja", "対戦：相手が見つかりません"},
        {"th", "ดวล: ไม่พบคู่แข่ง"},
        {"zh-TW", "對戰：找不到對手"},
        {"en", "Versus: no opponent found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        UseShippedAssets(c.language);  // the host's words come from the game's text table
        DesktopHostOptions options;
        options.language = c.language;
        StartHost(options);
        Desktop().doJniMessage(kRequestInviteFriends, 0, 0, 0);
        EXPECT_EQ(Desktop().Toasts().Current(), c.noOpponent);
        StopHost();
    }
}

}  // namespace
}  // namespace game_testing
