// The result popup: a board per mode, the star sockets, the reward gauge with its present icons
// and amounts, the versus words, and the retry, next, share and rewarded-advertisement buttons.
#include "tools/assetgen/FrameNames.h"
#include "tools/assetgen/art/Captions.h"
#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/SheetArt.h"
#include "tools/assetgen/art/Widgets.h"
#include "tools/assetgen/data/words/PictureWords.h"

namespace assetgen {
namespace {

constexpr int kBoardWidth = 620;
// The versus board has this height as it is; the other three boards add the advertisement row and
// come to 880.
constexpr int kBoardHeight = 760;
// Below the content of the stage, classic and hundred-balls boards: room for the rewarded-
// advertisement button (104 high, centred 100 above the screen's bottom), so it sits inside.
constexpr int kAdvertisementRowHeight = 120;

// Starts from the plain TextStyle defaults and sets only size and fill, unlike the headings, which
// go through titleStyle with an outline colour.
TextStyle inkCaption(float size) {
    TextStyle style;
    style.size = size;
    style.fill = rgb(120, 100, 170);
    return style;
}

// The shared frame: the board below the row of top icons, `extraHeight` taller at the bottom.
Canvas plainResultBoard(int extraHeight = 0) {
    Canvas c(kBoardWidth, kBoardHeight + extraHeight);
    // The board starts at y = 24 whatever the extra height, which is added only below. Positions
    // counted from the top therefore hold for both the short and the tall board.
    drawBoard(c, Box{0, 24, kBoardWidth, static_cast<float>(kBoardHeight + extraHeight)}, 40.f);
    return c;
}

// The frame with its title ribbon and the rewarded-advertisement row.
Canvas resultBoard(Tone tone, const std::string& title) {
    Canvas c = plainResultBoard(kAdvertisementRowHeight);
    // The ribbon is drawn even for an empty title, which stageBoard relies on to get a bare one.
    // Its box, 90 to 530, is centred on the board's width of 620.
    drawRibbon(c, Box{90, 96, 530, 168}, tone, title);
    return c;
}

Canvas stageBoard(const std::string& code) {
    Canvas c = resultBoard(Tone::BLUE, "");
    // The word takes only the left part of the ribbon, up to x = 316; the right part stays free.
    // It is drawn here because a title given to resultBoard would have the whole ribbon.
    drawText(c, pictureWord("STAGE", code), Box{120, 106, 316, 158}, titleStyle(40.f, toneColours(Tone::BLUE).dark));
    for (int i = 0; i < 3; ++i) {
        // The sockets stand 156 apart, at x = 146, 302 and 458. Each plate is 108 wide, so 48
        // pixels lie between neighbours.
        Vec2 centre{146.f + 156 * i, 280.f};
        c.fill(circle(centre, 54.f), rgb(232, 222, 240));
        icons::emptyStar(c, Box::centred(centre, 96, 96));
    }
    return c;
}

Canvas classicBoard(const std::string& code) {
    Canvas c = resultBoard(Tone::PURPLE, pictureWord("CLASSIC", code));
    // The well is 78 high and its caption uses the top 26, so the lower 52 stay empty. The score
    // caption comes under the well and has none of its own.
    drawWell(c, Box{160, 184, 460, 262}, 18.f);
    drawText(c, pictureWord("BEST", code), Box{160, 184, 460, 210}, inkCaption(18.f));
    drawText(c, pictureWord("SCORE", code), Box{160, 280, 460, 310}, inkCaption(26.f));
    return c;
}

Canvas hundredBoard(const std::string& code) {
    Canvas c = resultBoard(Tone::GREEN, pictureWord("100 BALLS", code));
    drawText(c, pictureWord("SCORE", code), Box{160, 250, 460, 282}, inkCaption(28.f));
    // The two balls are 190 to either side of the board's middle, x = 310, and leave the space
    // from 140 to 480 between them free.
    icons::ball(c, Box::centred({120, 330}, 40, 40), rgb(120, 200, 255));
    icons::ball(c, Box::centred({500, 330}, 40, 40), rgb(255, 170, 80));
    return c;
}

// No ribbon: the WIN / LOSE / DRAW words stand where a title would.
Canvas versusBoard(const std::string& code) {
    Canvas c = plainResultBoard();
    // The wells span 62 to 252 and 343 to 533. The words' box below, 258 to 342, just fits in the
    // gap, so moving or widening a well means resizing that box too.
    for (float x : {157.f, 438.f}) drawWell(c, Box::centred({x, 350}, 190, 150), 20.f);
    // The whole gap between the wells, for the Hindi and Thai words.
    drawText(c, pictureWord("VS", code), Box::centred({300, 320}, 84, 56), titleStyle(40.f, rgb(120, 40, 40)));
    return c;
}

Canvas rewardCaption(const std::string& code) {
    Canvas c(130, 34);
    drawPill(c, c.box().grown(-2), rgb(255, 170, 40), pictureWord("REWARD", code), palette::kWhite);
    return c;
}

// Both parts share one canvas size so that the fill covers the track exactly when they are placed
// at the same point.
Canvas gaugePart(bool fill) {
    Canvas c(420, 30);
    if (fill) drawGaugeFill(c, c.box(), Tone::GREEN);
    else drawGaugeTrack(c, c.box());
    return c;
}

// A present icon on a round plate; the lit version glows gold.
Canvas presentIcon(int kind, bool lit) {
    Canvas c(68, 68);
    Vec2 centre = c.centre();
    // The glow has to come before the plate: its radius is 33 against 30, so only a soft ring
    // shows around the edge.
    if (lit) c.fill(circle(centre, 33.f), rgb(255, 230, 120, 200), 6.f);
    c.fill(circle(centre, 30.f), lit ? palette::kGold : rgb(74, 66, 130));
    c.fill(circle(centre, 26.f), lit ? rgb(255, 246, 200) : rgb(104, 96, 170));
    Box inner = Box::centred(centre, 40, 40);
    // Kind 0 is the ruby, 1 the bolt and 2 the extra balls; any other value leaves the plate
    // empty. The numbers are matched to frame names only in resultSheetArt, where the "boom"
    // frames use the bolt.
    if (kind == 0) icons::ruby(c, inner);
    if (kind == 1) icons::bolt(c, inner);
    if (kind == 2) icons::extraBalls(c, inner);
    // Comes last because it overlaps the present: the icon reaches to 54 on both axes and the
    // check mark covers 41 to 63.
    if (lit) icons::check(c, Box::centred({52, 52}, 22, 22), rgb(60, 170, 60));
    return c;
}

Canvas amountText(int amount) {
    Canvas c(56, 32);
    TextStyle style = titleStyle(26.f, rgb(90, 40, 10));
    style.fill = rgb(255, 236, 120);
    // An amount of 5 gives "x5". There is no word in it, so one picture serves every language.
    drawText(c, "x" + std::to_string(amount), c.box().grown(-1), style);
    return c;
}

// The win and lose words each stand over a player's well; the draw word alone across both.
constexpr int kSideOutcomeWidth = 270;
constexpr int kDrawOutcomeWidth = 440;

// Only the width and the colours differ between the outcomes; height and text size are shared. The
// letters fade from a lightened fill at the top to the fill itself at the bottom.
Canvas outcomeWord(const std::string& word, int width, const Rgba& fill, const Rgba& outline) {
    Canvas c(width, 80);
    TextStyle style = titleStyle(56.f, outline);
    style.fill = lighter(fill, 0.3f);
    style.fillBottom = fill;
    drawText(c, word, c.box().grown(-2), style);
    return c;
}

Canvas winBox() {
    Canvas c(112, 96);
    Box frame{8, 22, 104, 90};
    c.stroke(roundRect(frame, 10.f), 6.f, palette::kGold);
    // The thin dark line follows the same path as the wide gold one and goes on after it, so it
    // stays visible on the gold.
    c.stroke(roundRect(frame, 10.f), 2.f, palette::kGoldDark);
    // The crown is drawn twice, a slightly grown dark shape and then a smaller gold one, so the
    // dark one is left as an outline. Its base lies on the frame's top edge, y = 22.
    c.fill(polygon({{36, 22}, {40, 4}, {50, 14}, {56, 2}, {62, 14}, {72, 4}, {76, 22}}).grown(1.f), palette::kGoldDark);
    c.fill(polygon({{38, 20}, {41, 7}, {50, 16}, {56, 5}, {62, 16}, {71, 7}, {74, 20}}), palette::kGold);
    return c;
}

Canvas resultButton(const char* english, const std::string& code, Tone tone, const IconPainter& icon) {
    return captionButton(300, 104, tone, pictureWord(english, code), icon);
}

// Compares the whole base name, and any name without its own line gets the heart. toneFor falls
// back in the same way, to green, so a new button needs a look at both functions.
IconPainter iconFor(const std::string& base) {
    if (base == "bt_retry") return [](Canvas& c, const Box& b) { icons::retryArrow(c, b); };
    if (base == "bt_next") return [](Canvas& c, const Box& b) { icons::play(c, b); };
    return [](Canvas& c, const Box& b) { icons::heart(c, b); };
}

Tone toneFor(const std::string& base) {
    if (base == "bt_retry") return Tone::ORANGE;
    return Tone::GREEN;
}

// The rewarded-advertisement button: the film icon, the words in the player's language and the
// rubies it gives.
Canvas rewardAdButton(const std::string& languageCode) {
    Canvas c(460, 104);
    Box face = buttonFace(c.box());
    drawButtonBody(c, c.box(), Tone::GREEN, 28.f);
    icons::film(c, Box::centred({56, face.centre().y}, 62, 62));
    // The words lie between the film, which ends at x = 87, and the dark plate for the rubies,
    // which starts at 338. They come from watchAdWords by language code, not from an English key
    // as on the other buttons.
    drawCaption(c, watchAdWords(languageCode), Box{96, face.y0 + 10, 330, face.y1 - 10},
                captionStyle(face.height() * 0.95f, Tone::GREEN));
    c.fill(roundRect(Box{338, face.y0 + 14, 446, face.y1 - 14}, 20.f), rgb(30, 90, 40, 160));
    icons::ruby(c, Box::centred({364, face.centre().y}, 38, 38));
    // The number is written out here and is the same in every language. It starts at x = 382,
    // where the ruby ends at 383.
    drawText(c, "30", Box{382, face.y0 + 18, 442, face.y1 - 18}, captionStyle(face.height() * 0.8f, Tone::GREEN));
    return c;
}

}  // namespace

WordedArtList resultWordedArt() {
    auto outcome = [](const char* english, int width, Rgba fill, Rgba outline) {
        return [=](const std::string& code) { return outcomeWord(pictureWord(english, code), width, fill, outline); };
    };
    // The base name is given twice in the list below, as the entry's key and as the argument that
    // picks tone and icon, and the two must match. It is copied into the painter as a string, but
    // the English word only as a pointer, so that one has to be a literal.
    auto button = [](const std::string& base, const char* english) {
        return [=](const std::string& code) { return resultButton(english, code, toneFor(base), iconFor(base)); };
    };
    return {
        {"stage_popup", stageBoard},
        {"classic_popup", classicBoard},
        {"100balls_popup", hundredBoard},
        {"multi_popup", versusBoard},
        {"reward_text", rewardCaption},
        {"playtime_get", [](const std::string& code) { return readyTag(pictureWord("GET!", code)); }},
        {"bt_retry", button("bt_retry", "Retry")},
        {"bt_next", button("bt_next", "Next")},
        {"multi_win_text", outcome("WIN", kSideOutcomeWidth, rgb(255, 190, 30), rgb(130, 60, 0))},
        {"multi_lose_text", outcome("LOSE", kSideOutcomeWidth, rgb(120, 140, 190), rgb(40, 44, 80))},
        {"multi_draw_text", outcome("DRAW", kDrawOutcomeWidth, rgb(160, 120, 230), rgb(50, 30, 100))},
    };
}

FrameArtList resultSheetArt() {
    FrameArtList frames = {
        {"reward_gage00.webp", [] { return gaugePart(false); }},
        {"reward_gage01.webp", [] { return gaugePart(true); }},
        {"reward_item_ruby.webp", [] { return presentIcon(0, false); }},
        {"reward_item_boom.webp", [] { return presentIcon(1, false); }},
        {"reward_item_ball.webp", [] { return presentIcon(2, false); }},
        {"reward_item_ruby_on.webp", [] { return presentIcon(0, true); }},
        {"reward_item_boom_on.webp", [] { return presentIcon(1, true); }},
        {"reward_item_ball_on.webp", [] { return presentIcon(2, true); }},
        {"multi_win_box.webp", winBox},
        {"share_bt.webp",
         [] { return roundButton(76, Tone::BLUE, [](Canvas& c, const Box& b) { icons::share(c, b); }); }},
    };
    for (FrameArt& frame : inLanguage(resultWordedArt(), kEnglishCode)) frames.push_back(std::move(frame));
    // Takes the amounts and their frame names from shared functions, so a new amount gets its
    // picture without a change here.
    for (int amount : presentAmounts()) frames.push_back({presentAmountFrameName(amount), [amount] { return amountText(amount); }});
    // This button is made once for every language code, while the worded art above goes into this
    // list in English only. The code is captured by value because the painter is called after the
    // loop.
    for (const std::string& code : languageCodes())
        frames.push_back({rewardAdResultFrameName(code), [code] { return rewardAdButton(code); }});
    return frames;
}

}  // namespace assetgen
