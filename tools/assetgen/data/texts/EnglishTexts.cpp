/*
 * Supplies the English wording behind the numeric text ids, as one fixed array of string literals
 * whose position is the id. Nothing here runs: the table is constant data that other code reads
 * through the extern declaration in TextTable.h. That declaration also gives the const array
 * external linkage; without the include it would be private to this file.
 */
#include "tools/assetgen/data/texts/TextTable.h"

namespace assetgen {

// Position is the only link between a text and its id: a line inserted before "Stage cleared!"
// (16) would move the first help page from 18 to 19 and shift all that follows. A comma lost
// between two literals joins them into one text and moves the later ones down by one. The compiler
// rejects more than kTextIdCount entries but accepts fewer, leaving the last pointers null.
const TextList englishTexts = {
    "OK",
    "Cancel",
    "Loading…",
    "Not enough rubies. Get more from presents, the treasure box or a rewarded ad!",
    "Purchase complete!",
    "The purchase could not be completed.",
    "Enjoying Tandrelle? Please rate it in the store!",
    "Your progress in this game will be lost. Are you sure?",
    "Do you want to quit the game?",
    "Your opponent wants a rematch!",
    "Your opponent has left the match.",
    "Please check your network connection.",
    "Signed in to game services.",
    "Could not sign in to game services.",
    "No rubies were received.",
    "You received rubies!",
    "Stage cleared!",
    "New best score!",
    // The nine illustrated help pages.
    "Drag across the board or slide the bar at the bottom to aim, then lift your finger to fire. The dotted line shows the path.",
    "Every hit takes one point from a block, and it breaks at zero. Break many blocks in one shot for a bigger combo!",
    "When the last ball has landed, all blocks move down one row. If a block reaches the bottom line, the game is over.",
    "Thunder strikes every block on the board and cuts its number to two thirds.",
    "Extra balls: your next shot gets half as many balls again as you have, plus ten.",
    "Undo takes back the shot in flight and sets the board back to how it was before it.",
    "Drop ends a long shot at once: the balls come back and the blocks move down.",
    "Your score fills the star gauge: clear the stage for one star, reach the marks for two and three.",
    "Collect rubies to buy new balls in the shop: five shapes in five sizes.",
    // The special blocks.
    "Row bomb: when it breaks, it blasts every block in its row.",
    "Column bomb: when it breaks, it blasts every block in its column.",
    "Area bomb: when it breaks, it blasts the eight blocks around it.",
    "Cross bomb: when it breaks, it blasts its whole row and column.",
    "Row laser: every ball that touches it fires a beam at each block in its row.",
    "Column laser: every ball that touches it fires a beam at each block in its column.",
    "Cross laser: every ball that touches it fires beams along its row and its column.",
    "Spreader: balls that touch it fly off upwards in a random direction.",
    "Continue? Clear the three bottom rows and play on!",
    "This stage cannot be played right now. Back to the menu.",
    // How a versus match ended, on its result.
    "A board was cleared",
    "Time is up",
    "Your opponent left",
    "Connection lost",
};

}  // namespace assetgen
