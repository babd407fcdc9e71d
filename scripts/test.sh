#!/usr/bin/env bash
# Builds both presets and runs every test through CTest.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
fail=0
# Drops a command's output but not the stage time printed around it.
quiet() { "$@" >/dev/null; }
stage() { printf '\n=== %s ===\n' "$*"; }
timed() {
  local name=$1; shift
  local t0=$(date +%s)
  "$@"
  local rc=$?
  printf -- '--- %s: %ss (exit %d)\n' "$name" "$(( $(date +%s) - t0 ))" "$rc"
  return $rc
}

stage "packages"
timed deps bash scripts/deps.sh || exit 1

stage "include boundaries"
timed "boundaries rules" python3 scripts/check_includes.py --self-test || fail=1
timed boundaries python3 scripts/check_includes.py || fail=1
timed "message ids rules" python3 scripts/check_message_ids.py --self-test || fail=1
timed "message ids" python3 scripts/check_message_ids.py || fail=1

for preset in default asan; do
  stage "configure $preset"
  timed "configure $preset" quiet cmake --preset "$preset" || { fail=1; continue; }
  # Once: no header depends on the preset's compiler or flags, so the second
  # preset's check would compile the same headers against the same library.
  if [ "$preset" = default ]; then
    stage "headers"
    timed headers python3 scripts/check_headers.py -j "$jobs" --build "build/$preset" || fail=1
  fi
  stage "build $preset"
  timed "build $preset" cmake --build --preset "$preset" -j "$jobs" || { fail=1; continue; }
  stage "test $preset"
  timed "test $preset" ctest --preset "$preset" -j "$jobs" --timeout 300 || fail=1
done

if [ $fail -ne 0 ]; then
  echo "scripts/test.sh: FAILED"
  exit 1
fi
echo "scripts/test.sh: all passed"
