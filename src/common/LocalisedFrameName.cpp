/*
 * Turns a base name and a language index into the name of a frame, an atlas or a sheet. The suffix
 * comes from the index held by MainManager, read afresh on each call. WordedFrameName asks the
 * frame cache whether a variant is there, so the language's words sheet must be loaded first for
 * its pictures to be found.
 */
#include "common/LocalisedFrameName.h"

#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "engine/files/FileUtils.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace {
constexpr int kKoreanLanguageIndex = 0;
constexpr int kEnglishLanguageIndex = 1;
constexpr int kJapaneseLanguageIndex = 2;

int LanguageIndex() { return MainManager::GetInstance()->languageIndex; }

std::string LanguageCode(int index) {
    const std::vector<std::string>& codes = MetaInfo::GetInstance()->languageCodes;
    // An index outside the list gives an empty code; LanguageSuffix then yields just "_", a name
    // that falls back to the English one unless such a variant exists.
    return index >= 0 && index < static_cast<int>(codes.size()) ? codes[index] : "";
}

std::string LanguageSuffix() {
    switch (LanguageIndex()) {
        case kKoreanLanguageIndex: return "_kr";
        case kJapaneseLanguageIndex: return "_jp";
        case kEnglishLanguageIndex: return "";
        default: return "_" + LanguageCode(LanguageIndex());
    }
}
}  // namespace

std::string LocalisedFrameName(const std::string& base) {
    // Korean and Japanese names are returned without asking the frame cache, so no fallback
    // applies to them here.
    if (LanguageIndex() == kKoreanLanguageIndex) return base + "_kr.webp";
    if (LanguageIndex() == kJapaneseLanguageIndex) return base + "_jp.webp";
    return WordedFrameName(base);
}

std::string WordedFrameName(const std::string& base) {
    const std::string variant = base + LanguageSuffix() + ".webp";
    return engine::SpriteFrameCache::getInstance()->hasSpriteFrame(variant) ? variant : base + ".webp";
}

std::string AnimationAtlasFile(const std::string& name) {
    const std::string localised = "spine/" + name + LanguageSuffix() + ".atlas";
    return engine::FileUtils::getInstance()->isFileExist(localised) ? localised : "spine/" + name + ".atlas";
}

std::string WordsSheetFile(int languageIndex) {
    // Also empty for an index without a code, which makes LoadWordsSheets do nothing.
    if (languageIndex == kEnglishLanguageIndex || LanguageCode(languageIndex).empty()) return "";
    return "pList/words_" + LanguageCode(languageIndex) + ".plist";
}

void LoadWordsSheets(int languageIndex) {
    const std::string sheet = WordsSheetFile(languageIndex);
    if (!sheet.empty()) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
}
