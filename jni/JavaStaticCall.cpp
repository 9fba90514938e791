/*
 * Keeps the class reference and method id that calls into the host need, so that a lookup is paid
 * for once. Each HostMethod enters itself in a shared list, which the three list functions walk to
 * look up, refresh or forget them all. A call goes through PrepareHostCall, which finds the
 * thread's environment and resolves the method, and ends in FinishHostCall.
 */
#include "jni/JavaStaticCall.h"

#include <vector>

#include "engine/base/Log.h"
#include "jni/HostClassLookup.h"
#include "jni/JavaExceptions.h"
#include "jni/JavaVmLink.h"

namespace jni_seam {
namespace {

constexpr const char* kTag = "JniHost";

// A function-local static exists from its first use, so HostMethod objects in other source files
// can register during static initialization, whatever order the files are initialized in.
std::vector<HostMethod*>& everyHostMethod() {
    static std::vector<HostMethod*> methods;
    return methods;
}

}  // namespace

HostMethod::HostMethod(const char* className, const char* methodName, const char* signature)
    : className_(className), methodName_(methodName), signature_(signature) {
    everyHostMethod().push_back(this);
}

bool HostMethod::resolve(JNIEnv* env, jclass& hostClass, jmethodID& method) {
    // The usual path takes no lock. The acquire pairs with the release store in take(), so a
    // thread that sees the pointer also sees the class and method behind it.
    const Found* found = current_.load(std::memory_order_acquire);
    if (!found) {
        std::lock_guard lock(lookupMutex_);
        // Checked again under the lock: of two threads that both saw null, the second finds the
        // first one's result instead of taking another global reference.
        if (!current_.load(std::memory_order_relaxed) && !lookUp(env)) return false;
        found = current_.load(std::memory_order_relaxed);
    }
    hostClass = found->hostClass;
    method = found->method;
    return true;
}

// Expects lookupMutex_ to be held, as does take(); resolve() and refresh() lock it before coming
// here.
bool HostMethod::lookUp(JNIEnv* env) {
    jclass found = FindHostClass(env, className_);
    if (!found) {
        engine::Log::debug(kTag, "host class %s not found; call %s dropped", className_, methodName_);
        return false;
    }
    const bool taken = take(env, found);
    env->DeleteLocalRef(found);
    return taken;
}

bool HostMethod::take(JNIEnv* env, jclass found) {
    jmethodID method = env->GetStaticMethodID(found, methodName_, signature_);
    // A missing method leaves an exception pending, which has to be cleared before NewGlobalRef or
    // any later lookup.
    if (env->ExceptionCheck()) env->ExceptionClear();
    jclass kept = method ? static_cast<jclass>(env->NewGlobalRef(found)) : nullptr;
    if (!kept) {
        engine::Log::debug(kTag, "host method %s.%s %s not found; call dropped", className_, methodName_, signature_);
        return false;
    }
    // Stored before it is published. The vector holds pointers, so its growth never moves a Found
    // that another thread is reading.
    taken_.push_back(std::make_unique<Found>(Found{kept, method}));
    current_.store(taken_.back().get(), std::memory_order_release);
    return true;
}

void HostMethod::refresh(JNIEnv* env) {
    std::lock_guard lock(lookupMutex_);
    const Found* kept = current_.load(std::memory_order_relaxed);
    if (!kept) {
        lookUp(env);
        return;
    }
    jclass found = FindHostClass(env, className_);
    if (!found) return;
    // A local and a global reference to one class are different handles, so comparing them with ==
    // would not tell whether the class changed.
    if (!env->IsSameObject(found, kept->hostClass)) {
        engine::Log::debug(kTag, "host class %s changed; %s looked up again", className_, methodName_);
        // If the new class lacks the method, take() leaves current_ alone and calls keep going to
        // the old class.
        take(env, found);
    }
    env->DeleteLocalRef(found);
}

void HostMethod::forget(JNIEnv* env) {
    std::lock_guard lock(lookupMutex_);
    current_.store(nullptr, std::memory_order_release);
    for (const auto& found : taken_) env->DeleteGlobalRef(found->hostClass);
    taken_.clear();
}

void LookUpHostMethods(JNIEnv* env) {
    jclass hostClass = nullptr;
    jmethodID method = nullptr;
    // Only the caching matters here; the outputs are discarded, and one missing method does not
    // stop the lookup of the rest.
    for (HostMethod* hostMethod : everyHostMethod()) hostMethod->resolve(env, hostClass, method);
}

void RefreshHostMethods(JNIEnv* env) {
    for (HostMethod* hostMethod : everyHostMethod()) hostMethod->refresh(env);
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
