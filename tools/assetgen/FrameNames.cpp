#include "tools/assetgen/FrameNames.h"

#include <algorithm>
#include <cstdio>

#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "game/BlockAppearance.h"
#include "game/BlockKind.h"

namespace assetgen {
namespace {

// The pictures the game names as they stand.
const char* const kLiteralFrames[] = {
    "100balls_popup.webp", "ad_reward_main.webp", "arrow.webp", "arrow_left.webp", "arrow_right.webp",
    "arrow_up.webp", "ball_bt.webp", "ball_bt_select.webp", "ball_bt_use.webp", "bottom.webp",
    "bottom_bt_100balls.webp", "bottom_bt_ball.webp", "bottom_bt_classic.webp", "bottom_bt_drop.webp",
    "bottom_bt_drop_free.webp", "bottom_bt_drop_off.webp", "bottom_bt_drop_ruby.webp", "bottom_bt_multi.webp",
    "bottom_bt_ruby.webp", "bottom_bt_ruby_off.webp", "bottom_bt_shop.webp", "bottom_controllbar.webp",
    "bottom_controller.webp", "bt_option_gdpr.webp", "bt_x.webp", "classic_popup.webp", "common_cancel_bt.webp",
    "common_exit_bt_more.webp", "common_exit_bt_no.webp", "common_exit_bt_no2.webp", "common_exit_bt_yes.webp",
    "common_exit_bt_yes2.webp", "common_exit_popup.webp", "common_popup.webp", "continu_gage00.webp",
    "continu_gage01.webp", "continue_popup.webp", "everyday_bt_ok2.webp", "exit.webp", "finger.webp",
    "game_btn_item1.webp", "game_btn_item1_off.webp", "game_btn_item2.webp", "game_btn_item2_off.webp",
    "gdpr/board.webp", "gdpr/bt_agree_a.webp", "gdpr/bt_agree_b.webp", "gdpr/bt_close.webp",
    "gdpr/bt_disagree.webp", "gdpr/bt_no.webp", "gdpr/bt_yes.webp", "gdpr/content_gdpr.webp",
    "gdpr/content_notice.webp", "gdpr/learnmore.webp", "gdpr/loading.webp", "gdpr/title_gdpr.webp",
    "gdpr/title_notice.webp", "guideline.webp", "help_explain.webp", "help_in.webp", "help_pop.webp",
    "ingame_option_popup.webp", "item_ruby.webp", "maching_popup.webp", "main_playtime_get.webp",
    "menu_common.webp", "menu_google.webp", "menu_mode.webp", "menu_more.webp", "menu_option.webp",
    "menu_share.webp", "multi_draw_text.webp", "multi_lose_text.webp", "multi_popup.webp", "multi_win_box.webp",
    "multi_win_text.webp", "playtime_get.webp", "playtime_off.webp", "playtime_on.webp",
    "playtime_rewards_bt.webp", "playtime_rewards_popup.webp", "resources_ruby.webp", "resources_star.webp",
    "reward02_text.webp", "reward_gage00.webp", "reward_gage01.webp", "reward_item_ball.webp",
    "reward_item_ball_on.webp", "reward_item_boom.webp", "reward_item_boom_on.webp", "reward_item_ruby.webp",
    "reward_item_ruby_on.webp", "reward_text.webp", "righton.webp", "ruby.webp", "ruby_plus.webp",
    "share_bt.webp", "shop_board.webp", "shop_title_en.webp", "shop_title_jp.webp", "shop_title_kr.webp",
    "slide.webp", "slide_connect.webp", "slide_connect2.webp",
    "stage_lock.webp", "stage_popup.webp", "stage_unlock.webp", "title_en.webp", "title_jp.webp",
    "title_kr.webp", "top.webp", "top_100ball.webp", "top_bt_ballchange.webp", "top_bt_ballchange_off.webp",
    "top_bt_pause.webp", "top_bt_pause_off.webp", "top_classic.webp", "top_multi.webp", "top_multi_gage00.webp",
    "top_multi_gage01.webp", "top_multi_time.webp", "top_stage_gage00.webp", "top_stage_gage01.webp",
    "top_stage_gage_star00.webp", "top_text_line.webp", "x_text.webp",
};

// The popup shows the last of the first three columns (rubies, item 0, item 1) with a value.
constexpr int kShownPresentColumns = 3;

// The format must hold exactly one int conversion, since value is the only argument passed.
// snprintf cuts the result at 63 characters plus the terminator, so a long format would lose its
// end rather than overrun the buffer.
std::string numbered(const char* format, int value) {
    char name[64];
    std::snprintf(name, sizeof name, format, value);
    return name;
}

}  // namespace

std::string blockFrameName(const char* frame, int colour, int scheme) {
    return colour > 0 ? ColouredBlockFrameName(frame, colour, scheme) : std::string(frame) + ".webp";
}

std::vector<BallPicture> ballPictures() {
    std::vector<BallPicture> pictures;
    const std::vector<BallSkin>& skins = MetaInfo::GetInstance()->ballSkins;
    MainManager* game = MainManager::GetInstance();
    // The levels of one skin stay together, so skin s at level n sits at index s * 5 + n - 1; skin
    // 2 at level 1 is entry 10.
    for (size_t skin = 0; skin < skins.size(); ++skin)
        for (int level = 1; level <= kBallLevelCount; ++level)
            pictures.push_back({game->GetBallImage(static_cast<int>(skin), level), skins[skin].kind, skins[skin].doubleRadius, level});
    return pictures;
}

// Adds one entry per skin in table order, so an index here is also the skin index.
std::vector<BallPicture> shopBallPictures() {
    std::vector<BallPicture> pictures;
    const std::vector<BallSkin>& skins = MetaInfo::GetInstance()->ballSkins;
    MainManager* game = MainManager::GetInstance();
    for (size_t skin = 0; skin < skins.size(); ++skin)
        pictures.push_back({game->GetBallShopImage(static_cast<int>(skin)), skins[skin].kind, skins[skin].doubleRadius, 0});
    return pictures;
}

std::vector<int> ballDiameters() {
    std::vector<int> diameters;
    for (const BallSkin& skin : MetaInfo::GetInstance()->ballSkins) diameters.push_back(skin.doubleRadius);
    // unique only drops neighbouring repeats, so the sort has to come first: 30, 24, 30 becomes
    // 24, 30, 30 and then 24, 30.
    std::sort(diameters.begin(), diameters.end());
    diameters.erase(std::unique(diameters.begin(), diameters.end()), diameters.end());
    return diameters;
}

// The diameter goes into the name unchanged; "mm" is only part of the spelling and no unit is
// converted.
std::string ballSizeFrameName(int diameter) { return "ball_" + std::to_string(diameter) + "mm.webp"; }

std::vector<std::string> flagCodes() { return MetaInfo::GetInstance()->flagCodes; }

std::vector<std::string> languageCodes() { return MetaInfo::GetInstance()->languageCodes; }

// The empty suffix is a real entry: it yields the plain name, so dropping it would lose a third of
// the localised pictures.
const std::vector<std::string>& languageSuffixes() {
    static const std::vector<std::string> suffixes = {"_kr", "_jp", ""};
    return suffixes;
}

std::string languageSuffix(const std::string& languageCode) {
    if (languageCode == "ko") return "_kr";
    if (languageCode == "ja") return "_jp";
    if (languageCode == kEnglishCode) return "";
    return "_" + languageCode;
}

std::string languageOfSuffix(const std::string& suffix) {
    if (suffix == "_kr") return "ko";
    if (suffix == "_jp") return "ja";
    if (suffix.empty()) return kEnglishCode;
    return suffix.substr(1);
}

std::string wordsSheetName(const std::string& languageCode) { return "words_" + languageCode; }

const std::vector<std::string>& consentWordBases() {
    static const std::vector<std::string> bases = {
        "gdpr/title_gdpr", "gdpr/title_notice", "gdpr/content_gdpr", "gdpr/content_notice", "gdpr/learnmore",
        "gdpr/bt_agree_a", "gdpr/bt_agree_b",   "gdpr/bt_disagree",  "gdpr/bt_yes",         "gdpr/bt_no",
    };
    return bases;
}

// Base "slide_help" gives "slide_help_kr.webp" with "_kr" and "slide_help.webp" with an empty
// suffix.
std::string localisedFrameName(const std::string& base, const std::string& suffix) { return base + suffix + ".webp"; }

// Bases carry neither suffix nor extension, because localisedFrameName adds both. The 20 bases in
// 3 variants make 60 names.
const std::vector<std::string>& localisedFrameBases() {
    static const std::vector<std::string> bases = {
        "ingame_option_bt_guide1on", "ingame_option_bt_guide1off", "ingame_option_bt_guide2on",
        "ingame_option_bt_guide2off", "ingame_option_bt_soundon", "ingame_option_bt_soundoff",
        "ingame_option_bt_how", "ingame_option_bt_menu", "ingame_option_bt_retry",
        "slide_soundon", "slide_soundoff", "slide_reward", "slide_review", "slide_help", "slide_share",
        "slide_signin", "slide_signout", "slide_multi", "slide_achieve", "slide_leader",
    };
    return bases;
}

const std::vector<std::string>& wordedFrameBases() {
    static const std::vector<std::string> bases = {
        "playtime_rewards_popup",
        "maching_popup",
        "common_exit_bt_no",
        "common_exit_bt_more",
        "common_exit_bt_yes",
        "common_exit_bt_no2",
        "common_exit_bt_yes2",
        "playtime_rewards_bt",
        "bt_continue",
        "slide_connect",
        "slide_connect2",
        "bt_option_gdpr",
        "bt_retry",
        "bt_next",
        "multi_win_text",
        "multi_lose_text",
        "multi_draw_text",
        "common_cancel_bt",
        "stage_popup",
        "classic_popup",
        "100balls_popup",
        "multi_popup",
        "reward_text",
        "playtime_get",
        "main_playtime_get",
        "ad_reward_main",
        "reward02_text",
        "everyday_bt_ok2",
        "top_text_line",
        "top_classic",
        "top_100ball",
        "top_multi",
        "bottom_bt_drop_free",
        "bottom_bt_drop_ruby",
        "help03",
        "help05",
        "help06",
        "help07",
        "help08",
    };
    return bases;
}

std::vector<int> presentAmounts() {
    std::vector<int> amounts;
    // Each row adds at most one amount, searching backwards from its third column, or from its
    // last when it is shorter. Row {5, 0, 2, 9} gives 2, since the fourth column is never looked
    // at, and {5, 0, 0} gives 5. An empty row starts at column -1 and adds nothing, as does a row
    // without a positive value in those columns.
    for (const std::vector<int>& row : MetaInfo::GetInstance()->presentRewards)
        for (int column = std::min<int>(kShownPresentColumns, static_cast<int>(row.size())) - 1; column >= 0; --column)
            if (row[column] > 0) {
                amounts.push_back(row[column]);
                // Leaves the column loop only; the next row is still searched.
                break;
            }
    // Several rows may show the same amount, and one picture serves them all.
    std::sort(amounts.begin(), amounts.end());
    amounts.erase(std::unique(amounts.begin(), amounts.end()), amounts.end());
    return amounts;
}

std::string presentAmountFrameName(int amount) { return "x" + std::to_string(amount) + "_text.webp"; }

std::string rewardAdResultFrameName(const std::string& languageCode) {
    return "ad_reward_result_" + languageCode + ".webp";
}

// The number is not padded here, unlike the help and frame pictures: 2 gives "stage_clear2.webp".
std::string stageClearFrameName(int stars) { return numbered("stage_clear%d.webp", stars); }

std::string helpPageBase(int page) { return numbered("help%02d", page); }

std::string helpPageFrameName(int page) { return helpPageBase(page) + ".webp"; }

// Padded the same way: mask 3 gives "frame03.webp" and mask 15 gives "frame15.webp". Mask 0 is not
// among the requested names.
std::string hardFrameName(int mask) { return numbered("frame%02d.webp", mask); }

std::vector<std::string> requestedFrameNames() {
    std::vector<std::string> names(std::begin(kLiteralFrames), std::end(kLiteralFrames));
    for (const BlockKindFacts& kind : kBlockKindFacts) {
        if (kind.kind == BlockKind::None) continue;  // an empty cell has no sprite
        if (!kind.coloured) names.push_back(blockFrameName(kind.frame, 0));
        else
            for (int scheme = 1; scheme <= kBlockColourSchemes; ++scheme)
                for (int colour = 1; colour <= kBlockColourCount; ++colour)
                    names.push_back(blockFrameName(kind.frame, colour, scheme));
    }
    for (const BallPicture& ball : ballPictures()) names.push_back(ball.name);
    for (const BallPicture& ball : shopBallPictures()) names.push_back(ball.name);
    for (int diameter : ballDiameters()) names.push_back(ballSizeFrameName(diameter));
    for (const std::string& code : flagCodes()) names.push_back(code + ".webp");
    names.push_back(kNoFlagFrame);
    for (const std::string& base : localisedFrameBases())
        for (const std::string& code : languageCodes()) names.push_back(localisedFrameName(base, languageSuffix(code)));
    for (const std::string& base : wordedFrameBases())
        for (const std::string& code : languageCodes()) names.push_back(localisedFrameName(base, languageSuffix(code)));
    for (const std::string& code : languageCodes())
        if (code != "ko" && code != "ja" && code != kEnglishCode)
            names.push_back(localisedFrameName("shop_title", languageSuffix(code)));
    for (const std::string& code : languageCodes()) names.push_back(rewardAdResultFrameName(code));
    for (const std::string& base : consentWordBases())
        for (const std::string& code : languageCodes()) names.push_back(localisedFrameName(base, languageSuffix(code)));
    for (int amount : presentAmounts()) names.push_back(presentAmountFrameName(amount));
    for (int stars = 0; stars < kStageClearFrames; ++stars) names.push_back(stageClearFrameName(stars));
    for (int page = 1; page <= kHelpPages; ++page) names.push_back(helpPageFrameName(page));
    for (int mask = 1; mask <= kHardFrameMasks; ++mask) names.push_back(hardFrameName(mask));
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace assetgen
