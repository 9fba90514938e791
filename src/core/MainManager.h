#pragma once
// The player's state for the whole run: the save record, the device settings record, the values
// the host reports and the counters that pace advertisements and review prompts. Screens read
// and change progress only through these operations, which also decide when the save file is
// written ("save" below: WriteUserInfo(false, false, false)).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/TemplateSingleton.h"
#include "engine/base/Geometry.h"
#include "persistence/HardwareInfo.h"
#include "persistence/UserInfo.h"

class MainManager : public TemplateSingleton<MainManager> {
public:
    ~MainManager() override;

    // ---- Start-up ----
    // Reads the identifier, device settings and save files, loads the text table, seeds the C
    // random generator, introduces the app to the host, preloads the sounds and loads the
    // sprite sheets. Always true.
    bool Init();
    // The sprite sheets Init loads, as asset names ("pList/....plist"), in load order.
    static const std::vector<std::string>& GetSpriteSheetFiles();
    // Reads the identifier file; creates, logs and writes a new identifier when there is none.
    void InitUUIDFromFile();
    // Replace the records by the files' contents or by defaults; true when the file existed.
    bool InitHardwareInfoFromFile();
    bool InitUserInfoFromFile();
    // Loads the text table of the language at languageIndex.
    void InitTextFromFile();
    // A fixed seed for the C random generator in place of the clock (deterministic runs).
    void SetRandomSeed(uint32_t seed) { fixedRandomSeed_ = seed; }
    // Seeds the C random generator with the current time, or with the fixed seed when one is set.
    void SeedRandomGenerator() const;

    // ---- Save ----
    // saveCount + 1 and the save file; optionally the cloud upload, the achievement and
    // leaderboard reports and the device settings file.
    void WriteUserInfo(bool uploadToCloud, bool reportAchievements, bool writeDevice);

    // ---- Rubies and items ----
    int GetGold() const;
    void AddGold(int amount);
    bool UseGold(int amount);
    int GetItem(int item) const;
    void AddItem(int item, int count);
    bool UseItem(int item);
    bool CanBuyItem(int packageRow) const;
    bool BuyItem(int packageRow);

    // ---- Ball skins (ball -1 = the skin in use) ----
    bool SetBall(int ball);
    int GetBallDoubleRadius(int ball = -1) const;
    int GetBallKind(int ball = -1) const;
    int GetBallPrice(int ball = -1) const;
    // Sprite frame name such as "circle20_5.webp"; the level is clamped to 1..5.
    std::string GetBallImage(int ball, int level) const;
    // The skin's own picture at the size the shop shows it: "shop_" + shape + diameter + ".webp".
    std::string GetBallShopImage(int ball) const;

    // ---- Stars and scores (star index = stage number - 1; score 0 classic best, 1 versus wins) ----
    void SetStar(int index, int stars);
    int GetStar(int index) const;
    int GetTotalStar() const;
    int GetStageClearIndex() const;
    int GetStageSize();
    bool SetScore(int slot, int value);
    bool AddScore(int slot, int value);
    int GetScore(int slot) const;

    // ---- Reviews and advertisements ----
    void AddAccessCount(int count);
    bool CanReview() const;
    void SetReview(bool accepted);
    void AddAdsCount(int kind);
    bool CanAds() const;
    void SetAds();
    // which 0: a rewarded advertisement may be offered now; which 1: one is loaded.
    void SetRewardAds(bool value, int which);
    bool GetReadyRewardAds() const;
    int GetAdsCounter() const { return adsCounter_; }

    // ---- Treasure box and reward presents ----
    bool GetCanGetTresureBox() const;
    // Seconds until GetCanGetTresureBox turns true; 0 once it is.
    int64_t GetTresureBoxSecondsLeft() const;
    bool GetTresureBox();
    void AddRewardPresentScore(int points);
    void AddRewardPresent(int row);
    int GetRewardPresentScore() const;

    // ---- Device settings ----
    bool GetAgree_kr() const;
    void SetAgree_Kr(bool agreed);
    bool GetGuideLine() const;
    void SetGuideLine(int guideline);
    bool GetSound_Bgm() const;
    void SetSound_Bgm(bool on);
    bool GetSound_Eff() const;
    void SetSound_Eff(bool on);

    // ---- Other ----
    UserInfo* GetUser() const { return user_.get(); }
    const HardwareInfo* GetDevice() const { return device_.get(); }
    // 0: cycles the game-service menu's page; 1: flips its on/off state.
    void ChangeSocialMedia(int which);
    int GetSocialMedia(int which) const;
    std::string GetMultiFakeName() const;
    std::string GetMultiFakeNation() const;
    int GetNormalMapRandomNum() const;
    void CheckAchievement() const;
    void CheckLeaderboard() const;
    // The total stars each star achievement (achievementType) needs, in the order they are
    // reported.
    struct StarAchievement {
        int achievement;
        int minimumStars;
    };
    static const std::vector<StarAchievement>& StarAchievements();

    // ---- Start-up flags, and the values the host reports (written by the host bridge) ----
    bool initialised = false;            // Init has run
    bool firstLaunch = false;            // neither the device settings nor the save file existed
    bool deviceFileLackedAgree = false;  // the device settings file had no "agree_kr"
    std::string appName;
    std::string uuid;
    std::string nation = "kr";
    int countryCode = 0;
    int languageIndex = 0;  // into MetaInfo::languageCodes; 0 is Korean
    std::string appVersion = "1.0.0";
    engine::Vec2 safeAreaScale{1.f, 1.f};  // every full-screen layer scales itself by it

private:
    friend class TemplateSingleton<MainManager>;
    MainManager();

    void Save() { WriteUserInfo(false, false, false); }
    void WriteDeviceFile() const;
    bool IsItemIndex(int item, const char* operation) const;
    std::string BallShapeAndSize(int ball) const;
    int BallRow(int ball) const;
    // A present row's rubies and items, `times` over.
    void GrantPresentRow(int row, int64_t times);
    void IntroduceAppToHost() const;
    static void LoadSpriteSheets();

    bool rewardAdAllowed_ = true;
    bool rewardAdLoaded_ = false;
    int socialIndex_ = 0;
    int socialToggle_ = 0;
    int adsCounter_ = 0;
    std::unique_ptr<HardwareInfo> device_;
    std::unique_ptr<UserInfo> user_;
    int stageSize_ = -1;
    std::optional<uint32_t> fixedRandomSeed_;
};
