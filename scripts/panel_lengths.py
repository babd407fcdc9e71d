#!/usr/bin/env python3
"""Prints each panel's length, lines all in, its kind and the median per kind.

A panel is a class derived, directly or not, from PanelBase. Its lines are its
header and source together: a file that holds one panel counts whole to it; a
file that holds several gives each its own blocks (its class declaration, the
definitions of its members, with the comment right above each) and an equal
share of the lines no panel owns (includes, helpers, blank lines).

Kinds, the first that fits:
  animation  runs a Timeline and closes itself (Close(), CloseSlot, Closes())
  list       has a row pool or a list view
  pop-up     is shown modal (ShowAsModal) or is a confirm (from ConfirmPanel)
  other      the rest

  scripts/panel_lengths.py [--root DIR] [--kind KIND] [--sort name|lines]
"""

import argparse
import os
import re
import statistics
import sys

CLASS_RE = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{")
QUALIFIED_RE = re.compile(r"\b(\w+)::")
KINDS = ("animation", "list", "pop-up", "other")


def strip_code(text):
    """The text with comments, strings and character literals blanked out,
    newlines kept, so that braces and names can be counted by line."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:j]))
            i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:j]))
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():
                out.append(c)  # a digit separator
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + " " * (j - i - 2) + c if j - i >= 2 else " " * (j - i))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_sources(root):
    files = {}
    for dirpath, _, names in os.walk(os.path.join(root, "Classes")):
        for name in names:
            if name.endswith((".h", ".cpp")):
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                files[os.path.relpath(path, root)] = (text, strip_code(text))
    return files


def class_bases(files):
    bases = {}
    for _, code in files.values():
        for m in CLASS_RE.finditer(code):
            names = []
            for part in m.group(2).split(","):
                part = re.sub(r"\b(public|protected|private|virtual)\b", "", part)
                part = re.sub(r"<.*", "", part).strip()
                if part:
                    names.append(part.split("::")[-1])
            bases.setdefault(m.group(1), set()).update(names)
    return bases


def derived_from(bases, root_class):
    found = set()
    changed = True
    while changed:
        changed = False
        for cls, parents in bases.items():
            if cls not in found and (root_class in parents or parents & found):
                found.add(cls)
                changed = True
    return found


def line_depths(code):
    """Per line: the brace depth at its start, namespace braces not counted,
    and the depth after it."""
    depths = []
    depth = 0
    stack = []
    pending = ""
    for line in code.split("\n"):
        start = depth
        for ch in line:
            if ch == "{":
                is_namespace = re.search(r"(\bnamespace\b[\w\s:]*|extern\s+\"\s*\")\s*$", pending) is not None
                stack.append(is_namespace)
                if not is_namespace:
                    depth += 1
                pending = ""
            elif ch == "}":
                if stack and not stack.pop():
                    depth -= 1
                pending = ""
            elif ch == ";":
                pending = ""
            else:
                pending += ch
        pending += "\n"
        depths.append((start, depth))
    return depths


def blocks(text, code, panels):
    """(first, last, panel) for each top-level block of a panel in the file,
    the comment lines right above it included."""
    lines = code.split("\n")
    raw = text.split("\n")
    depths = line_depths(code)
    found = []
    i = 0
    while i < len(lines):
        start, _ = depths[i]
        line = lines[i].strip()
        owner = None
        if start == 0 and line and not line.startswith(("#", "using", "namespace", "}")):
            m = re.match(r"(?:template\s*<[^>]*>\s*)?(?:class|struct)\s+(\w+)\b(?!\s*;)", line)
            if m and m.group(1) in panels:
                owner = m.group(1)
            elif not m:
                owner = next((q for q in QUALIFIED_RE.findall(lines[i]) if q in panels), None)
        if owner is None:
            i += 1
            continue
        j = i
        opened = False
        while j < len(lines):
            if "{" in lines[j]:
                opened = True
            if opened and depths[j][1] == 0:
                break
            if not opened and ";" in lines[j] and depths[j][1] == 0:
                break
            j += 1
        first = i
        while first > 0 and raw[first - 1].strip().startswith("//"):
            first -= 1
        found.append((first, min(j, len(lines) - 1), owner))
        i = j + 1
    return found


def lengths(root):
    files = read_sources(root)
    bases = class_bases(files)
    panels = derived_from(bases, "PanelBase")
    confirms = derived_from(bases, "ConfirmPanel") | {"ConfirmPanel"}
    total = {p: 0.0 for p in panels}
    text_of = {p: [] for p in panels}
    home = {}
    for path, (text, code) in sorted(files.items()):
        found = blocks(text, code, panels)
        owners = sorted({b[2] for b in found})
        if not owners:
            continue
        count = len(text.split("\n")) - (1 if text.endswith("\n") else 0)
        for p in owners:
            if path.endswith(".h") or p not in home:
                home[p] = path
        if len(owners) == 1:
            total[owners[0]] += count
            text_of[owners[0]].append(code)
            continue
        owned = set()
        raw = text.split("\n")
        for first, last, p in found:
            total[p] += last - first + 1
            text_of[p].append("\n".join(code.split("\n")[first:last + 1]))
            owned.update(range(first, last + 1))
        shared = count - len([k for k in owned if k < count])
        for p in owners:
            total[p] += shared / len(owners)
        del raw
    result = []
    for p in sorted(panels):
        if p not in home:
            continue
        body = "\n".join(text_of[p])
        if re.search(r"\bTimeline\s*\(", body) and re.search(r"\.Close\s*\(\s*\)|\bCloseSlot\s*\(|\.Closes\s*\(", body):
            kind = "animation"
        elif re.search(r"\bRowPool\b|\bListView\b", body):
            kind = "list"
        elif re.search(r"\bShowAsModal\s*\(", body) or p in confirms:
            kind = "pop-up"
        else:
            kind = "other"
        result.append((p, kind, round(total[p]), home[p]))
    return result


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    ap.add_argument("--kind", choices=KINDS, help="only the panels of this kind")
    ap.add_argument("--sort", choices=("name", "lines"), default="lines")
    args = ap.parse_args()
    rows = lengths(os.path.abspath(args.root))
    shown = [r for r in rows if not args.kind or r[1] == args.kind]
    shown.sort(key=(lambda r: (-r[2], r[0])) if args.sort == "lines" else (lambda r: r[0]))
    for name, kind, count, path in shown:
        print(f"{count:6d}  {kind:<9}  {name:<40} {path}")
    print()
    for kind in KINDS:
        counts = [r[2] for r in rows if r[1] == kind]
        if counts:
            print(f"{kind:<9}  {len(counts):4d} panels  median {statistics.median(counts):g} lines")
    return 0


if __name__ == "__main__":
    sys.exit(main())
