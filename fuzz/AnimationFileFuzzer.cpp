// Skeletal animation files: the animation JSON, and the atlas text (inputs starting with 'p',
// as an atlas does with its "page" line).

#include "FuzzSupport.h"
#include "engine/formats/AnimationFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz_support::Input input;
    const std::string text(fuzz_support::Bytes(data, size));
    if (!text.empty() && text[0] == 'p') {
        engine::AtlasDef atlas;
        engine::parseAtlas(text, atlas);
    } else {
        engine::AnimationFileDef animation;
        engine::parseAnimationJson(text, animation);
    }
    return 0;
}
