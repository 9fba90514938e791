/*
 * Carries the parsed options over into the engine's log, file and random services.
 * configureLogging belongs first, because the other steps write debug lines that its level lets
 * through or holds back. configureFiles is the step that can fail: it checks each folder before
 * handing it to FileUtils and returns the reason as text.
 */
#include "app/EngineSetup.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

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

std::string defaultAssetsFolder() {
    std::error_code error;
    // On Linux this link names the running executable. Going up two parents turns
    // /opt/t/bin/tandrelle into /opt/t. If the link cannot be read or the folder is not there, the
    // build's path is returned unchecked; configureFiles checks it.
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
    // An unset or empty variable is no mistake and leaves the level at WARNING.
    bool unknownVariable = variable && *variable && !engine::Log::parseLevel(variable, level);
    // Applied after the variable, so --verbose wins over it.
    if (options.verbose) level = engine::LogLevel::DEBUG;
    engine::Log::setTerminalLevel(level);
    // Held back until the terminal level is set, so the message itself follows the chosen level.
    if (unknownVariable)
        engine::Log::warning("app", "TANDRELLE_LOG=%s is not debug, warning or error; ignored", variable);
}

std::string dataFolderOf(const AppOptions& options) {
    return options.dataDir.empty() ? engine::FileUtils::defaultWritablePath() : options.dataDir;
}

std::string configureFiles(const AppOptions& options) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string data = dataFolderOf(options);
    // Also creates the folder when it is missing, so the writable path set below exists.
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
    // Tests whether a seed was given, not its value, so --seed 0 is deterministic too.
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
