/*
 * Turns each host request into a static Java call through CallHostStatic, which is given a method
 * descriptor and a lambda that makes the call. The lambda builds the Java arguments, skips the
 * call when one cannot be made, and drops its local references afterwards. Only the text message
 * goes through messageText_, which can hold a global reference between calls until
 * forgetJavaObjects.
 */
#include "jni/JniHostConnection.h"

#include "jni/JavaStaticCall.h"
#include "jni/JavaText.h"

namespace jni_seam {
namespace {

// The three forms share a Java name, so the signature alone picks the overload: (I[B)V takes an
// int and a byte array and returns nothing.
HostMethod messageWithIntegers(JniHostConnection::kNetworkClass, "doJniMessage", "(IIII)V");
HostMethod messageWithText(JniHostConnection::kNetworkClass, "doJniMessage", "(ILjava/lang/String;)V");
HostMethod messageWithBytes(JniHostConnection::kNetworkClass, "doJniMessage", "(I[B)V");
HostMethod consentCountry(JniHostConnection::kConsentClass, "gdpr_getCountry", "()Ljava/lang/String;");
HostMethod consentOpenUrl(JniHostConnection::kConsentClass, "gdpr_openUrl", "(Ljava/lang/String;)V");

}  // namespace

void JniHostConnection::doJniMessage(int id, int a, int b, int c) {
    CallHostStatic(messageWithIntegers, [&](JNIEnv* env, jclass host, jmethodID method) {
        env->CallStaticVoidMethod(host, method, jint(id), jint(a), jint(b), jint(c));
    });
}

void JniHostConnection::doJniMessage(int id, const std::string& text) {
    CallHostStatic(messageWithText, [&](JNIEnv* env, jclass host, jmethodID method) {
        const JavaTextForCall javaText = messageText_.of(env, text);
        if (javaText.get()) env->CallStaticVoidMethod(host, method, jint(id), javaText.get());
    });
}

void JniHostConnection::doJniMessage(int id, const std::vector<signed char>& bytes) {
    CallHostStatic(messageWithBytes, [&](JNIEnv* env, jclass host, jmethodID method) {
        jbyteArray javaBytes = JavaBytesOf(env, bytes);
        if (!javaBytes) return;
        env->CallStaticVoidMethod(host, method, jint(id), javaBytes);
        // Deleted by hand because a natively attached thread has no return to Java that would free
        // it; JNI allows this even with an exception pending.
        env->DeleteLocalRef(javaBytes);
    });
}

void JniHostConnection::forgetJavaObjects(JNIEnv* env) { messageText_.forget(env); }

std::string JniHostConnection::gdpr_getCountry() {
    std::string country;
    CallHostStatic(consentCountry, [&](JNIEnv* env, jclass host, jmethodID method) {
        auto answer = static_cast<jstring>(env->CallStaticObjectMethod(host, method));
        // With an exception pending the string functions must not be called, so the country stays
        // empty.
        if (!env->ExceptionCheck()) country = TextFromJava(env, answer);
        if (answer) env->DeleteLocalRef(answer);
    });
    return country;
}

void JniHostConnection::gdpr_openUrl(const std::string& url) {
    CallHostStatic(consentOpenUrl, [&](JNIEnv* env, jclass host, jmethodID method) {
        jstring javaUrl = JavaTextOf(env, url);
        if (!javaUrl) return;
        env->CallStaticVoidMethod(host, method, javaUrl);
        env->DeleteLocalRef(javaUrl);
    });
}

}  // namespace jni_seam
