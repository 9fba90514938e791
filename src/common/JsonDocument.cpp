#include "common/JsonDocument.h"

#include <json/reader.h>

#include <memory>

bool ParseJsonObject(const std::string& text, Json::Value& root) {
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = kJsonNestingLimit;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &root, &errors) && root.isObject()) return true;
    } catch (const Json::Exception&) {
        // Only the nesting limit throws; such a document is as damaged as one that does not parse.
    }
    root = Json::Value();
    return false;
}
