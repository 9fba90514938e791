#pragma once
// One call of a static method of a host class, looked up by class and signature on every call,
// as the host's classes may come and go with the host. A missing class or method, or an
// exception the method throws, is logged and cleared; the game never sees a Java error.

#include <jni.h>

#include <functional>

namespace jni_seam {

using StaticCall = std::function<void(JNIEnv* env, jclass hostClass, jmethodID method)>;

// Runs `call` with the looked-up method inside a local frame, so that every local reference
// the call makes is released afterwards. False when there is no JVM, the class or the method
// is missing, or the method threw.
bool CallHostStatic(const char* className, const char* methodName, const char* signature, const StaticCall& call);

}  // namespace jni_seam
