// "GameData/text.json": the byte-order mark, then one object mapping each language code to the
// array of its texts in id order.

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "tools/assetgen/Output.h"
#include "tools/assetgen/data/DataAssets.h"
#include "engine/base/Log.h"
#include "tools/assetgen/data/texts/TextTable.h"

namespace assetgen {
namespace {

constexpr const char* kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::string textTableJson() {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 2);
    writer.StartObject();
    for (const LanguageTexts& language : languageTexts()) {
        writer.Key(language.code);
        writer.StartArray();
        // A null text is written as an empty string instead of being skipped: a text's id is its
        // position in the array, so dropping one would shift each later id.
        for (const char* text : *language.texts) writer.String(text ? text : "");
        writer.EndArray();
    }
    writer.EndObject();
    // The pointer belongs to the local buffer, so the text is copied into the returned string
    // before the buffer goes away.
    return buffer.GetString();
}

}  // namespace

// A missing text is only logged, once per gap, and the file is still written; the result reports
// nothing but the write itself.
bool writeTexts(const std::string& outDir) {
    for (const LanguageTexts& language : languageTexts())
        for (const char* text : *language.texts)
            if (!text) engine::Log::debug("assetgen", "language %s misses a text", language.code);
    return writeTextFile(joinPath(outDir, "GameData/text.json"), kUtf8ByteOrderMark + textTableJson() + "\n");
}

}  // namespace assetgen
