#pragma once
// A small XML tokenizer, enough for property lists: start and end tags (attributes are read and
// dropped), text with entities decoded, CDATA sections as text. Declarations, processing
// instructions, comments and the DOCTYPE are skipped. It checks the syntax of each token, not
// the nesting of elements: that is left to the reader built on top.

#include <string>
#include <string_view>

namespace engine {

struct XmlToken {
    enum class Kind { START_TAG, END_TAG, TEXT, END_OF_INPUT, ERROR };

    Kind kind = Kind::END_OF_INPUT;
    // Element name for tags.
    std::string name;
    // Decoded characters for TEXT; the reason for ERROR.
    std::string text;
    // "<name/>": a start tag whose element is already closed.
    bool selfClosing = false;
    // 1-based line where the token starts.
    int line = 1;
};

class XmlTokenizer {
public:
    explicit XmlTokenizer(std::string_view xml) : xml_(xml) {}

    // The next token. After END_OF_INPUT or ERROR every further call returns the same kind.
    XmlToken next();

private:
    XmlToken readTag();
    XmlToken readText();
    XmlToken readCdata();
    bool skipPast(std::string_view terminator);
    bool skipDeclaration();
    bool readName(std::string& name);
    bool skipAttributes(bool& selfClosing);
    void skipSpaces();
    bool startsWith(std::string_view prefix) const;
    void advance(size_t count);
    XmlToken error(const std::string& reason);

    std::string_view xml_;
    size_t pos_ = 0;
    int line_ = 1;
    bool failed_ = false;
};

// Decodes the entities of XML text: the five named ones and numeric ones (&#N; and &#xH;, written
// out as UTF-8). False, with `error` set, on an unknown or malformed entity.
bool decodeXmlEntities(std::string_view raw, std::string& out, std::string& error);

// Escapes text for an XML element body: & < > as entities, control characters other than tab
// and newline as numeric references, so that decodeXmlEntities gives back the same bytes.
std::string escapeXmlText(std::string_view text);

}  // namespace engine
