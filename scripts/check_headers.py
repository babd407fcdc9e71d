#!/usr/bin/env python3
"""Fails when a header does not compile on its own.

Each header is compiled as a translation unit that includes only it (twice,
so a missing include guard shows too), with -fsyntax-only and the include
path and defines the build gives its sources, several at a time.

  scripts/check_headers.py [-j N] [--build DIR] [--compiler CXX] [HEADER...]
"""
import argparse
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TOPS = ("platform", "framework", "Server", "Classes", "host", "tools", "tests", "bench", "fuzz")
HEADER_EXT = (".h", ".hpp")


def headers():
    out = []
    for top in TOPS:
        for dirpath, dirs, files in os.walk(os.path.join(ROOT, top)):
            dirs[:] = [d for d in dirs if d != "fixtures"]
            for f in files:
                if f.endswith(HEADER_EXT):
                    out.append(os.path.relpath(os.path.join(dirpath, f), ROOT))
    return sorted(out)


def build_flags(build_dir):
    """The language, include and define flags of the build's own sources."""
    path = os.path.join(build_dir, "compile_commands.json")
    try:
        commands = json.load(open(path))
    except (OSError, ValueError) as e:
        sys.exit(f"check_headers: cannot read {path} ({e}); configure the default preset first")
    flags, compiler = [], None
    for entry in commands:
        args = entry.get("arguments") or shlex.split(entry["command"])
        compiler = compiler or args[0]
        i = 1
        while i < len(args):
            a = args[i]
            if a in ("-isystem", "-I", "-D", "-include"):
                pair = [a, args[i + 1]]
                i += 1
            elif a.startswith(("-I", "-D", "-std=")) or a == "-pthread":
                pair = [a]
            else:
                pair = []
            i += 1
            if pair and pair not in flags:
                flags.append(pair)
    return compiler, [x for p in flags for x in p]


def check(compiler, flags, header):
    unit = f'#include "{header}"\n#include "{header}"\n'
    p = subprocess.run([compiler, "-x", "c++", "-fsyntax-only", *flags, "-"], input=unit, cwd=ROOT,
                       capture_output=True, text=True)
    return header, p.returncode, p.stderr


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("-j", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--build", default=os.path.join(ROOT, "build", "default"))
    ap.add_argument("--compiler")
    ap.add_argument("headers", nargs="*")
    args = ap.parse_args()
    compiler, flags = build_flags(args.build)
    compiler = args.compiler or compiler
    todo = args.headers or headers()
    failed = []
    with ThreadPoolExecutor(max_workers=max(1, args.j)) as pool:
        for header, rc, err in pool.map(lambda h: check(compiler, flags, h), todo):
            if rc != 0:
                failed.append(header)
                print(f"--- {header} does not compile on its own:\n{err}")
    if failed:
        print(f"{len(failed)} of {len(todo)} header(s) do not compile on their own: " + " ".join(failed))
        return 1
    print(f"headers: all {len(todo)} compile on their own")
    return 0


if __name__ == "__main__":
    sys.exit(main())
