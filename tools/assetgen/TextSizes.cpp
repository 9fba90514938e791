/*
 * Measures how far translated captions shrink by painting the pictures again and reading back
 * which texts were drawn and at what size. wordsSizes indexes the catalogue's frames by name,
 * finds the English partner of a picture named for a language, and pairs their texts by position.
 * wordsSizesTable prints the list in the order it is given, so the sorting happens before it.
 */
#include "tools/assetgen/TextSizes.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "tools/assetgen/FrameNames.h"
#include "tools/assetgen/art/Text.h"
#include "tools/assetgen/sheets/SheetCatalog.h"

namespace assetgen {
namespace {

constexpr const char* kPictureExtension = ".webp";

std::vector<DrawnWords> wordsDrawnBy(const FrameArt& frame) {
    // The recorder must exist before paint() runs; the painted picture itself is dropped.
    DrawnTexts drawn;
    frame.paint();
    return drawn.drawn();
}

// The English picture's name and the language of a picture named for one ("title_kr.webp" is
// Korean "title.webp"); false for a picture named for no language.
bool splitLanguageName(const std::string& name, std::string* englishName, std::string* code) {
    for (const std::string& candidate : languageCodes()) {
        const std::string suffix = languageSuffix(candidate);
        if (suffix.empty()) continue;
        const std::string end = suffix + kPictureExtension;
        // "title_kr.webp" has 13 characters and "_kr.webp" 8, so the first 5 are kept. The strict
        // > refuses a name that is nothing but the ending.
        if (name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0) {
            *englishName = name.substr(0, name.size() - end.size()) + kPictureExtension;
            *code = candidate;
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<WordsSize> wordsSizes() {
    std::vector<SheetPlan> plans = spriteSheetPlans();
    std::map<std::string, const FrameArt*> frames;
    // The map points into plans, which must stay alive and unchanged while it is used. A name
    // found in two plans keeps the later frame.
    for (const SheetPlan& plan : plans)
        for (const FrameArt& frame : plan.frames) frames[frame.name] = &frame;
    std::map<std::string, std::vector<DrawnWords>> englishWords;
    std::vector<WordsSize> sizes;
    for (const auto& [name, frame] : frames) {
        std::string englishName, code;
        if (!splitLanguageName(name, &englishName, &code)) continue;
        auto english = frames.find(englishName);
        if (english == frames.end()) continue;
        auto known = englishWords.find(englishName);
        // An English picture is painted once and its words kept, since several languages compare
        // with it.
        if (known == englishWords.end())
            known = englishWords.emplace(englishName, wordsDrawnBy(*english->second)).first;
        const std::vector<DrawnWords> words = wordsDrawnBy(*frame);
        // Texts pair by index, so when one picture draws more texts than the other, the surplus is
        // left out.
        for (size_t i = 0; i < words.size() && i < known->second.size(); ++i)
            sizes.push_back({englishName, code, words[i].text, known->second[i].drawnSize, words[i].askedSize,
                             words[i].drawnSize, words[i].lines});
    }
    // Ascending ratio: 30 drawn against 40 in English gives 0.75 and comes before 1.0. The stable
    // sort keeps equal ratios in order of picture name, then of drawing.
    std::stable_sort(sizes.begin(), sizes.end(),
                     [](const WordsSize& a, const WordsSize& b) { return a.toEnglish() < b.toEnglish(); });
    return sizes;
}

std::string wordsSizesTable(const std::vector<WordsSize>& sizes) {
    std::string table = "to_english\tto_asked\tenglish\tdrawn\tlines\tlanguage\tpicture\ttext\n";
    char numbers[96];
    for (const WordsSize& size : sizes) {
        std::snprintf(numbers, sizeof numbers, "%.2f\t%.2f\t%.1f\t%.1f\t%d\t", size.toEnglish(), size.toAsked(),
                      size.englishSize, size.drawnSize, size.lines);
        table += numbers + size.languageCode + "\t" + size.picture + "\t" + size.text + "\n";
    }
    return table;
}

}  // namespace assetgen
