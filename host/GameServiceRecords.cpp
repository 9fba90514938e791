/*
 * Keeps a small account in memory and mirrors it to one JSON file. Construction loads the file
 * once; after that the getters answer from memory, and a setter that changes something rewrites
 * the whole document. Loading checks the type of each value, so a wrongly typed entry is skipped
 * while the rest still counts.
 */
#include "host/GameServiceRecords.h"

#include <json/json.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "bridge/GameForHost.h"
#include "engine/base/Log.h"
#include "engine/files/GuardedFile.h"

namespace {

constexpr const char* kTag = "DesktopHost";

// Accepts one to nine digits, so the largest key, 999999999, fits an int and the atoi in Read
// cannot overflow. A sign or a space fails the test.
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
    // emplace leaves an existing entry alone and reports that through `added`. With 500 stored,
    // submitting 300 returns without touching the file and 700 replaces it; a first submission is
    // stored whatever its value.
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

// A damaged file is set aside and the previous version read, as for the save.
void GameServiceRecords::Read() {
    const std::optional<std::string> text = engine::guarded_file::Read(Path(), [](const std::string& document) {
        Json::Value root;
        return game_for_host::ParseJsonObject(document, root);
    });
    Json::Value root;
    // The check above parsed into its own local value, so the accepted text is parsed again here
    // to reach its members.
    if (!text || !game_for_host::ParseJsonObject(*text, root)) {
        if (text) engine::Log::debug(kTag, "%s is not valid JSON, starting an empty account", Path().c_str());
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
    // Written back only when one was read, so the login-name fallback never turns into a stored
    // name.
    if (!displayName_.empty()) root["displayName"] = displayName_;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    engine::guarded_file::Write(Path(), Json::writeString(builder, root));
}
