#pragma once
// A Java exception left pending by a JNI call would make every later JNI call undefined: each
// call into the JVM is followed by this check, which logs the exception and clears it.

#include <jni.h>

namespace jni_seam {

// True when an exception was pending; it is logged with `doing` and its description, then
// cleared.
bool ClearPendingException(JNIEnv* env, const char* doing);

}  // namespace jni_seam
