#pragma once
// Calls of static methods of the host's classes. Each method is looked up once, by class and
// signature, and kept (the class as a global reference): JNI_OnLoad looks them all up on the
// loading thread, in the class loader the host names (see HostClassLookup.h), and a method that
// was missing then is looked up again at its next call, so a host class loaded later is found.
// When the host starts or resumes the game, every kept class is checked against the class the
// host names now: a host that swapped its class for another is called through the new one. A
// missing class or method, or an exception the method throws, is logged and cleared; the game
// never sees a Java error.

#include <jni.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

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
    // Looks the class up again and, when the host now names another class than the kept one
    // (or none was kept), takes the method from that class. A class gone missing keeps the old.
    void refresh(JNIEnv* env);
    // Drops the kept class references; the next call looks the method up again.
    void forget(JNIEnv* env);

private:
    // A class and its method as looked up together; published whole, so a call never pairs
    // one class with another's method id.
    struct Found {
        jclass hostClass;  // a global reference
        jmethodID method;
    };

    bool lookUp(JNIEnv* env);
    bool take(JNIEnv* env, jclass found);

    const char* className_;
    const char* methodName_;
    const char* signature_;
    std::mutex lookupMutex_;
    std::atomic<const Found*> current_{nullptr};
    // Every class taken since the last forget(): one replaced by a swap may still be in use by
    // a call on another thread, so its reference lives until the library lets the host go.
    std::vector<std::unique_ptr<Found>> taken_;
};

// Looks up every host method not yet looked up (they may be missing: logged, tried again later).
void LookUpHostMethods(JNIEnv* env);
// Checks every host method's class against the one the host names now (see refresh()).
void RefreshHostMethods(JNIEnv* env);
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
