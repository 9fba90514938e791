/*
 * Builds property list text in one string, in a form PlistParser accepts. writeValue chooses by
 * type and calls writeMap or writeVector, which call it back one level deeper; every piece of the
 * body ends up in line, which adds the indentation and line break.
 */
#include "engine/files/PlistWriter.h"

#include <algorithm>
#include <vector>

#include "engine/files/XmlTokenizer.h"

namespace engine {
namespace {

class PlistWriter {
public:
    std::string finish(const ValueMap& root) {
        out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
               "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
               "<plist version=\"1.0\">\n";
        writeMap(root, 0);
        out_ += "</plist>\n";
        // A member is not moved on return without std::move. The writer is left spent, so each
        // document takes a new one.
        return std::move(out_);
    }

private:
    void writeValue(const Value& value, int depth) {
        switch (value.getType()) {
            case Value::Type::NONE: writeLeaf("string", "", depth); break;
            case Value::Type::BOOLEAN: line(depth, value.asBool() ? "<true/>" : "<false/>"); break;
            case Value::Type::INTEGER: writeLeaf("integer", value.asString(), depth); break;
            case Value::Type::FLOAT: writeLeaf("real", value.asString(), depth); break;
            case Value::Type::STRING: writeLeaf("string", escapeXmlText(value.asString()), depth); break;
            case Value::Type::VECTOR: writeVector(value.asValueVector(), depth); break;
            case Value::Type::MAP: writeMap(value.asValueMap(), depth); break;
        }
    }

    void writeMap(const ValueMap& map, int depth) {
        if (map.empty()) return line(depth, "<dict/>");
        // Sorts pointers, which avoids copying the values. Keys compare byte by byte, so "Zoom"
        // comes before "alpha".
        std::vector<const ValueMap::value_type*> entries;
        for (const auto& entry : map) entries.push_back(&entry);
        std::sort(entries.begin(), entries.end(), [](auto* l, auto* r) { return l->first < r->first; });
        line(depth, "<dict>");
        for (const auto* entry : entries) {
            // Keys and strings may hold '&' or '<' and are escaped before writeLeaf, which adds
            // its text unchanged.
            writeLeaf("key", escapeXmlText(entry->first), depth + 1);
            writeValue(entry->second, depth + 1);
        }
        line(depth, "</dict>");
    }

    void writeVector(const ValueVector& items, int depth) {
        if (items.empty()) return line(depth, "<array/>");
        line(depth, "<array>");
        for (const Value& item : items) writeValue(item, depth + 1);
        line(depth, "</array>");
    }

    void writeLeaf(const char* element, const std::string& escapedText, int depth) {
        // Tags and text stay together, because the reader keeps blanks inside a leaf; it drops the
        // tabs and line breaks between elements.
        line(depth, std::string("<") + element + ">" + escapedText + "</" + element + ">");
    }

    void line(int depth, const std::string& text) {
        out_.append(depth, '\t');
        out_ += text;
        out_ += '\n';
    }

    std::string out_;
};

}  // namespace

std::string writePlist(const ValueMap& root) { return PlistWriter().finish(root); }

}  // namespace engine
