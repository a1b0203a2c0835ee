#!/usr/bin/env python3
"""Checks that the includes of src/ run one way, from the front ends down to
the core, and that no file includes itself round a cycle.

Each folder of src/ is a layer with a rank; a file may include files of its
own folder or of a folder with a lower rank, never one above. Front ends of
the same rank (the screens and the command line) may not include each other.
The folders of ui/ are ranked the same way among themselves.
Exits 1 and lists every offending include; 0 when the graph is clean.
Usage: check_layers.py [SRC_FOLDER]
"""

import pathlib
import re
import sys

# Lowest first: a layer sees only the layers before it.
RANKS = {
    "core": 0,
    "model": 1,
    "addressbook": 2,
    "managers": 3,
    "blog": 4,
    "users": 5,
    "services": 6,
    "ui": 7,
    "cli": 7,
    "app": 8,
}

# Inside the screens: the shared widgets first, the main window last.
UI_RANKS = {
    "widgets": 0,
    "navigation": 1,
    "tools": 1,
    "users": 2,
    "writer": 2,
    "tasks": 2,
    "activities": 2,
    "contacts": 2,
    "blog": 2,
    # The document editor is the post editor applied to documents.
    "documents": 3,
    "main": 4,
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCE_ENDINGS = {".h", ".hpp", ".cpp", ".cc"}


def layer_of(relative: pathlib.PurePosixPath) -> str:
    return relative.parts[0]


def ui_folder_of(relative: pathlib.PurePosixPath):
    """The screens' folder of a file under ui/, or None."""
    if relative.parts[0] != "ui" or len(relative.parts) < 3:
        return None
    return relative.parts[1]


def resolve(src: pathlib.Path, including: pathlib.Path, name: str):
    """The file of src/ that an include names, or None for one outside."""
    beside = including.parent / name
    if beside.is_file():
        return beside.resolve()
    rooted = src / name
    if rooted.is_file():
        return rooted.resolve()
    return None


def main() -> int:
    root = pathlib.Path(__file__).resolve().parent.parent
    src = (pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "src").resolve()
    files = sorted(p.resolve() for p in src.rglob("*") if p.suffix in SOURCE_ENDINGS)

    problems = []
    graph = {}
    for path in files:
        relative = pathlib.PurePosixPath(path.relative_to(src).as_posix())
        layer = layer_of(relative)
        if layer not in RANKS:
            problems.append(f"{relative}: folder '{layer}' has no place among the layers")
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        edges = []
        for match in INCLUDE.finditer(text):
            target = resolve(src, path, match.group(1))
            if target is None:
                continue
            target_relative = pathlib.PurePosixPath(target.relative_to(src).as_posix())
            target_layer = layer_of(target_relative)
            edges.append(target)
            if target_layer == layer == "ui":
                here, there = ui_folder_of(relative), ui_folder_of(target_relative)
                if here not in UI_RANKS:
                    problems.append(f"{relative}: screens' folder '{here}' has no rank")
                elif there in UI_RANKS and there != here:
                    if UI_RANKS[there] > UI_RANKS[here]:
                        problems.append(f"{relative}: includes {target_relative}, a rank above it")
                    elif UI_RANKS[there] == UI_RANKS[here]:
                        problems.append(f"{relative}: includes {target_relative}, a folder beside it")
                continue
            if target_layer == layer:
                continue
            if target_layer not in RANKS:
                continue
            if RANKS[target_layer] > RANKS[layer]:
                problems.append(f"{relative}: includes {target_relative}, a layer above it")
            elif RANKS[target_layer] == RANKS[layer]:
                problems.append(f"{relative}: includes {target_relative}, a front end beside it")
        graph[path] = edges

    # Include cycles between files, layers apart or not.
    state = {}
    stack = []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for target in graph.get(node, []):
            if state.get(target) == 1:
                cycle = stack[stack.index(target):] + [target]
                names = " -> ".join(str(p.relative_to(src)) for p in cycle)
                problems.append(f"include cycle: {names}")
            elif target not in state:
                visit(target)
        stack.pop()
        state[node] = 2

    sys.setrecursionlimit(10000)
    for path in files:
        if path not in state:
            visit(path)

    for line in problems:
        print(line)
    if problems:
        print(f"check_layers: {len(problems)} problem(s)", file=sys.stderr)
        return 1
    print(f"check_layers: {len(files)} files, includes run one way")
    return 0


if __name__ == "__main__":
    sys.exit(main())
