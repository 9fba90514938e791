/*
 * Writes a font definition as BMFont text and reads it back. Reading goes line by line: splitLine
 * breaks a line into a tag and a map of string fields, the tag picks which part of the definition
 * is filled, and small helpers fetch single fields, with 0 or an empty string for missing ones.
 * The lines may come in any order, since the check for the required ones waits until the whole
 * text has been read.
 */
#include "engine/formats/BitmapFontFormat.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "BitmapFont";

using Fields = std::map<std::string, std::string>;

// Splits "tag key=value key="quoted value" ..." into its tag and fields.
std::string splitLine(const std::string& line, Fields& fields) {
    size_t pos = line.find_first_not_of(" \t");
    if (pos == std::string::npos) return {};
    size_t tagEnd = line.find_first_of(" \t\r", pos);
    std::string tag = line.substr(pos, tagEnd == std::string::npos ? std::string::npos : tagEnd - pos);
    pos = tagEnd;
    while (pos != std::string::npos && pos < line.size()) {
        pos = line.find_first_not_of(" \t\r", pos);
        if (pos == std::string::npos) break;
        size_t equals = line.find('=', pos);
        if (equals == std::string::npos) break;
        std::string key = line.substr(pos, equals - pos);
        size_t valueStart = equals + 1;
        size_t valueEnd;
        std::string value;
        if (valueStart < line.size() && line[valueStart] == '"') {
            // Quoted values may hold spaces and '='. In page id=0 file="a b.png" the opening quote
            // is at 15 and the closing one at 23, so 23 - 15 - 1 = 7 characters are taken. Without
            // a closing quote the value is the rest of the line.
            valueEnd = line.find('"', valueStart + 1);
            value = line.substr(valueStart + 1, valueEnd == std::string::npos ? std::string::npos
                                                                              : valueEnd - valueStart - 1);
            // Steps over the closing quote, which would otherwise be taken as the start of the
            // next key.
            if (valueEnd != std::string::npos) ++valueEnd;
        } else {
            valueEnd = line.find_first_of(" \t\r", valueStart);
            value = line.substr(valueStart, valueEnd == std::string::npos ? std::string::npos : valueEnd - valueStart);
        }
        fields[key] = value;
        pos = valueEnd;
    }
    return tag;
}

// strtol stops at the first character that is not part of the number and gives 0 if there are no
// digits: "12px" reads as 12, "abc" as 0. Values too large for a long are held at its limits.
long number(const Fields& fields, const char* key) {
    auto it = fields.find(key);
    return it == fields.end() ? 0 : std::strtol(it->second.c_str(), nullptr, 10);
}

// Glyph geometry and line metrics held to what a real font page can hold: a damaged file with
// huge values must not reach the renderer.
constexpr long kMaxMetric = 16384;

int metric(const Fields& fields, const char* key) {
    // Clamped while still a long, since the narrowing to int comes after: 99999999 becomes 16384.
    // The lower bound is negative because offsets and kerning amounts can be.
    return static_cast<int>(std::clamp(number(fields, key), -kMaxMetric, kMaxMetric));
}

std::string text(const Fields& fields, const char* key) {
    auto it = fields.find(key);
    return it == fields.end() ? std::string() : it->second;
}

BitmapFontChar readChar(const Fields& f) {
    BitmapFontChar c;
    // Code points go through number, not metric, as many lie above 16384, such as 20013, a Chinese
    // character.
    c.id = static_cast<uint32_t>(number(f, "id"));
    c.x = metric(f, "x");
    c.y = metric(f, "y");
    c.width = metric(f, "width");
    c.height = metric(f, "height");
    c.xoffset = metric(f, "xoffset");
    c.yoffset = metric(f, "yoffset");
    c.xadvance = metric(f, "xadvance");
    return c;
}

}  // namespace

std::string writeBitmapFont(const BitmapFontDef& font) {
    std::ostringstream out;
    out << "info face=\"" << font.face << "\" size=" << font.size << "\n";
    out << "common lineHeight=" << font.lineHeight << " base=" << font.base << " scaleW=" << font.scaleW
        << " scaleH=" << font.scaleH << " pages=1\n";
    out << "page id=0 file=\"" << font.pageFile << "\"\n";
    // parseBitmapFont does not use this count: it skips the line and takes the char lines it
    // finds.
    out << "chars count=" << font.chars.size() << "\n";
    for (const BitmapFontChar& c : font.chars) {
        out << "char id=" << c.id << " x=" << c.x << " y=" << c.y << " width=" << c.width << " height=" << c.height
            << " xoffset=" << c.xoffset << " yoffset=" << c.yoffset << " xadvance=" << c.xadvance << " page=0\n";
    }
    if (!font.kernings.empty()) {
        out << "kernings count=" << font.kernings.size() << "\n";
        for (const BitmapFontKerning& k : font.kernings)
            out << "kerning first=" << k.first << " second=" << k.second << " amount=" << k.amount << "\n";
    }
    return out.str();
}

bool parseBitmapFont(const std::string& source, BitmapFontDef& out) {
    out = BitmapFontDef{};
    // A flag is needed because a common line may be all zeros and so leave no other trace in out.
    bool hasCommon = false;
    std::istringstream lines(source);
    std::string line;
    while (std::getline(lines, line)) {
        Fields fields;
        std::string tag = splitLine(line, fields);
        if (tag == "info") {
            out.face = text(fields, "face");
            out.size = metric(fields, "size");
        } else if (tag == "common") {
            hasCommon = true;
            out.lineHeight = metric(fields, "lineHeight");
            out.base = metric(fields, "base");
            out.scaleW = metric(fields, "scaleW");
            out.scaleH = metric(fields, "scaleH");
        } else if (tag == "page") {
            // The first page that names a file wins; further pages are ignored.
            if (out.pageFile.empty()) out.pageFile = text(fields, "file");
        } else if (tag == "char") {
            out.chars.push_back(readChar(fields));
        } else if (tag == "kerning") {
            out.kernings.push_back({static_cast<uint32_t>(number(fields, "first")),
                                    static_cast<uint32_t>(number(fields, "second")), metric(fields, "amount")});
        }
    }
    if (!hasCommon || out.pageFile.empty() || out.chars.empty()) {
        Log::write(kTag, "not a bitmap font: common line, page file or glyphs missing");
        return false;
    }
    return true;
}

}  // namespace engine
