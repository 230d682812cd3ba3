#!/usr/bin/env python3
"""Checks that every #include of src/ points down the layers of docs/architecture.md.

Each file belongs to a layer by its path; an include may point to its own layer or to one below it, never above.
Includes are resolved as the compiler does: beside the including file first, then from src/. Standard and package
headers (<...> that are not in src/) are not checked.

usage: tools/layers/check.py [--known FILE]

With --known, the includes listed in FILE (one "includer -> included" a line, as this prints them) are reported but do
not fail the check; any other that points up does. The list only shrinks: an entry that no longer points up is
reported as one to remove.
"""
import os
import re
import sys

# Top first. A path's layer is that of the first pattern it matches.
LAYERS = [
    ("app", [r"app/"]),
    ("presentation", [r"frontend/", r"hud/", r"[a-z]+/windows/", r"[a-z]+/map/", r"[a-z]+/legacy/"]),
    ("clock rules", [r"clock/rules/"]),
    ("tasks rules", [r"tasks/rules/"]),
    ("firm rules", [r"firm/rules/"]),
    ("family rules", [r"family/rules/"]),
    ("market rules", [r"market/rules/"]),
    ("travel rules", [r"travel/rules/"]),
    ("people rules", [r"people/rules/"]),
    ("core rules", [r"core/rules/"]),
    ("core services", [r"core/services/"]),
    ("core state", [r"core/state/", r"core/[^/]+$"]),
    ("data and formats", [r"data/", r"formats/"]),
    ("engine", [r"engine/"]),
]
PATTERNS = [(index, re.compile("^" + p)) for index, (_, patterns) in enumerate(LAYERS) for p in patterns]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def layer_of(path):
    for index, pattern in PATTERNS:
        if pattern.match(path):
            return index
    return None


def resolve(src, includer, name):
    beside = os.path.normpath(os.path.join(os.path.dirname(includer), name))
    if os.path.isfile(os.path.join(src, beside)):
        return beside
    if os.path.isfile(os.path.join(src, name)):
        return os.path.normpath(name)
    return None


def upward_includes(src):
    found = []
    for root, _, files in os.walk(src):
        for file in sorted(files):
            if not file.endswith((".h", ".cpp", ".inc")):
                continue
            includer = os.path.relpath(os.path.join(root, file), src)
            own = layer_of(includer)
            if own is None:
                continue
            with open(os.path.join(root, file), encoding="utf-8") as lines:
                for number, line in enumerate(lines, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    included = resolve(src, includer, match.group(2))
                    if included is None:
                        continue
                    theirs = layer_of(included)
                    if theirs is not None and theirs < own:
                        found.append((includer, included, number, LAYERS[own][0], LAYERS[theirs][0]))
    return found


def main(arguments):
    known = set()
    if arguments[:1] == ["--known"] and len(arguments) == 2:
        with open(arguments[1], encoding="utf-8") as lines:
            known = {line.strip() for line in lines if line.strip() and not line.startswith("#")}
    elif arguments:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    src = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")
    found = upward_includes(os.path.normpath(src))
    pairs = {f"{includer} -> {included}" for includer, included, *_ in found}
    new = [f for f in found if f"{f[0]} -> {f[1]}" not in known]
    for includer, included, number, own, theirs in new:
        print(f"src/{includer}:{number}: includes src/{included}, which is above it ({own} includes {theirs})")
    waiting = len(pairs & known)
    if waiting:
        print(f"{waiting} known includes still point up (tools/layers/known.txt); they are to go")
    for gone in sorted(known - pairs):
        print(f"no longer points up, remove it from the known list: {gone}")
    return 1 if new else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
