// "res/agree/agree_k.xml": the terms dictionary, one "agree_content_<n>" and "user_content_<n>"
// entry per paragraph.

#include <string>

#include "tools/assetgen/Output.h"
#include "tools/assetgen/data/DataAssets.h"
#include "engine/base/Log.h"
#include "engine/files/PlistWriter.h"
#include "tools/assetgen/data/terms/TermsTexts.h"

namespace assetgen {
namespace {

// N is deduced from the array, so adding a paragraph needs no change here. Keys count from 0: the
// third terms paragraph becomes "agree_content_2". std::array fills entries left out of its
// initialiser with null, which the check below turns into a failure.
template <size_t N>
bool addParagraphs(engine::ValueMap& dictionary, const char* keyPrefix, const std::array<const char*, N>& paragraphs) {
    for (size_t n = 0; n < N; ++n) {
        if (!paragraphs[n]) {
            engine::Log::debug("assetgen", "terms paragraph %s%zu is missing", keyPrefix, n);
            return false;
        }
        dictionary[keyPrefix + std::to_string(n)] = paragraphs[n];
    }
    return true;
}

}  // namespace

// Both groups must be complete before anything is written, so a missing paragraph leaves an
// existing output file untouched.
bool writeTerms(const std::string& outDir) {
    engine::ValueMap dictionary;
    if (!addParagraphs(dictionary, "agree_content_", termsOfUseParagraphs)) return false;
    if (!addParagraphs(dictionary, "user_content_", privacyNoticeParagraphs)) return false;
    return writeTextFile(joinPath(outDir, "res/agree/agree_k.xml"), engine::writePlist(dictionary));
}

}  // namespace assetgen
