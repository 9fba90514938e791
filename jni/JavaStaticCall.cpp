#include "jni/JavaStaticCall.h"

#include "engine/base/Log.h"
#include "jni/JavaExceptions.h"
#include "jni/JavaVmLink.h"

namespace jni_seam {
namespace {

constexpr const char* kTag = "JniHost";
// The class, the method and what the call makes (a text or an array, its result).
constexpr jint kLocalReferences = 8;

// A failed lookup throws the JVM's "not found" error; the log line below says all it says.
bool LookupFailed(JNIEnv* env, const void* found) {
    const bool thrown = env->ExceptionCheck();
    if (thrown) env->ExceptionClear();
    return thrown || !found;
}

bool CallInFrame(JNIEnv* env, const char* className, const char* methodName, const char* signature,
                 const StaticCall& call) {
    jclass hostClass = env->FindClass(className);
    if (LookupFailed(env, hostClass)) {
        engine::Log::debug(kTag, "host class %s not found; call %s dropped", className, methodName);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(hostClass, methodName, signature);
    if (LookupFailed(env, method)) {
        engine::Log::debug(kTag, "host method %s.%s %s not found; call dropped", className, methodName, signature);
        return false;
    }
    call(env, hostClass, method);
    return !ClearPendingException(env, methodName);
}

}  // namespace

bool CallHostStatic(const char* className, const char* methodName, const char* signature, const StaticCall& call) {
    JNIEnv* env = EnvForThisThread();
    if (!env) {
        engine::Log::debug(kTag, "no JVM; call %s dropped", methodName);
        return false;
    }
    if (env->PushLocalFrame(kLocalReferences) != JNI_OK) {
        ClearPendingException(env, "making room for a host call");
        return false;
    }
    const bool called = CallInFrame(env, className, methodName, signature, call);
    env->PopLocalFrame(nullptr);
    return called;
}

}  // namespace jni_seam
