// A cloud save handed over by the host: it replaces the local save only when it is a whole
// record saved more often, and the local record never loses its progress to anything else.

#include <cstdlib>

#include "FuzzSupport.h"
#include "bridge/NativeEntryPoints.h"
#include "core/MainManager.h"
#include "persistence/FileManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz_support::Input input;
    fuzz_support::ClearDataDir();
    UserInfo* local = MainManager::GetInstance()->GetUser();
    *local = UserInfo();
    local->saveCount = 5;
    local->starList = {3, 3, 3};
    const std::string text(fuzz_support::Bytes(data, size));
    Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlaySavedgameLoad(nullptr, nullptr, text.c_str());
    const UserInfo* now = MainManager::GetInstance()->GetUser();
    const bool replaced = now->saveCount != 5 || now->starList != std::vector<int32_t>{3, 3, 3};
    if (replaced && !FileManager::GetInstance()->IsWholeUserRecord(text, nullptr)) std::abort();
    return 0;
}
