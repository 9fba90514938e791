/*
 * Runs a promotion configuration from the host's call to the scene's questions. connect_cdn resets
 * the state, waits for consent and fetches the document; its answer goes to setMoreJson, which
 * sends the picture downloads back through Fetch. Each configuration takes a new number, and the
 * callbacks compare it before touching the manager. isMoreViewOk and getIconlist then read what
 * the downloads left behind.
 */
#include "promotion/MoreManager.h"

#include <cstdlib>
#include <numeric>

#include "bridge/ConsentGate.h"
#include "core/MainManager.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonResets.h"
#include "engine/net/HttpClient.h"
#include "promotion/PictureCache.h"

namespace {

constexpr const char* kTag = "MoreManager";
constexpr long kStatusOk = 200;

MoreManager*& Instance() {
    static MoreManager* instance = nullptr;
    return instance;
}

// Counts configurations across instances, so an answer to a request of a closed instance or an
// earlier configuration is never taken for a current one.
unsigned NextConfigurationNumber() {
    static unsigned last = 0;
    return ++last;
}

bool IsOkAnswer(const engine::HttpResponse& response) {
    return response.succeeded && response.statusCode == kStatusOk;
}

// The C generator, seeded from the clock as the game seeds it (a fixed seed in deterministic runs).
int RandomValue() {
    MainManager::GetInstance()->SeedRandomGenerator();
    return std::rand();
}

}  // namespace

MoreManager* MoreManager::getInstance() {
    if (!Instance()) {
        Instance() = new MoreManager();
        Instance()->retain();
        engine::singleton_resets::Register(&closeInstance, engine::singleton_resets::Kind::Manager);
    }
    return Instance();
}

void MoreManager::closeInstance() {
    engine::singleton_resets::Forget(&closeInstance);
    if (Instance()) {
        consent_gate::Forget(Instance()->consentTicket_);
        Instance()->release();
    }
    Instance() = nullptr;
}

void MoreManager::connect_cdn(VANT_OS osValue, VANT_IMGTYPE type, VANT_SCREEN screenValue, const std::string& appIdValue,
                              const std::string& country, const std::string& url, bool startOfferOffValue) {
    // The reset comes first: it issues the number captured below and clears the old lists. The
    // other fields must also be set before WhenPermitted, whose callback can run at once where no
    // consent is needed.
    ResetForConfiguration(startOfferOffValue);
    os = osValue;
    screen = screenValue;
    imageExt = type == VANT_IMGTYPE_WEBP ? ".webp" : ".png";
    appId = appIdValue;
    deviceCountry = country;
    engine::Log::debug(kTag, "configuration %s (country \"%s\", app %s)", url.c_str(), country.c_str(), appId.c_str());
    // Where consent must be asked, the configuration is fetched once the player has agreed; a
    // player outside the consent countries has it fetched at once.
    if (!consent_gate::Permits()) engine::Log::debug(kTag, "the configuration waits for consent");
    consent_gate::Forget(consentTicket_);
    const unsigned configuration = configuration_;
    consentTicket_ = consent_gate::WhenPermitted([configuration, url] {
        MoreManager* manager = Instance();
        if (manager && manager->configuration_ == configuration) manager->Fetch(url, &MoreManager::OnConfiguration);
    });
}

void MoreManager::ResetForConfiguration(bool startOfferOffValue) {
    // installedPackages is not cleared, so installs reported earlier still count in the next
    // readiness check.
    configuration_ = NextConfigurationNumber();
    ready = false;
    firstQuery = true;
    startOfferOff = startOfferOffValue;
    rate = kDefaultRate;
    iconCount = 0;
    etcCount = 0;
    icons.clear();
    for (_etcInfo& picture : etcInfos) picture = {};
}

void MoreManager::Fetch(const std::string& url, void (MoreManager::*handler)(const engine::HttpResponse&)) {
    // Consent is asked again because picture downloads also pass here, possibly long after the
    // configuration was permitted. A skipped picture is never counted, so the promotion stays not
    // ready.
    if (!consent_gate::Permits()) {
        engine::Log::debug(kTag, "not fetched (consent withdrawn): %s", url.c_str());
        return;
    }
    if (!picture_cache::IsFetchableUrl(url)) {
        engine::Log::debug(kTag, "not fetched (only http and https): %s", url.c_str());
        return;
    }
    const unsigned configuration = configuration_;
    engine::HttpClient::getInstance()->get(url, [configuration, handler](const engine::HttpResponse& response) {
        // Uses Instance(), not getInstance(), so a late answer cannot create a new manager; `this`
        // is not captured because it may be gone by then.
        MoreManager* manager = Instance();
        if (!manager || manager->configuration_ != configuration) return;
        if (!IsOkAnswer(response)) {
            engine::Log::debug(kTag, "request failed (status %ld%s%s): %s", response.statusCode,
                               response.error.empty() ? "" : ", ", response.error.c_str(), response.url.c_str());
            return;
        }
        (manager->*handler)(response);
    });
}

void MoreManager::OnConfiguration(const engine::HttpResponse& response) { setMoreJson(response.bodyAsString()); }

bool MoreManager::isMoreViewOk() {
    if (!firstQuery) return ready;
    // The first question is used up even when the answer is no because pictures are still loading;
    // the next one skips the draw.
    firstQuery = false;
    if (startOfferOff || !ready) return false;
    // The draw runs from 1 to 100, so rate 0 never passes and 100 always does; at rate 10 the
    // draws 1 to 10 pass.
    const int draw = RandomValue() % 100 + 1;
    return draw <= rate;
}

void MoreManager::getIconlist(MoreIconList& out, _MoreEtcImgInfo& pictures) {
    if (!ready) return;
    for (int i = 0; i < MORE_ETC_COUNT; ++i) pictures.paths[i] = etcInfos[i].location;
    std::vector<size_t> unpicked(icons.size());
    std::iota(unpicked.begin(), unpicked.end(), 0);
    MainManager::GetInstance()->SeedRandomGenerator();
    for (size_t k = 0; k < out.size() && !unpicked.empty(); ++k) {
        // Picks an index among those left and erases it, so no entry of icons is used twice. With
        // 15 games and 12 places, the first pick is among 15 and the last among 4.
        const size_t pick = static_cast<size_t>(std::rand()) % unpicked.size();
        out[k] = icons[unpicked[pick]];
        unpicked.erase(unpicked.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}
