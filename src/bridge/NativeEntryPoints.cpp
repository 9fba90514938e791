// The exported entry points: each converts its arguments and hands them to NetworkManager.

#include "bridge/NativeEntryPoints.h"

#include <string>

#include "bridge/NetworkManager.h"
#include "engine/base/Log.h"

namespace {

// A std::string may not be built from a null pointer, so null is turned into an empty string here,
// before any text reaches the bridge.
std::string TextOf(const char* text) { return text ? std::string(text) : std::string(); }

// The entries that carry a text name themselves in the log.
void LogEntry(const char* exportedName) { engine::Log::debug("NetworkManager", "%s", exportedName); }

NetworkManager* Bridge() { return NetworkManager::GetInstance(); }

}  // namespace

extern "C" {

void Java_com_vantorel_ricobolt4_ricobolt4_doneAppName(void*, void*, const char* name) {
    // Under C linkage the function's own name is also its exported one, so __func__ logs exactly
    // what the host called.
    LogEntry(__func__);
    Bridge()->ReceiveAppName(TextOf(name));
}

void Java_com_vantorel_ricobolt4_ricobolt4_doneAppVersion(void*, void*, const char* version) {
    LogEntry(__func__);
    Bridge()->ReceiveAppVersion(TextOf(version));
}

void Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayNation(void*, void*, const char* nation) {
    LogEntry(__func__);
    Bridge()->ReceiveNation(TextOf(nation));
}

void Java_com_vantorel_ricobolt4_ricobolt4_doneCountryCode(void*, void*, int32_t countryCode) {
    Bridge()->ReceiveContryCode(countryCode);
}

// The index is stored without a range check; picture names treat 0 as Korean, 2 as Japanese and
// every other value as plain.
void Java_com_vantorel_ricobolt4_ricobolt4_doneLangageCode(void*, void*, int32_t languageIndex) {
    Bridge()->ReceiveLanguageCode(languageIndex);
}

void Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlaySavedgameLoad(void*, void*, const char* saveText) {
    Bridge()->ReceiveDataLoad(TextOf(saveText));
}

void Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayMessage(void*, void*, const signed char* bytes,
                                                              int32_t length) {
    // The length is clamped before the cast because -1 would become a huge size_t and pass the
    // bridge's minimum-length check. Passing a length also selects the overload that checks and
    // copies the bytes.
    Bridge()->ReceiveInterMsg(bytes, length > 0 ? static_cast<size_t>(length) : 0);
}

void Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayGameReady(void*, void*, const char* matchText) {
    LogEntry(__func__);
    Bridge()->ReceiveReadyMulti(TextOf(matchText));
}

void Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayGameStart(void*, void*, const char* matchText,
                                                                int32_t mapNumber, int32_t opponentMode) {
    LogEntry(__func__);
    // The mode goes on unchecked: ReceiveStartMulti returns for anything but 0 or 1 before it
    // touches the match flags.
    Bridge()->ReceiveStartMulti(TextOf(matchText), mapNumber, opponentMode);
}

}  // extern "C"
