#pragma once
// Every fixed number of the game in one place: prices, reward tables, languages, recorded
// opponents, play tuning, animation timing and board geometry. The values are the game's content
// and are set once in the constructor; the game reads them through a const instance, and only
// tests change one, through OverrideForTests.

#include <string>
#include <vector>

#include "common/TemplateSingleton.h"
#include "core/TuningValues.h"
#include "engine/base/Geometry.h"

// One row of the shop's item packages: how many of each in-game item it gives, for how much.
struct ItemPackage {
    std::vector<int> itemCounts;  // count of item 0 to 3
    int price = 0;                // in rubies
};

// One collectable ball skin; its row index is 5 * size step + kind.
struct BallSkin {
    int doubleRadius = 0;  // ball diameter in design pixels
    int kind = 0;          // picture family 0 to 4
    int price = 0;         // in rubies
};

class MetaInfo : public TemplateSingleton<MetaInfo> {
public:
    ~MetaInfo() override = default;

    static const MetaInfo* GetInstance() { return TemplateSingleton<MetaInfo>::GetInstance(); }
    // The one writer: a test changes a number before the code under test reads it (the reset
    // between tests brings the game's values back).
    static MetaInfo& OverrideForTests() { return *TemplateSingleton<MetaInfo>::GetInstance(); }
    // The tuning values the tables are built with from now on (the defaults until this is
    // called). Drops the instance, so the next GetInstance builds new tables: call it at start-up
    // before anything reads them, or with no play scene alive (a play scene keeps its pointer).
    static void UseTuning(const TuningValues& values);
    static const TuningValues& Tuning();

    // Shop
    std::vector<ItemPackage> itemPackages;
    std::vector<BallSkin> ballSkins;

    // Languages of the text table, indexed by the game state manager's language index.
    std::vector<std::string> languageCodes;

    // Stage catalogue
    int StageCount;
    int randomMapCount;  // hundred-balls games play one of maps 1 to randomMapCount

    // Review prompts and full-screen advertisements
    int reviewPromptMax;
    std::vector<int> reviewPromptAt;  // stage starts needed before prompt 0, 1
    int adsPointLimit;
    std::vector<int> adsPointSteps;  // advertisement points per game kind 0 to 2

    // Popup timing and rewarded advertisements
    float popupActionDelay;
    int rewardAdRubies;

    // Play-time treasure box
    int treasureBoxInterval;  // seconds
    int treasureBoxRubies;

    // Reward presents: rows of {rubies, item 0, item 1, item 2, item 3}, one per 50 points.
    std::vector<std::vector<int>> presentRewards;
    int presentScoreStep;

    // Reward points per finished game: stars factor, first stage 1 clear, first clear, classic
    // score divisor, hundred-balls score divisor.
    std::vector<int> rewardPointRules;

    // Continue
    std::vector<int> continuePrices;  // indexed by continues already bought in this game
    float continueTime;

    // Versus matchmaking and recorded opponents
    float matchWaitTime;
    float matchStartDelay;
    std::vector<std::string> fakeNames;
    int fakeNameNumberMax;
    std::vector<std::string> fakeNations;
    std::vector<std::string> flagCodes;  // ISO 3166-1 alpha-2, lower case, alphabetical

    // Play tuning
    int fakeLeadDivisor;
    int fakeCountDivisor;
    int guideLineSteps;
    int lowRowLimit;
    float speedRampTime;
    int speedUpBallLimit;
    float speedUp2Time;
    float speedUp3Time;
    float angleFixTime;
    float versusTime;
    float versusWarningTime;
    float minAimAngle;
    float nudgeAngle;
    float nudgeSin;
    float nudgeCos;
    float ballSpeed;
    int shotInterval;
    int ballsPerVolleyStep;
    int BlockColorType;
    int lowHpColorLimit;
    int clearDamage;
    int regenAdd;
    float regenScale;
    float thunderHpScale;
    float plusBallScale;
    int plusBallAdd;
    float effectRepeatGuard;
    std::vector<float> starRates;
    float ScoreFirstRate;
    int ScoreLineInter;

    // Animation timing of the play scene
    float dropSpeed;
    float itemLabelTime;
    float itemFlyTime;
    float ballReturnSpeed;
    float blockAppearTime;
    float blockMoveTime;
    float hitFlashTime;
    float hitFlashScale;
    float scoreLabelTime;
    int debrisCountMin;
    int debrisCountMax;
    float debrisDelayMin;
    float debrisDelayMax;
    float debrisTime;
    float scoreBarTime;
    float tutorialMoveTime;
    float hintBobTime;

    // Result popup timing
    float rewardGaugeTime;
    float rewardFadeTime;
    float rewardStepDelay;
    float presentBobTime;

    // Board geometry, in design pixels
    engine::Size cellSize;
    float TopEmptySize;       // empty rows between the top block row and the play area's top
    engine::Size boardSize;   // the play area
    engine::Vec2 boardOrigin; // bottom-left corner of the block grid

private:
    friend class TemplateSingleton<MetaInfo>;
    MetaInfo();
};
