// NetworkManager's cloud saves: a save delivered by the host replaces the local one only when it
// is a whole save record that has been saved more often.

#include <memory>

#include "bridge/HostMessage.h"
#include "bridge/NetworkManager.h"
#include "core/MainManager.h"
#include "engine/base/Log.h"
#include "persistence/FileManager.h"

namespace {
constexpr const char* kTag = "NetworkManager";
}  // namespace

void NetworkManager::ReceiveDataLoad(const std::string& text) {
    const UserInfo* local = MainManager::GetInstance()->GetUser();
    if (!local) {
        engine::Log::debug(kTag, "cloud save ignored: no user record loaded yet");
        return;
    }
    if (text.empty()) return;  // no cloud copy yet
    FileManager* files = FileManager::GetInstance();
    std::string fault;
    if (!files->IsWholeUserRecord(text, &fault)) {
        engine::Log::warning(kTag, "cloud save ignored: not a whole save record (%s)", fault.c_str());
        return;
    }
    std::unique_ptr<UserInfo> cloud = files->ParseUserFile_ToInfo(text);
    if (local->saveCount >= cloud->saveCount) return;
    if (!files->WriteUserFile(text)) {
        engine::Log::error(kTag, "cloud save ignored: the save file could not be written");
        return;
    }
    std::vector<signed char> reload = HostMessage::Make(HostMessageKind::RecordReloaded);
    ReceiveInterMsg(reload.data());
    SendGooglePlaySave();
}
