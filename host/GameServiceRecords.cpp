#include "host/GameServiceRecords.h"

#include <json/json.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "bridge/HostRequestId.h"
#include "engine/base/Log.h"
#include "engine/files/AtomicWrite.h"
#include "engine/files/FileUtils.h"

namespace {

constexpr const char* kTag = "DesktopHost";

std::string LeaderboardName(int leaderboard) {
    switch (leaderboard) {
        case LEADERBOARD_TOTAL_STAR: return "Total stars";
        case LEADERBOARD_CLASSIC_SCORE: return "Classic best score";
        case LEADERBOARD_VERSUS_WIN: return "Versus wins";
        default: return "Leaderboard " + std::to_string(leaderboard);
    }
}

std::string AchievementName(int achievement) {
    switch (achievement) {
        case ACHIEVEMENT_STAR_10: return "10 stars";
        case ACHIEVEMENT_STAR_100: return "100 stars";
        case ACHIEVEMENT_STAR_500: return "500 stars";
        case ACHIEVEMENT_STAR_1000: return "1000 stars";
        case ACHIEVEMENT_STAR_1500: return "1500 stars";
        default: return "Achievement " + std::to_string(achievement);
    }
}

bool IsNumber(const std::string& text) {
    return !text.empty() && text.size() < 10 && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

GameServiceRecords::GameServiceRecords(std::string dataDir) : dataDir_(std::move(dataDir)) { Read(); }

void GameServiceRecords::SetSignedIn(bool signedIn) {
    signedIn_ = signedIn;
    Write();
}

void GameServiceRecords::SubmitScore(int leaderboard, int value) {
    auto [entry, added] = leaderboards_.emplace(leaderboard, value);
    if (!added && entry->second >= value) return;
    entry->second = value;
    Write();
}

void GameServiceRecords::Unlock(int achievement) {
    if (achievements_.insert(achievement).second) Write();
}

std::string GameServiceRecords::DisplayName() const {
    if (!displayName_.empty()) return displayName_;
    if (const passwd* account = getpwuid(getuid()); account && account->pw_name && *account->pw_name)
        return account->pw_name;
    return "Player";
}

std::vector<std::string> GameServiceRecords::LeaderboardLines() const {
    std::vector<std::string> lines;
    for (const auto& [leaderboard, value] : leaderboards_) {
        lines.push_back(LeaderboardName(leaderboard) + ": " + std::to_string(value));
    }
    return lines;
}

std::vector<std::string> GameServiceRecords::AchievementLines() const {
    std::vector<std::string> lines;
    for (int achievement : achievements_) lines.push_back(AchievementName(achievement));
    return lines;
}

void GameServiceRecords::Read() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(Path())) return;
    const std::string text = files->getStringFromFile(Path());
    Json::Value root;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !root.isObject()) {
        engine::Log::debug(kTag, "%s is not valid JSON, starting an empty account", Path().c_str());
        return;
    }
    signedIn_ = root["signedIn"].isBool() && root["signedIn"].asBool();
    if (root["displayName"].isString()) displayName_ = root["displayName"].asString();
    const Json::Value& boards = root["leaderboards"];
    if (boards.isObject()) {
        for (const std::string& key : boards.getMemberNames()) {
            if (IsNumber(key) && boards[key].isInt()) leaderboards_[std::atoi(key.c_str())] = boards[key].asInt();
        }
    }
    const Json::Value& achievements = root["achievements"];
    if (achievements.isArray()) {
        for (const Json::Value& achievement : achievements) {
            if (achievement.isInt()) achievements_.insert(achievement.asInt());
        }
    }
}

void GameServiceRecords::Write() const {
    Json::Value root(Json::objectValue);
    root["signedIn"] = signedIn_;
    root["leaderboards"] = Json::Value(Json::objectValue);
    for (const auto& [leaderboard, value] : leaderboards_) root["leaderboards"][std::to_string(leaderboard)] = value;
    root["achievements"] = Json::Value(Json::arrayValue);
    for (int achievement : achievements_) root["achievements"].append(achievement);
    if (!displayName_.empty()) root["displayName"] = displayName_;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    engine::writeFileAtomically(Path(), Json::writeString(builder, root));
}
