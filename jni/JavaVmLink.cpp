/*
 * Keeps one process-wide JVM pointer and derives each thread's environment from it, attaching the
 * thread when GetEnv does not succeed.
 */
#include "jni/JavaVmLink.h"

#include <atomic>

#include "engine/base/Log.h"

namespace jni_seam {
namespace {

std::atomic<JavaVM*> loadedVm{nullptr};

// Detaches the thread that it attached when the thread ends.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};

}  // namespace

void SetJavaVm(JavaVM* vm) { loadedVm = vm; }

JavaVM* GetJavaVm() { return loadedVm; }

JNIEnv* EnvForThisThread() {
    // Read once, so the null check and the calls below use the same pointer.
    JavaVM* vm = loadedVm;
    if (!vm) return nullptr;
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) return static_cast<JNIEnv*>(env);
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        engine::Log::debug("JniHost", "this thread cannot be attached to the JVM");
        return nullptr;
    }
    // Reached only after attaching here, so threads the JVM already knew are not detached by this
    // object.
    thread_local AttachedThread attached;
    attached.vm = vm;
    return static_cast<JNIEnv*>(env);
}

}  // namespace jni_seam
