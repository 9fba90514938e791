#pragma once
// The buttons of the main menu, the argument of MainScene::OnClick_Btn. Achievements,
// leaderboards, Facebook and YouTube have no button on the menu; their handling is there for
// callers that pass them. 7 to 9 do nothing but click.

enum ButtonKind {
    BUTTON_EXIT = 0,
    BUTTON_GAME_SERVICE = 1,
    BUTTON_ACHIEVEMENT = 2,
    BUTTON_LEADERBOARD = 3,
    BUTTON_SHARE = 4,
    BUTTON_FACEBOOK = 5,
    BUTTON_YOUTUBE = 6,
    BUTTON_REWARD_AD = 10,
    BUTTON_MORE_GAME = 11,
    BUTTON_OPTION = 12,
    BUTTON_SHOP = 13,
    BUTTON_MULTI = 14,
    BUTTON_BALL_SHOP = 15,
    BUTTON_100BALLS = 16,
    BUTTON_CLASSIC = 17,
    BUTTON_TREASURE_BOX = 18,
};
