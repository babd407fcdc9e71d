#!/usr/bin/env python3
"""Fails when a file includes from a layer above its own.

Layers, lowest first; each may include itself and what it lists."""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

PLATFORM = {"plat", "eng", "skel"}
LOW = PLATFORM | {"corebase"}
GAME = LOW | {"transport", "tables", "game"}
ALLOWED = {
    "plat": {"plat"},
    "eng": {"plat", "eng"},
    "skel": {"plat", "eng", "skel"},
    "corebase": PLATFORM | {"corebase"},
    "transport": LOW | {"transport"},
    "tables": LOW | {"tables"},
    "game": GAME,
    "harness": GAME | {"harness", "testpeer"},
    "host": GAME | {"harness", "host"},
    "testpeer": {"testpeer"},
    "tests": GAME | {"harness", "tests", "testpeer"},
}


def layer_of(rel):
    p = rel.replace(os.sep, "/")
    table = [
        ("platform/app/", "plat"), ("platform/engine/", "eng"), ("platform/skeleton/", "skel"),
        ("framework/Base/", "corebase"), ("framework/Network/", "transport"),
        ("Server/CommonData/", "tables"), ("Classes/", "game"), ("framework/", "game"),
        ("tests/support/", "harness"), ("host/", "host"), ("tools/testpeer/", "testpeer"),
        ("tests/", "tests"), ("bench/", "tests"), ("fuzz/", "tests"),
    ]
    for prefix, name in table:
        if p.startswith(prefix):
            return name
    return None


INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s+<([^>]+)>', re.M)

# Libraries only some layers may use: the picture of the screen is drawn by
# the harness and the host, never by the game.
SYSTEM_ONLY = {
    "cairo": {"harness", "host", "tests"},
    "ft2build": {"harness", "host", "tests"},
}


def main():
    bad = []
    for top in ("platform", "framework", "Server", "Classes", "host", "tools", "tests", "bench", "fuzz"):
        for dirpath, _, files in os.walk(os.path.join(ROOT, top)):
            for f in files:
                if not f.endswith((".h", ".hpp", ".cpp", ".cc", ".inl")):
                    continue
                path = os.path.join(dirpath, f)
                rel = os.path.relpath(path, ROOT)
                mine = layer_of(rel)
                if mine is None:
                    continue
                text = open(path, encoding="utf-8", errors="replace").read()
                for m in INCLUDE.finditer(text):
                    inc = m.group(1)
                    local = os.path.join(dirpath, inc)
                    target = os.path.relpath(local, ROOT) if os.path.exists(local) else inc
                    theirs = layer_of(target)
                    if theirs is None:
                        bad.append(f"{rel}: includes \"{inc}\", which is in no layer")
                    elif theirs not in ALLOWED[mine]:
                        bad.append(f"{rel} ({mine}) reaches up to \"{inc}\" ({theirs})")
                for m in SYSTEM_INCLUDE.finditer(text):
                    inc = m.group(1)
                    lib = inc.split("/")[0].split(".")[0].split("-")[0]
                    if lib in SYSTEM_ONLY and mine not in SYSTEM_ONLY[lib]:
                        bad.append(f"{rel} ({mine}) includes <{inc}>, which only {sorted(SYSTEM_ONLY[lib])} may use")
    for b in bad:
        print(b)
    if bad:
        print(f"{len(bad)} include(s) cross a layer boundary upwards")
        return 1
    print("include boundaries: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
