#include "tools/assetgen/promotion/PromotionSample.h"

#include <functional>
#include <vector>

#include "tools/assetgen/Output.h"
#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/Widgets.h"

namespace assetgen {
namespace {

struct SampleGame {
    const char* name;
    const char* package;
    Tone tone;
    std::function<void(Canvas&, const Box&)> glyph;
    const char* allowCountries;  // "empty" = no list
    const char* denyCountries;
};

const std::vector<SampleGame>& SampleGames() {
    static const std::vector<SampleGame> games = {
        {"Pebble Drift", "com.vantorel.pebbledrift", Tone::TEAL, [](Canvas& c, const Box& b) { icons::ball(c, b, rgb(255, 255, 255)); }, "empty", "empty"},
        {"Lumen Tiles", "com.vantorel.lumentiles", Tone::YELLOW, [](Canvas& c, const Box& b) { icons::star(c, b); }, "empty", "empty"},
        {"Harbor Rush", "com.vantorel.harborrush", Tone::BLUE, [](Canvas& c, const Box& b) { icons::bolt(c, b); }, "all", "empty"},
        {"Moss Castle", "com.vantorel.mosscastle", Tone::GREEN, [](Canvas& c, const Box& b) { icons::house(c, b); }, "empty", "empty"},
        {"Ember Run", "com.vantorel.emberrun", Tone::RED, [](Canvas& c, const Box& b) { icons::play(c, b); }, "empty", "empty"},
        {"Quill Quest", "com.vantorel.quillquest", Tone::PURPLE, [](Canvas& c, const Box& b) { icons::shield(c, b); }, "empty", "empty"},
        {"Tiny Orbit", "com.vantorel.tinyorbit", Tone::NAVY, [](Canvas& c, const Box& b) { icons::gear(c, b); }, "empty", "empty"},
        {"Candy Vault", "com.vantorel.candyvault", Tone::PINK, [](Canvas& c, const Box& b) { icons::gift(c, b); }, "empty", "empty"},
        {"Rune Garden", "com.vantorel.runegarden", Tone::ORANGE, [](Canvas& c, const Box& b) { icons::heart(c, b); }, "empty", "empty"},
        {"Beacon Bay", "com.vantorel.beaconbay", Tone::TEAL, [](Canvas& c, const Box& b) { icons::trophy(c, b); }, "us|gb|kr", "us"},
        {"Drum Hollow", "com.vantorel.drumhollow", Tone::GREY, [](Canvas& c, const Box& b) { icons::speaker(c, b, true); }, "empty", "empty"},
        {"Frost Relay", "com.vantorel.frostrelay", Tone::BLUE, [](Canvas& c, const Box& b) { icons::people(c, b); }, "", "kr|jp"},
        {"Sable Docks", "com.vantorel.sabledocks", Tone::ORANGE, [](Canvas& c, const Box& b) { icons::chest(c, b, true); }, "kr|jp", "empty"},
        {"Velvet Maze", "com.vantorel.velvetmaze", Tone::PURPLE, [](Canvas& c, const Box& b) { icons::lock(c, b); }, "empty", "us"},
    };
    return games;
}

constexpr int kIconSize = 180;
constexpr int kFrameWidth = 200;
constexpr int kFrameHeight = 214;

Canvas GameIcon(const SampleGame& game) {
    Canvas c(kIconSize, kIconSize);
    const ToneColours colours = toneColours(game.tone);
    c.fill(roundRect(c.box().grown(-4), 36.f), Paint::vertical(0, colours.light, kIconSize, colours.dark));
    // The name on top: an installed game's badge covers the bottom of its icon.
    drawText(c, game.name, Box{10, 14, 170, 52}, titleStyle(26.f, colours.dark));
    game.glyph(c, Box::centred({90, 100}, 76, 76));
    return c;
}

Canvas Background(int width, int height) {
    Canvas c(width, height);
    c.fill(roundRect(c.box(), 0.f), Paint::vertical(0, rgb(36, 40, 96), static_cast<float>(height), rgb(70, 46, 140)));
    // Within the middle 720 pixels (all a portrait screen shows of the wide picture), clear of the
    // close button in the top-right corner.
    const float middle = width / 2.f;
    drawText(c, "More games from Vantorel", Box{middle - 320.f, 24, middle + 240.f, 100},
             titleStyle(52.f, palette::kPanelBorder));
    return c;
}

Canvas IconFrame() {
    Canvas c(kFrameWidth, kFrameHeight);
    c.fill(roundRect(c.box().grown(-3), 30.f), palette::kPanel);
    c.stroke(roundRect(c.box().grown(-5), 28.f), 4.f, palette::kPanelBorder);
    return c;
}

Canvas InstalledBadge() {
    Canvas c(150, 44);
    drawPill(c, c.box().grown(-2), rgb(40, 170, 70), "INSTALLED", palette::kWhite);
    return c;
}

Canvas CloseButton() { return roundButton(84, Tone::RED, [](Canvas& c, const Box& b) { icons::cross(c, b); }); }

std::string GameEntry(const SampleGame& game, const std::string& base) {
    return std::string("    {\"AOS_PACKAGE\": \"") + game.package + "\", \"iOS_APPID\": \"" + game.package +
           "\", \"AOS_ALLOW_CONTRY_CODE\": \"" + game.allowCountries + "\", \"AOS_DENY_CONTRY_CODE\": \"" +
           game.denyCountries + "\", \"IMG_URL\": \"" + base + "icon_" + game.package + "\"}";
}

std::string Document() {
    const std::string base = std::string(kBaseUrlPlaceholder) + "/";
    std::string text = "{\n  \"DENY_APPID\": \"com.vantorel.notpromoted\",\n  \"RATE\": 10,\n";
    text += "  \"BG_IMG_URL_ROW\": \"" + base + "bg_row\",\n  \"BG_IMG_URL_COL\": \"" + base + "bg_col\",\n";
    text += "  \"GOTIT_IMG_URL\": \"" + base + "gotit\",\n  \"ICONBACK_IMG_URL\": \"" + base + "iconback\",\n";
    text += "  \"MORE_IMG_URL\": \"" + base + "more\",\n  \"START_IMG_URL\": \"" + base + "start\",\n";
    text += "  \"X_IMG_URL\": \"" + base + "x\",\n  \"PACKAGE\": [\n";
    const std::vector<SampleGame>& games = SampleGames();
    for (size_t i = 0; i < games.size(); ++i) text += GameEntry(games[i], base) + (i + 1 < games.size() ? ",\n" : "\n");
    return text + "  ]\n}\n";
}

}  // namespace

bool writePromotionSample(const std::string& outDir) {
    const std::string folder = joinPath(outDir, kPromotionSampleFolder) + "/";
    bool ok = writeTextFile(folder + kPromotionSampleDocument, Document());
    ok = writePicture(folder + "bg_col.webp", Background(720, 1280)) && ok;
    ok = writePicture(folder + "bg_row.webp", Background(1280, 720)) && ok;
    ok = writePicture(folder + "gotit.webp", InstalledBadge()) && ok;
    ok = writePicture(folder + "iconback.webp", IconFrame()) && ok;
    // The server's pictures are one set for every player, so its buttons carry symbols, not words.
    ok = writePicture(folder + "more.webp",
                      captionButton(260, 96, Tone::BLUE, "", [](Canvas& c, const Box& b) { icons::dots(c, b); })) &&
         ok;
    ok = writePicture(folder + "start.webp",
                      captionButton(260, 96, Tone::GREEN, "", [](Canvas& c, const Box& b) { icons::play(c, b); })) &&
         ok;
    ok = writePicture(folder + "x.webp", CloseButton()) && ok;
    for (const SampleGame& game : SampleGames())
        ok = writePicture(folder + "icon_" + game.package + ".webp", GameIcon(game)) && ok;
    return ok;
}

}  // namespace assetgen
