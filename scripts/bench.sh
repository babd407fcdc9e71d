#!/usr/bin/env bash
# Runs every benchmark fully and prints each as a ratio to its baseline (the
# benchmark of the same binary whose name ends in "Baseline"; with several,
# the one whose name shares the longest beginning with it), with the label
# a benchmark gives itself (the frame step's says which ratio it is for).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" >/dev/null
for b in build/default/bench/bench_*; do
  [ -x "$b" ] || continue
  out=$(mktemp)
  "$b" --benchmark_format=json --benchmark_out="$out" --benchmark_out_format=json >/dev/null
  python3 - "$out" "$(basename "$b")" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
rows = [b for b in data["benchmarks"] if b.get("run_type", "iteration") == "iteration"]
import os
bases = [b for b in rows if b["name"].split("/")[0].endswith("Baseline")]
print(sys.argv[2])
for b in rows:
    base = max(bases, key=lambda x: len(os.path.commonprefix([x["name"], b["name"]])), default=None)
    t = b["real_time"]
    ratio = f"{t / base['real_time']:.2f}x baseline" if base and base["real_time"] > 0 else "no baseline"
    label = f"  ({b['label']})" if b.get("label") else ""
    print(f"  {b['name']:<50} {t:12.1f} {b['time_unit']}  {ratio}{label}")
PY
  rm -f "$out"
done
