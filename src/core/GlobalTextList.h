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
    TEXT_TREASURE_WAIT = 37,      // toast: the treasure box opens in "{time}"
    TEXT_VERSUS_END_FIRST = 38,   // how a versus match ended, on its result: cleared, time up,
    TEXT_VERSUS_END_LAST = 41,    // opponent left, connection lost (MatchEnd order)
    // The desktop host's own words ("{n}" stands for a number).
    TEXT_SHARE_MESSAGE = 42,      // what sharing hands on, before the game's page address
    TEXT_SHARE_COPIED = 43,       // toast: the share text is on the clipboard
    TEXT_STORE_PAGE = 44,         // toast captions of pages no browser could open
    TEXT_MAKER_PAGE = 45,
    TEXT_MORE_GAMES_PAGE = 46,
    TEXT_CONSENT_PAGE = 47,
    TEXT_LEADERBOARDS = 48,       // the records panel's titles and lines
    TEXT_ACHIEVEMENTS = 49,
    TEXT_CLASSIC_BEST = 50,
    TEXT_STAGES_CLEARED = 51,
    TEXT_STARS = 52,
    TEXT_VERSUS_WINS = 53,
    TEXT_STAR_ACHIEVEMENT = 54,
    TEXT_TAP_TO_CLOSE = 55,
    TEXT_REWARD_COUNTDOWN = 56,   // the rewarded advertisement
    TEXT_REWARD_EARNED = 57,
    TEXT_HOUSE_AD = 58,           // caption of the house advertisements
    TEXT_SHARE = 59,              // toast: the share text, where no clipboard takes it
    TEXT_NO_AD_READY = 60,        // toast: a rewarded advertisement asked for while none is loaded
    TEXT_NO_OPPONENT = 61,        // toast: a versus invitation with no opponent to play
    TEXT_MORE_GAMES_TITLE = 62,   // the more-games screen's title
};
