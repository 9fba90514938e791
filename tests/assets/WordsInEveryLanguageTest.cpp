// Every word the game draws on a picture, and every text of its text table, exists in all 16 of
// its languages: present, drawable with the shipped fonts, and no English left where a
// translation is expected. The tables are read whole, so entries added later are checked too.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "tools/assetgen/FrameNames.h"
#include "tools/assetgen/art/Captions.h"
#include "tools/assetgen/art/Text.h"
#include "tools/assetgen/data/texts/TextTable.h"
#include "tools/assetgen/data/words/ConsentWords.h"
#include "tools/assetgen/data/words/PictureWords.h"
#include "tools/assetgen/raster/Fonts.h"
#include "tools/assetgen/sheets/SheetCatalog.h"

namespace {

using namespace assetgen;

// Words that are the same as the English ones in a language, and rightly so.
const std::set<std::pair<std::string, std::string>> kSameAsEnglish = {
    {"No", "it"},   {"No", "es"},    {"Privacy", "it"}, {"Guide 1", "fr"},  {"Guide 2", "fr"},
    {"SHOP", "de"}, {"PAUSE", "de"}, {"PAUSE", "fr"},   {"Tandrelle", "*"},
    {"OK", "ja"},   {"OK", "de"},    {"OK", "it"},      {"OK", "fr"},       {"OK", "id"},
    {"OK", "pt"},   {"OK", "vi"},
    // the versus sign where Latin or Cyrillic letters write it as in English
    {"VS", "de"},   {"VS", "it"},    {"VS", "es"},      {"VS", "fr"},       {"VS", "id"},
    {"VS", "vi"},   {"VS", "tr"},    {"VS", "ru"},
};

bool SameAsEnglishAllowed(const std::string& english, const std::string& code) {
    return kSameAsEnglish.count({english, code}) || kSameAsEnglish.count({english, "*"});
}

// A word of two Latin letters in a row, as opposed to numbers, signs and a number's unit ("300",
// "x5", "+30", "28mm").
bool ReadsAsWords(const std::string& text) {
    auto latin = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    bool afterDigit = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (latin(text[i]) && !afterDigit && i > 0 && latin(text[i - 1])) return true;
        if (!latin(text[i])) afterDigit = digit;
    }
    return false;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A picture already named for one language ("title_kr.webp", "ad_reward_result_de.webp").
bool NamedForALanguage(const std::string& name) {
    for (const std::string& code : languageCodes())
        if (EndsWith(name, "_" + code + ".webp") ||
            (!languageSuffix(code).empty() && EndsWith(name, languageSuffix(code) + ".webp")))
            return true;
    return false;
}

std::vector<std::string> TextsDrawnBy(const FrameArt& frame) {
    DrawnTexts drawn;
    frame.paint();
    return drawn.texts();
}

void ExpectTranslated(const std::string& english, const std::string& words, const std::string& code,
                      const std::string& where) {
    EXPECT_FALSE(words.empty()) << where << " " << code;
    EXPECT_TRUE(Fonts::shared().covers(words)) << where << " " << code << ": " << words;
    if (code != kEnglishCode && !SameAsEnglishAllowed(english, code)) {
        EXPECT_NE(words, english) << where << " is English in " << code;
    }
}

TEST(WordsInEveryLanguage, EveryPictureWordHasAllSixteenLanguages) {
    ASSERT_TRUE(Fonts::shared().ready());
    const std::vector<std::string> codes = languageCodes();
    ASSERT_EQ(codes.size(), static_cast<size_t>(kLanguageCount));
    for (const auto& [english, words] : pictureWords()) {
        EXPECT_EQ(std::string(words[1]), english) << "the second column is English";
        for (size_t i = 0; i < codes.size(); ++i) ExpectTranslated(english, words[i], codes[i], english);
    }
    // Every captioned picture's words are in the table, so every language has them.
    for (const std::string& base : captionedBases()) EXPECT_TRUE(pictureWords().count(englishCaption(base))) << base;
}

// Every picture of the screens' sheets that shows words has a variant in every other language,
// found under the language's suffix in some sheet, and the variant shows none of those words in
// English: the asset catalogue itself is read, so a picture added with words fails here until
// it is translated.
TEST(WordsInEveryLanguage, NoPictureShowsWordsLeftInEnglish) {
    ASSERT_TRUE(Fonts::shared().ready());
    std::vector<SheetPlan> plans = spriteSheetPlans();
    std::map<std::string, const FrameArt*> frames;
    for (const SheetPlan& plan : plans)
        for (const FrameArt& frame : plan.frames) frames[frame.name] = &frame;
    int wordedPictures = 0;
    for (const SheetPlan& plan : plans) {
        if (plan.name.starts_with("words_")) continue;  // the words sheets hold the variants
        for (const FrameArt& frame : plan.frames) {
            if (NamedForALanguage(frame.name)) continue;
            std::vector<std::string> english;
            for (const std::string& text : TextsDrawnBy(frame))
                if (ReadsAsWords(text) && !SameAsEnglishAllowed(text, "*")) english.push_back(text);
            if (english.empty()) continue;
            ++wordedPictures;
            const std::string base = frame.name.substr(0, frame.name.size() - std::string(".webp").size());
            for (const std::string& code : languageCodes()) {
                if (code == kEnglishCode) continue;
                auto variant = frames.find(localisedFrameName(base, languageSuffix(code)));
                if (variant == frames.end()) {
                    ADD_FAILURE() << frame.name << " shows \"" << english.front() << "\" and has no " << code
                                  << " variant";
                    continue;
                }
                const std::vector<std::string> translated = TextsDrawnBy(*variant->second);
                for (const std::string& text : english) {
                    if (SameAsEnglishAllowed(text, code)) continue;
                    EXPECT_EQ(std::count(translated.begin(), translated.end(), text), 0)
                        << variant->first << " shows \"" << text << "\" in English";
                }
            }
        }
    }
    EXPECT_GE(wordedPictures, 60);
}

TEST(WordsInEveryLanguage, TheConsentPopupSpeaksEveryLanguage) {
    const std::vector<std::string> codes = languageCodes();
    ASSERT_EQ(consentWords().size(), codes.size());
    const ConsentWords& english = consentWordsFor(kEnglishCode);
    for (size_t i = 0; i < codes.size(); ++i) {
        const ConsentWords& words = consentWords()[i];
        EXPECT_EQ(words.code, codes[i]);
        const std::pair<const char*, const char*> fields[] = {
            {english.consentTitle, words.consentTitle},
            {english.noticeTitle, words.noticeTitle},
            {english.consentText, words.consentText},
            {english.noticeText, words.noticeText},
            {english.learnMore, words.learnMore},
            {english.agreeFirst, words.agreeFirst},
            {english.agree, words.agree},
            {english.disagree, words.disagree},
            {english.yes, words.yes},
            {english.no, words.no},
        };
        for (const auto& [inEnglish, inLanguage] : fields) ExpectTranslated(inEnglish, inLanguage, codes[i], inEnglish);
    }
}

TEST(WordsInEveryLanguage, EveryTextOfTheTextTableIsTranslated) {
    const std::vector<LanguageTexts>& languages = languageTexts();
    ASSERT_EQ(languages.size(), static_cast<size_t>(kLanguageCount));
    const TextList& english = *languages[1].texts;
    for (const LanguageTexts& language : languages)
        for (int id = 0; id < kTextIdCount; ++id)
            ExpectTranslated(english[id], (*language.texts)[id], language.code, "text " + std::to_string(id));
}

}  // namespace
