#include "app/EngineSetup.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/files/FileUtils.h"

namespace tandrelle {
namespace {

std::string describe(const StartMode& start) {
    switch (start.kind) {
        case StartMode::Kind::STAGE:
            return "stage:" + std::to_string(start.stage);
        case StartMode::Kind::HUNDRED:
            return "hundred";
        case StartMode::Kind::CLASSIC:
            return "classic";
        case StartMode::Kind::VERSUS:
            return start.stage ? "versus:" + std::to_string(start.stage) : "versus";
        case StartMode::Kind::INTRO:
            break;
    }
    return "intro";
}

void logGameOption(const char* option, const std::string& value) {
    engine::Log::debug("app", "game option %s %s", option, value.c_str());
}

}  // namespace

std::string defaultAssetsFolder() { return TANDRELLE_DEFAULT_ASSETS_DIR; }

std::string configureFiles(const AppOptions& options) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!options.dataDir.empty()) {
        files->setWritablePath(options.dataDir);
        if (!files->isDirectoryExist(options.dataDir)) return "--data-dir: cannot create the folder " + options.dataDir;
    }
    std::string assets = options.assetsDir.empty() ? defaultAssetsFolder() : options.assetsDir;
    if (!files->isDirectoryExist(assets)) {
        if (!options.assetsDir.empty()) return "--assets: no such folder " + assets;
        engine::Log::debug("app", "no assets at %s yet (the build generates them)", assets.c_str());
    }
    files->setSearchPaths({assets});
    return "";
}

void seedRandomness(const AppOptions& options) {
    if (options.seed) {
        engine::Random::seed(*options.seed);
        engine::Log::debug("app", "random seed %u", *options.seed);
    } else {
        engine::Random::seedFromClock();
    }
}

void logGameOptions(const AppOptions& options) {
    if (options.start.kind != StartMode::Kind::INTRO) logGameOption("--start", describe(options.start));
    if (options.autoplay) logGameOption("--autoplay", "on");
    if (!options.language.empty()) logGameOption("--lang", options.language);
    if (!options.cloudDir.empty()) logGameOption("--cloud-dir", options.cloudDir);
}

}  // namespace tandrelle
