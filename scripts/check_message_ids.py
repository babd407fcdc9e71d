#!/usr/bin/env python3
"""Fails when a view or scene file compares a message id outside its rows.

A view (a panel, a HUD display, a figure) or a scene says what it hears in
its kHears rows, {GameMessage::X, &Class::handler}, or in its catalogue
row's hears; a `case GameMessage::X:` or an `id == ArenaMessage::Y` in its
code is a second list of the same ids that drifts from the first. Each
comparison counts: a case label or an ==/!= against an id of GameMessage,
ArenaMessage or ClientEvent (or their short names G, A, C).

The comparisons that stand today are counted per file in
scripts/message_id_baseline.txt ("file count"); the check fails on a file
whose count is above its line, on a file with comparisons and no line, and
on a line above the file's count, so the list only shrinks.
--prune-baseline lowers the lines to the counts and drops the empty ones;
it never raises one. --self-test checks these rules on a small tree of its
own.
"""
import contextlib
import io
import os
import re
import sys
import tempfile

import check_includes

ROOT = check_includes.ROOT
BASELINE = os.path.join(ROOT, "scripts", "message_id_baseline.txt")

ID = r'(?:GameMessage|ArenaMessage|ClientEvent|G|A|C)::[A-Z]\w*'
COMPARISON = re.compile(r'\bcase\s+' + ID + r'\s*:|[!=]=\s*' + ID + r'\b|\b' + ID + r'\s*[!=]=')
LINE_COMMENT = re.compile(r'//[^\n]*')
BLOCK_COMMENT = re.compile(r'/\*.*?\*/', re.S)


def view_files():
    out = []
    for base in ("Classes",):
        for dirpath, _, names in os.walk(os.path.join(ROOT, base)):
            for n in sorted(names):
                if not n.endswith((".h", ".cpp")):
                    continue
                rel = os.path.relpath(os.path.join(dirpath, n), ROOT).replace(os.sep, "/")
                if check_includes.sublayer_of(rel) in ("views", "scenes"):
                    out.append(rel)
    return sorted(out)


def count(rel):
    text = open(os.path.join(ROOT, rel), encoding="utf-8", errors="replace").read()
    text = LINE_COMMENT.sub("", BLOCK_COMMENT.sub("", text))
    return len(COMPARISON.findall(text))


def read_baseline():
    lines = {}
    if not os.path.exists(BASELINE):
        return lines
    for raw in open(BASELINE, encoding="utf-8"):
        raw = raw.strip()
        if not raw or raw.startswith("#"):
            continue
        name, n = raw.rsplit(" ", 1)
        lines[name] = int(n)
    return lines


def write_baseline(lines):
    with open(BASELINE, "w", encoding="utf-8") as f:
        f.write("# Message-id comparisons that stand in view and scene files, by file;\n")
        f.write("# scripts/check_message_ids.py keeps the counts from growing.\n")
        for name in sorted(lines):
            f.write("%s %d\n" % (name, lines[name]))


def use_root(root):
    global ROOT, BASELINE
    ROOT = root
    BASELINE = os.path.join(root, "scripts", "message_id_baseline.txt")
    check_includes.use_root(root)


def main(argv):
    if "--self-test" in argv:
        return self_test()
    prune = "--prune-baseline" in argv
    baseline = read_baseline()
    counts = {rel: count(rel) for rel in view_files()}
    failures = []
    for rel, n in counts.items():
        allowed = baseline.get(rel, 0)
        if n > allowed:
            failures.append("%s: %d message-id comparisons outside its rows (%d stand); hear them in kHears"
                            % (rel, n, allowed))
    stale = {name: n for name, n in baseline.items() if counts.get(name, 0) < n}
    if prune:
        kept = {name: min(n, counts.get(name, 0)) for name, n in baseline.items()}
        write_baseline({name: n for name, n in kept.items() if n > 0})
        stale = {}
    for name, n in sorted(stale.items()):
        failures.append("%s: the baseline says %d, the file has %d; run with --prune-baseline"
                        % (name, n, counts.get(name, 0)))
    for f in failures:
        print(f)
    total = sum(counts.values())
    print("message ids: %d comparisons in %d view and scene files%s"
          % (total, sum(1 for n in counts.values() if n), ", FAILED" if failures else ""))
    return 1 if failures else 0


def self_test():
    cases = [
        ("rows and a catalogue's hears count nothing",
         {"Classes/Hud/UiThing.cpp": "const Hears<UiThing> UiThing::kHears[] = {{G::A1, &UiThing::a}};\n"
                                     "X y = {ByHud(GameMessage::B2)};\n"}, {}, 0),
        ("a case label and an equality count, comments do not",
         {"Classes/Hud/UiThing.cpp": "switch (id) { case GameMessage::A1: break; }\n"
                                     "if (p.type() == ArenaMessage::B2) {}\n"
                                     "// case GameMessage::C3:\n/* id == C::D4 */\n"}, {"Classes/Hud/UiThing.cpp": 2}, 0),
        ("a new comparison fails",
         {"Classes/Hud/UiThing.cpp": "if (C::E5 != id) {}\n"}, {}, 1),
        ("a line above the count fails",
         {"Classes/Hud/UiThing.cpp": "\n"}, {"Classes/Hud/UiThing.cpp": 1}, 1),
        ("a model's comparisons are not a view's",
         {"Classes/Guild/Guild.cpp": "case GameMessage::A1:\n"}, {}, 0),
        ("a feature folder's panel is a view",
         {"Classes/Guild/GuildPanel.cpp": "case GameMessage::A1:\n"}, {}, 1),
    ]
    bad = 0
    saved = (ROOT, BASELINE)
    for name, files, baseline, expected in cases:
        with tempfile.TemporaryDirectory() as tmp:
            for rel, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(tmp, rel)), exist_ok=True)
                open(os.path.join(tmp, rel), "w").write(text)
            os.makedirs(os.path.join(tmp, "scripts"), exist_ok=True)
            use_root(tmp)
            if baseline:
                write_baseline(baseline)
            with contextlib.redirect_stdout(io.StringIO()):
                got = main([])
            use_root(saved[0])
        if got != expected:
            print("self-test failed: %s (exit %d, wanted %d)" % (name, got, expected))
            bad += 1
    print("message ids self-test: %d of %d cases%s" % (len(cases) - bad, len(cases), " FAILED" if bad else " pass"))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
