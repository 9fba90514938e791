#pragma once
// Drops every game manager so that the next GetInstance builds a fresh one, and disconnects the
// host. Tests and benchmarks that run the game in-process call it before and after each run. The
// HTTP client goes first: no answer meant for an earlier run reaches the fresh managers.

#include "audio/AudioManager.h"
#include "bridge/HostConnection.h"
#include "bridge/NetworkManager.h"
#include "consent/GdprManager.h"
#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "core/TextManager.h"
#include "engine/net/HttpClient.h"
#include "persistence/FileManager.h"
#include "promotion/MoreManager.h"

namespace test_support {

inline void ResetGameSingletons() {
    engine::HttpClient::reset();
    MoreManager::closeInstance();
    HostConnection::Install(nullptr);
    TemplateSingleton<NetworkManager>::ResetInstance();
    TemplateSingleton<MainManager>::ResetInstance();
    TemplateSingleton<AudioManager>::ResetInstance();
    TemplateSingleton<TextManager>::ResetInstance();
    TemplateSingleton<FileManager>::ResetInstance();
    MetaInfo::UseTuning(TuningValues());  // the default tuning, and a fresh instance
    GdprManager::purgeGdprManager();
}

}  // namespace test_support
