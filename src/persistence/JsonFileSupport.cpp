/*
 * Converts between text and rapidjson documents and looks up members by key and type. Parse leaves
 * an object that can be searched even after a syntax error. The typed lookups all go through
 * FindMember, so a missing key, a wrong type and a parent that is not an object end alike in an
 * empty result, and the caller picks the default.
 */
#include "persistence/JsonFileSupport.h"

#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/base/Log.h"
#include "engine/files/FileWriterThread.h"

namespace json_file {

// Success says only that the syntax is right: the root may still be an array or a number, and then
// FindMember finds nothing.
bool Parse(rapidjson::Document& document, const std::string& text, const std::string& what) {
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (!document.HasParseError()) return true;
    engine::Log::debug("FileManager", "%s is not valid JSON (%s at %zu)", what.c_str(),
                       rapidjson::GetParseError_En(document.GetParseError()), document.GetErrorOffset());
    document.SetObject();
    return false;
}

bool IsJsonObject(const std::string& text) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    return !document.HasParseError() && document.IsObject();
}

std::string ToCompactString(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

// The pointer leads into the object, so it holds only while the document lives unchanged. Of
// duplicate keys the first is found.
const rapidjson::Value* FindMember(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject()) return nullptr;
    const auto member = object.FindMember(key);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

// A number beyond 32 bits or written with a fraction gives nothing: 2147483648 fails here but
// passes FindInt64, and 5.0 fails both.
std::optional<int32_t> FindInt(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* value = FindMember(object, key);
    if (!value || !value->IsInt()) return std::nullopt;
    return value->GetInt();
}

std::optional<int64_t> FindInt64(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* value = FindMember(object, key);
    if (!value || !value->IsInt64()) return std::nullopt;
    return value->GetInt64();
}

std::optional<bool> FindBool(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* value = FindMember(object, key);
    if (!value || !value->IsBool()) return std::nullopt;
    return value->GetBool();
}

// Bad elements keep their place so that indices still match: [4, "x", 6] reads as 4, 0, 6. An
// empty array gives an empty list, not nothing.
std::optional<std::vector<int32_t>> FindIntArray(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* value = FindMember(object, key);
    if (!value || !value->IsArray()) return std::nullopt;
    std::vector<int32_t> numbers;
    numbers.reserve(value->Size());
    for (const rapidjson::Value& element : value->GetArray())
        numbers.push_back(element.IsInt() ? element.GetInt() : 0);
    return numbers;
}

}  // namespace json_file
