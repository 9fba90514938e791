#pragma once
// Reading a JSON object from outside bytes (a server's answer, a file a player or another program
// may have written) with JsonCpp. JsonCpp descends recursively and throws past its nesting limit;
// this keeps the limit low and turns every throw into a refused document, so no document can
// abort the game.

#include <json/value.h>

#include <string>

// Nesting deeper than this refuses the document; our documents nest three or four levels.
constexpr unsigned kJsonNestingLimit = 64;

// True when `text` is one JSON object, then held in `root`. False for damaged JSON, a value that
// is not an object or nesting beyond kJsonNestingLimit; `root` is then null.
bool ParseJsonObject(const std::string& text, Json::Value& root);
