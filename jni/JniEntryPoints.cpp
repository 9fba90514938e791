// The entry points the host application calls with its answers (the list is
// bridge/EntryPointList.h), under the exported names its native methods bind to. Each converts its Java arguments on
// the calling thread (JNI references live only for the call), then does its work on the engine thread: at once when the
// host calls from there, else at the start of the next frame.

#include <jni.h>

#include <string>
#include <vector>

#include "bridge/EntryPointList.h"
#include "bridge/NetworkManager.h"
#include "engine/base/Log.h"
#include "jni/EngineThread.h"
#include "jni/JavaText.h"

namespace {

using jni_seam::BytesFromJava;
using jni_seam::RunOnEngineThread;
using jni_seam::TextFromJava;

// The entries that carry a text name themselves in the log.
void LogEntry(bool logged, const char* exportedName) {
    if (logged) engine::Log::debug("NetworkManager", "%s", exportedName);
}

NetworkManager* Bridge() { return NetworkManager::GetInstance(); }

}  // namespace

// The array's own length guards the read of a message: one shorter than its kind needs is dropped.
#define TANDRELLE_JNI_TEXT_ENTRY(name, logged, receive)                                                       \
    JNIEXPORT void JNICALL Java_com_vantorel_ricobolt4_ricobolt4_##name(JNIEnv* env, jobject, jstring text) { \
        LogEntry(logged, __func__);                                                                           \
        RunOnEngineThread([text = TextFromJava(env, text)] { Bridge()->receive(text); });                     \
    }
#define TANDRELLE_JNI_NUMBER_ENTRY(name, logged, receive)                                                \
    JNIEXPORT void JNICALL Java_com_vantorel_ricobolt4_ricobolt4_##name(JNIEnv*, jobject, jint number) { \
        LogEntry(logged, __func__);                                                                      \
        RunOnEngineThread([number] { Bridge()->receive(number); });                                      \
    }
#define TANDRELLE_JNI_BYTES_ENTRY(name, logged, receive)                                                           \
    JNIEXPORT void JNICALL Java_com_vantorel_ricobolt4_ricobolt4_##name(JNIEnv* env, jobject, jbyteArray array) {  \
        LogEntry(logged, __func__);                                                                                \
        RunOnEngineThread([bytes = BytesFromJava(env, array)] { Bridge()->receive(bytes.data(), bytes.size()); }); \
    }
#define TANDRELLE_JNI_MATCH_START_ENTRY(name, logged, receive)                                                   \
    JNIEXPORT void JNICALL Java_com_vantorel_ricobolt4_ricobolt4_##name(JNIEnv* env, jobject, jstring matchText, \
                                                                        jint mapNumber, jint opponentMode) {     \
        LogEntry(logged, __func__);                                                                              \
        RunOnEngineThread([matchText = TextFromJava(env, matchText), mapNumber, opponentMode] {                  \
            Bridge()->receive(matchText, mapNumber, opponentMode);                                               \
        });                                                                                                      \
    }

extern "C" {
TANDRELLE_BRIDGE_ENTRY_POINTS(TANDRELLE_JNI_TEXT_ENTRY, TANDRELLE_JNI_NUMBER_ENTRY, TANDRELLE_JNI_BYTES_ENTRY,
                              TANDRELLE_JNI_MATCH_START_ENTRY)
}  // extern "C"
