/*
 * Numbers agreed with the host: the ids that go out as the first argument of a request, and the
 * achievement and leaderboard numbers sent along with two of them. Both sides must use the same
 * values, so an existing entry keeps its number, and a new one takes a number that is still free.
 * The values have gaps and are written out one by one, so nothing may count through them.
 */
#pragma once
// The message ids of the requests the game sends to its host (NetworkManager's Send...).

enum HostRequestId : int {
    kRequestMultiplay = 20,
    kRequestMultiplayMapIndex = 21,
    kRequestGameStandby = 22,
    kRequestGameRemainBlock = 23,
    kRequestGameRematch = 27,
    kRequestGameExit = 28,
    kRequestGameStartRematch = 29,
    kRequestGameFinish = 30,
    kRequestUUID = 35,
    kRequestAppName = 36,
    kRequestAppVersion = 37,
    kRequestSignIn = 40,
    kRequestSignOut = 41,
    kRequestGooglePlaySave = 42,
    kRequestGooglePlayLoad = 43,
    kRequestReward = 53,
    kRequestInviteFriends = 60,
    kRequestInvites = 61,
    kRequestLeaderboards = 70,
    kRequestAchievements = 71,
    kRequestLeaderboardRecord = 77,
    kRequestAchievementRecord = 78,
    kRequestShowMidAd = 80,
    kRequestHideMidAd = 81,
    kRequestShowBarAd = 82,
    kRequestHideBarAd = 83,
    kRequestFullAd = 84,
    kRequestRewardAd = 85,
    kRequestFacebook = 90,
    kRequestYoutube = 91,
    kRequestShare = 92,
    kRequestToastMessage = 93,
    kRequestQuickToastMessage = 94,
    kRequestReview = 102,
    kRequestMoreGame = 103,
    kRequestHelp = 118,
};

// The bridge's achievement and leaderboard numbers (first integer of ids 78 and 77).
enum achievementType : int {
    ACHIEVEMENT_STAR_10 = 0,
    ACHIEVEMENT_STAR_100 = 1,
    ACHIEVEMENT_STAR_500 = 2,
    ACHIEVEMENT_STAR_1000 = 3,
    ACHIEVEMENT_STAR_1500 = 4,
};

// These numbers overlap with achievementType, so the message id has to tell which list is meant.
enum leaderboardType : int {
    LEADERBOARD_TOTAL_STAR = 0,
    LEADERBOARD_CLASSIC_SCORE = 1,
    LEADERBOARD_VERSUS_WIN = 2,
};
