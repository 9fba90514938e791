// The library's start and end in a JVM. Loading keeps the JVM, makes the loading thread the
// engine thread until a frame driver takes over, connects the bridge to the host's Java classes
// (the desktop host never runs here, and the host's methods are looked up once, now) and runs the
// game's native start hook. Unloading lets the host's classes go.

#include <jni.h>

#include "bridge/HostConnection.h"
#include "core/AppDelegate.h"
#include "engine/director/Director.h"
#include "jni/EngineThread.h"
#include "jni/JavaStaticCall.h"
#include "jni/JavaVmLink.h"
#include "jni/JniHostConnection.h"

namespace {

jni_seam::JniHostConnection& Connection() {
    static jni_seam::JniHostConnection connection;
    return connection;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    jni_seam::SetJavaVm(vm);
    jni_seam::MarkEngineThread();
    // The loading thread's class loader is the one that sees the host's classes.
    if (JNIEnv* env = jni_seam::EnvForThisThread()) jni_seam::LookUpHostMethods(env);
    // Made here, on the loading thread, so that a foreign thread's first hand-over only reads it.
    engine::Director::getInstance();
    HostConnection::Install(&Connection());
    AppDelegate::NativeStart();
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
    AppDelegate::Release();
    HostConnection::Uninstall(&Connection());
    if (JNIEnv* env = jni_seam::EnvForThisThread()) {
        Connection().forgetJavaObjects(env);
        jni_seam::ForgetHostMethods(env);
    }
    jni_seam::SetJavaVm(nullptr);
}

}  // extern "C"
