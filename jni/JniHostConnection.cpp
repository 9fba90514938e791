/*
 * Forwards each request through CallHostStatic, which finds the class and method and then runs the
 * lambda given here. The lambdas capture by reference, which holds because they run before
 * CallHostStatic returns. The signature strings select the Java overload and must match the
 * arguments passed inside the lambda.
 */
#include "jni/JniHostConnection.h"

#include "jni/JavaStaticCall.h"
#include "jni/JavaText.h"

namespace jni_seam {

void JniHostConnection::doJniMessage(int id, int a, int b, int c) {
    CallHostStatic(kNetworkClass, "doJniMessage", "(IIII)V", [&](JNIEnv* env, jclass host, jmethodID method) {
        // The arguments go through C varargs, where nothing converts them to the signature's
        // types, hence the explicit jint.
        env->CallStaticVoidMethod(host, method, jint(id), jint(a), jint(b), jint(c));
    });
}

void JniHostConnection::doJniMessage(int id, const std::string& text) {
    CallHostStatic(kNetworkClass, "doJniMessage", "(ILjava/lang/String;)V",
                   [&](JNIEnv* env, jclass host, jmethodID method) {
                       // When the text cannot be made, the Java method is not called at all, so
                       // the host does not receive a null.
                       if (jstring javaText = JavaTextOf(env, text))
                           env->CallStaticVoidMethod(host, method, jint(id), javaText);
                   });
}

void JniHostConnection::doJniMessage(int id, const std::vector<signed char>& bytes) {
    CallHostStatic(kNetworkClass, "doJniMessage", "(I[B)V", [&](JNIEnv* env, jclass host, jmethodID method) {
        if (jbyteArray javaBytes = JavaBytesOf(env, bytes))
            env->CallStaticVoidMethod(host, method, jint(id), javaBytes);
    });
}

std::string JniHostConnection::gdpr_getCountry() {
    std::string country;
    CallHostStatic(kConsentClass, "gdpr_getCountry", "()Ljava/lang/String;",
                   [&](JNIEnv* env, jclass host, jmethodID method) {
                       auto answer = static_cast<jstring>(env->CallStaticObjectMethod(host, method));
                       // After a throw the answer must not be used, and reading it would make JNI
                       // calls with an exception pending. The exception stays for CallHostStatic
                       // to log and clear, and the country stays empty.
                       if (!env->ExceptionCheck()) country = TextFromJava(env, answer);
                   });
    return country;
}

void JniHostConnection::gdpr_openUrl(const std::string& url) {
    CallHostStatic(kConsentClass, "gdpr_openUrl", "(Ljava/lang/String;)V",
                   [&](JNIEnv* env, jclass host, jmethodID method) {
                       if (jstring javaUrl = JavaTextOf(env, url)) env->CallStaticVoidMethod(host, method, javaUrl);
                   });
}

}  // namespace jni_seam
