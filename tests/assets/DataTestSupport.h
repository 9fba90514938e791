#pragma once
// The data half of the asset tree, generated into temporary folders that the data tests read.
// Each part is written once per test process, and only when a test asks for it, so a test run
// one process per test (as CTest does) stays quick.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "tests/engine/FileTestSupport.h"
#include "tools/assetgen/data/DataAssets.h"

namespace assetgen::testing {

enum class DataPart { Texts, Terms, ConsentPage, Maps, Sounds };

inline bool writePart(DataPart part, const std::string& outDir) {
    switch (part) {
        case DataPart::Texts: return writeTexts(outDir);
        case DataPart::Terms: return writeTerms(outDir);
        case DataPart::ConsentPage: return writeConsentPage(outDir);
        case DataPart::Maps: return writeMaps(outDir);
        case DataPart::Sounds: return writeSounds(outDir);
    }
    return false;
}

inline bool writeAllData(const std::string& outDir) {
    for (DataPart part : {DataPart::Texts, DataPart::Terms, DataPart::ConsentPage, DataPart::Maps, DataPart::Sounds})
        if (!writePart(part, outDir)) return false;
    return true;
}

class GeneratedData {
public:
    static const GeneratedData& of(DataPart part) {
        static std::map<DataPart, std::unique_ptr<GeneratedData>> parts;
        auto& data = parts[part];
        if (!data) data.reset(new GeneratedData(part));
        return *data;
    }
    bool written() const { return written_; }
    const std::string& path() const { return folder_.path(); }
    std::string read(const std::string& relativePath) const {
        return engine::testing::readWholeFile(folder_.file(relativePath));
    }
    std::string file(const std::string& relativePath) const { return folder_.file(relativePath); }

private:
    explicit GeneratedData(DataPart part) {
        engine::Log::setEcho(false);
        written_ = writePart(part, folder_.path());
    }
    engine::testing::TempDir folder_;
    bool written_ = false;
};

}  // namespace assetgen::testing
