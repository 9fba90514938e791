/*
 * Turns a class name into a local reference, asking the calling thread's context class loader
 * first and the JVM's own FindClass when there is no such loader. The result of each lookup or
 * call into Java passes through Failed, which clears the exception a failure leaves behind. The
 * caller of FindHostClass has to delete the reference it gets.
 */
#include "jni/HostClassLookup.h"

#include <string>

#include "jni/JavaText.h"

namespace jni_seam {
namespace {

// A JNI call that failed leaves an exception pending; the lookup's caller logs what was missing.
bool Failed(JNIEnv* env, const void* result) {
    // Both signs count: after a throw the returned value means nothing, and a null can come
    // without an exception, as when a thread has no context class loader.
    const bool thrown = env->ExceptionCheck();
    if (thrown) env->ExceptionClear();
    return thrown || !result;
}

// The calling thread's context class loader (a local reference), or null.
jobject ContextClassLoader(JNIEnv* env) {
    jclass threadClass = env->FindClass("java/lang/Thread");
    if (Failed(env, threadClass)) return nullptr;
    jmethodID current = env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
    jmethodID loaderOf = env->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = nullptr;
    if (!Failed(env, current) && !Failed(env, loaderOf)) {
        jobject thread = env->CallStaticObjectMethod(threadClass, current);
        if (!Failed(env, thread)) {
            loader = env->CallObjectMethod(thread, loaderOf);
            if (Failed(env, loader)) loader = nullptr;
            env->DeleteLocalRef(thread);
        }
    }
    env->DeleteLocalRef(threadClass);
    return loader;
}

// ClassLoader.loadClass takes the binary name: dots where JNI names have slashes.
jclass LoadThrough(JNIEnv* env, jobject loader, const char* className) {
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    if (Failed(env, loaderClass)) return nullptr;
    jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    // The method id does not depend on this local reference; it stays valid while the class is
    // loaded.
    env->DeleteLocalRef(loaderClass);
    if (Failed(env, loadClass)) return nullptr;
    std::string binaryName = className;
    // For example, "java/lang/Thread" becomes "java.lang.Thread".
    for (char& c : binaryName)
        if (c == '/') c = '.';
    jstring name = JavaTextOf(env, binaryName);
    if (!name) return nullptr;
    auto found = static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name));
    env->DeleteLocalRef(name);
    return Failed(env, found) ? nullptr : found;
}

}  // namespace

jclass FindHostClass(JNIEnv* env, const char* className) {
    if (jobject loader = ContextClassLoader(env)) {
        jclass found = LoadThrough(env, loader, className);
        env->DeleteLocalRef(loader);
        // The loader's answer is final even when it is null. Falling back to FindClass here could
        // return a class of the same name from a different loader than the one the host named.
        return found;
    }
    jclass found = env->FindClass(className);
    return Failed(env, found) ? nullptr : found;
}

}  // namespace jni_seam
