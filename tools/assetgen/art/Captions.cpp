/*
 * Supplies the words drawn on pictures. One table maps a picture base to its English caption, and
 * that English text then serves as the key by which pictureWord finds the word for another
 * language. The advertisement button stands apart: its words sit in a table of their own, looked
 * up directly by language code.
 */
#include "tools/assetgen/art/Captions.h"

#include <map>

#include "tools/assetgen/FrameNames.h"
#include "tools/assetgen/data/words/PictureWords.h"

namespace assetgen {

namespace {

// Built on the first call and kept for the rest of the run, so the reference and its iterators
// stay valid for the callers.
const std::map<std::string, std::string>& captions() {
    static const std::map<std::string, std::string> table = {
        {"ingame_option_bt_guide1on", "Guide 1"},
        {"ingame_option_bt_guide1off", "Guide 1"},
        {"ingame_option_bt_guide2on", "Guide 2"},
        {"ingame_option_bt_guide2off", "Guide 2"},
        {"ingame_option_bt_soundon", "Sound On"},
        {"ingame_option_bt_soundoff", "Sound Off"},
        {"ingame_option_bt_how", "How to Play"},
        {"ingame_option_bt_menu", "Main Menu"},
        {"ingame_option_bt_retry", "Retry"},
        {"slide_soundon", "Sound On"},
        {"slide_soundoff", "Sound Off"},
        {"slide_reward", "My ID"},
        {"slide_review", "Rate Us"},
        {"slide_help", "Help"},
        {"slide_share", "Share"},
        {"slide_signin", "Sign In"},
        {"slide_signout", "Sign Out"},
        {"slide_multi", "Versus"},
        {"slide_achieve", "Achievements"},
        {"slide_leader", "Leaderboards"},
        {"title", "Tandrelle"},
    };
    return table;
}

}  // namespace

std::string englishCaption(const std::string& base) {
    auto found = captions().find(base);
    return found != captions().end() ? found->second : "";
}

// A base without a caption still reaches pictureWord, as an empty string.
std::string captionFor(const std::string& base, const std::string& suffix) {
    return pictureWord(englishCaption(base), languageOfSuffix(suffix));
}

// The order is the map's sorted one, not the order written above: "guide1off" comes before
// "guide1on".
std::vector<std::string> captionedBases() {
    std::vector<std::string> bases;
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
    auto found = words.find(languageCode);
    // An unlisted code gets the English words, never an empty button.
    return found != words.end() ? found->second : "Watch Ad";
}

}  // namespace assetgen
