#pragma once
// The play scene's steps from one phase of a game to the next, dispatched by
// GameScene::RunGameAction. Values 0, 2 and 3 carry no action.

enum class GameAction : int {
    Shot = 1,        // launch the volley
    TurnEnd = 4,     // end-of-turn bookkeeping
    Item = 5,        // {item number 0-3}
    BallReturn = 6,  // a ball came back; ends the shot when it was the last
    GameOver = 7,    // the blocks reached the bottom: offer a continue
    GameEnd = 8,     // {1 won, 0 lost, 2 drawn}
    Retry = 9,       // {0 at once, 1 through the leave flow}
    NextStage = 10,
    Home = 11,
};
