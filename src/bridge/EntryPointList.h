#pragma once
// The one list of the entry points the host calls with its answers. Each form of the entry points
// (the C-typed one of bridge/NativeEntryPoints.cpp, the JNI-typed one of jni/JniEntryPoints.cpp)
// expands it with its own macro per argument shape, so a new entry point is one line here:
//
//   TEXT(name, logged, receive)         (text)                        -> NetworkManager::receive(text)
//   NUMBER(name, logged, receive)       (32-bit integer)              -> receive(number)
//   BYTES(name, logged, receive)        (byte array with its length)  -> receive(bytes, length)
//   MATCH_START(name, logged, receive)  (text, integer, integer)      -> receive(text, number, number)
//
// `name` follows the prefix Java_com_vantorel_ricobolt4_ricobolt4_ of the exported symbol;
// `logged` entries write their exported name to the debug log.

#define TANDRELLE_BRIDGE_ENTRY_POINTS(TEXT, NUMBER, BYTES, MATCH_START) \
    TEXT(doneAppName, true, ReceiveAppName)                             \
    TEXT(doneAppVersion, true, ReceiveAppVersion)                       \
    TEXT(doneGooPlayNation, true, ReceiveNation)                        \
    NUMBER(doneCountryCode, false, ReceiveContryCode)                   \
    NUMBER(doneLangageCode, false, ReceiveLanguageCode)                 \
    TEXT(doneGooPlaySavedgameLoad, false, ReceiveDataLoad)              \
    BYTES(doneGooPlayMessage, false, ReceiveInterMsg)                   \
    TEXT(doneGooPlayGameReady, true, ReceiveReadyMulti)                 \
    MATCH_START(doneGooPlayGameStart, true, ReceiveStartMulti)
