/*
 * Turns property list text into a ValueMap by recursive descent over the tokens of XmlTokenizer.
 * parsePlistDictionary runs one PlistParser per document; parseValue picks a method by element
 * name, and dictionaries and arrays call it again for their contents. Each parse method consumes
 * its element through the end tag, so the next token belongs to the parent. A failure is recorded
 * once by fail and travels up as false, and the caller's map is filled only after the whole
 * document has parsed.
 */
#include "engine/files/PlistReader.h"

#include <charconv>
#include <climits>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/files/XmlTokenizer.h"

namespace engine {
namespace {

constexpr const char* kTag = "Plist";
// Deeper documents are rejected rather than risking the stack on hostile input.
constexpr int kMaxDepth = 256;

bool isBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

std::string_view trimmed(std::string_view text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool parseInteger(std::string_view text, Value& out) {
    // std::from_chars does not accept a leading '+', so it is removed first.
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return false;
    long long number = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12a" stops at 'a' and is refused. For an out-of-range
    // number the pointer still ends after its last digit, so this test comes before the range case
    // and covers it too.
    if (result.ptr != text.data() + text.size()) return false;
    if (result.ec == std::errc::result_out_of_range) {
        // Too large even for long long, such as "99999999999999999999"; it is read again as a
        // double, about 1e20, with some digits lost.
        out = Value(std::strtod(std::string(text).c_str(), nullptr));
        return true;
    }
    if (result.ec != std::errc()) return false;
    // "2147483647" stays an int, while "2147483648" becomes the real 2147483648.0.
    bool fitsInt = number >= INT_MIN && number <= INT_MAX;
    out = fitsInt ? Value(static_cast<int>(number)) : Value(static_cast<double>(number));
    return true;
}

bool parseReal(std::string_view text, Value& out) {
    // strtod needs a terminated string, which a string_view does not promise.
    std::string copy(text);
    char* end = nullptr;
    double number = std::strtod(copy.c_str(), &end);
    // Comparing with the full size refuses trailing characters, as in "1.5px", and also text with
    // a zero byte inside, where strtod stops early.
    if (copy.empty() || end != copy.c_str() + copy.size()) return false;
    out = Value(number);
    return true;
}

class PlistParser {
public:
    explicit PlistParser(std::string_view xml) : tokens_(xml) {}

    // The root value, inside an optional <plist> element.
    bool parseDocument(Value& root) {
        XmlToken first = nextSignificant();
        // The wrapper is optional: a document may start directly with its value. When it is there,
        // its end tag is required before the input may end.
        bool wrapped = first.kind == XmlToken::Kind::START_TAG && first.name == "plist";
        if (wrapped && first.selfClosing) return fail("empty <plist>", first);
        if (!parseValue(wrapped ? nextSignificant() : first, root, 0)) return false;
        if (wrapped && !expectEndTag("plist")) return false;
        XmlToken rest = nextSignificant();
        if (rest.kind != XmlToken::Kind::END_OF_INPUT) return fail("content after the root element", rest);
        return true;
    }

    const std::string& error() const { return error_; }
    int errorLine() const { return errorLine_; }

private:
    // The next token that is not whitespace between elements.
    XmlToken nextSignificant() {
        // Only blank text is skipped. Other text, errors and the end of input go to the caller,
        // which reports them as unexpected.
        XmlToken token = tokens_.next();
        while (token.kind == XmlToken::Kind::TEXT && isBlank(token.text)) token = tokens_.next();
        return token;
    }

    bool parseValue(const XmlToken& start, Value& out, int depth) {
        if (start.kind != XmlToken::Kind::START_TAG) return fail("expected a value element", start);
        // The root has depth 0 and each dictionary or array adds one, so a value at depth 256 is
        // read and one at 257 is refused before recursing further.
        if (depth > kMaxDepth) return fail("nested too deeply", start);
        const std::string& name = start.name;
        if (name == "dict") return parseDict(start, out, depth);
        if (name == "array") return parseArray(start, out, depth);
        std::string text;
        if (!readElementText(start, text)) return false;
        if (name == "string" || name == "date" || name == "data") {
            out = Value(std::move(text));
            return true;
        }
        // fail returns false, so a bad number both records its message and fails the parse.
        // Trimming allows blanks around the digits, while the message quotes the text untrimmed.
        if (name == "integer") return parseInteger(trimmed(text), out) || fail("bad integer \"" + text + "\"", start);
        if (name == "real") return parseReal(trimmed(text), out) || fail("bad real \"" + text + "\"", start);
        if (name == "true" || name == "false") {
            out = Value(name == "true");
            return isBlank(text) || fail("<" + name + "> holds text", start);
        }
        return fail("unexpected element <" + name + ">", start);
    }

    bool parseDict(const XmlToken& start, Value& out, int depth) {
        ValueMap& map = out.asValueMap();
        if (start.selfClosing) return true;
        for (XmlToken token = nextSignificant();; token = nextSignificant()) {
            if (isEndTag(token, "dict")) return true;
            if (token.kind != XmlToken::Kind::START_TAG || token.name != "key")
                return fail("expected <key> or </dict>", token);
            std::string key;
            if (!readElementText(token, key)) return false;
            XmlToken valueStart = nextSignificant();
            // Checked here and not left to parseValue so that the message can name the key, for
            // example when the dictionary ends right after it.
            if (valueStart.kind != XmlToken::Kind::START_TAG) return fail("key \"" + key + "\" has no value", valueStart);
            Value value;
            if (!parseValue(valueStart, value, depth + 1)) return false;
            // Stored only once its value has parsed. With a repeated key the last value wins.
            map[key] = std::move(value);
        }
    }

    bool parseArray(const XmlToken& start, Value& out, int depth) {
        ValueVector& items = out.asValueVector();
        if (start.selfClosing) return true;
        for (XmlToken token = nextSignificant(); !isEndTag(token, "array"); token = nextSignificant()) {
            // The element is added first and filled in place; the recursion adds to that element
            // and not to this vector, so the reference stays valid.
            items.emplace_back();
            // The end of input is no start tag and fails here, which ends the loop for an unclosed
            // array.
            if (!parseValue(token, items.back(), depth + 1)) return false;
        }
        return true;
    }

    // The text of a leaf element up to its end tag; comments and CDATA pieces are joined.
    bool readElementText(const XmlToken& start, std::string& out) {
        out.clear();
        if (start.selfClosing) return true;
        // Reads raw tokens, not nextSignificant, because blanks inside a leaf are part of its
        // value: a string holding two spaces keeps them. A child element ends in failure.
        for (XmlToken token = tokens_.next();; token = tokens_.next()) {
            if (token.kind == XmlToken::Kind::TEXT)
                out += token.text;
            else if (isEndTag(token, start.name))
                return true;
            else
                return fail("<" + start.name + "> is not closed", token);
        }
    }

    bool expectEndTag(const std::string& name) {
        XmlToken token = nextSignificant();
        return isEndTag(token, name) || fail("expected </" + name + ">", token);
    }

    static bool isEndTag(const XmlToken& token, const std::string& name) {
        return token.kind == XmlToken::Kind::END_TAG && token.name == name;
    }

    // Records the first problem; a tokenizer error explains itself better than the context.
    bool fail(const std::string& reason, const XmlToken& at) {
        if (error_.empty()) {
            // An ERROR token carries the tokenizer's reason in its text.
            error_ = at.kind == XmlToken::Kind::ERROR ? at.text : reason;
            errorLine_ = at.line;
        }
        return false;
    }

    XmlTokenizer tokens_;
    std::string error_;
    int errorLine_ = 0;
};

}  // namespace

bool parsePlistDictionary(std::string_view xml, ValueMap& out, const std::string& source) {
    out.clear();
    PlistParser parser(xml);
    Value root;
    if (!parser.parseDocument(root)) {
        Log::warning(kTag, "cannot read %s: %s (line %d)", source.c_str(), parser.error().c_str(), parser.errorLine());
        return false;
    }
    // Well-formed input can still have an array or a plain value as its root.
    if (root.getType() != Value::Type::MAP) {
        Log::warning(kTag, "cannot read %s: the root is not a dictionary", source.c_str());
        return false;
    }
    out = std::move(root.asValueMap());
    return true;
}

}  // namespace engine
