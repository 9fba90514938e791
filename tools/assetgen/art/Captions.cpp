/*
 * Keeps the words drawn on pictures and on the advertisement button, and looks them up by key. A
 * caller can walk captionedBases(), fetch the Caption of a base through localisedCaption() and let
 * captionFor() pick one language by variant suffix. The first two share one constant table, while
 * watchAdWords() has its own, keyed by language code. An unknown key is not an error: the lookups
 * answer with empty words or English.
 */
#include "tools/assetgen/art/Captions.h"

#include <map>

namespace assetgen {

std::string captionFor(const Caption& caption, const std::string& suffix) {
    if (suffix == "_kr") return caption.korean;
    if (suffix == "_jp") return caption.japanese;
    return caption.english;
}

namespace {

// The table is built on the first call. Caption holds bare pointers, so its words must be string
// literals or other text that outlives the table.
const std::map<std::string, Caption>& captions() {
    static const std::map<std::string, Caption> table = {
        {"ingame_option_bt_guide1on", {"Guide 1", "가이드 1", "ガイド 1"}},
        {"ingame_option_bt_guide1off", {"Guide 1", "가이드 1", "ガイド 1"}},
        {"ingame_option_bt_guide2on", {"Guide 2", "가이드 2", "ガイド 2"}},
        {"ingame_option_bt_guide2off", {"Guide 2", "가이드 2", "ガイド 2"}},
        {"ingame_option_bt_soundon", {"Sound On", "효과음 켜짐", "効果音 オン"}},
        {"ingame_option_bt_soundoff", {"Sound Off", "효과음 꺼짐", "効果音 オフ"}},
        {"ingame_option_bt_how", {"How to Play", "게임 방법", "遊び方"}},
        {"ingame_option_bt_menu", {"Main Menu", "메인 메뉴", "メインメニュー"}},
        {"ingame_option_bt_retry", {"Retry", "다시 하기", "リトライ"}},
        {"slide_soundon", {"Sound On", "효과음 켜짐", "効果音 オン"}},
        {"slide_soundoff", {"Sound Off", "효과음 꺼짐", "効果音 オフ"}},
        {"slide_reward", {"My ID", "내 ID", "マイID"}},
        {"slide_review", {"Rate Us", "평가하기", "レビューする"}},
        {"slide_help", {"Help", "도움말", "ヘルプ"}},
        {"slide_share", {"Share", "공유하기", "シェア"}},
        {"slide_signin", {"Sign In", "로그인", "ログイン"}},
        {"slide_signout", {"Sign Out", "로그아웃", "ログアウト"}},
        {"slide_multi", {"Versus", "대전하기", "対戦"}},
        {"slide_achieve", {"Achievements", "업적", "実績"}},
        {"slide_leader", {"Leaderboards", "순위표", "ランキング"}},
        {"bt_retry", {"Retry", "다시 하기", "リトライ"}},
        {"bt_next", {"Next", "다음", "次へ"}},
        {"bt_continue", {"Continue", "계속하기", "コンティニュー"}},
        {"title", {"Tandrelle", "탄드렐", "タンドレル"}},
        {"shop_title", {"Ball Shop", "볼 상점", "ボールショップ"}},
    };
    return table;
}

}  // namespace

Caption localisedCaption(const std::string& base) {
    auto found = captions().find(base);
    // The fallback uses empty strings rather than null pointers, because captionFor() builds a
    // std::string from whichever one it picks.
    return found != captions().end() ? found->second : Caption{"", "", ""};
}

std::vector<std::string> captionedBases() {
    std::vector<std::string> bases;
    // std::map iterates in key order, so the list is sorted: bt_continue comes first and title
    // last.
    for (const auto& [base, caption] : captions()) bases.push_back(base);
    return bases;
}

std::string watchAdWords(const std::string& languageCode) {
    static const std::map<std::string, std::string> words = {
        {"ko", "광고 보기"}, {"en", "Watch Ad"}, {"ja", "広告を見る"}, {"zh-CN", "观看广告"},
        {"zh-TW", "觀看廣告"}, {"de", "Werbung ansehen"}, {"it", "Guarda il video"}, {"es", "Ver anuncio"},
        {"fr", "Voir la pub"}, {"id", "Tonton iklan"}, {"pt", "Ver anúncio"}, {"vi", "Xem quảng cáo"},
        {"tr", "Reklam izle"}, {"th", "ดูโฆษณา"}, {"ru", "Смотреть"}, {"hi", "देखें और पाएं"},
    };
    // The match is exact, so a plain "zh" finds neither Chinese entry and gets the English words.
    auto found = words.find(languageCode);
    return found != words.end() ? found->second : "Watch Ad";
}

}  // namespace assetgen
