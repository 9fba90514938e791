// The cached pictures' file names come from URLs a server controls: whatever the last segment
// holds, the file lands in the cache folder under a plain name, the same on every run, and no
// other file of the data folder changes.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "PromotionTestSupport.h"

namespace {

using game_testing::PlainGames;
using game_testing::PromotedGame;
using game_testing::PromotionDocument;

bool IsPlainName(const std::string& name) {
    if (name.empty() || name[0] == '.') return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '.' && c != '-' && c != '_') return false;
    return true;
}

// Last segments a hostile document may hold in URLs a server answers (the picture extension is
// appended to each).
const std::vector<std::string> kHostileSegments = {
    "", ".", "..", "%2e%2e", "%2F..%2Fsave", "userInfo.json", "hardwareInfo.json", "UUID", "..%00",
    std::string(5000, 'a'),
};
// And names no valid URL holds, which must still give plain names.
const std::vector<std::string> kMalformedSegments = {"name with spaces", "\xed\x95\x9c\xea\xb8\x80", "a\\b:c*?"};

TEST(PictureCacheNameTest, EveryNameIsPlainBoundedStableAndKeepsTheUrlApart) {
    std::vector<std::string> segments = kHostileSegments;
    segments.insert(segments.end(), kMalformedSegments.begin(), kMalformedSegments.end());
    std::set<std::string> names;
    for (const std::string& segment : segments) {
        for (const std::string& url : {"http://cdn.test/more/" + segment, "http://cdn.test/more/" + segment + ".webp"}) {
            const std::string name = picture_cache::FileNameFor(url);
            SCOPED_TRACE(url.substr(0, 80));
            EXPECT_TRUE(IsPlainName(name)) << name;
            EXPECT_LE(name.size(), 17u + picture_cache::kMaxSegmentLength);
            EXPECT_EQ(picture_cache::FileNameFor(url), name) << "the same on every run";
            names.insert(name);
        }
    }
    EXPECT_EQ(names.size(), segments.size() * 2) << "different URLs, different files";
    EXPECT_EQ(picture_cache::FileNameFor("http://cdn.test/a/icon.webp").substr(16), "-icon.webp");
    EXPECT_NE(picture_cache::FileNameFor("http://cdn.test/a/icon.webp"),
              picture_cache::FileNameFor("http://cdn.test/b/icon.webp"));
}

TEST(PictureCacheNameTest, OnlyHttpAndHttpsAreFetchable) {
    const struct {
        const char* url;
        bool fetchable;
    } cases[] = {
        {"http://cdn.test/a", true}, {"HTTPS://cdn.test/a", true}, {"file:///etc/passwd", false},
        {"ftp://cdn.test/a", false}, {"cdn.test/a", false},         {"", false},
        {"httpx://cdn.test", false},
    };
    for (const auto& c : cases) EXPECT_EQ(picture_cache::IsFetchableUrl(c.url), c.fetchable) << c.url;
}

class PictureCacheTest : public game_testing::PromotionTest {
protected:
    // Every file under the data folder with its contents.
    std::map<std::string, std::string> DataFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataDir()))
            if (entry.is_regular_file())
                files[entry.path().string()] = game_testing::ReadWholeFile(entry.path().string());
        return files;
    }
};

TEST_F(PictureCacheTest, HostilePictureNamesStayInTheCacheFolderAndTouchNothingElse) {
    WriteData("userInfo.json", R"({"saveCount":7})");
    WriteData("hardwareInfo.json", R"({"agree_kr":true})");
    WriteData("UUID", "0123456789AB");
    const std::map<std::string, std::string> before = DataFiles();

    Serve([](const std::string& base) {
        std::vector<PromotedGame> games = PlainGames(12);
        for (size_t i = 0; i < kHostileSegments.size(); ++i)
            games.push_back({"com.test.hostile" + std::to_string(i), "empty", "empty", base + "x/" + kHostileSegments[i]});
        return PromotionDocument(base, games);
    });
    Configure();
    ASSERT_TRUE(BecomesReady());

    const std::map<std::string, std::string> after = DataFiles();
    for (const auto& [path, contents] : before) {
        ASSERT_TRUE(after.count(path)) << path;
        EXPECT_EQ(after.at(path), contents) << path;
    }
    size_t cached = 0;
    for (const auto& [path, contents] : after) {
        if (before.count(path)) continue;
        EXPECT_TRUE(picture_cache::IsCachedPath(path)) << path;
        EXPECT_EQ(contents, game_testing::PngPicture()) << path;
        ++cached;
    }
    EXPECT_EQ(cached, MORE_ETC_COUNT + 12 + kHostileSegments.size());
}

}  // namespace
