/*
 * Takes hold of the pending exception, clears it, and then asks Java for the text to log. The
 * order matters, because Describe makes JNI calls of its own.
 */
#include "jni/JavaExceptions.h"

#include <string>

#include "engine/base/Log.h"
#include "jni/JavaText.h"

namespace jni_seam {
namespace {

constexpr const char* kTag = "JniHost";

// The exception's toString(), read while it is not pending (JNI allows no other call then).
std::string Describe(JNIEnv* env, jthrowable thrown) {
    // Looked up on Object, the method id fits whatever was thrown, and the call still reaches the
    // override of the actual class.
    jclass objectClass = env->FindClass("java/lang/Object");
    jmethodID toString = objectClass ? env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;") : nullptr;
    auto text = toString ? static_cast<jstring>(env->CallObjectMethod(thrown, toString)) : nullptr;
    std::string described = "an exception";
    // A failed lookup or a toString() that itself throws ends here, leaving the generic text.
    if (env->ExceptionCheck())
        env->ExceptionClear();
    else if (text)
        described = TextFromJava(env, text);
    if (text) env->DeleteLocalRef(text);
    if (objectClass) env->DeleteLocalRef(objectClass);
    return described;
}

}  // namespace

bool ClearPendingException(JNIEnv* env, const char* doing) {
    jthrowable thrown = env->ExceptionOccurred();
    if (!thrown) return false;
    env->ExceptionClear();
    engine::Log::debug(kTag, "%s: Java threw %s; cleared", doing, Describe(env, thrown).c_str());
    env->DeleteLocalRef(thrown);
    return true;
}

}  // namespace jni_seam
