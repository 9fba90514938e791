/*
 * Builds the game's tables of fixed numbers in one constructor, mostly from literals, with helpers
 * for the longer lists. A handful of values, such as the stage count and the empty top rows, come
 * instead from a tuning record kept outside the instance. UseTuning replaces that record and drops
 * the instance, and the next one constructed copies the new values. Tuning therefore has to be set
 * before the tables are read, because a built instance does not follow later changes to the
 * record.
 */
#include "core/MetaInfo.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Five sizes (ball diameters) times five picture families, all at the same price.
std::vector<BallSkin> MakeBallSkins() {
    // MainManager puts the diameter into picture names, so 12 with kind 0 leads to
    // "circle12_1.webp" at level 1. A new size needs pictures with matching names.
    const int doubleRadii[] = {12, 16, 20, 24, 28};
    std::vector<BallSkin> skins;
    // The diameter is the outer loop, which gives row = 5 * size step + kind: row 7 is step 1,
    // kind 2, so diameter 16 and "triangle". The saved skin index and ownership list address these
    // rows, so reordering the loops or inserting a size in the middle would turn owned skins into
    // different ones.
    for (int doubleRadius : doubleRadii)
        for (int kind = 0; kind < 5; ++kind) skins.push_back({doubleRadius, kind, 300});
    return skins;
}

// Given names for recorded versus opponents; "Alex" and "Sam" appear twice, as common names do.
std::vector<std::string> MakeFakeNames() {
    return {"Alex",  "Mia",    "Noah",   "Emma",   "Liam",   "Olivia", "Lucas", "Ava",
            "Ethan", "Sofia",  "Mason",  "Chloe",  "Leo",    "Ella",   "Jack",  "Lily",
            "Ryan",  "Grace",  "Owen",   "Zoe",    "Sam",    "Nora",   "Finn",  "Ruby",
            "Kai",   "Ivy",    "Max",    "Luna",   "Eli",    "Maya",   "Ben",   "Hana",
            "Theo",  "Aria",   "Jonas",  "Clara",  "Oscar",  "Elena",  "Hugo",  "Lena",
            "Felix", "Nina",   "Milo",   "Julia",  "Adam",   "Sara",   "Dylan", "Anna",
            "Cole",  "Leah",   "Ian",    "Iris",   "Tom",    "Vera",   "Omar",  "Alex",
            "Rosa",  "Dean",   "Sam",    "Jade"};
}

// Every assigned ISO 3166-1 alpha-2 country code, in lower case and alphabetical order.
std::vector<std::string> MakeFlagCodes() {
    return {"ad", "ae", "af", "ag", "ai", "al", "am", "ao", "aq", "ar", "as", "at", "au", "aw", "ax", "az",
            "ba", "bb", "bd", "be", "bf", "bg", "bh", "bi", "bj", "bl", "bm", "bn", "bo", "bq", "br", "bs",
            "bt", "bv", "bw", "by", "bz", "ca", "cc", "cd", "cf", "cg", "ch", "ci", "ck", "cl", "cm", "cn",
            "co", "cr", "cu", "cv", "cw", "cx", "cy", "cz", "de", "dj", "dk", "dm", "do", "dz", "ec", "ee",
            "eg", "eh", "er", "es", "et", "fi", "fj", "fk", "fm", "fo", "fr", "ga", "gb", "gd", "ge", "gf",
            "gg", "gh", "gi", "gl", "gm", "gn", "gp", "gq", "gr", "gs", "gt", "gu", "gw", "gy", "hk", "hm",
            "hn", "hr", "ht", "hu", "id", "ie", "il", "im", "in", "io", "iq", "ir", "is", "it", "je", "jm",
            "jo", "jp", "ke", "kg", "kh", "ki", "km", "kn", "kp", "kr", "kw", "ky", "kz", "la", "lb", "lc",
            "li", "lk", "lr", "ls", "lt", "lu", "lv", "ly", "ma", "mc", "md", "me", "mf", "mg", "mh", "mk",
            "ml", "mm", "mn", "mo", "mp", "mq", "mr", "ms", "mt", "mu", "mv", "mw", "mx", "my", "mz", "na",
            "nc", "ne", "nf", "ng", "ni", "nl", "no", "np", "nr", "nu", "nz", "om", "pa", "pe", "pf", "pg",
            "ph", "pk", "pl", "pm", "pn", "pr", "ps", "pt", "pw", "py", "qa", "re", "ro", "rs", "ru", "rw",
            "sa", "sb", "sc", "sd", "se", "sg", "sh", "si", "sj", "sk", "sl", "sm", "sn", "so", "sr", "ss",
            "st", "sv", "sx", "sy", "sz", "tc", "td", "tf", "tg", "th", "tj", "tk", "tl", "tm", "tn", "to",
            "tr", "tt", "tv", "tw", "tz", "ua", "ug", "um", "us", "uy", "uz", "va", "vc", "ve", "vg", "vi",
            "vn", "vu", "wf", "ws", "ye", "yt", "za", "zm", "zw"};
}

// Shared by cellSize, boardSize and boardOrigin, so the grid and the play area scale together.
constexpr float kCellSize = 54.f;

// The static lives inside the function, so it is created with the default values on first use and
// outlasts each MetaInfo instance. That is how tuning survives the reset in UseTuning.
TuningValues& StartupTuning() {
    static TuningValues values;
    return values;
}

}  // namespace

// The record is stored before the instance is dropped, so whichever call builds the next instance
// already reads the new values. Code that calls GetInstance each time, as MainManager does, picks
// up the new tables; a pointer kept from before does not.
void MetaInfo::UseTuning(const TuningValues& values) {
    StartupTuning() = values;
    ResetInstance();
}

const TuningValues& MetaInfo::Tuning() { return StartupTuning(); }

// Members initialise in the header's declaration order, whatever the order here, so nudgeAngle
// must stay declared before nudgeSin and nudgeCos, and TopEmptySize before the board fields. With
// TopEmptySize 2 the board is 16 * 54 = 864 high and its origin y is 235 - 108 = 127. Presents
// cycle every 8 * 50 = 400 points; MainManager divides by that product, so neither the step nor
// the table may be empty or zero. reviewPromptMax must not be below the size of reviewPromptAt, or
// full-screen advertisements never start for a player who declines.
MetaInfo::MetaInfo()
    : itemPackages{{{1, 0, 0, 0}, 100}, {{0, 1, 0, 0}, 100}, {{0, 0, 1, 0}, 200}, {{0, 0, 0, 1}, 200}},
      ballSkins(MakeBallSkins()),
      languageCodes{"ko", "en", "ja", "zh-CN", "zh-TW", "de", "it", "es",
                    "fr", "id", "pt", "vi",    "tr",    "th", "ru", "hi"},
      StageCount(Tuning().StageCount),
      randomMapCount(20),
      reviewPromptMax(2),
      reviewPromptAt{10, 15},
      adsPointLimit(360),
      adsPointSteps{180, 360, 360},
      popupActionDelay(0.4f),
      rewardAdRubies(30),
      treasureBoxInterval(1800),
      treasureBoxRubies(30),
      presentRewards{{5, 0, 0, 0, 0}, {10, 0, 0, 0, 0}, {5, 0, 0, 0, 0}, {0, 1, 0, 0, 0},
                     {5, 0, 0, 0, 0}, {10, 0, 0, 0, 0}, {5, 0, 0, 0, 0}, {0, 0, 1, 0, 0}},
      presentScoreStep(50),
      rewardPointRules{1, 10, 5, 10, 2000},
      continuePrices{200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100},
      continueTime(11.f),
      matchWaitTime(30.f),
      matchStartDelay(2.f),
      fakeNames(MakeFakeNames()),
      fakeNameNumberMax(999),
      fakeNations{"us", "gb", "cc", "ca"},
      flagCodes(MakeFlagCodes()),
      fakeLeadDivisor(5),
      fakeCountDivisor(50),
      guideLineSteps(8),
      lowRowLimit(8),
      speedRampTime(2.f),
      speedUpBallLimit(20),
      speedUp2Time(4.f),
      speedUp3Time(10.f),
      angleFixTime(30.f),
      versusTime(150.f),
      versusWarningTime(5.f),
      minAimAngle(kPi / 32.f),
      nudgeAngle(kPi / 128.f),
      nudgeSin(std::sin(nudgeAngle)),
      nudgeCos(std::cos(nudgeAngle)),
      ballSpeed(50.f),
      shotInterval(3),
      ballsPerVolleyStep(100),
      BlockColorType(Tuning().BlockColorType),
      lowHpColorLimit(6),
      clearDamage(9999),
      regenAdd(1),
      regenScale(1.f),
      thunderHpScale(0.65f),
      plusBallScale(0.5f),
      plusBallAdd(10),
      effectRepeatGuard(0.05f),
      starRates(Tuning().starRates),
      ScoreFirstRate(Tuning().ScoreFirstRate),
      ScoreLineInter(Tuning().ScoreLineInter),
      dropSpeed(800.f),
      itemLabelTime(2.f),
      itemFlyTime(0.5f),
      ballReturnSpeed(1600.f),
      blockAppearTime(0.25f),
      blockMoveTime(0.13f),
      hitFlashTime(0.1f),
      hitFlashScale(1.5f),
      scoreLabelTime(1.f),
      debrisCountMin(5),
      debrisCountMax(8),
      debrisDelayMin(0.f),
      debrisDelayMax(0.1f),
      debrisTime(0.5f),
      scoreBarTime(0.3f),
      tutorialMoveTime(0.9f),
      hintBobTime(0.5f),
      rewardGaugeTime(1.f),
      rewardFadeTime(0.5f),
      rewardStepDelay(0.2f),
      presentBobTime(0.5f),
      cellSize(kCellSize, kCellSize),
      TopEmptySize(Tuning().TopEmptySize),
      // The play area holds the 14 block rows plus the empty top rows; each empty top row
      // moves the grid's corner down one cell.
      boardSize(720.f, (TopEmptySize + 14.f) * kCellSize),
      boardOrigin(9.f, 235.f - kCellSize * TopEmptySize) {}
