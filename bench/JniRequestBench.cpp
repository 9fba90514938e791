// Cost of one outgoing request through the phone's connection (the host's static Java method,
// looked up once, called in a JVM started in-process) against the desktop host's in-process
// connection. Both go through NetworkManager with the same request: the integer form (a versus
// status, sent whenever it changes) and the text form (the device identifier; and a text that
// changes with every request, so that the connection's kept Java text never serves). The Ratio
// benchmarks time both connections in the same iterations and report jni_per_desktop, the one
// figure to compare across machines.

#include <benchmark/benchmark.h>
#include <jni.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "bridge/ConsentGate.h"
#include "bridge/HostConnection.h"
#include "bridge/NetworkManager.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "host/DesktopHost.h"
#include "jni/JavaVmLink.h"
#include "jni/JniHostConnection.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr const char* kIdentifier = "674041601238";
constexpr int kRequestsPerSample = 64;

JavaVM* StartJvm() {
    std::string classPath = std::string("-Djava.class.path=") + TANDRELLE_BENCH_HOST_CLASSES;
    JavaVMOption options[] = {{classPath.data(), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, 2, options, JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK) std::abort();
    return vm;
}

// Both connections, made once for the run, and the one the bridge sends through.
class Connections {
public:
    Connections() {
        engine::Log::setEcho(false);
        engine::FileUtils::getInstance()->setWritablePath(dataDir_.path());
        jni_seam::SetJavaVm(StartJvm());
        // The device identifier is held back until consent is given: open the gate, or the
        // text requests would be dropped before either connection sees them.
        consent_gate::Decide(true);
        desktop_ = std::make_unique<DesktopHost>(DesktopHostOptions{});
    }
    ~Connections() {
        HostConnection::Install(nullptr);
    }
    void UseDesktop() { HostConnection::Install(desktop_.get()); }
    void UseJni() { HostConnection::Install(&jni_); }

private:
    test_support::TempFolder dataDir_{"tandrelle-bench"};
    std::unique_ptr<DesktopHost> desktop_;
    jni_seam::JniHostConnection jni_;
};

Connections& Shared() {
    static Connections connections;
    return connections;
}

using Request = std::function<void()>;

void SendStatus() { NetworkManager::GetInstance()->SendGameRemainBlock(50012); }
void SendIdentifier() { NetworkManager::GetInstance()->SendUUID(kIdentifier); }
// A text that differs from the one before, so that no Java string made earlier serves again.
void SendChangingText() {
    static const std::string texts[] = {"674041601238", "674041601239"};
    static size_t next = 0;
    NetworkManager::GetInstance()->SendUUID(texts[next++ % 2]);
}

void Requests(benchmark::State& state, void (Connections::*use)(), const Request& request) {
    (Shared().*use)();
    for (auto _ : state) request();
    HostConnection::Install(nullptr);
}

// Seconds for a burst of requests through one connection.
double TimeBurst(void (Connections::*use)(), const Request& request) {
    (Shared().*use)();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRequestsPerSample; ++i) request();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Ratio(benchmark::State& state, const Request& request) {
    double jni = 0, desktop = 0;
    for (auto _ : state) {
        desktop += TimeBurst(&Connections::UseDesktop, request);
        jni += TimeBurst(&Connections::UseJni, request);
    }
    HostConnection::Install(nullptr);
    state.counters["jni_per_desktop"] = desktop > 0 ? jni / desktop : 0;
}

void BM_StatusRequest_Desktop(benchmark::State& state) { Requests(state, &Connections::UseDesktop, SendStatus); }
void BM_StatusRequest_Jni(benchmark::State& state) { Requests(state, &Connections::UseJni, SendStatus); }
void BM_StatusRequest_Ratio(benchmark::State& state) { Ratio(state, SendStatus); }
void BM_TextRequest_Desktop(benchmark::State& state) { Requests(state, &Connections::UseDesktop, SendIdentifier); }
void BM_TextRequest_Jni(benchmark::State& state) { Requests(state, &Connections::UseJni, SendIdentifier); }
void BM_TextRequest_Ratio(benchmark::State& state) { Ratio(state, SendIdentifier); }
void BM_ChangingTextRequest_Ratio(benchmark::State& state) { Ratio(state, SendChangingText); }

}  // namespace

BENCHMARK(BM_StatusRequest_Desktop);
BENCHMARK(BM_StatusRequest_Jni);
BENCHMARK(BM_StatusRequest_Ratio);
BENCHMARK(BM_TextRequest_Desktop);
BENCHMARK(BM_TextRequest_Jni);
BENCHMARK(BM_TextRequest_Ratio);
BENCHMARK(BM_ChangingTextRequest_Ratio);

BENCHMARK_MAIN();
