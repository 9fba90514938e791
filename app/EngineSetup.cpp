#include "app/EngineSetup.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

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
        case StartMode::Kind::INTRO:
            break;
    }
    return "intro";
}

void logGameOption(const char* option, const std::string& value) {
    engine::Log::debug("app", "game option %s %s", option, value.c_str());
}

}  // namespace

std::string defaultAssetsFolder() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        std::filesystem::path installed = executable.parent_path().parent_path() / "share" / "tandrelle" / "assets";
        if (std::filesystem::is_directory(installed, error)) {
            engine::Log::debug("app", "assets installed beside the executable: %s", installed.c_str());
            return installed.string();
        }
    }
    return TANDRELLE_DEFAULT_ASSETS_DIR;
}

void configureLogging(const AppOptions& options) {
    engine::LogLevel level = engine::LogLevel::WARNING;
    const char* variable = std::getenv("TANDRELLE_LOG");
    bool unknownVariable = variable && *variable && !engine::Log::parseLevel(variable, level);
    if (options.verbose) level = engine::LogLevel::DEBUG;
    engine::Log::setTerminalLevel(level);
    if (unknownVariable)
        engine::Log::warning("app", "TANDRELLE_LOG=%s is not debug, warning or error; ignored", variable);
}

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
