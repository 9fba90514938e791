/*
 * Builds picture file names from a base name and the language index read at each call, so a name
 * made earlier does not follow a later language change.
 */
#include "common/LocalisedFrameName.h"

#include "core/MainManager.h"

namespace {
constexpr int kKoreanLanguageIndex = 0;
constexpr int kJapaneseLanguageIndex = 2;

int LanguageIndex() { return MainManager::GetInstance()->languageIndex; }
}  // namespace

std::string LocalisedFrameName(const std::string& base) {
    if (LanguageIndex() == kKoreanLanguageIndex) return base + "_kr.webp";
    return JapaneseOrPlainFrameName(base);
}

std::string JapaneseOrPlainFrameName(const std::string& base) {
    return base + (LanguageIndex() == kJapaneseLanguageIndex ? "_jp.webp" : ".webp");
}
