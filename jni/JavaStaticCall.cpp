#include "jni/JavaStaticCall.h"

#include <vector>

#include "engine/base/Log.h"
#include "jni/JavaExceptions.h"
#include "jni/JavaVmLink.h"

namespace jni_seam {
namespace {

constexpr const char* kTag = "JniHost";

std::vector<HostMethod*>& everyHostMethod() {
    static std::vector<HostMethod*> methods;
    return methods;
}

// A failed lookup throws the JVM's "not found" error; the caller's log line says all it says.
bool LookupFailed(JNIEnv* env, const void* found) {
    const bool thrown = env->ExceptionCheck();
    if (thrown) env->ExceptionClear();
    return thrown || !found;
}

}  // namespace

HostMethod::HostMethod(const char* className, const char* methodName, const char* signature)
    : className_(className), methodName_(methodName), signature_(signature) {
    everyHostMethod().push_back(this);
}

bool HostMethod::resolve(JNIEnv* env, jclass& hostClass, jmethodID& method) {
    hostClass = hostClass_.load(std::memory_order_acquire);
    if (!hostClass) {
        std::lock_guard lock(lookupMutex_);
        if (!hostClass_.load(std::memory_order_relaxed) && !lookUp(env)) return false;
        hostClass = hostClass_.load(std::memory_order_relaxed);
    }
    method = method_;
    return true;
}

bool HostMethod::lookUp(JNIEnv* env) {
    jclass found = env->FindClass(className_);
    if (LookupFailed(env, found)) {
        engine::Log::debug(kTag, "host class %s not found; call %s dropped", className_, methodName_);
        return false;
    }
    method_ = env->GetStaticMethodID(found, methodName_, signature_);
    jclass kept = LookupFailed(env, method_) ? nullptr : static_cast<jclass>(env->NewGlobalRef(found));
    env->DeleteLocalRef(found);
    if (!kept) {
        engine::Log::debug(kTag, "host method %s.%s %s not found; call dropped", className_, methodName_, signature_);
        return false;
    }
    hostClass_.store(kept, std::memory_order_release);
    return true;
}

void HostMethod::forget(JNIEnv* env) {
    std::lock_guard lock(lookupMutex_);
    if (jclass kept = hostClass_.exchange(nullptr)) env->DeleteGlobalRef(kept);
}

void LookUpHostMethods(JNIEnv* env) {
    jclass hostClass = nullptr;
    jmethodID method = nullptr;
    for (HostMethod* hostMethod : everyHostMethod()) hostMethod->resolve(env, hostClass, method);
}

void ForgetHostMethods(JNIEnv* env) {
    for (HostMethod* hostMethod : everyHostMethod()) hostMethod->forget(env);
}

bool PrepareHostCall(HostMethod& method, JNIEnv*& env, jclass& hostClass, jmethodID& id) {
    env = EnvForThisThread();
    if (!env) {
        engine::Log::debug(kTag, "no JVM; call %s dropped", method.getName());
        return false;
    }
    return method.resolve(env, hostClass, id);
}

bool FinishHostCall(JNIEnv* env, const HostMethod& method) { return !ClearPendingException(env, method.getName()); }

}  // namespace jni_seam
