#pragma once
// Small helpers shared by the file readers and writers: parsing, compact serialisation, and
// member lookups that take a value only when it is
// present with the expected type (so a damaged file falls back to defaults instead of crashing).

#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace json_file {

// Parses text into document without recursion (any nesting depth is safe); on a syntax error
// logs one line naming what was read, leaves the document as an empty object, so every lookup
// finds nothing, and returns false.
bool Parse(rapidjson::Document& document, const std::string& text, const std::string& what);
// True when the text parses as one JSON object.
bool IsJsonObject(const std::string& text);

std::string ToCompactString(const rapidjson::Value& value);

// The member's value when the object has it with that type.
const rapidjson::Value* FindMember(const rapidjson::Value& object, const char* key);
std::optional<int32_t> FindInt(const rapidjson::Value& object, const char* key);
std::optional<int64_t> FindInt64(const rapidjson::Value& object, const char* key);
std::optional<bool> FindBool(const rapidjson::Value& object, const char* key);
// The member's array elements as integers; elements that are not integers read as 0.
std::optional<std::vector<int32_t>> FindIntArray(const rapidjson::Value& object, const char* key);

}  // namespace json_file
