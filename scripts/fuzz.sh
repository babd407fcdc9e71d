#!/usr/bin/env bash
# Fuzzes every target for a long run in the sanitizer build: scripts/fuzz.sh
# [minutes per target, default 1]. Prints each target's runs, runs per second
# and the new entries of its working corpus (build/asan/fuzz/corpus_<target>,
# kept between runs). An input that crashes, leaks, hangs or runs out of
# memory is copied into fuzz/corpus/<target>/, where the default build's
# replay test runs it from then on; the script then exits non-zero.
set -uo pipefail
cd "$(dirname "$0")/.."

minutes=${1:-1}
if ! seconds=$(awk -v m="$minutes" 'BEGIN { if (m !~ /^[0-9]*\.?[0-9]+$/ || m <= 0) exit 1; s = int(m * 60 + 0.5); print (s < 1 ? 1 : s) }'); then
  echo "usage: scripts/fuzz.sh [minutes per target]" >&2
  exit 2
fi

bash scripts/deps.sh || exit 1
cmake --preset asan >/dev/null || exit 1
targets=$(find fuzz -maxdepth 1 -name '*.cpp' ! -name ReplayMain.cpp -printf '%f\n' | sed 's/\.cpp$//' | sort)
cmake --build --preset asan -j 6 $(for t in $targets; do printf -- '--target fuzz_%s ' "$t"; done) >/dev/null || {
  echo "scripts/fuzz.sh: build failed" >&2
  exit 1
}

export TZ=UTC
export ASAN_OPTIONS="detect_stack_use_after_return=1:detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

logs=$(mktemp -d /tmp/fuzz-logs-XXXXXX)
found=0
stat() { sed -n "s/^stat::$1: *//p" "$2" | tail -n1; }
span="$(( seconds / 60 )) min"
[ $(( seconds % 60 )) -ne 0 ] && span="$span $(( seconds % 60 )) s"
[ "$seconds" -lt 60 ] && span="$seconds s"
printf '%s per target, logs in %s\n\n' "$span" "$logs"
printf '%-20s %12s %10s %12s %10s  %s\n' target runs runs/s "new entries" corpus result
for t in $targets; do
  bin=build/asan/fuzz/fuzz_$t
  work=build/asan/fuzz/corpus_$t
  art=$(mktemp -d "$logs/$t-artifacts-XXXXXX")
  mkdir -p "$work"
  ls "$work" | sort >"$logs/$t.before"
  # The flags of the fuzz tests (fuzz/CMakeLists.txt, CORE_FUZZ_FLAGS).
  "$bin" -entropic_feature_frequency_threshold=1 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$art/" "$work" "fuzz/corpus/$t" >"$logs/$t.log" 2>&1
  rc=$?
  runs=$(stat number_of_executed_units "$logs/$t.log")
  rate=$(stat average_exec_per_sec "$logs/$t.log")
  # Entries of the working corpus that were not there before (the fuzzer's own
  # count includes inputs it replaced by shorter ones).
  added=$(ls "$work" | sort | comm -13 "$logs/$t.before" - | wc -l)
  if [ -z "$runs" ]; then
    # No final statistics: take the last progress line ("#1234 ... exec/s: 567").
    last=$(grep -E '^#[0-9]+' "$logs/$t.log" | tail -n1)
    runs=$(sed -n 's/^#\([0-9]*\).*/\1/p' <<<"$last")
    rate=$(sed -n 's/.*exec\/s: \([0-9]*\).*/\1/p' <<<"$last")
  fi
  result=ok
  kept=()
  for f in "$art"/*; do
    [ -f "$f" ] || continue
    kind=$(basename "$f" | sed 's/-.*//')
    name="$kind-$(date -u +%Y%m%d)-$(sha1sum "$f" | cut -c1-12)"
    cp "$f" "fuzz/corpus/$t/$name"
    kept+=("fuzz/corpus/$t/$name")
  done
  if [ ${#kept[@]} -gt 0 ]; then
    result="FOUND ${kept[*]}"
    found=1
  elif [ $rc -ne 0 ]; then
    result="FAILED (exit $rc, see $logs/$t.log)"
    found=1
  fi
  printf '%-20s %12s %10s %12s %10s  %s\n' "$t" "${runs:-?}" "${rate:-?}" "${added:-?}" \
    "$(find "$work" -type f | wc -l)" "$result"
done

if [ $found -ne 0 ]; then
  echo
  echo "scripts/fuzz.sh: failing inputs found; each kept one is now a regression case of the default build's replay test"
  exit 1
fi
echo
echo "scripts/fuzz.sh: no failing input found"
