#pragma once
// Which class the host means by a name. A host may load its classes through a class loader of
// its own and name it as its threads' context class loader (a host that reloads its classes
// names the new loader); the library then asks that loader, and FindClass only on a thread
// without one.

#include <jni.h>

namespace jni_seam {

// A local reference to the host's class `className` ("com/vantorel/ricobolt4/NetworkJNI"), or
// null when the host has none (the JVM's "not found" error cleared).
jclass FindHostClass(JNIEnv* env, const char* className);

}  // namespace jni_seam
