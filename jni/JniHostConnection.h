#pragma once
// The host connection of a game loaded by a JVM: every request is a call of a static method of
// the host's Java classes, each looked up once (see JavaStaticCall.h). The bridge's network requests go to
// "doJniMessage" of "com/vantorel/ricobolt4/NetworkJNI" in its three forms; the consent
// manager's calls go to "com/vantorel/util/GdprManager". A missing class or method drops the
// request (an empty country for the country question) with a log line; a Java exception is
// logged and cleared.

#include "bridge/HostConnection.h"
#include "jni/JavaText.h"

namespace jni_seam {

class JniHostConnection : public HostConnection {
public:
    static constexpr const char* kNetworkClass = "com/vantorel/ricobolt4/NetworkJNI";
    static constexpr const char* kConsentClass = "com/vantorel/util/GdprManager";

    void doJniMessage(int id, int a, int b, int c) override;
    void doJniMessage(int id, const std::string& text) override;
    void doJniMessage(int id, const std::vector<signed char>& bytes) override;

    std::string gdpr_getCountry() override;
    void gdpr_openUrl(const std::string& url) override;

    // Lets go of the Java objects the connection keeps (the library is being unloaded).
    void forgetJavaObjects(JNIEnv* env);

private:
    RecentJavaText messageText_;
};

}  // namespace jni_seam
