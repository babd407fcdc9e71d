#!/usr/bin/env python3
"""Writes the headless build's sprite sheets from assets/sheets.txt.

The headless run draws no pixels, so a sheet is a frame list and a small
plain texture: each frame is a 16 x 16 cell of the texture, and what counts
is its size (the "sourceSize"), which a sprite or button takes as its content
size and which panels place their children by fractions of. A frame is
listed once, with the size the layout that shows it needs (a full-screen
background at the 1280 x 720 design size).

  scripts/make_sheets.py           write assets/<sheet>.plist and .png
  scripts/make_sheets.py --check   fail when a shipped sheet differs from
                                   the list, or when a picture name the game's
                                   code spells out is in no shipped sheet and
                                   is no picture file of its own; the names
                                   are listed
  scripts/make_sheets.py --self-test  the check on a small tree of its own

assets/sheets.txt: "sheet <name>" starts a sheet; each line after it is
"<frame name> <width>x<height>"; '#' starts a comment.
"""
import os
import re
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CODE_DIRS = ["Classes", "framework"]
CELL = 16
COLUMNS = 16

# A picture name spelled out whole in the code; names built from a format
# ("cloud_%d.png") are not whole names and are left out.
NAME = re.compile(r'"([A-Za-z0-9_.\-/]+\.png)"')


def read_manifest(path):
    """[(sheet, [(frame, w, h)])] in file order; raises ValueError on a bad line."""
    sheets = []
    seen = {}
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            words = line.split()
            if words[0] == "sheet":
                if len(words) != 2:
                    raise ValueError("%s:%d: sheet <name>" % (path, number))
                sheets.append((words[1], []))
                continue
            m = re.fullmatch(r"(\d+)x(\d+)", words[1]) if len(words) == 2 else None
            if not sheets or not m or int(m.group(1)) <= 0 or int(m.group(2)) <= 0:
                raise ValueError("%s:%d: <frame name> <width>x<height> under a sheet" % (path, number))
            name = words[0]
            key = (sheets[-1][0], name)
            if key in seen:
                raise ValueError("%s:%d: %s listed twice in %s (line %d)" % (path, number, name, key[0], seen[key]))
            seen[key] = number
            sheets[-1][1].append((name, int(m.group(1)), int(m.group(2))))
    return sheets


def plist_text(sheet, frames):
    rows = max(1, (len(frames) + COLUMNS - 1) // COLUMNS)
    width = CELL * COLUMNS if len(frames) > COLUMNS else CELL * max(1, len(frames))
    out = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', "<dict>",
           "    <key>frames</key>", "    <dict>"]
    for i, (name, w, h) in enumerate(frames):
        x, y = CELL * (i % COLUMNS), CELL * (i // COLUMNS)
        out += ["        <key>%s</key>" % name, "        <dict>",
                "            <key>frame</key><string>{{%d,%d},{%d,%d}}</string>" % (x, y, CELL, CELL),
                "            <key>offset</key><string>{0,0}</string>",
                "            <key>rotated</key><false/>",
                "            <key>sourceSize</key><string>{%d,%d}</string>" % (w, h),
                "        </dict>"]
    out += ["    </dict>", "    <key>metadata</key>", "    <dict>",
            "        <key>format</key><integer>2</integer>",
            "        <key>textureFileName</key><string>%s.png</string>" % sheet,
            "        <key>size</key><string>{%d,%d}</string>" % (width, CELL * rows),
            "    </dict>", "</dict>", "</plist>", ""]
    return "\n".join(out), (width, CELL * rows)


def png_bytes(width, height, rgb=(96, 104, 120)):
    """A plain opaque picture of one colour."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    row = b"\x00" + bytes(rgb) * width
    raw = row * height
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def wanted_files(sheets):
    """{relative path: bytes} of every file the list makes."""
    files = {}
    for sheet, frames in sheets:
        text, size = plist_text(sheet, frames)
        files[sheet + ".plist"] = text.encode("utf-8")
        files[sheet + ".png"] = png_bytes(*size)
    return files


def names_in_code(root):
    """{picture name: first "file:line" that spells it out} over the game's code."""
    found = {}
    for top in CODE_DIRS:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for f in sorted(files):
                if not f.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(folder, f)
                with open(path, encoding="utf-8", errors="replace") as src:
                    for number, line in enumerate(src, 1):
                        for m in NAME.finditer(line):
                            found.setdefault(m.group(1), "%s:%d" % (os.path.relpath(path, root), number))
    return found


def shipped_frames(assets):
    """Every frame name of every shipped sheet."""
    names = set()
    key = re.compile(r"^\s*<key>([^<]+)</key>\s*$")
    for f in os.listdir(assets):
        if not f.endswith(".plist"):
            continue
        with open(os.path.join(assets, f), encoding="utf-8", errors="replace") as src:
            depth = 0
            for line in src:
                # Frame names are the keys two dictionaries down.
                m = key.match(line)
                if m and depth == 2:
                    names.add(m.group(1))
                depth += line.count("<dict>") - line.count("</dict>")
    return names


def missing_names(root):
    """[(name, where)] of the code's picture names no shipped sheet or file holds."""
    assets = os.path.join(root, "assets")
    have = shipped_frames(assets)
    out = []
    for name, where in sorted(names_in_code(root).items()):
        if name in have or os.path.isfile(os.path.join(assets, name)):
            continue
        out.append((name, where))
    return out


def check(root=ROOT, out=print):
    assets = os.path.join(root, "assets")
    ok = True
    try:
        sheets = read_manifest(os.path.join(assets, "sheets.txt"))
    except (OSError, ValueError) as e:
        out(str(e))
        return False
    for rel, data in sorted(wanted_files(sheets).items()):
        try:
            with open(os.path.join(assets, rel), "rb") as f:
                same = f.read() == data
        except OSError:
            same = False
        if not same:
            out("assets/%s is not what assets/sheets.txt makes: run scripts/make_sheets.py" % rel)
            ok = False
    missing = missing_names(root)
    for name, where in missing:
        out("%s (%s) is in no shipped sheet" % (name, where))
    if missing:
        out("%d picture names the code uses are missing from the shipped sheets" % len(missing))
        ok = False
    if ok:
        out("sheets: every picture name the code spells out is shipped")
    return ok


def write(root=ROOT):
    assets = os.path.join(root, "assets")
    sheets = read_manifest(os.path.join(assets, "sheets.txt"))
    for rel, data in sorted(wanted_files(sheets).items()):
        path = os.path.join(assets, rel)
        try:
            with open(path, "rb") as f:
                if f.read() == data:
                    continue
        except OSError:
            pass
        with open(path, "wb") as f:
            f.write(data)
    return True


def self_test():
    """The check on a small tree of its own: what it must find, and must not."""
    import tempfile
    failures = []

    def expect(what, cond):
        if not cond:
            failures.append(what)

    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "assets"))
        os.makedirs(os.path.join(root, "Classes", "Pet"))
        with open(os.path.join(root, "Classes", "Pet", "Hall.cpp"), "w") as f:
            f.write('Sprite("bg_hall.png");\nButton("back.png", "");\nformat("cloud_%d.png", i);\n'
                    'Sprite::fromFile("tiles.png");\n')
        with open(os.path.join(root, "assets", "tiles.png"), "wb") as f:
            f.write(png_bytes(1, 1))
        manifest = os.path.join(root, "assets", "sheets.txt")
        with open(manifest, "w") as f:
            f.write("# a comment\nsheet ui_hall\nbg_hall.png 1280x720  # the background\n")
        write(root)
        lines = []
        expect("a name no sheet holds fails the check", not check(root, lines.append))
        expect("it is listed with where the code names it",
               any(l.startswith("back.png (Classes/Pet/Hall.cpp:2)") for l in lines))
        expect("shipped, formatted and file names are not listed",
               not any(l.startswith(("bg_hall.png", "cloud_", "tiles.png")) for l in lines))
        with open(manifest, "a") as f:
            f.write("back.png 150x60\n")
        lines = []
        expect("a sheet older than the list fails the check", not check(root, lines.append))
        expect("and names the sheet", any("assets/ui_hall.plist" in l for l in lines))
        write(root)
        lines = []
        expect("the written sheets pass", check(root, lines.append))
        plist = open(os.path.join(root, "assets", "ui_hall.plist")).read()
        expect("a frame carries its size", "<string>{1280,720}</string>" in plist and "<string>{150,60}</string>" in plist)
        expect("the frame names are what the check reads",
               shipped_frames(os.path.join(root, "assets")) == {"bg_hall.png", "back.png"})
        for bad in ["back.png 150x60\n", "sheet\n", "x.png 0x5\n", "x.png 5x\n"]:
            with open(manifest, "w") as f:
                f.write("sheet ui_hall\nback.png 150x60\n" + bad)
            try:
                read_manifest(manifest)
                failures.append("a bad line is refused: %r" % bad)
            except ValueError:
                pass
    for f in failures:
        print("self-test: " + f)
    if not failures:
        print("self-test: the sheet check finds what it must")
    return not failures


if __name__ == "__main__":
    args = sys.argv[1:]
    if args == ["--check"]:
        sys.exit(0 if check() else 1)
    if args == ["--self-test"]:
        sys.exit(0 if self_test() else 1)
    if args:
        print(__doc__)
        sys.exit(2)
    sys.exit(0 if write() else 1)
