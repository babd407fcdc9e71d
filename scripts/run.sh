#!/usr/bin/env bash
# Builds and runs the core headless in real time against the local test peer.
# Extra arguments go to corehost.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target corehost $( [ -f tools/testpeer/main.cpp ] && echo testpeer ) >/dev/null

work=$(mktemp -d /tmp/corerun-XXXXXX)
peer_pid=
cleanup() {
  if [ -n "$peer_pid" ]; then kill "$peer_pid" 2>/dev/null || true; wait "$peer_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

# A returning player's phone, so the title goes the whole road: inquiry,
# lobby, then the game and arena hellos.
args=(--realtime --seconds 12 --returning-player 0 --dump --writable "$work" --assets assets)
if [ -x build/default/tools/testpeer/testpeer ]; then
  build/default/tools/testpeer/testpeer --port-file "$work/ports" --record "$work/peer-frames.log" &
  peer_pid=$!
  for _ in $(seq 50); do [ -s "$work/ports" ] && break; sleep 0.1; done
  port=$(head -n1 "$work/ports" 2>/dev/null || true)
  [ -n "$port" ] && args+=(--inquiry-host 127.0.0.1 --inquiry-port "$port")
fi

set +e
build/default/host/corehost "${args[@]}" "$@"
rc=$?
set -e
[ -n "$peer_pid" ] && echo "test peer recorded its frames in $work/peer-frames.log"
exit $rc
