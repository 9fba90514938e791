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
    // The desktop host's own words ("{n}" stands for a number).
    TEXT_SHARE_MESSAGE = 37,      // what sharing hands on, before the game's page address
    TEXT_SHARE_COPIED = 38,       // toast: the share text is on the clipboard
    TEXT_STORE_PAGE = 39,         // toast captions of pages no browser could open
    TEXT_MAKER_PAGE = 40,
    TEXT_MORE_GAMES_PAGE = 41,
    TEXT_CONSENT_PAGE = 42,
    TEXT_LEADERBOARDS = 43,       // the records panel's titles and lines
    TEXT_ACHIEVEMENTS = 44,
    TEXT_CLASSIC_BEST = 45,
    TEXT_STAGES_CLEARED = 46,
    TEXT_STARS = 47,
    TEXT_VERSUS_WINS = 48,
    TEXT_STAR_ACHIEVEMENT = 49,
    TEXT_TAP_TO_CLOSE = 50,
    TEXT_REWARD_COUNTDOWN = 51,   // the rewarded advertisement
    TEXT_REWARD_EARNED = 52,
    TEXT_HOUSE_AD = 53,           // caption of the house advertisements
    TEXT_SHARE = 54,              // toast: the share text, where no clipboard takes it
    TEXT_NO_AD_READY = 55,        // toast: a rewarded advertisement asked for while none is loaded
};
