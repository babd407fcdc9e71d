#!/usr/bin/env python3
"""Fails when a file includes from a layer above its own.

Layers, lowest first; each may include itself and what it lists.

Inside the game layer the files stand in sub-layers, lowest first; a game
file includes game files of its own sub-layer or those below it:

  services    Classes/App's services (texts, sounds, stored data, timers,
              caches, helpers), framework/Joystick and framework's own files
  data        Classes/Data
  net         Classes/Net, Classes/Net/Messages
  models      Classes/Player and the models of the feature folders
  views       Classes/Panels, Classes/Hud, Classes/Dialogs and the panels of
              the feature folders
  scenes      Classes/Scenes
  controller  GameController*, Controller*, AppDelegate* and FanOutRoutes of
              Classes/App, framework/Main, framework/External

A feature folder (Battle, Field, Character, ... Options, and Scenes) holds
models and panels side by side; each file is placed by what it is: it is a
view when its name holds "Panel" or "Openers" or starts with "Ui" or "PT" (the
battle field's figures), or when it
(or, for a source file, its header of the same name) declares a class that
derives from PanelBase; every other file of a feature folder is a model (in
Scenes, a scene).

An upward include that stands today is listed in scripts/include_baseline.txt
("file -> include"); the check fails on an upward include the baseline does
not list, and on a baseline line no longer needed, so the list only shrinks.
--prune-baseline drops the lines no longer needed; it never adds one.
--self-test checks these rules on a small tree of its own.
"""
import contextlib
import io
import os
import re
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BASELINE = os.path.join(ROOT, "scripts", "include_baseline.txt")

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
    "tests": GAME | {"harness", "host", "tests", "testpeer"},
}

SUBLAYERS = ["services", "data", "net", "models", "views", "scenes", "controller"]
RANK = {name: i for i, name in enumerate(SUBLAYERS)}

# Folders whose every file is of one sub-layer.
FOLDER_SUBLAYER = [
    ("Classes/Data/", "data"),
    ("Classes/Net/", "net"),
    ("Classes/Player/", "models"),
    ("Classes/Panels/", "views"),
    ("Classes/Hud/", "views"),
    ("Classes/Dialogs/", "views"),
    ("framework/Main/", "controller"),
    ("framework/External/", "controller"),
    ("framework/Joystick/", "services"),
]
# Classes/App: the root controller's files; the rest are services.
APP_CONTROLLER = ("GameController", "Controller", "AppDelegate", "FanOutRoutes")
PANEL_CLASS = re.compile(r'^\s*class\s+\w+\s*(?:final\s*)?:[^{;]*\bPanelBase\b', re.M)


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


def derives_from_panel(path):
    stem, ext = os.path.splitext(path)
    candidates = [path] + ([stem + ".h"] if ext != ".h" else [])
    for c in candidates:
        full = os.path.join(ROOT, c)
        if os.path.exists(full) and PANEL_CLASS.search(open(full, encoding="utf-8", errors="replace").read()):
            return True
    return False


def is_view_file(p):
    name = os.path.splitext(os.path.basename(p))[0]
    return ("Panel" in name or "Openers" in name or name.startswith(("Ui", "PT"))
            or derives_from_panel(p))


_sublayer_cache = {}


def sublayer_of(rel):
    """The game sub-layer of a game file, from the rules in the docstring."""
    p = rel.replace(os.sep, "/")
    if p in _sublayer_cache:
        return _sublayer_cache[p]
    result = None
    for prefix, name in FOLDER_SUBLAYER:
        if p.startswith(prefix):
            result = name
            break
    if result is None:
        if p.startswith("Classes/App/"):
            name = os.path.basename(p)
            result = "controller" if name.startswith(APP_CONTROLLER) else "services"
        elif p.startswith("Classes/Scenes/"):
            result = "views" if is_view_file(p) else "scenes"
        elif p.startswith("Classes/"):
            result = "views" if is_view_file(p) else "models"
        elif p.startswith("framework/"):
            result = "services"
    _sublayer_cache[p] = result
    return result


INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s+<([^>]+)>', re.M)

# Libraries only some layers may use: the picture of the screen is drawn by
# the harness and the host, never by the game.
SYSTEM_ONLY = {
    "cairo": {"harness", "host", "tests"},
    "ft2build": {"harness", "host", "tests"},
}


def read_baseline():
    entries = set()
    if not os.path.exists(BASELINE):
        return entries
    for line in open(BASELINE, encoding="utf-8"):
        line = line.strip()
        if line and not line.startswith("#"):
            entries.add(line)
    return entries


def write_baseline(entries):
    with open(BASELINE, "w", encoding="utf-8") as f:
        f.write("# Upward includes inside the game that stand today (scripts/check_includes.py).\n")
        f.write("# This list only shrinks: a line no longer needed fails the check.\n")
        for e in sorted(entries):
            f.write(e + "\n")


def use_root(root):
    global ROOT, BASELINE
    ROOT = root
    BASELINE = os.path.join(root, "scripts", "include_baseline.txt")
    _sublayer_cache.clear()


def main(argv):
    if "--self-test" in argv:
        return self_test()
    if "--root" in argv:
        use_root(os.path.abspath(argv[argv.index("--root") + 1]))
    bad = []
    upward = {}  # "file -> include": "(sub-layer) ... (sub-layer)"
    for top in ("platform", "framework", "Server", "Classes", "host", "tools", "tests", "bench", "fuzz"):
        for dirpath, _, files in os.walk(os.path.join(ROOT, top)):
            for f in files:
                if not f.endswith((".h", ".hpp", ".cpp", ".cc", ".inl")):
                    continue
                path = os.path.join(dirpath, f)
                rel = os.path.relpath(path, ROOT).replace(os.sep, "/")
                mine = layer_of(rel)
                if mine is None:
                    continue
                text = open(path, encoding="utf-8", errors="replace").read()
                for m in INCLUDE.finditer(text):
                    inc = m.group(1)
                    local = os.path.join(dirpath, inc)
                    target = os.path.relpath(local, ROOT) if os.path.exists(local) else inc
                    target = target.replace(os.sep, "/")
                    theirs = layer_of(target)
                    if theirs is None:
                        bad.append(f"{rel}: includes \"{inc}\", which is in no layer")
                    elif theirs not in ALLOWED[mine]:
                        bad.append(f"{rel} ({mine}) reaches up to \"{inc}\" ({theirs})")
                    elif mine == "game" and theirs == "game":
                        a, b = sublayer_of(rel), sublayer_of(target)
                        if RANK[b] > RANK[a]:
                            upward[f"{rel} -> {target}"] = f"{rel} ({a}) reaches up to \"{inc}\" ({b})"
                for m in SYSTEM_INCLUDE.finditer(text):
                    inc = m.group(1)
                    lib = inc.split("/")[0].split(".")[0].split("-")[0]
                    if lib in SYSTEM_ONLY and mine not in SYSTEM_ONLY[lib]:
                        bad.append(f"{rel} ({mine}) includes <{inc}>, which only {sorted(SYSTEM_ONLY[lib])} may use")

    baseline = read_baseline()
    if "--prune-baseline" in argv:
        kept = baseline & upward.keys()
        write_baseline(kept)
        print(f"scripts/include_baseline.txt: {len(baseline)} line(s), {len(kept)} kept")
        return 0

    for key in sorted(upward):
        if key not in baseline:
            bad.append(upward[key] + ", not in scripts/include_baseline.txt")
    stale = sorted(baseline - upward.keys())
    for key in stale:
        bad.append(f"scripts/include_baseline.txt: \"{key}\" is no longer an upward include; remove the line")
    for b in bad:
        print(b)
    if bad:
        print(f"{len(bad)} include boundary fault(s)")
        return 1
    print(f"include boundaries: ok ({len(upward)} upward include(s) inside the game left in the baseline)")
    return 0


def self_test():
    """The rules on a tree made here: each case is the files, the baseline
    and the fault lines the check must print (none for a pass)."""
    panel_h = "#pragma once\n#include \"Classes/Panels/PanelBase.h\"\nclass ShopPanel : public PanelBase {};\n"
    fixed = {
        "Classes/Panels/PanelBase.h": "#pragma once\n",
        "Classes/App/GameController.h": "#pragma once\n",
        "Classes/App/TextManager.h": "#pragma once\n",
        "Classes/Scenes/WorldScene.h": "#pragma once\n",
        "Classes/Player/World.h": "#pragma once\n",
        "framework/Main/GameManager.h": "#pragma once\n",
    }
    inc = lambda *names: "".join(f'#include "{n}"\n' for n in names)
    cases = [
        ("a model includes services and the net below it",
         {"Classes/Guild/Guild.cpp": inc("Classes/App/TextManager.h", "Classes/Player/World.h")}, [], []),
        ("a model reaching the controller fails",
         {"Classes/Guild/Guild.cpp": inc("Classes/App/GameController.h")}, [],
         ['Classes/Guild/Guild.cpp (models) reaches up to "Classes/App/GameController.h" (controller)']),
        ("a feature file deriving from PanelBase is a view, and so is its source",
         {"Classes/Guild/Shop.h": panel_h, "Classes/Guild/Shop.cpp": inc("Classes/Guild/Shop.h"),
          "Classes/Player/Uses.cpp": inc("Classes/Guild/Shop.h")}, [],
         ['Classes/Player/Uses.cpp (models) reaches up to "Classes/Guild/Shop.h" (views)']),
        ("openers and panels by name are views; a view may not reach a scene",
         {"Classes/Guild/GuildOpeners.cpp": inc("Classes/Scenes/WorldScene.h"),
          "Classes/Scenes/ScenePanel.h": inc("Classes/Guild/GuildOpeners.cpp")}, [],
         ['Classes/Guild/GuildOpeners.cpp (views) reaches up to "Classes/Scenes/WorldScene.h" (scenes)']),
        ("the battle field's figures are views, above the models",
         {"Classes/Battle/PTPet.cpp": inc("Classes/Panels/PanelBase.h"),
          "Classes/Battle/Battle.cpp": inc("Classes/Battle/PTPet.cpp")}, [],
         ['Classes/Battle/Battle.cpp (models) reaches up to "Classes/Battle/PTPet.cpp" (views)']),
        ("the controller's files of App are above the scenes, its services below the data",
         {"Classes/App/GameControllerX.cpp": inc("Classes/Scenes/WorldScene.h"),
          "Classes/App/TextManager.cpp": inc("Classes/Player/World.h")}, [],
         ['Classes/App/TextManager.cpp (services) reaches up to "Classes/Player/World.h" (models)']),
        ("a listed upward include passes",
         {"Classes/Player/World.cpp": inc("framework/Main/GameManager.h")},
         ["Classes/Player/World.cpp -> framework/Main/GameManager.h"], []),
        ("a baseline line no longer needed fails",
         {"Classes/Player/World.cpp": inc("Classes/App/TextManager.h")},
         ["Classes/Player/World.cpp -> framework/Main/GameManager.h"],
         ['scripts/include_baseline.txt: "Classes/Player/World.cpp -> framework/Main/GameManager.h" is no longer '
          'an upward include; remove the line']),
    ]
    failed = 0
    saved = (ROOT, BASELINE)
    for what, files, baseline, want in cases:
        with tempfile.TemporaryDirectory() as root:
            for rel, text in {**fixed, **files}.items():
                os.makedirs(os.path.dirname(os.path.join(root, rel)), exist_ok=True)
                with open(os.path.join(root, rel), "w", encoding="utf-8") as f:
                    f.write(text)
            os.makedirs(os.path.join(root, "scripts"))
            with open(os.path.join(root, "scripts", "include_baseline.txt"), "w", encoding="utf-8") as f:
                f.write("".join(b + "\n" for b in baseline))
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                rc = main(["--root", root])
            got = [l.replace(", not in scripts/include_baseline.txt", "") for l in out.getvalue().splitlines()
                   if not l.startswith("include boundar") and "fault(s)" not in l]
            if got != want or rc != (1 if want else 0):
                failed += 1
                print(f"self-test FAILED: {what}\n  want {want}\n  got  {got} (exit {rc})")
    use_root(saved[0])
    print(f"include rules: {len(cases) - failed} of {len(cases)} cases as expected")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
