#!/usr/bin/env python3
"""Checks that the game's screen folders include each other one way only.

Reads every #include "folder/File.h" under src/ and builds the graph of folders. The screen
folders (game, popups, menus, consent, promotion, bridge) must form no circle; what they share
lives in common/, which includes none of them. The managers may call each other and the start-up
routing in core/ sits above every scene, so edges through core/, audio/ and persistence/ are not
part of the check.

Usage: scripts/check-includes.py [SRC_DIR]   (default: src/ beside this script)
Prints the screen folders' graph and exits 1 with every circle or wrong include it finds.
"""

import pathlib
import re
import sys

SCREEN_FOLDERS = ["game", "popups", "menus", "consent", "promotion", "bridge"]
LEAF_FOLDER = "common"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([A-Za-z_]+)/[^"]+"', re.MULTILINE)


def read_edges(src):
    """(from folder, to folder) -> the first 'file: include' line that makes the edge."""
    edges = {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        folder = path.relative_to(src).parts[0]
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(text):
            target = match.group(1)
            if target != folder and (src / target).is_dir():
                edges.setdefault((folder, target), f"{path.relative_to(src)}: {match.group(0).strip()}")
    return edges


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


def main():
    src = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "src"
    if not src.is_dir():
        print(f"check-includes: no folder {src}", file=sys.stderr)
        return 2
    edges = read_edges(src)
    screens = [folder for folder in SCREEN_FOLDERS if (src / folder).is_dir()]
    problems = []

    for group in find_circles(screens, edges):
        lines = [f"  {a} -> {b}  ({edges[(a, b)]})" for (a, b) in sorted(edges) if a in group and b in group]
        problems.append("screen folders in a circle: " + ", ".join(group) + "\n" + "\n".join(lines))
    for (a, b), where in sorted(edges.items()):
        if a == LEAF_FOLDER and b in SCREEN_FOLDERS:
            problems.append(f"{LEAF_FOLDER}/ must include no screen folder: {where}")

    for folder in screens:
        targets = sorted(b for (a, b) in edges if a == folder and b in screens)
        print(f"{folder} -> {', '.join(targets) if targets else '(none)'}")
    for problem in problems:
        print(problem, file=sys.stderr)
    if not problems:
        print("the screen folders point one way; common/ includes none of them")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
