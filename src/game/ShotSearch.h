#pragma once
// The strong autoplay's search: it tries candidate shots on copies of the running game and
// keeps the best. The game is deterministic, so a copy made with fork() plays a candidate
// exactly as the real game would play it; each child process presses the finger at one angle,
// plays the shot to its end with its file writes discarded and nothing drawn, reports what the
// board looks like then, and exits. Only the parent's game goes on. Linux desktop builds only:
// this is a tool for testing and tuning stages, not part of the game a player gets.

#include <functional>
#include <vector>

class GameScene;

struct ShotSearchSettings {
    int width = 24;  // candidate angles spread over the allowed range
    int jobs = 1;    // child processes at a time
};

struct ShotOutcome {
    bool finished = false;  // the child reported back
    bool won = false;
    bool lost = false;
    int frames = 0;  // frames from the press to the next shot, the game's end or the cap
    double value = 0.;
    int lowestRow = kNoBlockRow;  // the lowest board row holding a block that can end the game

    static constexpr int kNoBlockRow = 99;
};

class ShotSearch {
public:
    // Frames the finger rests before it lifts: the same as the bot that fires the chosen shot.
    using FingerFrames = int;

    ShotSearch(ShotSearchSettings settings, FingerFrames aimFrames);

    // The best candidate angle (radians) for the shot the scene waits for now. Ties keep the
    // lower angle; when no child reports (fork fails), the middle of the range. When the best
    // shot leaves blocks in the bottom rows, the few best candidates are judged again by the
    // best shot that can follow each (a single shot cannot see that a low block it only wore
    // down will end the game on the next one).
    float ChooseAngle(const GameScene& scene) const;

    // The angles tried, evenly spread over the allowed range, ends included.
    std::vector<float> CandidateAngles() const;
    // Plays one candidate to its end in a child process; with `lookahead`, its value is that of
    // the best shot after it.
    ShotOutcome TryAngle(const GameScene& scene, float angle, bool lookahead = false) const;
    // How good the board is after a shot: a win beats everything, a loss is worst; otherwise
    // fewer hit points left, blocks further from the bottom and more balls are better.
    static double BoardValue(const GameScene& scene);

    // Candidates looked at again when the best shot leaves a block this low, and how many.
    static constexpr int kLookaheadRow = 2;
    static constexpr int kLookaheadCandidates = 6;

private:
    std::vector<ShotOutcome> TryAll(const GameScene& scene, const std::vector<float>& angles, bool lookahead) const;
    ShotOutcome PlayCandidate(const GameScene& start, float angle, bool lookahead) const;
    // The candidates' indices, best first-shot value first.
    std::vector<size_t> Ranked(const std::vector<ShotOutcome>& outcomes) const;
    // Index of the best of `outcomes` (ties keep the earlier), or -1 when none reported.
    static int BestOf(const std::vector<ShotOutcome>& outcomes);

    ShotSearchSettings settings_;
    FingerFrames aimFrames_;
};
