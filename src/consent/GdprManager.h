#pragma once
// Whether this player must give consent under the GDPR before playing, and the answer. The
// device country comes from the host's consent class once, when the manager is first used; the
// answer lives in the engine's key-value store ("GDPR_COUNTRY", "GDPR_CHECK_ON", "GDPR_AGREE"),
// each change written at once. A reference-counted singleton released when the application ends.
// It opens and closes the consent gate (bridge/ConsentGate.h) with every decision.

#include <string>

#include "engine/base/Ref.h"

class GdprManager : public engine::Ref {
public:
    static constexpr const char* kCountryKey = "GDPR_COUNTRY";
    static constexpr const char* kCheckOnKey = "GDPR_CHECK_ON";
    static constexpr const char* kAgreeKey = "GDPR_AGREE";
    // Where the consent information page lives on the consent server.
    static constexpr const char* kDetailPagePath = "/GdprServer/aosdesc.html";

    // The first call asks the host for the device country and reads the stored answer.
    static GdprManager* getInstance();
    static void purgeGdprManager();

    // The consent server's address ("https://host:port", "file:///folder"); empty means the
    // copy of the page shipped in the assets.
    static void setConsentServer(const std::string& serverUrl);
    static const std::string& getConsentServer();

    // Once at start-up: true when the consent screen must be shown.
    bool checkGdprOn();
    // The device reports a country of the consent list: nothing consent governs may happen
    // (bridge/ConsentGate.h) until this player agrees.
    bool mustBeAsked() const;

    void setAgree();
    void setDisAgree();
    void setNoEu();

    bool isEuCountry() const;
    std::string getCountry() const;
    void setCountry(const std::string& country);
    bool getGdprCheckOn() const;
    void setGdprCheckOn(bool checkOn);
    bool getGdprAgree() const;
    void setGdprAgree(bool agree);

    // Opens the consent information page in the platform's browser.
    void goDetailView() const;
    // The address goDetailView opens; empty when neither a server is set nor the page shipped.
    std::string detailPageUrl() const;

    // Equal length and equal characters without regard to case.
    static bool iequals(const std::string& a, const std::string& b);

    bool isEu = false;            // the stored country is in the consent country list
    bool countryUnknown = false;  // the host reported "null" or nothing
    bool consentApplies = false;  // agreed before, or being asked now: the options menu offers a review
    bool askConsent = false;      // the consent popup must be shown at start-up

private:
    GdprManager() = default;
    void Start();
    void StoreOutcome(bool agree, bool checkOn);
};
