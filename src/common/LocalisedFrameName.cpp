#include "common/LocalisedFrameName.h"

#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace {
constexpr int kKoreanLanguageIndex = 0;
constexpr int kEnglishLanguageIndex = 1;
constexpr int kJapaneseLanguageIndex = 2;

int LanguageIndex() { return MainManager::GetInstance()->languageIndex; }

std::string LanguageCode(int index) {
    const std::vector<std::string>& codes = MetaInfo::GetInstance()->languageCodes;
    return index >= 0 && index < static_cast<int>(codes.size()) ? codes[index] : "";
}

std::string VariantOrEnglish(const std::string& base) {
    const std::string variant = base + "_" + LanguageCode(LanguageIndex()) + ".webp";
    const bool drawn =
        LanguageIndex() != kEnglishLanguageIndex && engine::SpriteFrameCache::getInstance()->hasSpriteFrame(variant);
    return drawn ? variant : base + ".webp";
}
}  // namespace

std::string LocalisedFrameName(const std::string& base) {
    if (LanguageIndex() == kKoreanLanguageIndex) return base + "_kr.webp";
    if (LanguageIndex() == kJapaneseLanguageIndex) return base + "_jp.webp";
    return VariantOrEnglish(base);
}

std::string JapaneseOrPlainFrameName(const std::string& base) {
    if (LanguageIndex() == kKoreanLanguageIndex) return base + ".webp";
    return LocalisedFrameName(base);
}

std::string WordsSheetFile(int languageIndex) {
    if (languageIndex == kEnglishLanguageIndex || LanguageCode(languageIndex).empty()) return "";
    return "pList/words_" + LanguageCode(languageIndex) + ".plist";
}
