#pragma once
// The words of the consent popup in each of the game's languages: what consent is for, what it
// shares and with whom, and that without it (or after withdrawing it) the game cannot be played.

#include <string>
#include <vector>

namespace assetgen {

struct ConsentWords {
    const char* code;  // the game's language code
    const char* consentTitle;
    const char* noticeTitle;
    const char* consentText;  // the first consent and the review
    const char* noticeText;   // before a withdrawal
    const char* learnMore;
    const char* agreeFirst;  // the first consent's only way on
    const char* agree;
    const char* disagree;
    const char* yes;
    const char* no;
};

// All 16 languages, in the game's language-index order ("ko" first).
const std::vector<ConsentWords>& consentWords();
// The words of one language code; English for a code the table does not hold.
const ConsentWords& consentWordsFor(const std::string& code);

}  // namespace assetgen
