#!/usr/bin/env python3
"""Checks that the game's folders include each other the way the layers allow.

Reads every #include "..." in src/ and host/ and checks, exempting no folder:
  - every include names its folder ("core/MainManager.h", never a bare "MainManager.h") and an
    existing file;
  - the layers point one way: the managers (core/ apart from the start-up routing, audio/,
    persistence/) include no screen, and no routing file; the screens (game/, popups/, menus/,
    consent/, promotion/, bridge/) include each other's folders in no circle; common/ is the
    leaf of the screens and includes none of their folders; only the named routing files in core/
    include screens at will, and the rest of the game reaches the routing through its doors alone
    (SceneRouter, CrossPromotion), never the other routing files;
  - host/ reaches the game only through the bridge (and the promotion's entry points), as the
    phone's host does.
A screen header is one in game/, popups/ or menus/, or one named ...Scene.h or ...Popup.h.

Usage: scripts/check-includes.py [ROOT]   (default: the project folder above this script; a
       folder without src/ in it is taken as src/ itself, host/ beside it)
Prints the screen folders' graph and exits 1 with every wrong include it finds.
"""

import pathlib
import re
import sys

SCREEN_FOLDERS = ["game", "popups", "menus", "consent", "promotion", "bridge"]
MANAGER_FOLDERS = ["core", "audio", "persistence"]
LEAF_FOLDER = "common"
# Files of core/ above every screen: they start the game and route between its scenes.
ROUTING_FILES = {"core/AppDelegate", "core/IntroScene", "core/SceneRouter", "core/CrossPromotion"}
# The routing files a screen may include: a scene is started through SceneRouter, the
# cross-promotion's screens are reached through CrossPromotion.
ROUTING_DOORS = {"core/SceneRouter", "core/CrossPromotion"}
ALWAYS_SCREEN_FOLDERS = {"game", "popups", "menus"}
# What host/ may include of the game besides the bridge: the promotion's entry points.
HOST_ENTRY_POINTS = {"promotion/MoreEntryPoints.h"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SCREEN_NAME = re.compile(r"(Scene|Popup)\.h$")


def stem(path):
    return str(pathlib.PurePosixPath(path).with_suffix(""))


def is_routing(path):
    return stem(path) in ROUTING_FILES


def is_screen_header(include):
    folder = include.split("/")[0]
    game_folder = folder in SCREEN_FOLDERS or folder in MANAGER_FOLDERS or folder == LEAF_FOLDER
    return folder in ALWAYS_SCREEN_FOLDERS or (game_folder and bool(SCREEN_NAME.search(include)))


def read_includes(root, top):
    """(file relative to its top folder, include text) for every include under root/top."""
    found = []
    base = root / top
    for path in sorted(base.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        found.extend((path.relative_to(base).as_posix(), match.group(1)) for match in INCLUDE.finditer(text))
    return found


def find_circles(nodes, edges):
    """Every strongly connected group of more than one folder, as a sorted list."""
    successors = {node: sorted(b for (a, b) in edges if a == node and b in nodes) for node in nodes}
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in successors[node]:
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for node in nodes:
        if node not in index:
            visit(node)
    return groups


def check_qualified(root, top, includes):
    problems = []
    for path, include in includes:
        if "/" not in include:
            problems.append(f"{top}/{path}: include its folder too: \"{include}\"")
        elif not ((root / include).is_file() or (root / "src" / include).is_file()):
            problems.append(f"{top}/{path}: no such file: \"{include}\"")
    return problems


def check_src_layers(includes):
    problems = []
    for path, include in includes:
        folder, target = path.split("/")[0], include.split("/")[0]
        if folder in MANAGER_FOLDERS and not is_routing(path):
            if is_routing(include):
                problems.append(f"src/{path}: a manager includes the start-up routing: \"{include}\"")
            elif is_screen_header(include):
                problems.append(f"src/{path}: a manager includes a screen: \"{include}\"")
        elif not is_routing(path) and is_routing(include) and stem(include) not in ROUTING_DOORS:
            problems.append(f"src/{path}: a screen includes a routing file; go through core/SceneRouter.h: \"{include}\"")
        if folder == LEAF_FOLDER and target in SCREEN_FOLDERS:
            problems.append(f"src/{path}: {LEAF_FOLDER}/ must include no screen folder: \"{include}\"")
    return problems


def screen_folder_edges(includes):
    """(from folder, to folder) -> the first 'file: include' that makes the edge."""
    edges = {}
    for path, include in includes:
        folder, target = path.split("/")[0], include.split("/")[0]
        if folder != target and folder in SCREEN_FOLDERS and target in SCREEN_FOLDERS:
            edges.setdefault((folder, target), f"src/{path}: \"{include}\"")
    return edges


def check_host(includes, src):
    problems = []
    for path, include in includes:
        target = include.split("/")[0]
        if (src / target).is_dir() and target != "bridge" and include not in HOST_ENTRY_POINTS:
            problems.append(f"host/{path}: the host reaches the game only through the bridge: \"{include}\"")
    return problems


def main():
    given = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    root = given if (given / "src").is_dir() else given.parent
    src = root / "src"
    if not src.is_dir():
        print(f"check-includes: no folder {src}", file=sys.stderr)
        return 2
    src_includes = read_includes(root, "src")
    host_includes = read_includes(root, "host") if (root / "host").is_dir() else []

    problems = check_qualified(root, "src", src_includes) + check_qualified(root, "host", host_includes)
    problems += check_src_layers(src_includes) + check_host(host_includes, src)
    edges = screen_folder_edges(src_includes)
    screens = [folder for folder in SCREEN_FOLDERS if (src / folder).is_dir()]
    for group in find_circles(screens, edges):
        lines = [f"  {a} -> {b}  ({edges[(a, b)]})" for (a, b) in sorted(edges) if a in group and b in group]
        problems.append("screen folders in a circle: " + ", ".join(group) + "\n" + "\n".join(lines))

    for folder in screens:
        targets = sorted(b for (a, b) in edges if a == folder)
        print(f"{folder} -> {', '.join(targets) if targets else '(none)'}")
    for problem in problems:
        print(problem, file=sys.stderr)
    if not problems:
        print("every include names its folder; the managers include no screen; the screen folders point one way; "
              "common/ includes none of them; screens reach the routing through its doors; host/ goes through the bridge")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
