#pragma once
// Values crossing between Java and the game. Java texts travel as UTF-16 in both directions, so
// no modified UTF-8 (the JVM's own encoding, which a plain UTF-8 text can break) is ever
// handed to the JVM or taken from it.
//
// From Java: a null text reads as empty, a null byte array as no bytes; an unpaired surrogate
// becomes U+FFFD. To Java: a malformed UTF-8 sequence becomes U+FFFD; a zero byte stays a
// zero character.

#include <jni.h>

#include <mutex>
#include <string>
#include <vector>

namespace jni_seam {

std::string Utf8FromUtf16(const std::u16string& text);
std::u16string Utf16FromUtf8(const std::string& text);

std::string TextFromJava(JNIEnv* env, jstring text);
// A new local reference, or null (with the JVM's exception cleared and a log line) when the
// JVM cannot make the string.
jstring JavaTextOf(JNIEnv* env, const std::string& text);

// A Java text for a call, deleted after it unless the RecentJavaText below keeps it.
class JavaTextForCall {
public:
    JavaTextForCall(JNIEnv* env, jstring text, bool local) : env_(env), text_(text), local_(local) {}
    JavaTextForCall(const JavaTextForCall&) = delete;
    JavaTextForCall& operator=(const JavaTextForCall&) = delete;
    ~JavaTextForCall() {
        if (local_ && text_) env_->DeleteLocalRef(text_);
    }
    jstring get() const { return text_; }

private:
    JNIEnv* env_;
    jstring text_;
    bool local_;
};

// Keeps the Java string of a text asked for twice in a row (as a global reference) until another
// text is asked for twice in a row: a request that repeats its text (the device identifier, a
// player's name) makes no new Java string, one whose text changes pays only a comparison. Used
// from any thread.
class RecentJavaText {
public:
    // Null inside as for JavaTextOf.
    JavaTextForCall of(JNIEnv* env, const std::string& text);
    // Lets the kept text go (the library is being unloaded).
    void forget(JNIEnv* env);

private:
    std::mutex mutex_;
    std::string lastAsked_;
    std::string keptText_;
    jstring kept_ = nullptr;
};

std::vector<signed char> BytesFromJava(JNIEnv* env, jbyteArray bytes);
// A new local byte array holding `bytes`, or null as above.
jbyteArray JavaBytesOf(JNIEnv* env, const std::vector<signed char>& bytes);

}  // namespace jni_seam
