// Dialogs and small popups: message and exit dialogs, the reward popup, the continue popup, the
// pause popup with its labelled buttons in three languages, the treasure box and matchmaking.
#include <map>

#include "tools/assetgen/FrameNames.h"
#include "tools/assetgen/art/Captions.h"
#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/SheetArt.h"
#include "tools/assetgen/art/Widgets.h"
#include "tools/assetgen/data/words/PictureWords.h"

namespace assetgen {
namespace {

// An empty title leaves out the ribbon, and then tone and ribbon have no effect. Callers without a
// title may therefore pass any tone and an empty box.
Canvas board(int width, int height, Tone tone, const std::string& title, const Box& ribbon) {
    Canvas c(width, height);
    drawBoard(c, c.box(), 36.f);
    if (!title.empty()) drawRibbon(c, ribbon, tone, title);
    return c;
}

Canvas rewardBoard() { return board(672, 440, Tone::YELLOW, "", {}); }

// The words are a picture of their own, apart from rewardBoard, so the board does not depend on
// the language and only this strip does.
Canvas rewardTitle(const std::string& code) {
    Canvas c(330, 72);
    drawRibbon(c, Box{2, 2, 328, 66}, Tone::ORANGE, pictureWord("REWARD!", code));
    return c;
}

Canvas bigRuby() {
    Canvas c(112, 112);
    // The glow is painted first so that the ruby lies over it. Its radius of 50 leaves 6 pixels to
    // each edge of the canvas for the soft rim.
    c.fill(circle(c.centre(), 50.f), rgb(255, 220, 120, 130), 10.f);
    icons::ruby(c, c.box().grown(-8));
    return c;
}

Canvas timesSign() {
    Canvas c(32, 32);
    icons::cross(c, c.box().grown(-4), rgb(150, 90, 40));
    return c;
}

// No ribbon: the continue question is the popup's title.
Canvas continueBoard() {
    Canvas c = board(630, 760, Tone::RED, "", {});
    drawWell(c, Box{70, 200, 560, 440}, 26.f);
    // The radius is half the strip's height of 50, so its ends are round. The ruby covers x = 239
    // to 285 at its left end, and the rest of the strip stays empty in this picture.
    c.fill(roundRect(Box{230, 470, 470, 520}, 25.f), rgb(60, 50, 110));
    icons::ruby(c, Box::centred({262, 495}, 46, 46));
    return c;
}

// Track and fill are painted on canvases of one size, so the fill lies exactly over the track when
// both are placed at the same point. Keep the two sizes equal.
Canvas gaugePart(bool fill) {
    Canvas c(440, 34);
    if (fill) drawGaugeFill(c, c.box(), Tone::RED);
    else drawGaugeTrack(c, c.box());
    return c;
}

Canvas pauseBoard(const std::string& code) {
    return board(500, 640, Tone::BLUE, pictureWord("PAUSE", code), Box{140, 4, 360, 44});
}

// How one pause button looks, whatever its language. The flag picks the layout in optionButton:
// 164 by 86 for a small one, 340 by 90 otherwise, so two small ones side by side take 328 of a
// full button's width.
struct OptionLook {
    Tone tone;
    IconPainter icon;
    bool small;  // the two guide choices sit side by side, their symbol above the words
};

// The table is built on the first call and lives until the program ends, so callers may keep
// references into it. The guide pairs differ only in tone between on and off, while the sound pair
// also changes its symbol.
const std::map<std::string, OptionLook>& optionLooks() {
    using namespace icons;
    static const std::map<std::string, OptionLook> looks = {
        {"ingame_option_bt_guide1on", {Tone::GREEN, [](Canvas& c, const Box& b) { guideDots(c, b, false); }, true}},
        {"ingame_option_bt_guide1off", {Tone::GREY, [](Canvas& c, const Box& b) { guideDots(c, b, false); }, true}},
        {"ingame_option_bt_guide2on", {Tone::GREEN, [](Canvas& c, const Box& b) { guideDots(c, b, true); }, true}},
        {"ingame_option_bt_guide2off", {Tone::GREY, [](Canvas& c, const Box& b) { guideDots(c, b, true); }, true}},
        {"ingame_option_bt_soundon", {Tone::GREEN, [](Canvas& c, const Box& b) { speaker(c, b, true); }, false}},
        {"ingame_option_bt_soundoff", {Tone::GREY, [](Canvas& c, const Box& b) { speaker(c, b, false); }, false}},
        {"ingame_option_bt_how", {Tone::BLUE, [](Canvas& c, const Box& b) { question(c, b); }, false}},
        {"ingame_option_bt_menu", {Tone::PURPLE, [](Canvas& c, const Box& b) { house(c, b); }, false}},
        {"ingame_option_bt_retry", {Tone::ORANGE, [](Canvas& c, const Box& b) { retryArrow(c, b); }, false}},
    };
    return looks;
}

Canvas optionButton(const std::string& base, const std::string& suffix) {
    // A base without a row in the table makes at() throw std::out_of_range, so there is no default
    // look.
    const OptionLook& look = optionLooks().at(base);
    std::string caption = captionFor(base, suffix);
    if (look.small) return tileButton(164, 86, look.tone, caption, look.icon);
    return captionButton(340, 90, look.tone, caption, look.icon);
}

Canvas treasureBoard(const std::string& code) {
    Canvas c = board(560, 420, Tone::YELLOW, pictureWord("TREASURE BOX", code), Box{90, 20, 470, 86});
    icons::chest(c, Box::centred({200, 200}, 170, 170), true);
    // The amount is drawn as it stands, without a word lookup, so it is the same in every
    // language. Its box starts at x = 300, clear of the chest, which ends at 285.
    drawText(c, "+30", Box{300, 160, 460, 240}, titleStyle(64.f, rgb(140, 30, 60)));
    return c;
}

Canvas matchBoard(const std::string& code) {
    Canvas c(720, 220);
    drawBoard(c, Box{0, 0, 720, 220}, 30.f, rgb(200, 60, 80));
    // The title has the board's whole top band, so the longer languages keep its full size.
    drawText(c, pictureWord("FINDING AN OPPONENT", code), Box{40, 12, 680, 54}, titleStyle(30.f, rgb(120, 30, 50)));
    // The wells span 100 to 300 and 420 to 620, mirrored about x = 360. That leaves a gap of 120
    // for the disc, which is 68 wide.
    for (float x : {200.f, 520.f}) drawWell(c, Box::centred({x, 120}, 200, 50), 20.f);
    c.fill(circle({360, 120}, 34.f), rgb(120, 30, 50));
    // The smaller disc over the dark one leaves a rim 4 wide. The gradient's 90 and 150 are the
    // disc's top and bottom, 120 less and plus 30.
    c.fill(circle({360, 120}, 30.f), Paint::vertical(90, rgb(255, 220, 90), 150, rgb(255, 150, 40)));
    drawText(c, pictureWord("VS", code), Box::centred({360, 120}, 56, 42), titleStyle(30.f, rgb(120, 50, 10)));
    return c;
}

// A button whose words follow the language.
std::function<Canvas(const std::string&)> wordedButton(int width, int height, Tone tone, const char* english) {
    // Captures the pointer to the English word, not its letters, so the word must be a literal or
    // otherwise outlive the button list.
    return [=](const std::string& code) { return captionButton(width, height, tone, pictureWord(english, code)); };
}

}  // namespace

// Takes the names that start with the prefix; rfind with position 0 can match only at the start. A
// new name with this prefix also needs a row in optionLooks, and a forgotten one shows up only
// when the button is painted, not while this list is built.
WordedArtList pauseVariantArt() {
    WordedArtList buttons;
    for (const std::string& base : localisedFrameBases())
        if (base.rfind("ingame_option_bt_", 0) == 0)
            buttons.push_back(
                {base, [base](const std::string& code) { return optionButton(base, languageSuffix(code)); }});
    return buttons;
}

WordedArtList popupWordedArt() {
    return {
        {"playtime_rewards_popup", treasureBoard},
        {"maching_popup", matchBoard},
        {"common_exit_bt_no", wordedButton(190, 88, Tone::RED, "No")},
        {"common_exit_bt_more", wordedButton(190, 88, Tone::PURPLE, "More")},
        {"common_exit_bt_yes", wordedButton(190, 88, Tone::GREEN, "Yes")},
        {"common_exit_bt_no2", wordedButton(280, 90, Tone::RED, "No")},
        {"common_exit_bt_yes2", wordedButton(280, 90, Tone::GREEN, "Yes")},
        {"playtime_rewards_bt", wordedButton(280, 90, Tone::GREEN, "Take")},
        {"everyday_bt_ok2", wordedButton(280, 90, Tone::GREEN, "OK")},
        {"common_cancel_bt", wordedButton(280, 90, Tone::RED, "Cancel")},
        {"ingame_option_popup", pauseBoard},
        {"reward02_text", rewardTitle},
        {"bt_continue",
         [](const std::string& code) {
             // Alone at the board's foot: wide enough for "Weiterspielen" and "Продолжить" beside its icon.
             return captionButton(420, 110, Tone::GREEN, pictureWord("Continue", code),
                                  [](Canvas& c, const Box& b) { icons::play(c, b); });
         }},
    };
}

FrameArtList popupSheetArt() {
    FrameArtList frames = {
        {"common_popup.webp", rewardBoard},
        {"common_exit_popup.webp", [] { return board(673, 414, Tone::BLUE, "", {}); }},
        {"item_ruby.webp", bigRuby},
        {"x_text.webp", timesSign},
        {"continue_popup.webp", continueBoard},
        {"continu_gage00.webp", [] { return gaugePart(false); }},
        {"continu_gage01.webp", [] { return gaugePart(true); }},
        {"bt_x.webp", [] { return roundButton(72, Tone::RED, [](Canvas& c, const Box& b) { icons::cross(c, b); }); }},
    };
    for (FrameArt& frame : inLanguage(popupWordedArt(), kEnglishCode)) frames.push_back(std::move(frame));
    // The pause buttons are not in popupWordedArt, so they are added here, once for each suffix,
    // while the other worded popups above come in English only. The painter takes a language code
    // and turns it back into a suffix, so languageOfSuffix and languageSuffix must agree. Button
    // and suffix are captured by value because the painters are called after the loops are over.
    for (const WordedArt& button : pauseVariantArt())
        for (const std::string& suffix : languageSuffixes())
            frames.push_back({localisedFrameName(button.base, suffix),
                              [button, suffix] { return button.paint(languageOfSuffix(suffix)); }});
    return frames;
}

}  // namespace assetgen
