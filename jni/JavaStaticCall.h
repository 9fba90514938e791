#pragma once
// Calls of static methods of the host's classes. Each method is looked up once, by class and
// signature, and kept (the class as a global reference): JNI_OnLoad looks them all up on the
// loading thread, whose class loader sees the host's classes, and a method that was missing
// then is looked up again at its next call, so a host class loaded later is found. A missing
// class or method, or an exception the method throws, is logged and cleared; the game never
// sees a Java error.

#include <jni.h>

#include <atomic>
#include <mutex>

namespace jni_seam {

// One static method of a host class, with its looked-up class and method id. Made once, as a
// static object; every one made is in the list that LookUpHostMethods() and ForgetHostMethods()
// go through.
class HostMethod {
public:
    HostMethod(const char* className, const char* methodName, const char* signature);
    HostMethod(const HostMethod&) = delete;
    HostMethod& operator=(const HostMethod&) = delete;

    const char* getName() const { return methodName_; }
    // The class and method, looked up now unless they already are. False, with a log line, when
    // the class or the method is missing.
    bool resolve(JNIEnv* env, jclass& hostClass, jmethodID& method);
    // Drops the kept class reference; the next call looks the method up again.
    void forget(JNIEnv* env);

private:
    bool lookUp(JNIEnv* env);

    const char* className_;
    const char* methodName_;
    const char* signature_;
    std::mutex lookupMutex_;
    jmethodID method_ = nullptr;              // written before hostClass_ is published
    std::atomic<jclass> hostClass_{nullptr};  // a global reference once looked up
};

// Looks up every host method not yet looked up (they may be missing: logged, tried again later).
void LookUpHostMethods(JNIEnv* env);
// Drops every kept class reference, for a host whose classes are going away or changing.
void ForgetHostMethods(JNIEnv* env);

// The two halves of a call, for CallHostStatic: the thread's JNI environment and the method
// (false, logged, when there is none), then the exception check after the call.
bool PrepareHostCall(HostMethod& method, JNIEnv*& env, jclass& hostClass, jmethodID& id);
bool FinishHostCall(JNIEnv* env, const HostMethod& method);

// Runs `call(env, hostClass, method)`. The call deletes the local references it makes. False
// when there is no JVM, the class or the method is missing, or the method threw.
template <class Call>
bool CallHostStatic(HostMethod& method, Call&& call) {
    JNIEnv* env = nullptr;
    jclass hostClass = nullptr;
    jmethodID id = nullptr;
    if (!PrepareHostCall(method, env, hostClass, id)) return false;
    call(env, hostClass, id);
    return FinishHostCall(env, method);
}

}  // namespace jni_seam
