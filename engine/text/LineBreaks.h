#pragma once
// Where a line may break inside a run of text that has no spaces: between Chinese and Japanese
// characters (never before closing punctuation such as "。" or "」", never after an opening one,
// never inside a katakana word),
// and at the word boundaries of Thai, which a dictionary-based breaker (libthai) finds. Text
// that separates its words by spaces breaks at those spaces, which callers handle themselves.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Indexes i in (begin, end) of `text` before which a line may break, ascending.
std::vector<size_t> lineBreakOpportunities(const std::u32string& text, size_t begin, size_t end);

}  // namespace engine
