/*
 * Binds each language code to the address of its text list; the position of a pair is the language
 * index, so reordering the pairs changes which language an index selects.
 */
#include "tools/assetgen/data/texts/TextTable.h"

namespace assetgen {

const std::vector<LanguageTexts>& languageTexts() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const std::vector<LanguageTexts> table = {
        {"ko", &koreanTexts},      {"en", &englishTexts},
        {"ja", &japaneseTexts},    {"zh-CN", &simplifiedChineseTexts},
        {"zh-TW", &traditionalChineseTexts}, {"de", &germanTexts},
        {"it", &italianTexts},     {"es", &spanishTexts},
        {"fr", &frenchTexts},      {"id", &indonesianTexts},
        {"pt", &portugueseTexts},  {"vi", &vietnameseTexts},
        {"tr", &turkishTexts},     {"th", &thaiTexts},
        {"ru", &russianTexts},     {"hi", &hindiTexts},
    };
    return table;
}

}  // namespace assetgen
