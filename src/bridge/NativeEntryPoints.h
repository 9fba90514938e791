#pragma once
// The functions the host calls with its answers, exported under the names a phone's host looks
// up. The platform's environment and calling object are passed through untouched (opaque; the
// desktop host passes null), texts are UTF-8, byte arrays come with their length. A null text
// reads as empty. Engine thread only, like the rest of the bridge. In the library a JVM loads
// (jni/), the JNI forms of these functions take the same names instead (the linker refuses the
// two together).

#include <cstdint>

extern "C" {

void Java_com_vantorel_ricobolt4_ricobolt4_doneAppName(void* env, void* thiz, const char* name);
void Java_com_vantorel_ricobolt4_ricobolt4_doneAppVersion(void* env, void* thiz,
                                                          const char* version);
void Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayNation(void* env, void* thiz,
                                                             const char* nation);
void Java_com_vantorel_ricobolt4_ricobolt4_doneCountryCode(void* env, void* thiz,
                                                           int32_t countryCode);
void Java_com_vantorel_ricobolt4_ricobolt4_doneLangageCode(void* env, void* thiz,
                                                           int32_t languageIndex);
void Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlaySavedgameLoad(void* env, void* thiz,
                                                                    const char* saveText);
void Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayMessage(void* env, void* thiz,
                                                              const signed char* bytes,
                                                              int32_t length);
void Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayGameReady(void* env, void* thiz,
                                                                const char* matchText);
void Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayGameStart(void* env, void* thiz,
                                                                const char* matchText,
                                                                int32_t mapNumber,
                                                                int32_t opponentMode);

}  // extern "C"
