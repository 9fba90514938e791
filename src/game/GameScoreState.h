#pragma once
// The play scene's score and outcome, changed only through its named changes.

#include <utility>
#include <vector>

#include "game/GameSceneNumbers.h"
#include "game/Scoring.h"

// Score, combo, stars and the game's outcome. Only the named changes below write it.
class GameScoreState {
public:
    int Score() const { return score_; }
    int ScoreAtShot() const { return scoreAtShot_; }
    int Combo() const { return combo_; }
    int StarBaseScore() const { return starBaseScore_; }
    int GameOutcome() const { return gameOutcome_; }  // 1 won, 0 lost, 2 drawn; -1 while the game runs
    int EarnedStars() const { return earnedStars_; }  // the stars a won stage got
    bool ReviewAsked() const { return reviewAsked_; }
    const std::vector<int>& ResultNumbers() const { return resultNumbers_; }  // handed to the result popup

    void SetStarBaseScore(int score) { starBaseScore_ = score; }
    // A shot starts: the combo restarts and the undo item can take the score back to here.
    void BeginShot() {
        combo_ = 0;
        scoreAtShot_ = score_;
    }
    // A block broke in play: the next step of the shot's combo; its gain.
    int AddBreak() {
        combo_ += 1;
        const int gain = scoring::BreakScore(combo_);
        score_ += gain;
        return gain;
    }
    // The undo item took the shot back.
    void UndoShot() {
        combo_ = 0;
        score_ = scoreAtShot_;
    }
    void EndTurn() { combo_ = 0; }
    // A classic game scores the rows generated so far.
    void SetClassicScore(int rowsGenerated) { score_ = rowsGenerated; }
    // The HUD's gauge follows the score only when it changed since it was last shown.
    bool ScoreChangedSinceShown() const { return score_ != lastShownScore_; }
    void MarkScoreShown() { lastShownScore_ = score_; }
    void AwardStars(int stars) { earnedStars_ = stars; }
    void RecordOutcome(GameResult result, std::vector<int> resultNumbers) {
        gameOutcome_ = result;
        resultNumbers_ = std::move(resultNumbers);
    }
    void MarkReviewAsked() { reviewAsked_ = true; }

    // The game has ended (its end, a way out, or a stage that cannot be played): nothing opens,
    // scores or ends it any more.
    bool HasEnded() const { return ended_; }
    void EndPlay() { ended_ = true; }

private:
    int score_ = 0;
    int scoreAtShot_ = 0;
    int lastShownScore_ = 0;
    int combo_ = 0;
    int starBaseScore_ = 0;
    int gameOutcome_ = -1;
    int earnedStars_ = 0;
    bool reviewAsked_ = false;
    std::vector<int> resultNumbers_;
    bool ended_ = false;
};
