// The play scene's HUD: the top panels of each mode with their gauges, the bottom bar with the
// item buttons, the aiming bar, the guide dot and the tutorial hand.
#include <cmath>

#include "tools/assetgen/FrameNames.h"
#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/SheetArt.h"
#include "tools/assetgen/art/Widgets.h"
#include "tools/assetgen/data/words/PictureWords.h"

namespace assetgen {
namespace {

// The dark outline is fixed here so that small light words stay readable on both the dark plates
// and the coloured tags.
TextStyle smallCaption(float size, const Rgba& fill) {
    TextStyle style;
    style.size = size;
    style.fill = fill;
    style.outline = rgb(20, 18, 50);
    style.outlineWidth = 2.f;
    return style;
}

// The panel above the board, from the board's top edge to the top of the screen.
Canvas topPanel() {
    Canvas c(720, 294);
    // Starts 40 above the canvas, more than the corner radius of 34, so only the lower corners
    // look round. The bottom at 290 leaves 4 for the shadow, which is the same shape moved down by
    // 4.
    Box panel{0, -40, 720, 290};
    c.fill(roundRect(panel.moved({0, 4}), 34.f), rgb(0, 0, 0, 90), 6.f);
    c.fill(roundRect(panel, 34.f), Paint::vertical(0, rgb(58, 54, 120), 290, rgb(38, 34, 86)));
    c.fill(roundRect(Box{14, 276, 706, 280}, 2.f), rgb(255, 255, 255, 40));
    return c;
}

// 66 wide: centred at x 144 it ends at 177, clear of the score's digits that start at 180.
// Wide enough for "PUNKTE", "PONTOS" and the Hindi word at the pill's full size.
Canvas scoreCaption(const std::string& code) {
    Canvas c(108, 28);
    drawPill(c, c.box().grown(-1), rgb(255, 196, 40), pictureWord("SCORE", code), rgb(70, 40, 10));
    return c;
}

// Track and fill come from the same function at matching sizes, 420 x 28 for stages and 300 x 22
// for versus, so one lies exactly over the other. The tone has no effect on a track.
Canvas gauge(int width, int height, bool fill, Tone tone) {
    Canvas c(width, height);
    if (fill) drawGaugeFill(c, c.box(), tone);
    else drawGaugeTrack(c, c.box());
    return c;
}

Canvas starMark() {
    Canvas c(38, 38);
    icons::emptyStar(c, c.box());
    return c;
}

// A dark plate with captioned wells for the classic and hundred-balls tops.
void captionedWell(Canvas& c, const Box& well, const std::string& caption) {
    // The caption takes only the top of the well. In one from y 4 to 88 it occupies 6 to 34, and
    // the rest stays empty here.
    c.fill(roundRect(well, 14.f), rgb(24, 22, 56, 220));
    c.stroke(roundRect(well, 14.f), 2.f, rgb(255, 255, 255, 40));
    // 28 high: room for the marks above and below the line of Thai, Devanagari and Vietnamese.
    drawText(c, caption, Box{well.x0 + 12, well.y0 + 2, well.x1 - 12, well.y0 + 30},
             smallCaption(18.f, rgb(255, 214, 90)));
}

// 440 wide, so it stands clear of the ball-skin and pause buttons at the top corners.
Canvas classicTop(const std::string& code) {
    Canvas c(440, 92);
    // Two wells of 212 with a gap of 8 between them and 4 at both ends: 4 + 212 + 8 + 212 + 4 =
    // 440.
    captionedWell(c, Box{4, 4, 216, 88}, pictureWord("BEST", code));
    captionedWell(c, Box{224, 4, 436, 88}, pictureWord("SCORE", code));
    // Goes in the left well, below the caption: its box starts at y 45, where the caption's ends
    // at 34.
    icons::trophy(c, Box::centred({34, 60}, 30, 30));
    return c;
}

Canvas hundredTop(const std::string& code) {
    Canvas c(420, 92);
    captionedWell(c, Box{6, 4, 414, 88}, pictureWord("100 BALLS", code));
    return c;
}

// Versus: two team plates joined by a VS badge; flags, names, counts and balls sit on them.
Canvas versusTop(const std::string& code) {
    Canvas c(720, 120);
    c.fill(roundRect(Box{4, 30, 352, 116}, 18.f), rgb(40, 90, 200, 230));
    c.fill(roundRect(Box{368, 30, 716, 116}, 18.f), rgb(200, 50, 70, 230));
    // Drawn after the plates so that it covers the gap between them, x 352 to 368, whose middle is
    // 360. The disc of radius 30 shows as a dark rim 4 wide around the inner one.
    c.fill(circle({360, 73}, 30.f), rgb(20, 18, 50));
    // The gradient runs from the inner disc's top to its bottom, 73 - 26 = 47 to 73 + 26 = 99, so
    // it has to follow any change of centre or radius.
    c.fill(circle({360, 73}, 26.f), Paint::vertical(47, rgb(255, 220, 90), 99, rgb(255, 150, 40)));
    drawText(c, pictureWord("VS", code), Box::centred({360, 73}, 50, 36), titleStyle(26.f, rgb(120, 50, 10)));
    return c;
}

// Drawn around the next-launch marker: a bright ring with four ticks, which no ball has, so the
// waiting spot reads apart from the balls still coming home.
Canvas launchRing() {
    Canvas c(44, 44);
    const Vec2 centre{22, 22};
    c.fill(arc(centre, 17.f, 3.f, 0.f, 360.f), rgb(120, 230, 255, 230));
    for (int i = 0; i < 4; ++i) {
        const float angle = 3.14159265f / 2.f * static_cast<float>(i);
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        // The ticks begin on the ring's own radius of 17, so no gap shows between them and the
        // ring, and reach 21 of the 22 there are to the canvas edge.
        c.fill(capsule(centre + direction * 17.f, centre + direction * 21.f, 3.f), rgb(255, 255, 255, 240));
    }
    return c;
}

Canvas timeIcon() {
    Canvas c(36, 36);
    icons::clock(c, c.box());
    return c;
}

Canvas bottomPanel() {
    Canvas c(720, 182);
    // The mirror of topPanel: the box runs 48 below the canvas so that the lower corners are cut
    // off and only the upper ones look round. The 8 left free at the top takes the shadow, which
    // is moved up by 4.
    Box panel{0, 8, 720, 230};
    c.fill(roundRect(panel.moved({0, -4}), 34.f), rgb(0, 0, 0, 90), 6.f);
    // The gradient ends at 182, the last visible row, and not at the box's 230; otherwise its
    // darkest shade would never be reached.
    c.fill(roundRect(panel, 34.f), Paint::vertical(8, rgb(58, 54, 120), 182, rgb(34, 30, 78)));
    c.fill(roundRect(Box{14, 8, 706, 11}, 2.f), rgb(255, 255, 255, 60));
    return c;
}

// The track is 20 high in the middle of the 40, and the faint arrows sit 16 in from its two ends,
// at x 20 and 351. The knob is a picture of its own, taller than this bar.
Canvas controlBar() {
    Canvas c(371, 40);
    Box track{4, 10, 367, 30};
    drawGaugeTrack(c, track);
    icons::chevron(c, Box::centred({20, 20}, 14, 14), icons::Direction::LEFT, rgb(255, 255, 255, 120));
    icons::chevron(c, Box::centred({351, 20}, 14, 14), icons::Direction::RIGHT, rgb(255, 255, 255, 120));
    return c;
}

Canvas controlKnob() {
    Canvas c(60, 60);
    Vec2 centre = c.centre();
    // The shadow lies 3 lower than the disc and is drawn first, so only its lower edge shows.
    c.fill(circle(centre + Vec2(0, 3), 26.f), rgb(0, 0, 0, 90), 4.f);
    c.fill(circle(centre, 26.f), Paint::vertical(4, rgb(255, 255, 255), 56, rgb(190, 200, 230)));
    c.stroke(circle(centre, 26.f), 2.5f, rgb(60, 70, 130));
    // Three upright grip lines, 7 apart and 18 long, about the knob's centre.
    for (float dx : {-7.f, 0.f, 7.f}) c.fill(capsule(centre + Vec2(dx, -9), centre + Vec2(dx, 9), 3.f), rgb(120, 130, 180));
    return c;
}

Canvas itemButton(Tone tone, const IconPainter& icon) {
    Canvas c(124, 124);
    Box face = buttonFace(c.box());
    // Half the face's height as corner radius rounds the sides fully. The radius comes from the
    // face, while the body is drawn in the whole box.
    drawButtonBody(c, c.box(), tone, face.height() / 2);
    icon(c, Box::centred(face.centre() - Vec2(0, 6), 70, 70));
    return c;
}

// No caption, so the picture alone carries the meaning. Positions are fractions of the box handed
// in and scale with it: in one 100 high, the ball sits 22 above the centre and the two arrows 18
// and 38 below.
Canvas dropButton() {
    return captionButton(150, 110, Tone::ORANGE, "", [](Canvas& c, const Box& box) {
        icons::ball(c, Box::centred(box.centre() - Vec2(0, box.height() * 0.22f), box.width() * 0.4f, box.width() * 0.4f), palette::kWhite);
        icons::chevron(c, Box::centred(box.centre() + Vec2(0, box.height() * 0.18f), box.width() * 0.4f, box.width() * 0.3f),
                       icons::Direction::DOWN);
        icons::chevron(c, Box::centred(box.centre() + Vec2(0, box.height() * 0.38f), box.width() * 0.4f, box.width() * 0.3f),
                       icons::Direction::DOWN);
    });
}

Canvas undoButton() {
    Canvas c = captionButton(150, 110, Tone::PURPLE, "", [](Canvas& c, const Box& box) { icons::undoArrow(c, box.moved({0, -8})); });
    return c;
}

// The drop button's price tag, wide enough for "GRATUIT" and "MIỄN PHÍ" at full size.
Canvas tag(const std::string& text, const Rgba& fill, bool withRuby) {
    Canvas c(120, 36);
    // The inset of 2 leaves room for the darker copy moved down by 2, which ends exactly at the
    // canvas edge, 36. The radius of 16 is half the pill's height of 32.
    Box pill = c.box().grown(-2);
    c.fill(roundRect(pill.moved({0, 2}), 16.f), darker(fill, 0.4f));
    c.fill(roundRect(pill, 16.f), fill);
    if (withRuby) {
        // The ruby covers x 10 to 38 and the words start at 38, so a wider ruby needs the text box
        // moved along with it. The words are also drawn smaller here, 20 against 22.
        icons::ruby(c, Box::centred({24, 17}, 28, 28));
        drawText(c, text, Box{38, 5, pill.x1 - 6, 29}, smallCaption(20.f, palette::kWhite));
    } else {
        drawText(c, text, pill.grown(-4), smallCaption(22.f, palette::kWhite));
    }
    return c;
}

Canvas rubyBadge() {
    Canvas c(30, 30);
    icons::ruby(c, c.box());
    return c;
}

Canvas guideDot() {
    Canvas c(12, 12);
    c.fill(circle(c.centre(), 4.5f), rgb(255, 255, 255, 235));
    // A faint, slightly wider halo over the dot softens its edge; at radius 5.5 it still fits the
    // canvas's half width of 6.
    c.fill(circle(c.centre(), 5.5f), rgb(255, 255, 255, 60), 2.f);
    return c;
}

Canvas finger() {
    Canvas c(92, 104);
    icons::hand(c, Box{4, 4, 92, 100});
    return c;
}

Canvas ballChangeButton() {
    return roundButton(96, Tone::PINK, [](Canvas& c, const Box& box) {
        icons::ball(c, box.grown(-box.width() * 0.12f), palette::kWhite);
        // The second arc is this one turned by 180 degrees. Both span 130 degrees, which leaves
        // two gaps of 50 and makes the pair read as a turning sign around the ball.
        c.fill(arc(box.centre(), box.width() * 0.48f, 4.f, 20.f, 150.f), palette::kWhite);
        c.fill(arc(box.centre(), box.width() * 0.48f, 4.f, 200.f, 330.f), palette::kWhite);
    });
}

}  // namespace

// The HUD pictures that contain words, as base and painter by language code. The two price tags
// share one painter, and their lambdas fix the word, the colour and whether a ruby is shown.
WordedArtList ingameWordedArt() {
    return {
        {"top_text_line", scoreCaption},
        {"top_classic", classicTop},
        {"top_100ball", hundredTop},
        {"top_multi", versusTop},
        {"bottom_bt_drop_free",
         [](const std::string& code) { return tag(pictureWord("FREE", code), rgb(76, 190, 84), false); }},
        {"bottom_bt_drop_ruby",
         [](const std::string& code) { return tag(pictureWord("USE", code), rgb(236, 78, 120), true); }},
    };
}

// Lists the frames whose look doesn't depend on language, then adds the worded ones in English.
// The "_off" pictures are made by passing the live button's own painting through disabledCopy, so
// a change to a named painter such as dropButton reaches both states. Pause and the two items
// repeat their arguments instead, and there both entries need the same edit.
FrameArtList ingameSheetArt() {
    FrameArtList frames = {
        {"top.webp", topPanel},
        {"top_stage_gage00.webp", [] { return gauge(420, 28, false, Tone::YELLOW); }},
        {"top_stage_gage01.webp", [] { return gauge(420, 28, true, Tone::YELLOW); }},
        {"top_stage_gage_star00.webp", starMark},
        {"top_multi_gage00.webp", [] { return gauge(300, 22, false, Tone::TEAL); }},
        {"top_multi_gage01.webp", [] { return gauge(300, 22, true, Tone::TEAL); }},
        {"top_multi_time.webp", timeIcon},
        {"launch_ring.webp", launchRing},
        {"top_bt_ballchange.webp", ballChangeButton},
        {"top_bt_ballchange_off.webp", [] { return disabledCopy(ballChangeButton()); }},
        {"top_bt_pause.webp", [] { return roundButton(96, Tone::BLUE, [](Canvas& c, const Box& b) { icons::pause(c, b); }); }},
        {"top_bt_pause_off.webp", [] { return disabledCopy(roundButton(96, Tone::BLUE, [](Canvas& c, const Box& b) { icons::pause(c, b); })); }},
        {"bottom.webp", bottomPanel},
        {"bottom_controllbar.webp", controlBar},
        {"bottom_controller.webp", controlKnob},
        {"game_btn_item1.webp", [] { return itemButton(Tone::PURPLE, [](Canvas& c, const Box& b) { icons::bolt(c, b); }); }},
        {"game_btn_item1_off.webp", [] { return disabledCopy(itemButton(Tone::PURPLE, [](Canvas& c, const Box& b) { icons::bolt(c, b); })); }},
        {"game_btn_item2.webp", [] { return itemButton(Tone::TEAL, [](Canvas& c, const Box& b) { icons::extraBalls(c, b); }); }},
        {"game_btn_item2_off.webp", [] { return disabledCopy(itemButton(Tone::TEAL, [](Canvas& c, const Box& b) { icons::extraBalls(c, b); })); }},
        {"bottom_bt_drop.webp", dropButton},
        {"bottom_bt_drop_off.webp", [] { return disabledCopy(dropButton()); }},
        {"bottom_bt_ruby.webp", undoButton},
        {"bottom_bt_ruby_off.webp", [] { return disabledCopy(undoButton()); }},
        {"ruby.webp", rubyBadge},
        {"guideline.webp", guideDot},
        {"finger.webp", finger},
    };
    for (FrameArt& frame : inLanguage(ingameWordedArt(), kEnglishCode)) frames.push_back(std::move(frame));
    return frames;
}

}  // namespace assetgen
