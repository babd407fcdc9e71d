#!/usr/bin/env bash
# Runs every benchmark fully and prints each as a ratio to its baseline (the
# benchmark of the same binary whose name ends in "Baseline"; with several,
# the one whose name shares the longest beginning with it), with the label
# a benchmark gives itself (the frame step's says which ratio it is for).
# A binary with lobby-frame cases runs each of its benchmarks several times,
# interleaved in random order, so the machine's drift falls on all alike;
# each is then printed as its median run, with the spread of its runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" >/dev/null
for b in build/default/bench/bench_*; do
  [ -x "$b" ] || continue
  out=$(mktemp)
  repeat=()
  if "$b" --benchmark_list_tests=true | grep -q LobbyFrame; then
    repeat=(--benchmark_repetitions=5 --benchmark_enable_random_interleaving=true)
  fi
  "$b" "${repeat[@]}" --benchmark_format=json --benchmark_out="$out" --benchmark_out_format=json >/dev/null
  python3 - "$out" "$(basename "$b")" <<'PY'
import json, os, statistics, sys
data = json.load(open(sys.argv[1]))
runs = {}  # name -> its iteration rows, in the order they ran
for b in data["benchmarks"]:
    if b.get("run_type", "iteration") == "iteration" and "error_message" not in b:
        runs.setdefault(b.get("run_name", b["name"]), []).append(b)
median = {name: statistics.median(r["real_time"] for r in rows) for name, rows in runs.items()}
bases = [name for name in runs if name.split("/")[0].endswith("Baseline")]
print(sys.argv[2])
order = lambda item: (item[1][0].get("family_index", 0), item[1][0].get("per_family_instance_index", 0))
for name, rows in sorted(runs.items(), key=order):
    base = max(bases, key=lambda x: len(os.path.commonprefix([x, name])), default=None)
    t = median[name]
    ratio = "no baseline"
    if base and median[base] > 0:
        ratio = f"{t / median[base]:.2f}x baseline"
        if len(rows) > 1:
            low, high = (min(r["real_time"] for r in rows) / median[base], max(r["real_time"] for r in rows) / median[base])
            ratio += f" (median of {len(rows)} runs, {low:.2f}-{high:.2f}x)"
    label = f"  ({rows[0]['label']})" if rows[0].get("label") else ""
    print(f"  {name:<50} {t:12.1f} {rows[0]['time_unit']}  {ratio}{label}")
PY
  rm -f "$out"
done
