// The entry points the host application calls with its answers, under the exported names its
// native methods bind to. Each converts its Java arguments on the calling thread (JNI
// references live only for the call), then does its work on the engine thread: at once when
// the host calls from there, else at the start of the next frame.

#include <jni.h>

#include <string>
#include <vector>

#include "bridge/NetworkManager.h"
#include "engine/base/Log.h"
#include "jni/EngineThread.h"
#include "jni/JavaText.h"

namespace {

using jni_seam::BytesFromJava;
using jni_seam::RunOnEngineThread;
using jni_seam::TextFromJava;

// The entries that carry a text name themselves in the log.
void LogEntry(const char* exportedName) { engine::Log::debug("NetworkManager", "%s", exportedName); }

NetworkManager* Bridge() { return NetworkManager::GetInstance(); }

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_vantorel_ricobolt4_ricobolt4_doneAppName(JNIEnv* env, jobject, jstring name) {
    LogEntry(__func__);
    RunOnEngineThread([name = TextFromJava(env, name)] { Bridge()->ReceiveAppName(name); });
}

JNIEXPORT void JNICALL Java_com_vantorel_ricobolt4_ricobolt4_doneAppVersion(JNIEnv* env, jobject, jstring version) {
    LogEntry(__func__);
    RunOnEngineThread([version = TextFromJava(env, version)] { Bridge()->ReceiveAppVersion(version); });
}

JNIEXPORT void JNICALL Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayNation(JNIEnv* env, jobject, jstring nation) {
    LogEntry(__func__);
    RunOnEngineThread([nation = TextFromJava(env, nation)] { Bridge()->ReceiveNation(nation); });
}

JNIEXPORT void JNICALL Java_com_vantorel_ricobolt4_ricobolt4_doneCountryCode(JNIEnv*, jobject, jint countryCode) {
    RunOnEngineThread([countryCode] { Bridge()->ReceiveContryCode(countryCode); });
}

JNIEXPORT void JNICALL Java_com_vantorel_ricobolt4_ricobolt4_doneLangageCode(JNIEnv*, jobject, jint languageIndex) {
    RunOnEngineThread([languageIndex] { Bridge()->ReceiveLanguageCode(languageIndex); });
}

JNIEXPORT void JNICALL Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlaySavedgameLoad(JNIEnv* env, jobject,
                                                                                       jstring saveText) {
    RunOnEngineThread([saveText = TextFromJava(env, saveText)] { Bridge()->ReceiveDataLoad(saveText); });
}

// The array's own length guards the read: a message shorter than its kind needs is dropped.
JNIEXPORT void JNICALL Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayMessage(JNIEnv* env, jobject,
                                                                                 jbyteArray message) {
    RunOnEngineThread([bytes = BytesFromJava(env, message)] { Bridge()->ReceiveInterMsg(bytes.data(), bytes.size()); });
}

JNIEXPORT void JNICALL Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayGameReady(JNIEnv* env, jobject,
                                                                                   jstring matchText) {
    LogEntry(__func__);
    RunOnEngineThread([matchText = TextFromJava(env, matchText)] { Bridge()->ReceiveReadyMulti(matchText); });
}

JNIEXPORT void JNICALL Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayGameStart(JNIEnv* env, jobject,
                                                                                   jstring matchText, jint mapNumber,
                                                                                   jint opponentMode) {
    LogEntry(__func__);
    RunOnEngineThread([matchText = TextFromJava(env, matchText), mapNumber, opponentMode] {
        Bridge()->ReceiveStartMulti(matchText, mapNumber, opponentMode);
    });
}

}  // extern "C"
