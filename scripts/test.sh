#!/usr/bin/env bash
# Builds both presets and runs every test through CTest.
#
# The builds take every core and are what the run waits on; the tests wait
# on the test peer and on real time as often as they compute. So the
# sanitizer build runs at the lowest priority beside the default tests and
# takes the cores they leave idle, and the header check (once: no header
# depends on the preset) at the lowest priority beside them both, going on
# beside the sanitizer tests when it is not done. Compilers of one build,
# the tests and the header check fit the machine's memory together; the
# two builds do not, so the default build runs alone. The tests run in
# batches, a process for about ten of a binary's tests (the "-batched" test
# presets), rather than one process each.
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
  # The load when the stage ends: a time taken beside other work reads so.
  local load
  read -r load _ </proc/loadavg 2>/dev/null || load=?
  printf -- '--- %s: %ss (exit %d, load %s)\n' "$name" "$(( $(date +%s) - t0 ))" "$rc" "$load"
  return $rc
}
# behind NAME CMD...: runs a stage at the lowest priority in the background,
# its output kept until `joined NAME` prints it and gives its exit code.
behind() {
  local name=$1; shift
  ( renice -n 19 -p "$BASHPID" >/dev/null; timed "$name" "$@" ) >"$logs/${name// /_}.out" 2>&1 &
  echo $! >"$logs/${name// /_}.pid"
}
joined() {
  local name=$1
  wait "$(cat "$logs/${name// /_}.pid")"
  local rc=$?
  stage "$name"
  cat "$logs/${name// /_}.out"
  return $rc
}

stage "packages"
timed deps bash scripts/deps.sh || exit 1

stage "include boundaries"
timed "boundaries rules" python3 scripts/check_includes.py --self-test || fail=1
timed boundaries python3 scripts/check_includes.py || fail=1
timed "message ids rules" python3 scripts/check_message_ids.py --self-test || fail=1
timed "message ids" python3 scripts/check_message_ids.py || fail=1

stage "configure"
timed "configure default" quiet cmake --preset default || fail=1
timed "configure asan" quiet cmake --preset asan || fail=1

stage "build default"
built_default=0
timed "build default" cmake --build --preset default -j "$jobs" && built_default=1
behind headers python3 scripts/check_headers.py -j "$jobs" --build build/default
if [ $built_default -eq 1 ]; then
  behind "build asan" cmake --build --preset asan -j "$jobs"
  stage "test default"
  timed "test default" ctest --preset default-batched -j "$jobs" --timeout 300 || fail=1
  joined "build asan" && built_asan=1 || built_asan=0
else
  fail=1
  stage "build asan"
  timed "build asan" cmake --build --preset asan -j "$jobs" && built_asan=1 || built_asan=0
fi
if [ $built_asan -eq 1 ]; then
  stage "test asan"
  timed "test asan" ctest --preset asan-batched -j "$jobs" --timeout 300 || fail=1
else
  fail=1
fi
joined headers || fail=1

if [ $fail -ne 0 ]; then
  echo "scripts/test.sh: FAILED"
  exit 1
fi
echo "scripts/test.sh: all passed"
