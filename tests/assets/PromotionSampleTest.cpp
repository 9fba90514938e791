// The sample promotion set: a configuration that parses, 14 distinct games, and a picture that
// decodes for every URL the document names.

#include <gtest/gtest.h>

#include <json/reader.h>

#include <fstream>
#include <iterator>
#include <set>

#include "AssetFolder.h"
#include "core/GlobalTextList.h"
#include "engine/render/Image.h"
#include "tools/assetgen/art/Text.h"
#include "tools/assetgen/data/texts/TextTable.h"
#include "tools/assetgen/promotion/PromotionSample.h"

namespace {

// A file that can't be opened gives an empty string, so the failure surfaces later as a parse
// error or a picture that doesn't decode. Binary mode keeps picture bytes unchanged.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The picture a document URL names: the URL after the placeholder base, with ".webp".
bool PictureDecodes(const std::string& folder, const std::string& url) {
    // The folder must end in a slash, since the rest of the URL is appended directly: base + "/a"
    // is read from folder + "a.webp".
    const std::string base = std::string(assetgen::kBaseUrlPlaceholder) + "/";
    if (url.rfind(base, 0) != 0) return false;
    const std::string bytes = ReadFile(folder + url.substr(base.size()) + ".webp");
    engine::Image image;
    return engine::Image::decode(std::vector<uint8_t>(bytes.begin(), bytes.end()), image) && image.width > 0;
}

TEST(PromotionSample, TheDocumentNamesFourteenGamesAndEveryPictureItNamesDecodes) {
    AssetFolder out;
    ASSERT_TRUE(assetgen::writePromotionSample(out.path()));
    const std::string folder = out.file(assetgen::kPromotionSampleFolder) + "/";

    Json::Value root;
    std::string errors;
    std::istringstream document(ReadFile(folder + assetgen::kPromotionSampleDocument));
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), document, &root, &errors)) << errors;

    for (const char* key : {"BG_IMG_URL_ROW", "BG_IMG_URL_COL", "GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL",
                            "START_IMG_URL", "X_IMG_URL"})
        EXPECT_TRUE(PictureDecodes(folder, root[key].asString())) << key;
    ASSERT_EQ(root["PACKAGE"].size(), 14u);
    std::set<std::string> packages;
    for (const Json::Value& game : root["PACKAGE"]) {
        packages.insert(game["AOS_PACKAGE"].asString());
        EXPECT_TRUE(PictureDecodes(folder, game["IMG_URL"].asString())) << game["AOS_PACKAGE"].asString();
    }
    EXPECT_EQ(packages.size(), 14u);
}

// The server's pictures are one set for every player, so the only words on them are the games'
// names; the game writes the more-games title itself, and the maker's catalogue page has that
// title in every language.
TEST(PromotionSample, ThePicturesCarryOnlyTheGamesNamesAndTheCatalogueSpeaksEveryLanguage) {
    AssetFolder out;
    assetgen::DrawnTexts drawn;
    ASSERT_TRUE(assetgen::writePromotionSample(out.path()));
    Json::Value names;
    std::string errors;
    std::istringstream list(
        ReadFile(out.file(assetgen::kPromotionSampleFolder) + "/" + assetgen::kPromotionSampleNames));
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), list, &names, &errors)) << errors;
    std::set<std::string> gameNames;
    for (const Json::Value& game : names["games"]) gameNames.insert(game["name"].asString());
    for (const std::string& text : drawn.texts()) {
        if (text.empty()) continue;
        EXPECT_TRUE(gameNames.count(text)) << "a server picture says \"" << text << "\"";
    }

    const std::string page = ReadFile(out.file(assetgen::kMakerGamesPage));
    for (const assetgen::LanguageTexts& language : assetgen::languageTexts()) {
        const std::string opening = std::string(language.code) == "en"
                                        ? std::string("<h1 id=\"en\">")
                                        : std::string(" lang=\"") + language.code + "\">";
        const std::string heading = opening + (*language.texts)[TEXT_MORE_GAMES_TITLE] + "</h1>";
        EXPECT_NE(page.find(heading), std::string::npos) << heading;
    }
}

}  // namespace
