/*
 * Passes the host's answers to the game's exported entry points. Most answers are wrapped in a
 * function and queued for the engine thread, so the request that caused them returns before the
 * game hears back. The locale report is the exception and calls the entry points directly. The two
 * leading null arguments fill the places of the Java environment and object, which do not exist on
 * the desktop.
 */
#include "host/HostReplies.h"

#include <functional>

#include "bridge/NativeEntryPoints.h"
#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"

namespace host_replies {
namespace {

// Whatever `call` needs must be captured by value, because the caller's arguments may be gone by
// the time it runs.
void OnNextFrame(std::function<void()> call) {
    engine::Director::getInstance()->getScheduler()->performFunctionInEngineThread(std::move(call));
}

}  // namespace

void AppName(const std::string& name) {
    // The lambda owns a copy of the string, so the pointer from c_str() stays valid for the length
    // of the call.
    OnNextFrame([name] { Java_com_vantorel_ricobolt4_ricobolt4_doneAppName(nullptr, nullptr, name.c_str()); });
}

void AppVersion(const std::string& version) {
    OnNextFrame(
        [version] { Java_com_vantorel_ricobolt4_ricobolt4_doneAppVersion(nullptr, nullptr, version.c_str()); });
}

void CloudSave(const std::string& saveText) {
    OnNextFrame([saveText] {
        Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlaySavedgameLoad(nullptr, nullptr, saveText.c_str());
    });
}

void Message(std::vector<signed char> message) {
    // Moves the bytes into the queued function instead of copying them. They travel with an
    // explicit length, so zero bytes inside the message are kept.
    OnNextFrame([message = std::move(message)] {
        Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayMessage(nullptr, nullptr, message.data(),
                                                                 static_cast<int32_t>(message.size()));
    });
}

void GameReady(const std::string& matchText) {
    OnNextFrame([matchText] {
        Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayGameReady(nullptr, nullptr, matchText.c_str());
    });
}

void GameStart(const std::string& matchText, int mapNumber, int opponentMode) {
    OnNextFrame([matchText, mapNumber, opponentMode] {
        Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayGameStart(nullptr, nullptr, matchText.c_str(), mapNumber,
                                                                   opponentMode);
    });
}

// Runs before it returns, on the caller's thread, so all three values are in place when the caller
// goes on. Queuing them would deliver them a frame later.
void ReportLocale(int languageIndex, int countryCode, const std::string& nation) {
    Java_com_vantorel_ricobolt4_ricobolt4_doneLangageCode(nullptr, nullptr, languageIndex);
    Java_com_vantorel_ricobolt4_ricobolt4_doneCountryCode(nullptr, nullptr, countryCode);
    Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayNation(nullptr, nullptr, nation.c_str());
}

}  // namespace host_replies
