// The exported entry points of bridge/EntryPointList.h in their C-typed form: each converts its
// arguments and hands them to NetworkManager.

#include "bridge/NativeEntryPoints.h"

#include <string>

#include "bridge/NetworkManager.h"
#include "engine/base/Log.h"

namespace {

// The null check comes first because building a std::string from a null pointer is undefined. The
// result is a copy, so the host's buffer has to stay valid only for the duration of the call.
std::string TextOf(const char* text) { return text ? std::string(text) : std::string(); }

// The entries that carry a text name themselves in the log.
void LogEntry(bool logged, const char* exportedName) {
    if (logged) engine::Log::debug("NetworkManager", "%s", exportedName);
}

NetworkManager* Bridge() { return NetworkManager::GetInstance(); }

}  // namespace

// The name is pasted into the exported symbol and receive is the NetworkManager method to call.
// Since __func__ is used inside the generated function, the log shows the full exported name.
#define TANDRELLE_TEXT_ENTRY(name, logged, receive)                                     \
    void Java_com_vantorel_ricobolt4_ricobolt4_##name(void*, void*, const char* text) { \
        LogEntry(logged, __func__);                                                     \
        Bridge()->receive(TextOf(text));                                                \
    }
#define TANDRELLE_NUMBER_ENTRY(name, logged, receive)                                 \
    void Java_com_vantorel_ricobolt4_ricobolt4_##name(void*, void*, int32_t number) { \
        LogEntry(logged, __func__);                                                   \
        Bridge()->receive(number);                                                    \
    }
// A negative length cast straight to size_t would become a huge count, so anything below 1 turns
// into 0: -1 arrives as 0, and ReceiveInterMsg drops the message as empty.
#define TANDRELLE_BYTES_ENTRY(name, logged, receive)                                                            \
    void Java_com_vantorel_ricobolt4_ricobolt4_##name(void*, void*, const signed char* bytes, int32_t length) { \
        LogEntry(logged, __func__);                                                                             \
        Bridge()->receive(bytes, length > 0 ? static_cast<size_t>(length) : 0);                                 \
    }
// The mode is passed on unchecked; ReceiveStartMulti ignores values other than 0 and 1.
#define TANDRELLE_MATCH_START_ENTRY(name, logged, receive)                                                    \
    void Java_com_vantorel_ricobolt4_ricobolt4_##name(void*, void*, const char* matchText, int32_t mapNumber, \
                                                      int32_t opponentMode) {                                 \
        LogEntry(logged, __func__);                                                                           \
        Bridge()->receive(TextOf(matchText), mapNumber, opponentMode);                                        \
    }

extern "C" {
// The list picks one of the four macros per entry by argument shape. The header expands the same
// list, so declarations and definitions stay in step, and C linkage keeps the symbols unmangled
// for lookup by name.
TANDRELLE_BRIDGE_ENTRY_POINTS(TANDRELLE_TEXT_ENTRY, TANDRELLE_NUMBER_ENTRY, TANDRELLE_BYTES_ENTRY,
                              TANDRELLE_MATCH_START_ENTRY)
}  // extern "C"
