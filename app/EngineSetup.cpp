#include "app/EngineSetup.h"

#include "app/CommandLine.h"
#include "app/FolderChecks.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/files/FileUtils.h"

namespace tandrelle {
namespace {

void logGameOption(const char* option, const std::string& value) {
    engine::Log::debug("app", "game option %s %s", option, value.c_str());
}

}  // namespace

std::string defaultAssetsFolder() { return TANDRELLE_DEFAULT_ASSETS_DIR; }

std::string configureFiles(const AppOptions& options) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string data = options.dataDir.empty() ? engine::FileUtils::defaultWritablePath() : options.dataDir;
    if (std::string problem = describeDataFolderProblem(data); !problem.empty())
        return (options.dataDir.empty() ? "the data folder: " : "--data-dir: ") + problem;
    files->setWritablePath(data);
    std::string assets = options.assetsDir.empty() ? defaultAssetsFolder() : options.assetsDir;
    if (std::string problem = describeAssetFolderProblem(assets); !problem.empty()) {
        if (!options.assetsDir.empty()) return "--assets: " + problem;
        return "the build's assets are missing (" + problem + "); build the project or give --assets DIR";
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
    if (options.start.kind != StartMode::Kind::INTRO) logGameOption("--start", describeStart(options.start));
    if (options.autoplay) logGameOption("--autoplay", "on");
    if (!options.language.empty()) logGameOption("--lang", options.language);
    if (!options.cloudDir.empty()) logGameOption("--cloud-dir", options.cloudDir);
    if (!options.country.empty()) logGameOption("--country", options.country);
    if (!options.consentServer.empty()) logGameOption("--consent-server", options.consentServer);
}

}  // namespace tandrelle
