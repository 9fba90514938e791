#pragma once
// The functions the host calls with its answers, exported under the names a phone's host looks
// up (the list is bridge/EntryPointList.h). The platform's environment and calling object are
// passed through untouched (opaque; the desktop host passes null), texts are UTF-8, byte arrays
// come with their length. A null text reads as empty. Engine thread only, like the rest of the
// bridge. In the library a JVM loads (jni/), the JNI forms of these functions take the same names
// instead (the linker refuses the two together).
//
// Declared, for example:
//   void Java_com_vantorel_ricobolt4_ricobolt4_doneAppName(void* env, void* thiz, const char* name);
//   void Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayMessage(void* env, void* thiz,
//                                                                 const signed char* bytes, int32_t length);

#include <cstdint>

#include "bridge/EntryPointList.h"

#define TANDRELLE_DECLARE_TEXT_ENTRY(name, logged, receive) \
    void Java_com_vantorel_ricobolt4_ricobolt4_##name(void* env, void* thiz, const char* text);
#define TANDRELLE_DECLARE_NUMBER_ENTRY(name, logged, receive) \
    void Java_com_vantorel_ricobolt4_ricobolt4_##name(void* env, void* thiz, int32_t number);
#define TANDRELLE_DECLARE_BYTES_ENTRY(name, logged, receive) \
    void Java_com_vantorel_ricobolt4_ricobolt4_##name(void* env, void* thiz, const signed char* bytes, int32_t length);
#define TANDRELLE_DECLARE_MATCH_START_ENTRY(name, logged, receive)                                                     \
    void Java_com_vantorel_ricobolt4_ricobolt4_##name(void* env, void* thiz, const char* matchText, int32_t mapNumber, \
                                                      int32_t opponentMode);

extern "C" {
TANDRELLE_BRIDGE_ENTRY_POINTS(TANDRELLE_DECLARE_TEXT_ENTRY, TANDRELLE_DECLARE_NUMBER_ENTRY,
                              TANDRELLE_DECLARE_BYTES_ENTRY, TANDRELLE_DECLARE_MATCH_START_ENTRY)
}  // extern "C"
