/*
 * Splits XML text into start tags, end tags and text, decoding entities and dropping comments,
 * instructions, declarations and attributes. next looks at the character at pos_ and hands over to
 * one reading method, which moves on through advance so that line_ stays in step. Matching end
 * tags to start tags is left to the caller. The first error sets failed_, after which next returns
 * only errors. The entity functions also serve on their own, escapeXmlText being the writing side.
 */
#include "engine/files/XmlTokenizer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Long enough for "&#x10FFFF;" and every named entity.
constexpr size_t kLongestEntity = 12;

bool isNameStart(char ch) {
    // Bytes from 0x80 up belong to multi-byte UTF-8 characters and are accepted without decoding.
    // The cast matters where char is signed and such bytes would compare as negative.
    auto byte = static_cast<unsigned char>(ch);
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_' || ch == ':' || byte >= 0x80;
}

bool isNameChar(char ch) { return isNameStart(ch) || (ch >= '0' && ch <= '9') || ch == '-' || ch == '.'; }

bool isSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; }

// "#65" or "#x41" (the part between '&' and ';') as a code point.
bool decodeNumericEntity(std::string_view body, uint32_t& codePoint) {
    int base = 10;
    // The caller has checked the leading '#'. "#65" is read in base 10 and "#x41" in base 16,
    // where 4 * 16 + 1 is also 65, the letter A.
    std::string_view digits = body.substr(1);
    if (!digits.empty() && (digits[0] == 'x' || digits[0] == 'X')) {
        base = 16;
        digits.remove_prefix(1);
    }
    if (digits.empty()) return false;
    auto result = std::from_chars(digits.data(), digits.data() + digits.size(), codePoint, base);
    // A number too large for 32 bits gives an error code, and a stray character leaves the pointer
    // short of the end. Surrogates are refused because they are not characters and have no valid
    // UTF-8 form.
    bool whole = result.ec == std::errc() && result.ptr == digits.data() + digits.size();
    bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return whole && codePoint <= 0x10FFFF && !surrogate;
}

bool decodeNamedEntity(std::string_view name, std::string& out) {
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& [entity, ch] : kNamed) {
        if (name == entity) {
            out += ch;
            return true;
        }
    }
    return false;
}

}  // namespace

bool decodeXmlEntities(std::string_view raw, std::string& out, std::string& error) {
    out.clear();
    // Enough for the whole result: a decoded entity is never longer than its source, "&#x10FFFF;"
    // for instance going from ten characters to four bytes.
    out.reserve(raw.size());
    size_t pos = 0;
    while (pos < raw.size()) {
        size_t amp = raw.find('&', pos);
        out.append(raw.substr(pos, amp == std::string_view::npos ? std::string_view::npos : amp - pos));
        if (amp == std::string_view::npos) break;
        size_t semicolon = raw.find(';', amp);
        // The limit keeps a loose '&' from pairing with a semicolon far along in the text. The
        // longest code point written in hexadecimal has a distance of 9.
        if (semicolon == std::string_view::npos || semicolon - amp > kLongestEntity) {
            error = "unterminated entity";
            return false;
        }
        std::string_view body = raw.substr(amp + 1, semicolon - amp - 1);
        uint32_t codePoint = 0;
        if (!body.empty() && body[0] == '#') {
            if (!decodeNumericEntity(body, codePoint)) {
                error = "bad character reference &" + std::string(body) + ";";
                return false;
            }
            appendUtf8(codePoint, out);
        } else if (!decodeNamedEntity(body, out)) {
            error = "unknown entity &" + std::string(body) + ";";
            return false;
        }
        // Continues after the semicolon, so decoded characters are not decoded again: "&amp;lt;"
        // yields the text "&lt;".
        pos = semicolon + 1;
    }
    return true;
}

std::string escapeXmlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto byte = static_cast<unsigned char>(ch);
        switch (ch) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            // Quotes are left alone, so the result suits element text but not an attribute value.
            // Carriage return is written as "&#13;", since XML parsers turn a raw one into a line
            // feed; tab and line feed survive as they are.
            default:
                if (byte < 0x20 && ch != '\t' && ch != '\n')
                    out += "&#" + std::to_string(byte) + ";";
                else
                    out += ch;
        }
    }
    return out;
}

XmlToken XmlTokenizer::next() {
    if (failed_) return error("input already rejected");
    while (pos_ < xml_.size()) {
        if (xml_[pos_] != '<') return readText();
        // CDATA and comments also begin with "<!", so both are tested before the general
        // declaration. Skipped pieces continue the loop, while text on either side of them comes
        // out as separate tokens.
        if (startsWith("<![CDATA[")) return readCdata();
        bool skipped = true;
        if (startsWith("<!--"))
            skipped = skipPast("-->");
        else if (startsWith("<?"))
            skipped = skipPast("?>");
        else if (startsWith("<!"))
            skipped = skipDeclaration();
        else
            return readTag();
        // The skipping methods do not move on failure, so the error names the line where the open
        // piece begins.
        if (!skipped) return error("unterminated comment, declaration or instruction");
    }
    XmlToken end;
    end.line = line_;
    return end;
}

XmlToken XmlTokenizer::readTag() {
    XmlToken token;
    // Taken before advancing, so a tag spread over several lines carries the line of its '<'.
    token.line = line_;
    advance(1);
    bool closing = startsWith("/");
    if (closing) advance(1);
    if (!readName(token.name)) return error("bad element name");
    if (closing) {
        token.kind = XmlToken::Kind::END_TAG;
        skipSpaces();
        if (!startsWith(">")) return error("bad end tag </" + token.name);
        advance(1);
        return token;
    }
    token.kind = XmlToken::Kind::START_TAG;
    if (!skipAttributes(token.selfClosing)) return error("bad start tag <" + token.name);
    return token;
}

XmlToken XmlTokenizer::readText() {
    XmlToken token;
    token.kind = XmlToken::Kind::TEXT;
    token.line = line_;
    // Without another '<' the text runs to the end of the input, as npos is larger than any size.
    size_t end = std::min(xml_.find('<', pos_), xml_.size());
    std::string reason;
    if (!decodeXmlEntities(xml_.substr(pos_, end - pos_), token.text, reason)) return error(reason);
    advance(end - pos_);
    return token;
}

XmlToken XmlTokenizer::readCdata() {
    constexpr std::string_view kOpen = "<![CDATA[", kClose = "]]>";
    XmlToken token;
    token.kind = XmlToken::Kind::TEXT;
    token.line = line_;
    size_t close = xml_.find(kClose, pos_ + kOpen.size());
    if (close == std::string_view::npos) return error("unterminated CDATA section");
    // Copied without decoding: "&lt;" in a CDATA section stays four characters. The TEXT kind lets
    // callers treat it like ordinary text.
    token.text = std::string(xml_.substr(pos_ + kOpen.size(), close - pos_ - kOpen.size()));
    advance(close + kClose.size() - pos_);
    return token;
}

bool XmlTokenizer::skipPast(std::string_view terminator) {
    size_t found = xml_.find(terminator, pos_ + 2);
    if (found == std::string_view::npos) return false;
    advance(found + terminator.size() - pos_);
    return true;
}

// "<!DOCTYPE ...>", which may hold an internal subset in brackets and quoted texts with '>'.
bool XmlTokenizer::skipDeclaration() {
    int bracketDepth = 0;
    char quote = 0;
    for (size_t i = pos_ + 2; i < xml_.size(); ++i) {
        char ch = xml_[i];
        if (quote) {
            if (ch == quote) quote = 0;
        } else if (ch == '"' || ch == '\'') {
            quote = ch;
        } else if (ch == '[') {
            ++bracketDepth;
        } else if (ch == ']') {
            --bracketDepth;
        } else if (ch == '>' && bracketDepth <= 0) {
            // Reached only outside quotes and brackets. A '>' that ends an entry of the bracketed
            // subset is passed over at depth 1; the ']' returns the depth to 0, and the next '>'
            // closes the declaration.
            advance(i + 1 - pos_);
            return true;
        }
    }
    return false;
}

bool XmlTokenizer::readName(std::string& name) {
    size_t start = pos_;
    // Fails without moving, and a name has at least one character.
    if (pos_ >= xml_.size() || !isNameStart(xml_[pos_])) return false;
    size_t end = pos_ + 1;
    while (end < xml_.size() && isNameChar(xml_[end])) ++end;
    name.assign(xml_.substr(start, end - start));
    advance(end - start);
    return true;
}

// Reads name="value" pairs up to and including '>' or "/>".
bool XmlTokenizer::skipAttributes(bool& selfClosing) {
    std::string attribute;
    while (true) {
        skipSpaces();
        if (startsWith(">")) {
            advance(1);
            return true;
        }
        // The only place that sets selfClosing; for a plain '>' it keeps the value the caller
        // passed in.
        if (startsWith("/>")) {
            selfClosing = true;
            advance(2);
            return true;
        }
        if (!readName(attribute)) return false;
        skipSpaces();
        if (!startsWith("=")) return false;
        advance(1);
        skipSpaces();
        if (pos_ >= xml_.size() || (xml_[pos_] != '"' && xml_[pos_] != '\'')) return false;
        // The value ends at the same kind of quote that opened it, so it may contain the other
        // kind, as well as '>' or "/>".
        size_t close = xml_.find(xml_[pos_], pos_ + 1);
        if (close == std::string_view::npos) return false;
        advance(close + 1 - pos_);
    }
}

void XmlTokenizer::skipSpaces() {
    size_t end = pos_;
    while (end < xml_.size() && isSpace(xml_[end])) ++end;
    advance(end - pos_);
}

// At the end of the input substr gives an empty view, so any non-empty prefix simply fails to
// match.
bool XmlTokenizer::startsWith(std::string_view prefix) const { return xml_.substr(pos_).starts_with(prefix); }

void XmlTokenizer::advance(size_t count) {
    // `count` must not pass the end of the input; callers derive it from positions found inside
    // it. Each character is counted once, so tracking lines stays linear over the document.
    line_ += static_cast<int>(std::count(xml_.begin() + pos_, xml_.begin() + pos_ + count, '\n'));
    pos_ += count;
}

XmlToken XmlTokenizer::error(const std::string& reason) {
    failed_ = true;
    XmlToken token;
    token.kind = XmlToken::Kind::ERROR;
    token.text = reason;
    token.line = line_;
    return token;
}

}  // namespace engine
