// The cross-promotion configuration a server sends: whatever it holds, the manager neither
// crashes nor writes anywhere but its picture cache. Every request it makes goes to a proxy
// on loopback that refuses it, so no input reaches the network, and each input's transfers are
// ended before the next.

#include <cstdlib>
#include <filesystem>

#include "FuzzSupport.h"
#include "engine/net/HttpClient.h"
#include "promotion/MoreManager.h"

namespace {

constexpr const char* kRefusingProxy = "http://127.0.0.1:9";

void SendEveryRequestToARefusingProxy() {
    static const bool once = [] {
        for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
            ::setenv(name, kRefusingProxy, 1);
        ::unsetenv("no_proxy");
        ::unsetenv("NO_PROXY");
        return true;
    }();
    (void)once;
}

// Only the picture cache may appear in the data folder.
bool OnlyTheCacheWasWritten() {
    for (const auto& entry : std::filesystem::directory_iterator(fuzz_support::DataDir()))
        if (entry.path().filename() != "more") return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SendEveryRequestToARefusingProxy();
    const fuzz_support::Input input;
    fuzz_support::ClearDataDir();
    MoreManager* manager = MoreManager::getInstance();
    // An address the manager will not fetch: the configuration comes from the fuzzer instead.
    manager->connect_cdn(VANT_OS_AOS, VANT_IMGTYPE_WEBP, VANT_SCREEN_COL, "com.vantorel.ricobolt4", "us",
                         "ftp://127.0.0.1/more.json", false);
    manager->setMoreJson(std::string(fuzz_support::Bytes(data, size)));
    if (manager->getIcons().size() > size) std::abort();  // every game takes bytes of the document
    engine::HttpClient::reset();
    MoreManager::closeInstance();
    if (!OnlyTheCacheWasWritten()) std::abort();
    return 0;
}
