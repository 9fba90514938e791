#pragma once
// The game's words in every language it speaks: one list of texts per language code, entry i
// being the text the game shows for text id i.
//
// Ids the game shows: 3 not enough rubies, 6 review question, 7 leave/restart confirmation,
// 8 exit question, 9 rematch request, 10 opponent left, 14 empty ruby grant, 18-26 the nine
// illustrated help pages (aiming, hits, the board moving down, then the items thunder, extra
// balls, undo and drop, the star gauge and the ball shop, in the order of their pictures),
// 27-34 the special-block explanations (row, column, area and cross bomb; row, column and cross
// laser; spreader), 35 continue question, 36 a stage that cannot be played, 37 the treasure
// box's time left ("{time}" stands for the clock text), 38-41 how a versus match ended (a board
// cleared, time up, the opponent left, the connection lost), and for the desktop host 42-60: the
// share message and its toasts, the captions of the pages it opens, the records panel's titles
// and lines ("{n}" stands for a number), the rewarded advertisement's countdown, the house
// advertisements' caption, the notice that no advertisement is ready and, 61, that a versus
// invitation has no opponent; 62 the more-games screen's title. The other ids hold
// short general texts.
//
// Lines break only at ordinary spaces: a no-break space (\u00A0) keeps a sign with its number
// ("×\u00A00.65", "3\u00A0→\u00A01").

#include <array>
#include <vector>

namespace assetgen {

constexpr int kTextIdCount = 63;
using TextList = std::array<const char*, kTextIdCount>;

struct LanguageTexts {
    const char* code;
    const TextList* texts;
};

// All 16 languages in the game's language-index order ("ko" first).
const std::vector<LanguageTexts>& languageTexts();

extern const TextList koreanTexts;
extern const TextList englishTexts;
extern const TextList japaneseTexts;
extern const TextList simplifiedChineseTexts;
extern const TextList traditionalChineseTexts;
extern const TextList germanTexts;
extern const TextList italianTexts;
extern const TextList spanishTexts;
extern const TextList frenchTexts;
extern const TextList indonesianTexts;
extern const TextList portugueseTexts;
extern const TextList vietnameseTexts;
extern const TextList turkishTexts;
extern const TextList thaiTexts;
extern const TextList russianTexts;
extern const TextList hindiTexts;

}  // namespace assetgen
