// NetworkManager's cloud saves: a save delivered by the host replaces the local one only when it
// has been saved more often.

#include <memory>

#include <rapidjson/document.h>

#include "bridge/HostMessage.h"
#include "bridge/NetworkManager.h"
#include "core/MainManager.h"
#include "engine/base/Log.h"
#include "persistence/FileManager.h"

namespace {
constexpr const char* kTag = "NetworkManager";

bool IsJsonObject(const std::string& text) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseStopWhenDoneFlag>(text.c_str(), text.size());
    return !document.HasParseError() && document.IsObject();
}
}  // namespace

void NetworkManager::ReceiveDataLoad(const std::string& text) {
    const UserInfo* local = MainManager::GetInstance()->GetUser();
    if (!local) {
        engine::Log::debug(kTag, "cloud save ignored: no user record loaded yet");
        return;
    }
    if (!text.empty() && !IsJsonObject(text)) {
        engine::Log::debug(kTag, "cloud save ignored: not valid JSON");
        return;
    }
    std::unique_ptr<UserInfo> cloud =
        text.empty() ? std::make_unique<UserInfo>() : FileManager::GetInstance()->ParseUserFile_ToInfo(text);
    if (local->saveCount >= cloud->saveCount) return;
    if (!FileManager::GetInstance()->WriteUserFile(text)) {
        engine::Log::error(kTag, "cloud save ignored: the save file could not be written");
        return;
    }
    std::vector<signed char> reload = HostMessage::Make('r');
    ReceiveInterMsg(reload.data());
    SendGooglePlaySave();
}
