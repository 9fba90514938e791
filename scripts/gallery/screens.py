"""The gallery's screens: each one a name, a caption and the way the game reaches it.

A screen is reached only through the game's own command line: the arguments (`--start`,
`--autoplay` ...), an input script from inputs/, a fixture folder from fixtures/ whose files are
copied into the fresh data folder before the run, and the build's sample cross-promotion set
served on loopback. `frames` is how long the run lasts; a screen with `after_end` instead runs
until the game has ended (found by a first run with --stop-at-result) and then that many frames
more (negative: before the end), and its input script may place events relative to the end
("E+240 down 467 875"). The more-games scene shows only once its pictures are cached, so its
screen runs again on the same data folder until the downloads have landed (`attempts`).
`expect` names what the state dump must show, so a screen that was not reached fails instead of
passing as a picture of something else: "scene", "popups", and dotted paths into the dump
("result.outcome").

To add a screen, add a row here (and its input script or fixture); then
scripts/update-references.sh draws its reference pictures.
"""

from dataclasses import dataclass

LANGUAGES = ["ko", "en", "ja", "zh-CN", "zh-TW", "de", "it", "es",
             "fr", "id", "pt", "vi", "tr", "th", "ru", "hi"]
# The languages the visual checks compare against committed references: all of them.
CHECKED_LANGUAGES = LANGUAGES

WON, LOST, DRAWN = 1, 0, 2
RESULT_SETTLED = 240  # frames after the game end: the stars and the reward gauge have stopped


@dataclass(frozen=True)
class Screen:
    name: str
    caption: str
    args: list
    expect: dict
    frames: int = 0
    after_end: int = None
    input: str = None
    fixture: str = None
    seed: int = None  # else the gallery's own
    promotion: bool = False  # --promo-url of the build's sample set, served on loopback
    attempts: int = 1  # runs on the same data folder until the screen is reached
    agreed: bool = True  # start with the terms agreed and the consent given: no screen in the way
    languages: tuple = None  # the languages the screen exists in (None: all of them)

    def shown_in(self, language):
        return self.languages is None or language in self.languages


def play(name, caption, start, frames, popups=(), extra=(), expect=None, **reach):
    """A play-scene screen a fixed number of frames after `--start start`."""
    return Screen(name, caption, ["--start", start, *extra], frames=frames,
                  expect={"scene": "GameScene", "popups": list(popups), **(expect or {})}, **reach)


def game_end(name, caption, start, expect, popups=("GameResultPopup",), offset=RESULT_SETTLED, autoplay=True,
             **reach):
    """A play-scene screen `offset` frames after the game has ended (the bot plays unless told not to)."""
    return Screen(name, caption, ["--start", start] + (["--autoplay"] if autoplay else []), after_end=offset,
                  expect={"scene": "GameScene", "popups": list(popups), **expect}, **reach)


def menu(name, caption, frames, popups=(), args=(), **reach):
    """A main-menu screen of a returning player (the intro leads to the menu, not to stage 1)."""
    return Screen(name, caption, list(args), frames=frames, fixture="returning-player",
                  expect={"scene": "MainScene", "popups": list(popups)}, **reach)


SCREENS = [
    Screen("terms", "Terms agreement: a Korean player's first start", [], frames=20, agreed=False,
           languages=("ko",), expect={"scene": "AgreeScene", "popups": []}),
    # A player in Germany is asked at every start until agreeing (here past the Korean terms).
    Screen("consent", "Consent screen: a first start in Germany", ["--country", "de"], frames=20, agreed=False,
           fixture="terms-agreed", expect={"scene": "GdprScene", "popups": []}),
    Screen("intro", "Intro: the maker's logo", [], frames=40, expect={"scene": "IntroScene", "popups": []}),
    Screen("tuning", "Developer tuning screen (--start tuning)", ["--start", "tuning"], frames=20,
           expect={"scene": "TuningScene", "popups": []}),
    play("stage-aim", "Stage 1: aiming, the finger held on the board", "stage:1", 260, input="aim.txt"),
    play("stage-shot", "Stage 1: mid-shot, the volley in flight", "stage:1", 290, input="shot.txt"),
    game_end("stage-clear", "Stage 1 cleared: three stars, a rewarded advertisement ready", "stage:1",
             {"result.outcome": WON, "result.stars": 3}),
    game_end("stage-clear-treasure", "Stage 1 cleared: the treasure box opened from the result popup's gift",
             "stage:1", {"result.outcome": WON}, popups=("GameResultPopup", "TresureBoxPopup"),
             offset=RESULT_SETTLED + 60, input="result-treasure.txt"),
    game_end("stage-continue", "Stage 500 lost: the continue offer counting down", "stage:500", {},
             popups=("ContinuePopup",), offset=-120),
    game_end("stage-fail", "Stage 500 failed: the result without stars", "stage:500",
             {"result.outcome": LOST, "result.stars": 0}),
    play("stage-colour-scheme-2", "Stage 1301 in block colour scheme 2, for colour-blind players", "stage:1301", 60,
         extra=["--colour-scheme", "2"]),
    play("hundred-shot", "Hundred balls: mid-shot", "hundred", 330, extra=["--autoplay"]),
    game_end("hundred-end", "Hundred balls: the game's end", "hundred", {"result.outcome": WON}),
    play("classic-shot", "Classic: mid-shot", "classic", 330, extra=["--autoplay"]),
    game_end("classic-end", "Classic: the game's end with the best score", "classic", {"result.outcome": LOST}),
    play("versus-shot", "Versus on map 60: mid-match, the opponent's count at the top", "versus:60", 420,
         extra=["--autoplay"], expect={"versus.outcome": None}),
    game_end("versus-won", "Versus won: every block broken before the opponent", "versus:60",
             {"result.outcome": WON, "versus.outcome": WON}, fixture="ghost-full-board"),
    game_end("versus-lost", "Versus lost: the recorded opponent broke its blocks first", "versus:60",
             {"result.outcome": LOST, "versus.outcome": LOST}, fixture="ghost-quick-opponent"),
    game_end("versus-draw", "Versus drawn: time is up with equal counts, neither side shot", "versus:60",
             {"result.outcome": DRAWN, "versus.outcome": DRAWN}, autoplay=False, fixture="ghost-full-board"),
    play("pause", "Pause popup: guide line 1, sound on", "stage:1", 300, ["GamePausePopup"], input="pause.txt"),
    play("pause-style2-sound-off", "Pause popup: guide line 2, sound off", "stage:1", 330, ["GamePausePopup"],
         input="pause-style2-sound-off.txt"),
    play("pause-help", "Help popup opened from the pause popup", "stage:1", 320, ["GamePausePopup"],
         input="pause-help.txt"),
    play("pause-leave", "Leave question after the pause popup's main-menu button", "stage:1", 320,
         ["MessagePopup"], input="pause-leave.txt"),
    play("ball-shop", "Ball shop opened from the play scene's ball button", "stage:1", 320, ["ShopPopup"],
         input="shop.txt"),
    menu("menu", "Main menu: the stage list at stage 1, a returning player", 150),
    menu("menu-options", "Main menu: the options slide menu", 220, ["GameOptionPopup"], input="menu-options.txt"),
    menu("menu-game-services", "Main menu: the game-services slide menu", 220, ["GameCenterPopup"],
         input="menu-game-services.txt"),
    menu("menu-leaderboards", "Game-services slide menu: the host's leaderboards panel", 300,
         input="menu-leaderboards.txt"),
    menu("menu-achievements", "Game-services slide menu: the host's achievements panel", 300,
         input="menu-achievements.txt"),
    menu("menu-treasure", "Main menu: the play-time treasure box", 220, ["TresureBoxPopup"],
         input="menu-treasure.txt"),
    menu("menu-shop", "Main menu: the ruby shop", 220, ["ShopPopup"], input="menu-shop.txt"),
    menu("menu-ball-shop", "Main menu: the ball shop", 220, ["ShopPopup"], input="menu-ball-shop.txt"),
    menu("menu-rewarded-ad", "Main menu: the host's rewarded advertisement counting down", 400,
         input="menu-reward.txt"),
    menu("menu-versus-no-relay", "Main menu: versus with no relay to play through, the matchmaking popup "
         "waiting before it plays a recorded opponent", 260, ["MultiMatchPopup"], input="menu-versus.txt"),
    menu("menu-versus-waiting", "Main menu: versus through a relay that does not answer yet, the matchmaking "
         "popup waiting with its rolling flags", 260, ["MultiMatchPopup"], args=["--versus-server", "127.0.0.1:9"],
         input="menu-versus.txt"),
    # Paced at 60 frames a second: a headless start is far quicker than the pictures' downloads.
    Screen("more-games", "More-games scene: the sample promotion set, reached from the intro by chance",
           ["--realtime", "--country", "us"], frames=200, seed=23, fixture="returning-player", promotion=True,
           attempts=20,
           expect={"scene": "MoreScene", "popups": [], "layout": "tall"}),
    menu("menu-consent-review", "Consent review from the options slide menu, a player in Germany", 240,
         ["GameOptionPopup", "GdprPopup"], args=["--country", "de"], input="menu-consent-review.txt"),
    menu("menu-consent-withdraw", "Consent review: the notice after disagreeing", 300,
         ["GameOptionPopup", "GdprPopup"], args=["--country", "de"], input="menu-consent-withdraw.txt"),
    menu("menu-exit", "Main menu: the exit dialog after the back key", 200, ["ExitGamePopup"], input="menu-exit.txt"),
]


def screens_named(names):
    """The screens in table order, all of them when `names` is empty; unknown names raise."""
    if not names:
        return list(SCREENS)
    known = {screen.name: screen for screen in SCREENS}
    unknown = [name for name in names if name not in known]
    if unknown:
        raise ValueError("unknown screen(s): " + ", ".join(unknown))
    return [screen for screen in SCREENS if screen.name in names]
