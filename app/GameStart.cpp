#include "app/GameStart.h"

#include "bridge/NetworkManager.h"
#include "consent/GdprManager.h"
#include "core/AppDelegate.h"
#include "core/GameClock.h"
#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "core/SceneRouter.h"
#include "core/TuningFile.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "game/GameScene.h"
#include "app/PlaySceneDump.h"
#include "host/DesktopHostLaunch.h"
#include "tuning/TuningScene.h"

namespace tandrelle {
namespace {

GameMode playMode(StartMode::Kind kind) {
    switch (kind) {
        case StartMode::Kind::HUNDRED: return GameMode::HundredBall;
        case StartMode::Kind::CLASSIC: return GameMode::Classic;
        default: return GameMode::Stage;
    }
}

// The player's side of a scripted match; the host names the player in a real one.
constexpr const char* kScriptedPlayerName = "Player";

// A match against a recorded opponent with a made-up nation and name, started as the
// matchmaking popup starts one when no opponent turns up. Null when the map cannot be played.
engine::RefPtr<engine::Scene> createRecordedMatch(int map) {
    MainManager* main = MainManager::GetInstance();
    if (map == 0) map = main->GetNormalMapRandomNum();
    if (!GameScene::IsVersusMapPlayable(map)) {
        engine::Log::debug("app", "--start versus:%d: the game has no such map, staying with the intro", map);
        return nullptr;
    }
    const std::string text =
        main->nation + "|" + kScriptedPlayerName + "|" + main->GetMultiFakeNation() + "|" + main->GetMultiFakeName();
    NetworkManager::GetInstance()->ReceiveStartMulti(text, map, 1);
    return GameScene::createScene(GameMode::Multi, map, text, -1);
}

// The command line admits the game's 4,000 stages; a tuning file may have fewer.
int existingStage(int stage) {
    const int last = MainManager::GetInstance()->GetStageSize();
    if (stage <= last) return stage;
    engine::Log::warning("app", "--start stage:%d: the tuning has %d stages, playing stage %d", stage, last, last);
    return last;
}

engine::RefPtr<engine::Scene> createStartScene(const StartMode& start) {
    if (start.kind == StartMode::Kind::VERSUS) return createRecordedMatch(start.stage);
    if (start.kind == StartMode::Kind::TUNING) return TuningScene::createScene();
    const int stage = start.kind == StartMode::Kind::STAGE ? existingStage(start.stage) : start.stage;
    return GameScene::createScene(playMode(start.kind), stage, "", -1);
}

// With a versus relay, --start versus asks the host for a live opponent, as the versus button
// does: the matchmaking popup opens over the main menu and starts the match once the relay has
// paired the player (or plays a recorded opponent when nobody turns up). Closing it leaves the
// player on the menu, as the versus button would.
void askForLiveMatch() {
    engine::Director::getInstance()->replaceScene(SceneRouter::CreateMainMenuScene());
    NetworkManager::GetInstance()->SendMultiplay();
}

// --start skips the intro: the play scene replaces the first scene in the first frame, once the
// launch has read the player's files and loaded the sprite sheets.
void openPlaySceneAtFirstFrame(const StartMode& start, bool liveVersus) {
    engine::Director::getInstance()->getScheduler()->performFunctionInEngineThread([start, liveVersus] {
        if (liveVersus) return askForLiveMatch();
        engine::RefPtr<engine::Scene> play = createStartScene(start);
        if (play) engine::Director::getInstance()->replaceScene(play);
    });
}

// The tuning tables are built from the tuning file (--tuning, else the data folder's), with
// --colour-scheme over its block colour scheme, before anything reads them.
TuningValues startupTuning(const AppOptions& options) {
    const std::string path = options.tuningFile.empty() ? TuningFilePath() : options.tuningFile;
    TuningRead read = ReadTuningFile(path, MetaInfo::GetInstance()->languageCodes);
    if (!read.found && !options.tuningFile.empty())
        engine::Log::warning("app", "--tuning %s: no such file; the default tuning is used", path.c_str());
    if (options.colourScheme > 0) read.values.BlockColorType = options.colourScheme;
    MetaInfo::UseTuning(read.values);
    return read.values;
}

DesktopHostOptions hostOptions(const AppOptions& options, const TuningValues& tuning, bool windowed) {
    DesktopHostOptions host;
    host.language = options.language.empty() ? tuning.language : options.language;
    host.cloudDir = options.cloudDir;
    host.country = options.country;
    host.promoUrl = options.promoUrl;
    host.installedPackages = options.installed;
    host.promoWide = options.promoWide;
    host.windowed = windowed;
    if (!options.versusServer.empty())
        host.versusServers = ParseRelayAddresses(options.versusServer).value_or(std::vector<RelayAddress>{});
    return host;
}

// The tuning table is read at launch; a test's match length replaces its value afterwards.
void setMatchLength(int seconds) {
    engine::Director::getInstance()->getScheduler()->performFunctionInEngineThread([seconds] {
        MetaInfo::OverrideForTests().versusTime = static_cast<float>(seconds);  // a test-facing option
        engine::Log::debug("app", "--versus-seconds: matches last %d s", seconds);
    });
}

}  // namespace

AppDelegate& startGame(const AppOptions& options, bool windowed) {
    // The game seeds the C generator again at its start; with --seed it must stay deterministic.
    if (options.seed) MainManager::GetInstance()->SetRandomSeed(*options.seed);
    const TuningValues tuning = startupTuning(options);
    StartDesktopHost(hostOptions(options, tuning, windowed));
    setLiveMatchRelaySource(DesktopHostLiveMatchRelay);
    // A live match's clock follows real time; every other rule counts frames.
    GameClock::SetSteadySource(GameClock::SystemSteadySeconds);
    GdprManager::setConsentServer(options.consentServer);
    const bool liveVersus = options.start.kind == StartMode::Kind::VERSUS && !options.versusServer.empty();
    if (options.versusSeconds) setMatchLength(*options.versusSeconds);
    if (options.start.kind != StartMode::Kind::INTRO) openPlaySceneAtFirstFrame(options.start, liveVersus);
    return *AppDelegate::NativeStart();
}

void saveAsOnExit() { MainManager::GetInstance()->WriteUserInfo(false, false, true); }

void endGame() {
    AppDelegate::Release();
    StopDesktopHost();
}

}  // namespace tandrelle
