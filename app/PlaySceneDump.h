#pragma once
// The play scene's part of the state dump: "mode", "stage", "score", "ballCount", "gold",
// "board" (15 rows of 13 block codes, row 0 first; a block's code stands in its origin cell) and
// "result" (null while the game runs, then the outcome, the stars of a won stage and the numbers
// the result popup shows).

#include <string>

class GameScene;

namespace tandrelle {

class StateDump;

void describePlayScene(const GameScene& scene, StateDump& dump);
// Where the versus part learns which relay held a live match ("HOST:PORT", empty when none): the
// desktop host's answer, set where the host is started; unset, the dump shows null.
void setLiveMatchRelaySource(std::string (*source)());

}  // namespace tandrelle
