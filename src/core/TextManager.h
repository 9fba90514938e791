#pragma once
// The localised texts of the player's language, loaded once at launch from "GameData/text.json"
// and looked up by GlobalTextList id.

#include <string>
#include <vector>

#include "common/TemplateSingleton.h"
#include "core/GlobalTextList.h"

class TextManager : public TemplateSingleton<TextManager> {
public:
    // Replaces the loaded texts with the language's array. A language the file lacks falls
    // back to English, so the screens still have words to show.
    void ReadTextData(const std::string& languageCode);
    // The text with that id; empty, with a log line, for an id past the loaded list.
    std::string GetText(GlobalTextList id) const;
    size_t GetTextCount() const { return texts_.size(); }

private:
    friend class TemplateSingleton<TextManager>;
    TextManager() = default;

    std::vector<std::string> texts_;
};
