/*
 * Generates the sample promotion set: two JSON documents, the WebP pictures and an HTML catalogue.
 * They all draw on the one table in SampleGames(), whose package names form the icon file names,
 * the icon addresses in the JSON and the links of the page, so these stay in step.
 * writePromotionSample() builds each piece in memory and writes it, carrying on after a failure so
 * that the result covers the whole set. Table text goes into JSON and HTML as it stands, so it
 * must hold no characters that need escaping there.
 */
#include "tools/assetgen/promotion/PromotionSample.h"

#include <vector>

#include "core/GlobalTextList.h"
#include "tools/assetgen/Output.h"
#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/Widgets.h"
#include "tools/assetgen/data/texts/TextTable.h"
#include "tools/assetgen/promotion/GameIconArt.h"

namespace assetgen {
namespace {

struct SampleGame {
    const char* name;
    // Serves as the Android and the iOS id, the store page's id and part of the icon's file name,
    // so it has to be unique in the table.
    const char* package;
    // Colours the icon's card, the name on it and the border round the scene.
    Tone tone;
    void (*picture)(Canvas&);  // a small scene of the game
    const char* allowCountries;  // "empty" = no list
    // Country codes joined by "|", as in "kr|jp"; "empty" stands for no list here too.
    const char* denyCountries;
};

// Built on the first call and shared by reference afterwards. The order of the rows is the order
// in both JSON documents and on the page. The header's counts, 14 games and 12 of them on a US
// device, depend on these rows and their country columns.
const std::vector<SampleGame>& SampleGames() {
    static const std::vector<SampleGame> games = {
        {"Pebble Drift", "com.vantorel.pebbledrift", Tone::TEAL, game_icons::pebbleDrift, "empty", "empty"},
        {"Lumen Tiles", "com.vantorel.lumentiles", Tone::YELLOW, game_icons::lumenTiles, "empty", "empty"},
        {"Harbor Rush", "com.vantorel.harborrush", Tone::BLUE, game_icons::harborRush, "all", "empty"},
        {"Moss Castle", "com.vantorel.mosscastle", Tone::GREEN, game_icons::mossCastle, "empty", "empty"},
        {"Ember Run", "com.vantorel.emberrun", Tone::RED, game_icons::emberRun, "empty", "empty"},
        {"Quill Quest", "com.vantorel.quillquest", Tone::PURPLE, game_icons::quillQuest, "empty", "empty"},
        {"Tiny Orbit", "com.vantorel.tinyorbit", Tone::NAVY, game_icons::tinyOrbit, "empty", "empty"},
        {"Candy Vault", "com.vantorel.candyvault", Tone::PINK, game_icons::candyVault, "empty", "empty"},
        {"Rune Garden", "com.vantorel.runegarden", Tone::ORANGE, game_icons::runeGarden, "empty", "empty"},
        {"Beacon Bay", "com.vantorel.beaconbay", Tone::TEAL, game_icons::beaconBay, "us|gb|kr", "us"},
        {"Drum Hollow", "com.vantorel.drumhollow", Tone::GREY, game_icons::drumHollow, "empty", "empty"},
        {"Frost Relay", "com.vantorel.frostrelay", Tone::BLUE, game_icons::frostRelay, "", "kr|jp"},
        {"Sable Docks", "com.vantorel.sabledocks", Tone::ORANGE, game_icons::sableDocks, "kr|jp", "empty"},
        {"Velvet Maze", "com.vantorel.velvetmaze", Tone::PURPLE, game_icons::velvetMaze, "empty", "us"},
    };
    return games;
}

constexpr int kIconSize = 180;
// Larger than the icon by 20 pixels in width and 34 in height, so the frame can show around it.
constexpr int kFrameWidth = 200;
constexpr int kFrameHeight = 214;

Canvas GameIcon(const SampleGame& game) {
    Canvas c(kIconSize, kIconSize);
    const ToneColours colours = toneColours(game.tone);
    c.fill(roundRect(c.box().grown(-4), 36.f), Paint::vertical(0, colours.light, kIconSize, colours.dark));
    // The name on top: an installed game's badge covers the bottom of its icon.
    drawText(c, game.name, Box{10, 14, 170, 52}, titleStyle(26.f, colours.dark));
    // The scene gets its own canvas because clipTo() drops whatever lies outside the shape; used
    // on the icon itself it would wipe the card and the name.
    Canvas scene(game_icons::kSceneWidth, game_icons::kSceneHeight);
    game.picture(scene);
    scene.clipTo(roundRect(scene.box(), 16.f));
    // Centred across: 14 + 152 = 166 leaves 14 on the right. It ends at 56 + 112 = 168, 12 above
    // the lower edge.
    const Box frame = Box::sized(14.f, 56.f, game_icons::kSceneWidth, game_icons::kSceneHeight);
    // The border is 3 wider than the scene on each side, so its corner radius is 16 + 3 = 19 to
    // stay parallel. Its top at 53 just clears the name's box, which ends at 52.
    c.fill(roundRect(frame.grown(3.f), 19.f), colours.dark);
    c.draw(scene, static_cast<int>(frame.x0), static_cast<int>(frame.y0));
    return c;
}

// No words: the game writes its title over it in the player's language.
Canvas Background(int width, int height) {
    Canvas c(width, height);
    // The fade is tied to the height, so the upright and the wide picture both show the full range
    // of colour.
    c.fill(roundRect(c.box(), 0.f), Paint::vertical(0, rgb(36, 40, 96), static_cast<float>(height), rgb(70, 46, 140)));
    return c;
}

Canvas IconFrame() {
    Canvas c(kFrameWidth, kFrameHeight);
    c.fill(roundRect(c.box().grown(-3), 30.f), palette::kPanel);
    // The line runs 2 pixels further in than the panel's edge, and the radius drops by the same 2,
    // from 30 to 28, to keep the corners parallel.
    c.stroke(roundRect(c.box().grown(-5), 28.f), 4.f, palette::kPanelBorder);
    return c;
}

// An installed game's badge: a check mark, understood in every language.
Canvas InstalledBadge() {
    Canvas c(150, 44);
    // The empty caption leaves the pill blank for the check mark, which has to be drawn after it.
    drawPill(c, c.box().grown(-2), rgb(40, 170, 70), "", palette::kWhite);
    icons::check(c, Box::centred(c.centre(), 34, 34), palette::kWhite);
    return c;
}

Canvas CloseButton() { return roundButton(84, Tone::RED, [](Canvas& c, const Box& b) { icons::cross(c, b); }); }

// Returns one object of the PACKAGE array without a comma, since Document() knows which entry is
// last. The address leaves off ".webp", but otherwise has to match the icon's name in
// writePromotionSample().
std::string GameEntry(const SampleGame& game, const std::string& base) {
    return std::string("    {\"AOS_PACKAGE\": \"") + game.package + "\", \"iOS_APPID\": \"" + game.package +
           "\", \"AOS_ALLOW_CONTRY_CODE\": \"" + game.allowCountries + "\", \"AOS_DENY_CONTRY_CODE\": \"" +
           game.denyCountries + "\", \"IMG_URL\": \"" + base + "icon_" + game.package + "\"}";
}

std::string Document() {
    // Addresses come out as "@BASE_URL@/bg_row", to be completed when the placeholder is replaced.
    const std::string base = std::string(kBaseUrlPlaceholder) + "/";
    std::string text = "{\n  \"DENY_APPID\": \"com.vantorel.notpromoted\",\n  \"RATE\": 10,\n";
    text += "  \"BG_IMG_URL_ROW\": \"" + base + "bg_row\",\n  \"BG_IMG_URL_COL\": \"" + base + "bg_col\",\n";
    text += "  \"GOTIT_IMG_URL\": \"" + base + "gotit\",\n  \"ICONBACK_IMG_URL\": \"" + base + "iconback\",\n";
    text += "  \"MORE_IMG_URL\": \"" + base + "more\",\n  \"START_IMG_URL\": \"" + base + "start\",\n";
    text += "  \"X_IMG_URL\": \"" + base + "x\",\n  \"PACKAGE\": [\n";
    const std::vector<SampleGame>& games = SampleGames();
    // JSON allows no comma after the last element, so that entry gets just a line break.
    for (size_t i = 0; i < games.size(); ++i) text += GameEntry(games[i], base) + (i + 1 < games.size() ? ",\n" : "\n");
    return text + "  ]\n}\n";
}

// The games' names beside their packages, for the desktop host's house advertisements.
std::string GameNames() {
    std::string text = "{\"games\": [\n";
    const std::vector<SampleGame>& games = SampleGames();
    for (size_t i = 0; i < games.size(); ++i)
        text += std::string("  {\"package\": \"") + games[i].package + "\", \"name\": \"" + games[i].name + "\"}" +
                (i + 1 < games.size() ? ",\n" : "\n");
    return text + "]}\n";
}

// The catalogue's title in every language: a heading per language, English unless the address
// names another ("more-games.html#de"), as on the consent information page.
std::string CatalogueHeadings() {
    // English is skipped in the loop and added last because the page's rule ".language:target ~
    // #en" reaches only siblings that come later. Placed first, the English heading would stay
    // visible beside the chosen one.
    std::string headings;
    for (const LanguageTexts& language : languageTexts())
        if (std::string(language.code) != "en")
            headings += std::string("<h1 class=\"language\" id=\"") + language.code + "\" lang=\"" + language.code +
                        "\">" + (*language.texts)[TEXT_MORE_GAMES_TITLE] + "</h1>\n";
    // This heading lacks the "language" class, which hides its elements by default, so it shows
    // when the address names no language.
    return headings + "<h1 id=\"en\">" + englishTexts[TEXT_MORE_GAMES_TITLE] + "</h1>\n";
}

// The maker's catalogue shipped with the game, which the desktop host opens when no
// cross-promotion is configured: every game with its icon and store page.
std::string MakerGamesPage() {
    // The body's gradient, #242860 to #462e8c, equals rgb(36, 40, 96) to rgb(70, 46, 140) in
    // Background(); change them together to keep the page and the scene alike.
    std::string page = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Vantorel</title>
<style>
  body { font-family: sans-serif; margin: 0 auto; padding: 1.5em; max-width: 56em; color: #f4f0ff;
         background: linear-gradient(#242860, #462e8c); min-height: 100vh; }
  h1 { text-align: center; }
  .language { display: none; }
  .language:target { display: block; }
  .language:target ~ #en { display: none; }
  ul { list-style: none; padding: 0; display: flex; flex-wrap: wrap; gap: 1.2em; justify-content: center; }
  li { width: 10em; text-align: center; }
  a { color: inherit; text-decoration: none; }
  img { width: 9em; height: 9em; display: block; margin: 0 auto 0.4em; }
</style>
</head>
<body>
)";
    page += CatalogueHeadings() + "<ul>\n";
    // The page lies in "web/", so the icon paths climb one level with "../" before entering the
    // sample folder.
    for (const SampleGame& game : SampleGames())
        page += std::string("<li><a href=\"https://play.google.com/store/apps/details?id=") + game.package +
                "\"><img src=\"../" + kPromotionSampleFolder + "/icon_" + game.package + ".webp\" alt=\"\">" +
                game.name + "</a></li>\n";
    return page + "</ul>\n</body>\n</html>\n";
}

}  // namespace

bool writePromotionSample(const std::string& outDir) {
    // Ends in a slash because file names are appended directly.
    const std::string folder = joinPath(outDir, kPromotionSampleFolder) + "/";
    bool ok = writeTextFile(folder + kPromotionSampleDocument, Document());
    // The write stands to the left of "&& ok" here and below. The other way round, one failure
    // would skip the writes after it.
    ok = writeTextFile(folder + kPromotionSampleNames, GameNames()) && ok;
    // "col" is the upright picture, 720 x 1280, and "row" the wide one.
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
    // The catalogue goes under outDir itself, not into the sample folder, yet its pictures are the
    // icons written just above.
    return writeTextFile(joinPath(outDir, kMakerGamesPage), MakerGamesPage()) && ok;
}

}  // namespace assetgen
