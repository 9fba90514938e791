/*
 * Builds the pictures the desktop shows in its advertisement places from a JSON list of games and
 * one icon file per game. The list is read once, when a HouseGames is constructed, and Next hands
 * its entries out in turn. The chosen game then goes to one of the three builders, each of which
 * returns a node tree that the caller still has to put on screen. The builders keep no state, so
 * the turn order lives in HouseGames alone. Positions are written for a 720 x 1280 layout with its
 * origin at the bottom left.
 */
#include "host/HouseAdvertisements.h"

#include <json/json.h>

#include <memory>

#include "host/HostPanels.h"
#include "bridge/GameForHost.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"

namespace house_ads {
namespace {

constexpr const char* kTag = "DesktopHost";
constexpr const char* kFolder = "promotion-sample/";
constexpr const char* kNamesFile = "promotion-sample/games.json";
constexpr const char* kScreenPicture = "promotion-sample/bg_col.webp";

// The promotion set's colours: a deep violet under gold and white.
const engine::Color4B kNight{36, 40, 96, 255};
const engine::Color4B kViolet{70, 46, 140, 255};
const engine::Color4B kGold{255, 214, 92, 255};
const engine::Color4B kSoft{214, 206, 255, 255};

std::vector<HouseGame> ReadGames() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(kNamesFile)) {
        engine::Log::debug(kTag, "no %s in the assets: no house advertisements", kNamesFile);
        return {};
    }
    const std::string text = files->getStringFromFile(kNamesFile);
    Json::Value root;
    std::string errors;
    // newCharReader returns a raw pointer that the caller owns, so it goes straight into a
    // unique_ptr.
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !root["games"].isArray()) {
        engine::Log::warning(kTag, "%s is not a list of games: no house advertisements", kNamesFile);
        return {};
    }
    std::vector<HouseGame> games;
    for (const Json::Value& entry : root["games"]) {
        // A missing key reads as null through a const Json::Value and so fails isString. Such an
        // entry is skipped and the rest of the list still counts.
        if (!entry["package"].isString() || !entry["name"].isString()) continue;
        HouseGame game{entry["package"].asString(), entry["name"].asString(), ""};
        // The path is derived from the package, not read from the list: package "a.b" gives
        // "promotion-sample/icon_a.b.webp".
        game.icon = kFolder + ("icon_" + game.package + ".webp");
        if (files->isFileExist(game.icon)) games.push_back(std::move(game));
    }
    return games;
}

std::string Caption() { return game_for_host::Words(TEXT_HOUSE_AD); }

// The game's icon, scaled to `side`, centred at `center` on `parent`.
void AddIcon(engine::Node* parent, const HouseGame& game, float side, const engine::Vec2& center) {
    engine::RefPtr<engine::Sprite> icon = engine::Sprite::create(game.icon);
    if (!icon) return;
    // The width alone sets the scale, so the picture keeps its proportions: 256 wide at side 200
    // gives 0.78125.
    icon->setScale(side / icon->getContentSize().width);
    icon->setPosition(center);
    parent->addChild(icon);
}

// A framed box: a gold edge around a violet face.
engine::RefPtr<engine::LayerColor> MakeFramedBox(const engine::Size& size, const engine::Vec2& center) {
    engine::RefPtr<engine::LayerColor> frame = host_panels::MakePanel(size, kGold, center);
    // The face is 8 smaller in both directions and centred in the frame, which leaves a gold edge
    // of 4 all round: 600 x 360 holds 592 x 352.
    engine::RefPtr<engine::LayerColor> face =
        host_panels::MakePanel({size.width - 8.f, size.height - 8.f}, kViolet, {size.width / 2.f, size.height / 2.f});
    frame->addChild(face);
    return frame;
}

}  // namespace

HouseGames::HouseGames() : games_(ReadGames()) {}

std::optional<HouseGame> HouseGames::Next() {
    if (games_.empty()) return std::nullopt;
    // The counter is never reset; the remainder wraps it, so three games come out as 0, 1, 2, 0.
    // The empty check has to stay ahead of it, as a remainder by zero is undefined.
    return games_[next_++ % games_.size()];
}

engine::RefPtr<engine::Node> MakeBanner(const HouseGame& game) {
    engine::RefPtr<engine::LayerColor> strip = host_panels::MakePanel({720.f, 34.f}, kNight, {360.f, 17.f});
    // Two high and centred at 33, this line covers the strip's top edge, from 32 to 34.
    strip->addChild(host_panels::MakePanel({720.f, 2.f}, kGold, {360.f, 33.f}));
    AddIcon(strip, game, 28.f, {40.f, 17.f});
    host_panels::AddText(strip, Caption() + "  ·  " + game.name, 20.f, {370.f, 17.f}, kGold);
    return strip;
}

engine::RefPtr<engine::Node> MakePanel(const HouseGame& game) {
    engine::RefPtr<engine::LayerColor> panel = MakeFramedBox({600.f, 360.f}, {360.f, 900.f});
    host_panels::AddText(panel, Caption(), 30.f, {300.f, 318.f}, kGold, 560.f);
    AddIcon(panel, game, 200.f, {170.f, 150.f});
    host_panels::AddText(panel, game.name, 40.f, {440.f, 170.f}, engine::Color4B::WHITE, 280.f);
    host_panels::AddText(panel, "★★★★★", 28.f, {440.f, 110.f}, kGold);
    return panel;
}

engine::RefPtr<engine::Node> MakeScreen(const HouseGame& game, const std::string& footer, engine::Label** footerLabel) {
    engine::RefPtr<engine::LayerColor> screen = host_panels::MakePanel({720.f, 1280.f}, kNight, {360.f, 640.f});
    // The background is optional: without it the violet-blue fill of the screen shows behind the
    // texts.
    if (engine::RefPtr<engine::Sprite> background = engine::Sprite::create(kScreenPicture)) {
        background->setAnchorPoint({0.f, 0.f});
        // The axes are scaled separately, so the picture covers the whole screen whatever its
        // proportions.
        background->setScale(720.f / background->getContentSize().width, 1280.f / background->getContentSize().height);
        screen->addChild(background);
    }
    host_panels::AddText(screen, Caption(), 40.f, {360.f, 1020.f}, kSoft, 640.f);
    AddIcon(screen, game, 360.f, {360.f, 720.f});
    host_panels::AddText(screen, game.name, 64.f, {360.f, 470.f}, engine::Color4B::WHITE, 640.f);
    host_panels::AddText(screen, "★★★★★", 40.f, {360.f, 395.f}, kGold);
    engine::Label* label = host_panels::AddText(screen, footer, 34.f, {360.f, 200.f}, kSoft, 640.f);
    if (footerLabel) *footerLabel = label;
    return screen;
}

}  // namespace house_ads
