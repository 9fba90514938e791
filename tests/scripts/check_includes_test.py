#!/usr/bin/env python3
"""scripts/check-includes.py on a small tree shaped like the game's: the clean tree passes, and
each planted wrong include (a circle of screen folders, a manager including a screen or the
routing, a screen including a routing file other than SceneRouter, common/ including a screen
folder, a bare or dangling include, the host going around the bridge) fails it with its own
message."""

import pathlib
import subprocess
import sys
import tempfile

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-includes.py"

TREE = {
    "src/common/TemplateSingleton.h": [],
    "src/core/MainManager.h": ["common/TemplateSingleton.h"],
    "src/core/MainManager.cpp": ["core/MainManager.h", "bridge/NetworkManager.h"],
    "src/core/SceneRouter.cpp": ["core/SceneRouter.h", "menus/MainScene.h", "game/GameScene.h"],
    "src/core/SceneRouter.h": [],
    "src/core/IntroScene.cpp": ["core/IntroScene.h", "core/SceneRouter.h"],
    "src/core/IntroScene.h": [],
    "src/core/TextManager.h": ["common/TemplateSingleton.h"],
    "src/common/JsonDocument.h": [],
    "src/popups/HelpPopup.h": ["bridge/NetworkManager.h"],
    "src/audio/AudioManager.cpp": ["core/MainManager.h"],
    "src/persistence/FileManager.cpp": ["common/TemplateSingleton.h"],
    "src/bridge/NetworkManager.h": ["common/TemplateSingleton.h"],
    "src/consent/GdprPopup.h": ["bridge/NetworkManager.h"],
    "src/menus/MainScene.h": ["core/MainManager.h", "core/SceneRouter.h", "consent/GdprPopup.h"],
    "src/game/GameScene.h": ["menus/MainScene.h", "bridge/NetworkManager.h"],
    "host/DesktopHost.h": ["bridge/NetworkManager.h"],
    "host/DesktopHost.cpp": ["host/DesktopHost.h"],
}

# (name, file, include planted in it, what the check must say)
PLANTED = [
    ("circle of screen folders", "src/menus/MainScene.h", "game/GameScene.h", "screen folders in a circle: game, menus"),
    ("manager to screen", "src/core/MainManager.cpp", "menus/MainScene.h", "a manager includes a screen"),
    ("manager to a popup", "src/audio/AudioManager.cpp", "consent/GdprPopup.h", "a manager includes a screen"),
    ("manager to routing", "src/persistence/FileManager.cpp", "core/SceneRouter.h", "includes the start-up routing"),
    ("screen to routing", "src/consent/GdprPopup.h", "core/IntroScene.h", "a screen includes a routing file"),
    ("common to routing", "src/common/TemplateSingleton.h", "core/IntroScene.h", "a screen includes a routing file"),
    ("common to screen folder", "src/common/TemplateSingleton.h", "bridge/NetworkManager.h", "common/ must include no"),
    ("bare include", "src/game/GameScene.h", "MainScene.h", "include its folder too"),
    ("dangling include", "src/menus/MainScene.h", "menus/Nothing.h", "no such file"),
    ("host around the bridge", "host/DesktopHost.cpp", "core/AppDelegate.h", "only through the bridge"),
    ("host to a manager", "host/DesktopHost.cpp", "core/TextManager.h", "only through the bridge"),
    ("host to a popup", "host/DesktopHost.cpp", "popups/HelpPopup.h", "only through the bridge"),
    ("host to the leaf", "host/DesktopHost.cpp", "common/JsonDocument.h", "only through the bridge"),
]


def write_tree(root, planted=None):
    for name, includes in TREE.items():
        lines = [f'#include "{include}"' for include in includes]
        if planted and planted[0] == name:
            lines.append(f'#include "{planted[1]}"')
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def run(root):
    result = subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)
    return result.returncode, result.stderr


def main():
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder) / "clean"
        write_tree(root)
        code, errors = run(root)
        if code != 0:
            failures.append(f"the clean tree fails (exit {code}):\n{errors}")
        for index, (name, file, include, message) in enumerate(PLANTED):
            root = pathlib.Path(folder) / f"planted{index}"
            write_tree(root, (file, include))
            code, errors = run(root)
            if code != 1 or message not in errors:
                failures.append(f"{name}: exit {code}, expected 1 with '{message}', got:\n{errors}")
    for failure in failures:
        print(failure, file=sys.stderr)
    print(f"{len(PLANTED) - len(failures)} of {len(PLANTED)} planted includes caught" if not failures else "")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
