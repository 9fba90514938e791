#pragma once
// The fixture of the cross-promotion tests: the shared game fixture with a fresh promotion
// manager and HTTP client, configuration documents built from a list of games, small PNG
// pictures, and a loopback server (started by the test, ephemeral port) that serves them.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../engine/LoopbackHttpServer.h"
#include "GameTestFixture.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Image.h"
#include "promotion/MoreEntryPoints.h"
#include "promotion/MoreManager.h"
#include "promotion/PictureCache.h"

namespace game_testing {

constexpr const char* kTestAppId = "com.test.thisapp";

struct PromotedGame {
    PromotedGame(std::string packageName, std::string allowList = "empty", std::string denyList = "empty",
                 std::string imageUrl = "")
        : package(std::move(packageName)), allow(std::move(allowList)), deny(std::move(denyList)),
          image(std::move(imageUrl)) {}

    std::string package;
    std::string allow;
    std::string deny;
    std::string image;  // the icon's URL without extension; empty = base + "icon_" + package
};

// Games named "com.test.game1" ... without country lists.
inline std::vector<PromotedGame> PlainGames(int count) {
    std::vector<PromotedGame> games;
    for (int i = 1; i <= count; ++i) games.push_back({"com.test.game" + std::to_string(i)});
    return games;
}

// A configuration document: the six auxiliary pictures under `base`, then the games.
inline std::string PromotionDocument(const std::string& base, const std::vector<PromotedGame>& games, int rate = 10,
                                     const std::string& extraMembers = "") {
    std::string text = "{\"RATE\": " + std::to_string(rate) + ", " + extraMembers;
    for (const char* key : {"BG_IMG_URL_ROW", "BG_IMG_URL_COL", "GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL",
                            "START_IMG_URL", "X_IMG_URL"})
        text += std::string("\"") + key + "\": \"" + base + "etc_" + key + "\", ";
    text += "\"PACKAGE\": [";
    for (size_t i = 0; i < games.size(); ++i) {
        const PromotedGame& game = games[i];
        const std::string image = game.image.empty() ? base + "icon_" + game.package : game.image;
        text += std::string(i ? ", " : "") + "{\"AOS_PACKAGE\": \"" + game.package + "\", \"AOS_ALLOW_CONTRY_CODE\": \"" +
                game.allow + "\", \"AOS_DENY_CONTRY_CODE\": \"" + game.deny + "\", \"IMG_URL\": \"" + image + "\"}";
    }
    return text + "]}";
}

// A small opaque PNG.
inline std::string PngPicture(int width = 8, int height = 8) {
    engine::Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width * height * 4), 200);
    std::vector<uint8_t> bytes;
    image.encodePng(bytes);
    return std::string(bytes.begin(), bytes.end());
}

// Runs engine frames (a little apart, so answers can arrive) until `done` or a bound.
inline bool RunFramesUntil(const std::function<bool()>& done, int maxFrames = 1500) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        engine::Director::getInstance()->mainLoop(1.f / 60.f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

// The picture sizes MakeReady caches for the more-games scene.
const engine::Size kFrameSize(100.f, 110.f);
const engine::Size kIconSize(90.f, 90.f);
const engine::Size kButtonSize(120.f, 50.f);

class PromotionTest : public GameTestFixture {
protected:
    static constexpr const char* kDocumentPath = "/more.json";
    // Generous: every test serves far fewer connections.
    static constexpr int kServedConnections = 400;

    // The shared fixture resets the HTTP client and the manager around each test; the server
    // goes once the client can no longer reach it.
    void TearDown() override {
        engine::HttpClient::reset();
        server_.reset();
        GameTestFixture::TearDown();
    }

    static MoreManager* Manager() { return MoreManager::getInstance(); }

    // Serves `document` at kDocumentPath and a good picture at any other path, except the
    // answers given in `special` (an empty answer holds the connection open).
    void Serve(std::function<std::string(const std::string& base)> document,
               std::map<std::string, std::string> special = {}) {
        server_ = std::make_unique<engine::testing::LoopbackServer>(
            kServedConnections, [this, document, special](const std::string& head) {
                const std::string path = engine::testing::requestPath(head);
                if (auto found = special.find(path); found != special.end()) return found->second;
                if (path == kDocumentPath) return engine::testing::httpAnswer(200, "OK", document(Base()));
                return engine::testing::httpAnswer(200, "OK", PngPicture());
            });
    }
    void ServeGames(const std::vector<PromotedGame>& games, int rate = 10) {
        Serve([games, rate](const std::string& base) { return PromotionDocument(base, games, rate); });
    }

    std::string Base() const { return server_->url("/"); }
    std::string DocumentUrl() const { return server_->url(kDocumentPath); }
    engine::testing::LoopbackServer& Server() { return *server_; }
    int RequestsFor(const std::string& path) {
        int count = 0;
        for (const std::string& head : server_->requests()) count += engine::testing::requestPath(head) == path;
        return count;
    }

    // As the host does at start-up: an Android device with PNG pictures and the tall layout.
    void Configure(const std::string& country = "us", int screen = 1, int startOfferOff = 0) {
        Java_com_vantorel_util_MoreManager_NativeMoreSet(nullptr, nullptr, "AOS_PACKAGE", "png", country.c_str(),
                                                         kTestAppId, DocumentUrl().c_str(), screen, startOfferOff);
    }

    // Runs frames until `connections` were answered, and a few more so their answers are handled.
    void Settle(int connections) {
        RunFramesUntil([this, connections] { return server_->served() >= connections; });
        RunFramesUntil([] { return false; }, 40);
    }
    bool BecomesReady() {
        return RunFramesUntil([] { return MoreManager::getInstance()->isReady(); });
    }

    // Offline: the manager configured with nothing to fetch, and every picture of `document`
    // already in the cache, so setMoreJson is ready at once.
    void ConfigureOffline(const std::string& country = "us", int screen = 1, int startOfferOff = 0) {
        Java_com_vantorel_util_MoreManager_NativeMoreSet(nullptr, nullptr, "AOS_PACKAGE", "png", country.c_str(),
                                                         kTestAppId, "none:", screen, startOfferOff);
    }
    static void CachePicture(const std::string& url, const std::string& bytes = PngPicture()) {
        std::filesystem::create_directories(picture_cache::Folder());
        std::ofstream(picture_cache::PathFor(url), std::ios::binary) << bytes;
    }
    inline static const std::string kOfflineBase = "http://cdn.test/";

    // Caches every picture of an offline document (base kOfflineBase) with `games`.
    static std::string CachedOfflineDocument(const std::vector<PromotedGame>& games, int rate = 10,
                                             int width = 8, int height = 8) {
        const std::string base = kOfflineBase;
        for (const char* key : {"BG_IMG_URL_ROW", "BG_IMG_URL_COL", "GOTIT_IMG_URL", "ICONBACK_IMG_URL",
                                "MORE_IMG_URL", "START_IMG_URL", "X_IMG_URL"})
            CachePicture(base + "etc_" + key + ".png", PngPicture(width, height));
        for (const PromotedGame& game : games) CachePicture(base + "icon_" + game.package + ".png");
        return PromotionDocument(base, games, rate);
    }

    // A ready offline promotion of 12 games with pictures of the k* sizes; the background is
    // half the visible area in the tall layout (k = 2) and 640 x 360 in the wide one (k = 1.125).
    void MakeReady(int screen, const std::vector<std::string>& installed = {}, int rate = 10) {
        for (const std::string& package : installed)
            Java_com_vantorel_util_MoreManager_NativeInstallPackage(nullptr, nullptr, package.c_str());
        const auto cache = [](const std::string& name, const engine::Size& size) {
            CachePicture(kOfflineBase + name + ".png",
                         PngPicture(static_cast<int>(size.width), static_cast<int>(size.height)));
        };
        cache("etc_BG_IMG_URL_COL", {360.f, 640.f});
        cache("etc_BG_IMG_URL_ROW", {640.f, 360.f});
        cache("etc_GOTIT_IMG_URL", {60.f, 20.f});
        cache("etc_ICONBACK_IMG_URL", kFrameSize);
        for (const char* key : {"etc_MORE_IMG_URL", "etc_START_IMG_URL", "etc_X_IMG_URL"}) cache(key, kButtonSize);
        for (const PromotedGame& game : PlainGames(12)) cache("icon_" + game.package, kIconSize);
        ConfigureOffline("us", screen);
        Manager()->setMoreJson(PromotionDocument(kOfflineBase, PlainGames(12), rate));
        ASSERT_TRUE(Manager()->isReady());
    }

private:
    std::unique_ptr<engine::testing::LoopbackServer> server_;
};

}  // namespace game_testing
