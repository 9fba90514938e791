// The test host's window into the game (tandrelle.jnitest.Probe): the state the host's answers
// changed, requests sent on the test's demand in each of the three forms, the consent calls,
// the log and screenshots. Built only into the test library, next to the real entry points.

#include <jni.h>

#include <string>
#include <vector>

#include "app/Screenshots.h"
#include "app/StateDump.h"
#include "bridge/HostConnection.h"
#include "bridge/NetworkManager.h"
#include "core/MainManager.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "jni/JavaText.h"

namespace {

constexpr size_t kByteMessageSize = 32;

void AddHostReportedValues(tandrelle::StateDump& dump) {
    MainManager* main = MainManager::GetInstance();
    NetworkManager* bridge = NetworkManager::GetInstance();
    dump.set("totalFrames", int64_t(engine::Director::getInstance()->getTotalFrames()));
    dump.set("appName", main->appName);
    dump.set("appVersion", main->appVersion);
    dump.set("nation", main->nation);
    dump.set("countryCode", int64_t(main->countryCode));
    dump.set("languageIndex", int64_t(main->languageIndex));
    if (const UserInfo* user = main->GetUser()) {
        dump.set("gold", int64_t(user->gold));
        dump.set("saveCount", int64_t(user->saveCount));
    }
    dump.set("signedIn", bridge->signedIn);
    dump.set("disconnected", bridge->Versus().IsDisconnected());
    dump.set("myRematch", bridge->Versus().PlayerAskedForRematch());
    dump.set("enemyRematch", bridge->Versus().OpponentAskedForRematch());
}

}  // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_tandrelle_jnitest_Probe_state(JNIEnv* env, jclass) {
    engine::Director* director = engine::Director::getInstance();
    tandrelle::StateDump dump = tandrelle::collectState(director->getRunningScene(), director->getTotalFrames());
    AddHostReportedValues(dump);
    return jni_seam::JavaTextOf(env, dump.toJson());
}

JNIEXPORT void JNICALL Java_tandrelle_jnitest_Probe_sendInts(JNIEnv*, jclass, jint id, jint a, jint b, jint c) {
    NetworkManager::GetInstance()->SendInterMsg(id, a, b, c);
}

// The text arrives as raw bytes, so that the test can hand the bridge malformed UTF-8.
JNIEXPORT void JNICALL Java_tandrelle_jnitest_Probe_sendText(JNIEnv* env, jclass, jint id, jbyteArray utf8) {
    std::vector<signed char> bytes = jni_seam::BytesFromJava(env, utf8);
    NetworkManager::GetInstance()->SendInterMsg(id, std::string(bytes.begin(), bytes.end()));
}

// The bridge copies exactly 32 bytes; shorter arrays are padded with zeros.
JNIEXPORT void JNICALL Java_tandrelle_jnitest_Probe_sendBytes(JNIEnv* env, jclass, jint id, jbyteArray message) {
    std::vector<signed char> bytes = jni_seam::BytesFromJava(env, message);
    if (bytes.size() < kByteMessageSize) bytes.resize(kByteMessageSize, 0);
    NetworkManager::GetInstance()->SendInterMsg(id, bytes.data());
}

JNIEXPORT jstring JNICALL Java_tandrelle_jnitest_Probe_hostCountry(JNIEnv* env, jclass) {
    HostConnection* host = HostConnection::Installed();
    return jni_seam::JavaTextOf(env, host ? host->gdpr_getCountry() : std::string());
}

JNIEXPORT void JNICALL Java_tandrelle_jnitest_Probe_openHostPage(JNIEnv* env, jclass, jstring url) {
    if (HostConnection* host = HostConnection::Installed()) host->gdpr_openUrl(jni_seam::TextFromJava(env, url));
}

JNIEXPORT jboolean JNICALL Java_tandrelle_jnitest_Probe_logContains(JNIEnv* env, jclass, jstring part) {
    return engine::Log::contains(jni_seam::TextFromJava(env, part)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_tandrelle_jnitest_Probe_clearLog(JNIEnv*, jclass) { engine::Log::clearRecent(); }

JNIEXPORT jboolean JNICALL Java_tandrelle_jnitest_Probe_screenshot(JNIEnv* env, jclass, jstring path) {
    return tandrelle::ScreenshotTaker().take(jni_seam::TextFromJava(env, path)) ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
