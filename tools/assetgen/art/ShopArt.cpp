// The ball shop: the board, its title in three languages, the skin cards with their marks and
// the size captions.
#include "tools/assetgen/FrameNames.h"
#include "tools/assetgen/art/Captions.h"
#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/SheetArt.h"
#include "tools/assetgen/art/Widgets.h"
#include "tools/assetgen/data/words/PictureWords.h"

namespace assetgen {
namespace {

constexpr int kBoardWidth = 696;
constexpr int kBoardHeight = 1224;
// Every skin costs the same; the card shows the price under the ball.
constexpr const char* kSkinPrice = "300";

Canvas shopBoard() {
    Canvas c(kBoardWidth, kBoardHeight);
    drawBoard(c, c.box(), 36.f);
    // The header holds the title and the ruby counter; the list scrolls in the well below.
    Box counter{470, 74, 676, 120};
    c.fill(roundRect(counter, 23.f), rgb(40, 34, 84));
    icons::ruby(c, Box::centred({486, 97}, 48, 48));
    drawWell(c, Box{24, 282, 672, 1200}, 24.f);
    return c;
}

Canvas shopTitle(const std::string& code) {
    Canvas c(420, 84);
    drawRibbon(c, Box{2, 2, 418, 76}, Tone::PINK, pictureWord("Ball Shop", code));
    return c;
}

// A skin card: the ball on a pedestal at the upper left, its size to the right, the price below,
// where the "owned" mark covers it once the skin is bought.
Canvas skinCard() {
    Canvas c(300, 196);
    Box card = c.box().grown(-3);
    c.fill(roundRect(card.moved({0, 4}), 22.f), rgb(0, 0, 0, 60), 4.f);
    c.fill(roundRect(card, 22.f), Paint::vertical(card.y0, rgb(255, 255, 255), card.y1, rgb(236, 232, 246)));
    c.stroke(roundRect(card, 22.f), 3.f, rgb(196, 186, 226));
    c.fill(circle({92, 45}, 38.f), rgb(64, 58, 120));
    c.fill(circle({92, 45}, 34.f), Paint::radial({84, 36}, 40.f, rgb(96, 90, 160), rgb(52, 46, 100)));
    Box price{83, 108, 239, 152};
    c.fill(roundRect(price, 18.f), rgb(255, 236, 190));
    icons::ruby(c, Box::centred({111, 130}, 38, 38));
    TextStyle style;
    style.size = 30.f;
    style.fill = rgb(140, 60, 20);
    drawText(c, kSkinPrice, Box{133, 108, 233, 152}, style);
    return c;
}

Canvas inUseMark(const std::string& code) {
    Canvas c(300, 196);
    Box card = c.box().grown(-3);
    c.stroke(roundRect(card, 22.f), 7.f, rgb(76, 200, 84));
    // The tag lies over the price, which means nothing for the skin in use.
    // Wide enough for "KULLANIMDA" and "ĐANG DÙNG" at full size.
    Box tag{40, 104, 260, 156};
    c.fill(roundRect(tag, 22.f), rgb(76, 190, 84));
    icons::check(c, Box::centred({70, 130}, 30, 30));
    TextStyle style;
    style.size = 26.f;
    drawText(c, pictureWord("IN USE", code), Box{88, 112, 252, 148}, style);
    return c;
}

Canvas ownedMark(const std::string& code) {
    Canvas c(180, 48);
    drawRibbon(c, Box{2, 2, 178, 44}, Tone::BLUE, pictureWord("OWNED", code));
    return c;
}

Canvas sizeCaption(int diameter) {
    Canvas c(104, 44);
    TextStyle style;
    style.size = 34.f;
    style.fill = rgb(64, 56, 120);
    drawText(c, std::to_string(diameter) + "mm", c.box().grown(-2), style);
    return c;
}

}  // namespace

// The other languages' titles, in their words sheets ("shop_title_de.webp").
WordedArtList shopWordedArt() { return {{"shop_title", shopTitle}}; }

WordedArtList shopMarkWordedArt() { return {{"ball_bt_use", inUseMark}, {"ball_bt_select", ownedMark}}; }

FrameArtList shopSheetArt() {
    FrameArtList frames = {
        {"shop_board.webp", shopBoard},
        {"ball_bt.webp", skinCard},
    };
    // The shop names its title by language from the first: "_kr", "_jp" and "_en" sit here.
    for (const auto& variant : {std::pair{"kr", "ko"}, std::pair{"jp", "ja"}, std::pair{"en", "en"}}) {
        const std::string code = variant.second;
        frames.push_back({"shop_title_" + std::string(variant.first) + ".webp", [code] { return shopTitle(code); }});
    }
    for (int diameter : ballDiameters()) frames.push_back({ballSizeFrameName(diameter), [diameter] { return sizeCaption(diameter); }});
    for (FrameArt& frame : inLanguage(shopMarkWordedArt(), kEnglishCode)) frames.push_back(std::move(frame));
    return frames;
}

}  // namespace assetgen
