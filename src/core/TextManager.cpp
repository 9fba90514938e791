/*
 * Holds one language's texts in a list indexed by text id; ReadTextData must run before GetText
 * can find anything.
 */
#include "core/TextManager.h"

#include "engine/base/Log.h"
#include "persistence/FileManager.h"

namespace {

constexpr const char* kFallbackLanguage = "en";

}  // namespace

void TextManager::ReadTextData(const std::string& languageCode) {
    texts_ = FileManager::GetInstance()->ReadText(languageCode);
    // If English is empty too, the list stays empty and every lookup returns an empty string.
    if (texts_.empty() && languageCode != kFallbackLanguage) {
        engine::Log::debug("TextManager", "no texts for \"%s\", using \"%s\"", languageCode.c_str(), kFallbackLanguage);
        texts_ = FileManager::GetInstance()->ReadText(kFallbackLanguage);
    }
}

std::string TextManager::GetText(GlobalTextList id) const {
    const int index = static_cast<int>(id);
    // Negative ids are rejected before the cast to size_t.
    if (index < 0 || static_cast<size_t>(index) >= texts_.size()) {
        engine::Log::debug("TextManager", "no text with id %d (%zu loaded)", index, texts_.size());
        return "";
    }
    return texts_[index];
}
