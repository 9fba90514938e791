#include "game/ShotSearch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "core/MetaInfo.h"
#include "engine/base/CoarseWallClock.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/TouchInjector.h"
#include "engine/files/AtomicWrite.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/PhysicsSprite.h"
#include "game/AutoplayAim.h"
#include "game/AutoplayBot.h"
#include "game/GameScene.h"

namespace {

constexpr const char* kLogTag = "ShotSearch";
constexpr int kFrameCap = 60 * 120;  // a shot that has not ended after two minutes counts as stuck
constexpr double kWin = 1e9;
constexpr int kDangerRows = 4;       // blocks this close to the bottom line threaten the game
constexpr double kDangerWeight = 3.;
constexpr double kDangerHitWeight = 4.;

engine::Director& director() { return *engine::Director::getInstance(); }

int LowestThreateningRow(const GameScene& scene) {
    for (int row = 0; row < kBoardRows; ++row)
        for (int column = 0; column < kBoardColumns; ++column) {
            const BlockStatus* block = GameScene::GetBlockStatus(scene.GetBlock({column, row}));
            if (block && IsOrdinaryKind(block->kind) && block->hp > 0) return row;
        }
    return ShotOutcome::kNoBlockRow;
}

// The end of a tried shot, read from the running game.
ShotOutcome Judge(const GameScene& scene, int frames) {
    ShotOutcome outcome;
    outcome.finished = true;
    outcome.frames = frames;
    const GameScoreState& score = scene.GetScoreState();
    const bool stage = scene.GetStageState().Mode() == GameMode::Stage;
    outcome.won = stage && score.GameOutcome() == 1;
    outcome.lost = score.GameOutcome() == 0 || AutoplayBot::ShownContinueOffer() != nullptr;
    outcome.lowestRow = LowestThreateningRow(scene);
    if (outcome.won) {
        outcome.value = kWin - frames;
    } else {
        outcome.value = ShotSearch::BoardValue(scene) + (stage ? 0. : score.Score());
        if (outcome.lost) outcome.value -= kWin;
    }
    return outcome;
}

// In the child: the shot as the bot fires it, then frames until the game waits again or ends.
ShotOutcome PlayInChild(const GameScene& start, float angle, int aimFrames) {
    engine::TouchInjector finger;
    finger.press(AutoplayBot::TouchPointFor(start, angle));
    const float interval = director().getAnimationInterval();
    int frames = 0;
    for (; frames < aimFrames; ++frames) director().mainLoop(interval);
    finger.release();
    for (; frames < kFrameCap; ++frames) {
        director().mainLoop(interval);
        const GameScene* scene = AutoplayBot::RunningGameScene();
        if (!scene) return {true, false, true, frames, -kWin};
        if (scene->GetScoreState().GameOutcome() >= 0 || AutoplayBot::ShownContinueOffer() != nullptr ||
            AutoplayBot::IsWaitingForShot(*scene))
            return Judge(*scene, frames);
    }
    const GameScene* scene = AutoplayBot::RunningGameScene();
    if (!scene) return {true, false, true, frames, -kWin};
    ShotOutcome stuck = Judge(*scene, frames);
    stuck.value -= kWin / 2;
    return stuck;
}

[[noreturn]] void RunChild(const std::function<ShotOutcome()>& play, int pipeOut) {
    // Nothing the copy does may reach the player's files, the screen or the terminal.
    engine::setWritesDiscarded(true);
    engine::Log::setEcho(false);
    engine::setCoarseWallClock(true);  // the physics' step profile needs no exact clock
    director().setRenderer(nullptr);
    const ShotOutcome outcome = play();
    ssize_t written = ::write(pipeOut, &outcome, sizeof outcome);
    ::_exit(written == static_cast<ssize_t>(sizeof outcome) ? 0 : 1);
}

struct Child {
    pid_t pid = -1;
    int pipeIn = -1;
};

Child StartChild(const std::function<ShotOutcome()>& play, float angle) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        RunChild(play, fds[1]);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        engine::Log::debug(kLogTag, "fork failed; candidate %.4f skipped", angle);
        return {};
    }
    return {pid, fds[0]};
}

ShotOutcome Collect(const Child& child) {
    ShotOutcome outcome;
    if (child.pid < 0) return outcome;
    // Blocks until the child has written or ended; waitpid then reaps it, so no zombie stays
    // behind.
    ssize_t got = ::read(child.pipeIn, &outcome, sizeof outcome);
    ::close(child.pipeIn);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    if (got != static_cast<ssize_t>(sizeof outcome)) return ShotOutcome{};
    return outcome;
}

}  // namespace

// Both settings are raised to at least 1: with 0 jobs the loop in TryAll would never move on.
ShotSearch::ShotSearch(ShotSearchSettings settings, FingerFrames aimFrames)
    : settings_{std::max(1, settings.width), std::max(1, settings.jobs)}, aimFrames_(aimFrames) {}

std::vector<float> ShotSearch::CandidateAngles() const {
    const float low = MetaInfo::GetInstance()->minAimAngle;
    const float high = std::numbers::pi_v<float> - low;
    std::vector<float> angles;
    // A single candidate goes straight up, as the spacing below would divide by zero.
    if (settings_.width == 1) return {std::numbers::pi_v<float> / 2.f};
    // Both limits are included: with low = 0.2 and width 5 the step is about 0.685 rad, and i = 2
    // is straight up.
    for (int i = 0; i < settings_.width; ++i) angles.push_back(low + (high - low) * i / (settings_.width - 1));
    return angles;
}

std::vector<ShotOutcome> ShotSearch::TryAll(const GameScene& scene, const std::vector<float>& angles,
                                            bool lookahead) const {
    std::vector<ShotOutcome> outcomes;
    for (size_t first = 0; first < angles.size(); first += settings_.jobs) {
        std::vector<Child> running;
        for (size_t i = first; i < angles.size() && i < first + settings_.jobs; ++i) {
            const float angle = angles[i];
            running.push_back(StartChild([&, angle] { return PlayCandidate(scene, angle, lookahead); }, angle));
        }
        for (const Child& child : running) outcomes.push_back(Collect(child));
    }
    return outcomes;
}

// In the child: the candidate, and with `lookahead` the best shot after it, whose outcome it
// takes (a candidate that wins or loses by itself keeps its own).
ShotOutcome ShotSearch::PlayCandidate(const GameScene& start, float angle, bool lookahead) const {
    ShotOutcome outcome = PlayInChild(start, angle, aimFrames_);
    const GameScene* scene = AutoplayBot::RunningGameScene();
    if (!lookahead || outcome.won || outcome.lost || !scene || !AutoplayBot::IsWaitingForShot(*scene)) return outcome;
    const std::vector<ShotOutcome> next = TryAll(*scene, CandidateAngles(), false);
    const int best = BestOf(next);
    if (best < 0) return outcome;
    ShotOutcome followed = next[best];
    followed.frames += outcome.frames;
    return followed;
}

ShotOutcome ShotSearch::TryAngle(const GameScene& scene, float angle, bool lookahead) const {
    return TryAll(scene, {angle}, lookahead).front();
}

int ShotSearch::BestOf(const std::vector<ShotOutcome>& outcomes) {
    int best = -1;
    for (size_t i = 0; i < outcomes.size(); ++i)
        if (outcomes[i].finished && (best < 0 || outcomes[i].value > outcomes[best].value)) best = static_cast<int>(i);
    return best;
}

std::vector<size_t> ShotSearch::Ranked(const std::vector<ShotOutcome>& outcomes) const {
    std::vector<size_t> order;
    for (size_t i = 0; i < outcomes.size(); ++i)
        if (outcomes[i].finished) order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return outcomes[a].value > outcomes[b].value; });
    return order;
}

float ShotSearch::ChooseAngle(const GameScene& scene) const {
    const std::vector<float> angles = CandidateAngles();
    const std::vector<ShotOutcome> outcomes = TryAll(scene, angles, false);
    const int best = BestOf(outcomes);
    if (best < 0) return std::numbers::pi_v<float> / 2.f;
    const ShotOutcome& chosen = outcomes[best];
    if (chosen.won || chosen.lowestRow > kLookaheadRow) {
        engine::Log::debug(kLogTag, "%zu candidates, best %.4f rad worth %.1f", angles.size(), angles[best],
                           chosen.value);
        return angles[best];
    }
    // A low block is left: judge the best few again by the shot that can follow each.
    std::vector<size_t> ranked = Ranked(outcomes);
    ranked.resize(std::min<size_t>(ranked.size(), kLookaheadCandidates));
    std::vector<float> again;
    for (size_t i : ranked) again.push_back(angles[i]);
    const std::vector<ShotOutcome> followed = TryAll(scene, again, true);
    const int bestFollowed = BestOf(followed);
    const bool anyHope = bestFollowed >= 0 && !followed[bestFollowed].lost;
    const float angle = anyHope ? again[bestFollowed] : angles[best];
    engine::Log::debug(kLogTag, "%zu candidates, %zu looked ahead, best %.4f rad", angles.size(), again.size(), angle);
    return angle;
}

double ShotSearch::BoardValue(const GameScene& scene) {
    // Hit points measured in shots of the current volley, so collecting balls counts too.
    const double balls = std::max(1, scene.GetShotState().BallCount());
    double hp = 0.;
    double danger = 0.;
    for (int row = 0; row < kBoardRows; ++row) {
        for (int column = 0; column < kBoardColumns; ++column) {
            const BlockStatus* block = GameScene::GetBlockStatus(scene.GetBlock({column, row}));
            if (!block || !IsOrdinaryKind(block->kind) || block->hp <= 0) continue;
            hp += block->hp;
            const double closeness = std::max(0., kDangerRows - static_cast<double>(row));
            // A low block takes about one hit per ball (each ball that hits it from below falls
            // straight back), so what threatens the game is its hit points, not merely its place:
            // wearing it down counts long before it breaks.
            danger += closeness * closeness * (1. + kDangerHitWeight * block->hp / balls);
        }
    }
    return -hp / balls - kDangerWeight * danger;
}
