// What the desktop host writes on screen speaks the player's language: every text of its table
// in all 16 languages (no English left where a translation is expected), and the host's toasts
// and panels follow the language it reports.

#include <gtest/gtest.h>

#include "HostTestSupport.h"
#include "HostTexts.h"
#include "bridge/HostRequestId.h"

namespace game_testing {
namespace {

// Checks the host's text table entry by entry, then starts a desktop host in several languages and
// reads its toasts. The table test needs no host and compares each translation with the English
// one in the same row. The host test sends requests as the game would and compares the toast on
// show. English is the reference column here and also the language restored at the end.
constexpr int kEnglish = 1;

TEST(HostTextsTable, EveryTextHasAllSixteenLanguages) {
    for (size_t id = 0; id < host_texts::Table().size(); ++id) {
        const host_texts::Translations& row = host_texts::Table()[id];
        const std::string english = row[kEnglish];
        EXPECT_FALSE(english.empty()) << id;
        for (int language = 0; language < host_texts::kLanguages; ++language) {
            // This check is fatal because the next line builds a std::string from the pointer,
            // which must not be null.
            ASSERT_NE(row[language], nullptr) << id << " " << language;
            EXPECT_FALSE(std::string(row[language]).empty()) << id << " " << language;
            if (language != kEnglish) {
                // One side is a std::string, so this compares the characters and not two pointers.
                EXPECT_NE(row[language], english) << "text " << id << " is English in " << language;
            }
            // The check works both ways: a translation fails if it drops the placeholder, and also
            // if it has one that the English text lacks.
            EXPECT_EQ(std::string(row[language]).find("{}") != std::string::npos,
                      english.find("{}") != std::string::npos)
                << "text " << id << " keeps its placeholder in " << language;
        }
    }
}

class HostTextsTest : public HostTestFixture {};

TEST_F(HostTextsTest, ToastsAndPanelsFollowTheReportedLanguage) {
    const struct {
        const char* language;
        const char* noOpponent;
        const char* helpPage;
    } cases[] = {
        {"de", "Duell: kein Gegner gefunden", "Hilfeseite"},
        {"ja", "対戦：相手が見つかりません", "ヘルプページ"},
        {"th", "ดวล: ไม่พบคู่แข่ง", "หน้าช่วยเหลือ"},
        {"zh-TW", "對戰：找不到對手", "說明頁面"},
        {"en", "Versus: no opponent found", "Help page"},
    };
    // The host is restarted between the two requests, so the second toast is read from a fresh
    // host and cannot be confused with the first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        DesktopHostOptions options;
        options.language = c.language;
        StartHost(options);
        Desktop().doJniMessage(kRequestMultiplay, 0, 0, 0);
        EXPECT_EQ(Desktop().Toasts().Current(), c.noOpponent);
        StopHost();
        StartHost(options);
        Desktop().doJniMessage(kRequestHelp, 0, 0, 0);
        EXPECT_EQ(Desktop().Toasts().Current(), c.helpPage);
        StopHost();
    }
    // The language is chosen through a free function and not on a host object, so English is put
    // back for tests that run later in the same process.
    host_texts::UseLanguage(kEnglish);
}

}  // namespace
}  // namespace game_testing
