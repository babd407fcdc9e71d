#!/usr/bin/env bash
# Builds both presets and runs every test through CTest.
#
# The header check needs no core of its own: it runs at the lowest priority
# beside the default tests and takes the cores they leave idle (tests that
# wait on a peer, the run's last seconds). The builds stay on their own:
# beside another build or the tests their compilers would want more memory
# than the machine holds.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
fail=0
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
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
# behind NAME CMD...: runs a stage at the lowest priority in the background,
# its output kept until `joined NAME` prints it and gives its exit code.
behind() {
  local name=$1; shift
  ( timed "$name" nice -n 19 "$@" ) >"$logs/$name.out" 2>&1 &
  echo $! >"$logs/$name.pid"
}
joined() {
  local name=$1
  wait "$(cat "$logs/$name.pid")"
  local rc=$?
  stage "$name"
  cat "$logs/$name.out"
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
  stage "build $preset"
  built=0
  timed "build $preset" cmake --build --preset "$preset" -j "$jobs" && built=1
  # Once: no header depends on the preset's compiler or flags, so the second
  # preset's check would compile the same headers against the same library.
  if [ "$preset" = default ]; then
    behind headers python3 scripts/check_headers.py -j "$jobs" --build "build/$preset"
  fi
  if [ $built -eq 1 ]; then
    stage "test $preset"
    timed "test $preset" ctest --preset "$preset" -j "$jobs" --timeout 300 || fail=1
  else
    fail=1
  fi
  if [ "$preset" = default ]; then
    joined headers || fail=1
  fi
done

if [ $fail -ne 0 ]; then
  echo "scripts/test.sh: FAILED"
  exit 1
fi
echo "scripts/test.sh: all passed"
