#pragma once
// The size each language's picture draws its words at, against the English picture of the same
// name: the words check and `assetgen --text-sizes` read it to find captions shrunk to fit.

#include <string>
#include <vector>

namespace assetgen {

struct WordsSize {
    std::string picture;  // the English picture's name ("top_text_line.webp")
    std::string languageCode;
    std::string text;
    float englishSize = 0.f;  // the size the English picture draws the same text slot at
    float askedSize = 0.f;    // the size the picture's style asks for
    float drawnSize = 0.f;
    int lines = 1;

    float toEnglish() const { return englishSize > 0.f ? drawnSize / englishSize : 1.f; }
    float toAsked() const { return askedSize > 0.f ? drawnSize / askedSize : 1.f; }
};

// Every text of every picture drawn in a language other than English, paired by drawing order
// with the English picture's, the most shrunk against English first.
std::vector<WordsSize> wordsSizes();
// The list as a table with a header line, one text a line.
std::string wordsSizesTable(const std::vector<WordsSize>& sizes);

}  // namespace assetgen
