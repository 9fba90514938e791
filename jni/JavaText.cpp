/*
 * Converts text and byte arrays between Java objects and C++ values, with UTF-16 as the form
 * shared with the JVM. Reading copies a Java string's units into a buffer and recodes them as
 * UTF-8; writing goes the other way and builds a new string, with a shorter route for small ASCII
 * texts. A failed read or creation is cleared here and comes back as an empty value or null.
 * RecentJavaText builds on this and, under its mutex, trades a repeated text's local reference for
 * a global one.
 */
#include "jni/JavaText.h"

#include "engine/text/Utf8.h"
#include "jni/JavaExceptions.h"

namespace jni_seam {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr size_t kShortText = 256;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Bytes 1 to 127 mean the same in UTF-8 and in the JVM's modified UTF-8 (which writes a zero
// character in two bytes and other characters differently beyond the basic plane).
bool IsPlainAscii(const std::string& text) {
    for (unsigned char byte : text)
        if (byte == 0 || byte >= 0x80) return false;
    return true;
}

}  // namespace

std::string Utf8FromUtf16(const std::u16string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            engine::appendUtf8(0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00), out);
            ++i;
        } else {
            engine::appendUtf8(IsHighSurrogate(unit) || IsLowSurrogate(unit) ? kReplacement : char32_t(unit), out);
        }
    }
    return out;
}

std::u16string Utf16FromUtf8(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    for (char32_t point : engine::decodeUtf8(text)) {
        if (point >= 0x10000) {
            // The reverse split: 0x1F600 less 0x10000 is 0xF600, whose top ten bits 0x3D give D83D
            // and low ten bits 0x200 give DE00.
            point -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (point >> 10));
            out += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
        } else {
            out += static_cast<char16_t>(point);
        }
    }
    return out;
}

std::string TextFromJava(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    // Copies into our own buffer, so nothing has to be released to the JVM; the length counts
    // UTF-16 units, not characters.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    if (ClearPendingException(env, "reading a Java text")) return {};
    return Utf8FromUtf16(units);
}

jstring JavaTextOf(JNIEnv* env, const std::string& text) {
    jstring made = nullptr;
    if (text.size() <= kShortText && IsPlainAscii(text)) {
        jchar units[kShortText];
        // The size test keeps this within the array, and for bytes of 1 to 127 widening a char
        // cannot extend a sign.
        std::copy(text.begin(), text.end(), units);
        made = env->NewString(units, static_cast<jsize>(text.size()));
    } else {
        const std::u16string units = Utf16FromUtf8(text);
        made = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    }
    if (ClearPendingException(env, "making a Java text")) return nullptr;
    return made;
}

JavaTextForCall RecentJavaText::of(JNIEnv* env, const std::string& text) {
    std::lock_guard lock(mutex_);
    // kept_ is tested too because with nothing kept keptText_ is empty and would match a request
    // for an empty text.
    if (kept_ && text == keptText_) return {env, kept_, false};
    const bool repeated = text == lastAsked_;
    lastAsked_ = text;
    jstring made = JavaTextOf(env, text);
    // Asked for A three times, the first call leaves here with a local reference, the second goes
    // on to keep A, the third returns above.
    if (!made || !repeated) return {env, made, true};
    if (kept_) env->DeleteGlobalRef(kept_);
    kept_ = static_cast<jstring>(env->NewGlobalRef(made));
    env->DeleteLocalRef(made);
    // Without a global reference both members end up empty and the caller gets null inside.
    keptText_ = kept_ ? text : std::string();
    return {env, kept_, false};
}

void RecentJavaText::forget(JNIEnv* env) {
    std::lock_guard lock(mutex_);
    if (kept_) env->DeleteGlobalRef(kept_);
    kept_ = nullptr;
    keptText_.clear();
    lastAsked_.clear();
}

std::vector<signed char> BytesFromJava(JNIEnv* env, jbyteArray bytes) {
    if (!bytes) return {};
    std::vector<signed char> out(static_cast<size_t>(env->GetArrayLength(bytes)));
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(out.size()), reinterpret_cast<jbyte*>(out.data()));
    if (ClearPendingException(env, "reading a Java byte array")) return {};
    return out;
}

jbyteArray JavaBytesOf(JNIEnv* env, const std::vector<signed char>& bytes) {
    jbyteArray made = env->NewByteArray(static_cast<jsize>(bytes.size()));
    if (ClearPendingException(env, "making a Java byte array") || !made) return nullptr;
    env->SetByteArrayRegion(made, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<const jbyte*>(bytes.data()));
    return made;
}

}  // namespace jni_seam
