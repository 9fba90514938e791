// Start-up, saving, device settings and the small host-facing operations of MainManager. The
// economy lives in MainManagerEconomy.cpp, the progress counters in MainManagerProgress.cpp.

#include "core/MainManager.h"

#include <cstdlib>

#include "audio/AudioManager.h"
#include "bridge/ConsentGate.h"
#include "bridge/NetworkManager.h"
#include "common/LocalisedFrameName.h"
#include "common/MyUtil.h"
#include "core/GameClock.h"
#include "core/MainManagerSupport.h"
#include "core/MetaInfo.h"
#include "core/TextManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/files/AtomicWrite.h"
#include "engine/files/FileUtils.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "persistence/FileManager.h"
#include "persistence/UuidCreator.h"

namespace {

// Loaded at start-up in this order, each with its further pages right after it; a later sheet's
// frame replaces an earlier one of that name.
const std::vector<std::string> kSpriteSheets = {
    "pList/clipping.plist", "pList/block.plist",  "pList/frame.plist",        "pList/ball.plist",
    "pList/flag.plist",     "pList/gdpr.plist",   "pList/1_main.plist",       "pList/2_slide_menu.plist",
    "pList/3_ingame.plist", "pList/4_shop.plist", "pList/5_result.plist",     "pList/6_help.plist",
    "pList/7_pop.plist",
};

// The identifier keeps the node field of the created text: its last 12 hexadecimal digits.
constexpr size_t kUuidNodeStart = 24;
// In 8-4-4-4-12 text, 20 digits and 4 hyphens come first, so the node starts at 24, and 24 + 12 =
// 36 ends the text.
constexpr size_t kUuidNodeLength = 12;
constexpr int kEnglishLanguageIndex = 1;

}  // namespace

// Both objects exist before Init, because the getters dereference them without a check.
MainManager::MainManager() : device_(std::make_unique<HardwareInfo>()), user_(std::make_unique<UserInfo>()) {}

MainManager::~MainManager() = default;

// ---- Start-up ----

bool MainManager::Init() {
    // Done before any of the player's files is read or written below.
    engine::removeStaleTemporaryFiles(engine::FileUtils::getInstance()->getWritablePath());
    InitUUIDFromFile();
    const bool deviceFileExisted = InitHardwareInfoFromFile();
    const bool userFileExisted = InitUserInfoFromFile();
    // Either file alone shows an earlier run, so both must be missing.
    firstLaunch = !deviceFileExisted && !userFileExisted;
    // A player with progress has agreed before: a lost or older device file must not ask again.
    if (userFileExisted && (!deviceFileExisted || deviceFileLackedAgree)) SetAgree_Kr(true);
    if (!deviceFileExisted) WriteDeviceFile();
    InitTextFromFile();
    initialised = true;
    SeedRandomGenerator();
    // Needs the identifier, which InitUUIDFromFile has set by now.
    IntroduceAppToHost();
    AudioManager::GetInstance()->OnCacheDataLoad();
    LoadSpriteSheets();
    return true;
}

// A stored identifier is kept as it is, so it stays the same from launch to launch; only an empty
// read creates one and writes it back.
void MainManager::InitUUIDFromFile() {
    uuid = FileManager::GetInstance()->ReadUUID();
    if (!uuid.empty()) return;
    char created[kUuidTextSize] = {};
    M_Create_UUID(created);
    engine::Log::debug(kMainManagerLogTag, "Create UUID : %s", created);
    uuid = std::string(created + kUuidNodeStart, kUuidNodeLength);
    FileManager::GetInstance()->WriteUUID(uuid);
}

// When the reader returns null, default settings take its place, so device_ is not left null. The
// sound switches go to the audio manager here, before Init preloads the sounds. The return value
// tells Init whether a file was read, which helps decide the first launch and the stored
// agreement.
bool MainManager::InitHardwareInfoFromFile() {
    std::unique_ptr<HardwareInfo> fromFile = FileManager::GetInstance()->ReadHardFile(&deviceFileLackedAgree);
    const bool existed = fromFile != nullptr;
    device_ = existed ? std::move(fromFile) : std::make_unique<HardwareInfo>();
    AudioManager::GetInstance()->SetBgm(device_->sound_bgm);
    AudioManager::GetInstance()->SetEff(device_->sound_eff);
    return existed;
}

bool MainManager::InitUserInfoFromFile() {
    std::unique_ptr<UserInfo> fromFile = FileManager::GetInstance()->ReadUserFile();
    const bool existed = fromFile != nullptr;
    user_ = existed ? std::move(fromFile) : std::make_unique<UserInfo>();
    return existed;
}

void MainManager::InitTextFromFile() {
    const std::vector<std::string>& codes = MetaInfo::GetInstance()->languageCodes;
    int index = languageIndex;
    // languageIndex itself is not changed; only the texts fall back. The fallback needs at least
    // two language codes: with 5 codes, indexes 0 to 4 pass, and -1 or 5 becomes 1.
    if (index < 0 || index >= static_cast<int>(codes.size())) {
        engine::Log::debug(kMainManagerLogTag, "language index %d unknown, loading the English texts", index);
        index = kEnglishLanguageIndex;
    }
    TextManager::GetInstance()->ReadTextData(codes[index]);
}

void MainManager::SeedRandomGenerator() const {
    // A fixed seed gives a repeatable std::rand sequence; otherwise the clock's whole seconds are
    // the seed, so two launches within one second share it.
    std::srand(fixedRandomSeed_ ? *fixedRandomSeed_ : static_cast<unsigned>(GameClock::NowUnixSeconds()));
}

void MainManager::IntroduceAppToHost() const {
    NetworkManager* host = NetworkManager::GetInstance();
    host->SendAppName();
    host->SendAppVersion();
    // The device identifier waits for consent where it must be asked (at once elsewhere).
    consent_gate::WhenPermitted([] { NetworkManager::GetInstance()->SendUUID(MainManager::GetInstance()->uuid); });
}

const std::vector<std::string>& MainManager::GetSpriteSheetFiles() { return kSpriteSheets; }

void MainManager::LoadSpriteSheets() {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const std::string& sheet : kSpriteSheets) frames->addSpriteFramesWithFile(sheet);
    LoadWordsSheets(GetInstance()->languageIndex);
}

// ---- Save ----

void MainManager::WriteUserInfo(bool uploadToCloud, bool reportAchievements, bool writeDevice) {
    // Counted before the write so the file holds the new number; at the top of its range the count
    // stays there instead of overflowing.
    user_->saveCount = MyUtil::SaturatingAdd(user_->saveCount, 1);
    FileManager::GetInstance()->WriteUserFile(*user_);
    if (uploadToCloud) NetworkManager::GetInstance()->SendGooglePlaySave();
    if (reportAchievements) {
        CheckAchievement();
        CheckLeaderboard();
    }
    if (writeDevice) WriteDeviceFile();
}

void MainManager::WriteDeviceFile() const { FileManager::GetInstance()->WriteHardFile(*device_); }

// ---- Device settings ----

bool MainManager::GetAgree_kr() const { return device_->agree_kr; }

// Writes the device file even when the value is unchanged, unlike SetGuideLine.
void MainManager::SetAgree_Kr(bool agreed) {
    device_->agree_kr = agreed;
    WriteDeviceFile();
}

bool MainManager::GetGuideLine() const { return device_->guideline != 0; }

void MainManager::SetGuideLine(int guideline) {
    // Compares the exact number while GetGuideLine only tells zero from non-zero, so going from 1
    // to 2 is still written.
    if (device_->guideline == guideline) return;
    device_->guideline = guideline;
    WriteDeviceFile();
}

bool MainManager::GetSound_Bgm() const { return device_->sound_bgm; }

// The stored setting, the running audio and the file change together, so the next launch hands the
// same value back to the audio manager.
void MainManager::SetSound_Bgm(bool on) {
    device_->sound_bgm = on;
    AudioManager::GetInstance()->SetBgm(on);
    WriteDeviceFile();
}

bool MainManager::GetSound_Eff() const { return device_->sound_eff; }

void MainManager::SetSound_Eff(bool on) {
    device_->sound_eff = on;
    AudioManager::GetInstance()->SetEff(on);
    WriteDeviceFile();
}

// ---- Game-service menu page and recorded opponents ----

void MainManager::ChangeSocialMedia(int which) {
    // Adding 2 modulo 3 steps back by one without going negative: 0, 2, 1, 0. The other switch
    // flips between 0 and 1, and an unknown number is logged and changes nothing.
    if (which == 0)
        socialIndex_ = (socialIndex_ + 2) % 3;
    else if (which == 1)
        socialToggle_ = 1 - socialToggle_;
    else
        engine::Log::debug(kMainManagerLogTag, "ChangeSocialMedia(%d): no such switch", which);
}

int MainManager::GetSocialMedia(int which) const {
    if (which == 0) return -1;
    if (which == 1) return socialToggle_;
    return which;
}

std::string MainManager::GetMultiFakeName() const {
    const MetaInfo* meta = MetaInfo::GetInstance();
    // The last index is size - 1: with 10 names the draw is from 0 to 9. The list must not be
    // empty. The number is drawn separately and put straight behind the name, so index 3 and
    // number 27 give the fourth name followed by 27.
    const int nameIndex = engine::Random::intInRange(0, static_cast<int>(meta->fakeNames.size()) - 1);
    const int number = engine::Random::intInRange(0, meta->fakeNameNumberMax);
    return meta->fakeNames[nameIndex] + std::to_string(number);
}

std::string MainManager::GetMultiFakeNation() const {
    const std::vector<std::string>& nations = MetaInfo::GetInstance()->fakeNations;
    return nations[engine::Random::intInRange(0, static_cast<int>(nations.size()) - 1)];
}

// Both ends count, so one of 50 maps is drawn.
int MainManager::GetNormalMapRandomNum() const {
    constexpr int kFirstVersusMap = 51;
    constexpr int kLastVersusMap = 100;
    return engine::Random::intInRange(kFirstVersusMap, kLastVersusMap);
}
