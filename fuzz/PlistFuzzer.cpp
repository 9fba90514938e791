// Property lists and the sprite sheets described by them.

#include "FuzzSupport.h"
#include "engine/files/PlistReader.h"
#include "engine/formats/SpriteSheetFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz_support::Input input;
    engine::ValueMap plist;
    if (!engine::parsePlistDictionary(fuzz_support::Bytes(data, size), plist, "fuzz.plist")) return 0;
    engine::SpriteSheetDef sheet;
    engine::readSpriteSheetPlist(plist, sheet);
    return 0;
}
