#pragma once
// The JVM that loaded the library, kept from JNI_OnLoad, and each thread's environment in it.

#include <jni.h>

namespace jni_seam {

void SetJavaVm(JavaVM* vm);
JavaVM* GetJavaVm();

// The calling thread's environment. A thread the JVM does not know is attached on first use and
// detached when it ends. Null without a JVM or when attaching fails (with a log line).
JNIEnv* EnvForThisThread();

}  // namespace jni_seam
