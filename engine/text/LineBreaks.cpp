#include "engine/text/LineBreaks.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

bool isThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }

// Characters that break on either side: CJK ideographs, kana, fullwidth forms and CJK punctuation.
bool isIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

// A run of katakana is one word (a loanword such as "コンティニュー"), kept on one line.
bool isKatakana(char32_t c) { return c >= 0x30A0 && c <= 0x30FF; }

// Closing punctuation and small kana never start a line; opening brackets never end one.
bool neverStartsLine(char32_t c) {
    static const std::u32string closing =
        U"、。，．：；？！）」』】〕〉》・ー…ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;?!)";
    return closing.find(c) != std::u32string::npos;
}
bool neverEndsLine(char32_t c) {
    static const std::u32string opening = U"（「『【〔〈《(";
    return opening.find(c) != std::u32string::npos;
}

// libthai's breaker loads its dictionary once; it is not safe to share between threads unlocked.
std::mutex& ThaiMutex() {
    static std::mutex mutex;
    return mutex;
}

ThBrk* ThaiBreaker() {
    static ThBrk* breaker = th_brk_new(nullptr);
    return breaker;
}

void addThaiBreaks(const std::u32string& text, size_t begin, size_t end, std::vector<size_t>& breaks) {
    std::wstring run(text.begin() + static_cast<ptrdiff_t>(begin), text.begin() + static_cast<ptrdiff_t>(end));
    std::vector<int> positions(run.size() + 1);
    int found = 0;
    {
        std::lock_guard<std::mutex> lock(ThaiMutex());
        if (!ThaiBreaker()) return;  // no dictionary: the caller breaks by cluster
        found = th_brk_wc_find_breaks(ThaiBreaker(), reinterpret_cast<const thwchar_t*>(run.c_str()), positions.data(),
                                      positions.size());
    }
    for (int i = 0; i < found; ++i)
        if (positions[i] > 0 && static_cast<size_t>(positions[i]) < run.size()) breaks.push_back(begin + positions[i]);
}

}  // namespace

std::vector<size_t> lineBreakOpportunities(const std::u32string& text, size_t begin, size_t end) {
    std::vector<size_t> breaks;
    end = std::min(end, text.size());
    for (size_t i = begin; i < end;) {
        if (isThai(text[i])) {
            size_t runEnd = i;
            while (runEnd < end && isThai(text[runEnd])) ++runEnd;
            addThaiBreaks(text, i, runEnd, breaks);
            if (i > begin && !isThai(text[i - 1]) && text[i - 1] != U' ') breaks.push_back(i);
            i = runEnd;
            continue;
        }
        const bool ideographicPair = i > begin && (isIdeographic(text[i]) || isIdeographic(text[i - 1]));
        const bool insideKatakanaWord = i > begin && isKatakana(text[i]) && isKatakana(text[i - 1]);
        if (ideographicPair && !insideKatakanaWord && !neverStartsLine(text[i]) && !neverEndsLine(text[i - 1]) &&
            text[i] != U' ' && text[i - 1] != U' ')
            breaks.push_back(i);
        ++i;
    }
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    return breaks;
}

}  // namespace engine
