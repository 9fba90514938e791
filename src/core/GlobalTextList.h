#pragma once
// Ids of the localised texts: entry i of a language's array in "GameData/text.json" is id i.
// Only the ids the game shows are named; the file may hold texts for the others.

enum GlobalTextList : int {
    TEXT_NOT_ENOUGH_RUBY = 3,     // toast: the rubies do not cover an item, continue or skin
    TEXT_REVIEW_QUESTION = 6,     // store-review question before leaving the play scene
    TEXT_LEAVE_CONFIRM = 7,       // leaving or restarting from the pause popup
    TEXT_EXIT_QUESTION = 8,       // the exit dialog
    TEXT_REMATCH_REQUEST = 9,     // toast: the opponent asks for a rematch
    TEXT_VERSUS_NOTICE = 10,      // versus toast on the host messages 'j' and 'u'
    TEXT_NETWORK_CHECK = 11,      // toast: a versus match could not be started
    TEXT_NO_RUBY_GRANTED = 14,    // a ruby grant from the host carried no rubies
    TEXT_HELP_PAGE_FIRST = 18,    // paragraphs of the nine illustrated help pages: 18 to 26
    TEXT_HELP_PAGE_LAST = 26,
    TEXT_HELP_BLOCK_FIRST = 27,   // the eight special-block explanations: 27 to 34
    TEXT_HELP_BLOCK_LAST = 34,
    TEXT_CONTINUE_QUESTION = 35,  // the continue popup
    TEXT_STAGE_UNPLAYABLE = 36,   // the stage's map is missing or damaged
    TEXT_VERSUS_END_FIRST = 37,   // how a versus match ended, on its result: cleared, time up,
    TEXT_VERSUS_END_LAST = 40,    // opponent left, connection lost (MatchEnd order)
};
