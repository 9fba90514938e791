// Our own frame driver for a JVM (com.vantorel.ricobolt4.EngineLoop): the part of the engine's
// platform glue that launches the game and runs its frames, headless. The thread that starts
// the game is the engine thread from then on; steps from any other thread are refused.

#include <jni.h>

#include "core/AppDelegate.h"
#include "core/MainManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "jni/EngineThread.h"
#include "jni/JavaStaticCall.h"
#include "jni/JavaText.h"

namespace {

constexpr const char* kTag = "EngineLoop";

engine::Director& Director() { return *engine::Director::getInstance(); }

void ConfigureFiles(const std::string& dataDir, const std::string& assetsDir) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!dataDir.empty()) files->setWritablePath(dataDir);
    if (!assetsDir.empty()) files->setSearchPaths({assetsDir});
}

// A seed of 0 or more makes the run deterministic; a negative one seeds from the clock.
void SeedRandomness(jlong seed) {
    if (seed < 0) {
        engine::Random::seedFromClock();
        return;
    }
    engine::Random::seed(static_cast<unsigned>(seed));
    MainManager::GetInstance()->SetRandomSeed(static_cast<unsigned>(seed));
}

bool IsEngineThread(const char* request) {
    if (jni_seam::OnEngineThread()) return true;
    engine::Log::debug(kTag, "only the thread that started the game drives it; %s refused", request);
    return false;
}

// Once per process: the files, the seed and the launch, on the thread that becomes the engine
// thread.
bool Launch(const std::string& dataDir, const std::string& assetsDir, jlong seed) {
    static bool launched = false;
    AppDelegate* application = AppDelegate::GetInstance();
    if (launched || !application) {
        engine::Log::debug(kTag, launched ? "the game is already running" : "no application: the library is not loaded");
        return false;
    }
    launched = true;
    jni_seam::MarkEngineThread();
    ConfigureFiles(dataDir, assetsDir);
    SeedRandomness(seed);
    return application->applicationDidFinishLaunching();
}

}  // namespace

extern "C" {

// Launches the game with its writable folder and asset folder (empty: the engine's defaults).
JNIEXPORT jboolean JNICALL Java_com_vantorel_ricobolt4_EngineLoop_nativeStart(JNIEnv* env, jclass, jstring dataDir,
                                                                             jstring assetsDir, jlong seed) {
    jni_seam::RefreshHostMethods(env);
    const bool launched = Launch(jni_seam::TextFromJava(env, dataDir), jni_seam::TextFromJava(env, assetsDir), seed);
    return launched ? JNI_TRUE : JNI_FALSE;
}

// Runs up to `frames` frames of 1/60 s; fewer when the game ends. Returns the frames run.
JNIEXPORT jint JNICALL Java_com_vantorel_ricobolt4_EngineLoop_nativeStep(JNIEnv*, jclass, jint frames) {
    if (!IsEngineThread("step")) return 0;
    jint run = 0;
    for (; run < frames && !Director().hasEnded(); ++run) Director().mainLoop(Director().getAnimationInterval());
    return run;
}

// The app goes to the background and comes back. Not handed over from another thread: a
// stopped frame loop would never run the hand-over that restarts it. A start or a return to the
// foreground is where a host may have swapped its classes: the kept ones are checked then.
JNIEXPORT void JNICALL Java_com_vantorel_ricobolt4_EngineLoop_nativePause(JNIEnv*, jclass) {
    AppDelegate* application = AppDelegate::GetInstance();
    if (application && IsEngineThread("pause")) application->applicationDidEnterBackground();
}

JNIEXPORT void JNICALL Java_com_vantorel_ricobolt4_EngineLoop_nativeResume(JNIEnv* env, jclass) {
    jni_seam::RefreshHostMethods(env);
    AppDelegate* application = AppDelegate::GetInstance();
    if (application && IsEngineThread("resume")) application->applicationWillEnterForeground();
}

}  // extern "C"
