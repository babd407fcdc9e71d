#!/usr/bin/env bash
# Builds and runs the core headless in real time against the local test peer.
#   scripts/run.sh [main|new-player|field] [corehost arguments...]
# main (the default): the main road of a returning player from the logo to
# the lobby region entered in the world scene (assets/host/main-road.script).
# The phone keeps its data in build/default/phone (CORE_PHONE to choose
# another folder), so a second run finds the tables cached and downloads none.
# new-player: the road of a new player (assets/host/new-player.script) on a
# fresh phone every time, with English chosen: the title with every table
# downloaded and the agreement, character making with its three tutorials,
# the nickname and the customizing, the world scene and the lobby region.
# field: the returning player's road on a fresh phone (its tables hold the
# first map's fields), then the lobby's tutorial, the world map, the region
# window entering a field, the scripted fight, the return button and the
# lobby again (assets/host/field-road.script).
# Extra arguments go to corehost.
# Exit codes: 0 the lobby region was entered; 10+N the road's step N failed
# (the host names it); 20 the test peer did not start; others: corehost's.
set -euo pipefail
cd "$(dirname "$0")/.."
road=main
case "${1:-}" in
  main|new-player|field) road=$1; shift ;;
  -*|"") ;;
  *) echo "run.sh: no road '$1': the roads are main, new-player and field" >&2; exit 2 ;;
esac
bash scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j 4 --target corehost testpeer >/dev/null

work=$(mktemp -d /tmp/corerun-XXXXXX)
# What the run leaves to read afterwards stays in the build folder; the
# temporary folder (the ports file, a new player's phone) goes at exit.
record=build/default/run-$road-peer-frames.log
if [ "$road" = main ]; then
  phone=${CORE_PHONE:-build/default/phone}
  mkdir -p "$phone"
  scenario=assets/testpeer/main.scenario
  # A returning player's phone: language 0 chosen, first tutorial done, the
  # account in slot 1.
  phone_args=(--returning-player 0)
  script=assets/host/main-road.script
elif [ "$road" = field ]; then
  # A fresh returning player's phone: its tables are the field road's.
  phone=$work/phone
  scenario=assets/testpeer/field-road.scenario
  phone_args=(--returning-player 0)
  script=assets/host/field-road.script
else
  # Nothing kept from an earlier run: a new player's phone is empty.
  phone=$work/phone
  scenario=assets/testpeer/newplayer-road.scenario
  phone_args=(--new-player 0)
  script=assets/host/new-player.script
fi
peer_pid=
cleanup() {
  if [ -n "$peer_pid" ]; then kill "$peer_pid" 2>/dev/null || true; wait "$peer_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The test peer playing the servers of the road.
build/default/tools/testpeer/testpeer --scenario "$scenario" --port-file "$work/ports" --record "$record" &
peer_pid=$!
for _ in $(seq 50); do [ -s "$work/ports" ] && break; sleep 0.1; done
port=$(head -n1 "$work/ports" 2>/dev/null || true)
if [ -z "$port" ]; then
  echo "run.sh: the test peer did not start"
  exit 20
fi

args=(--realtime "${phone_args[@]}" --script "$script" --dump
      --writable "$phone" --assets assets --inquiry-host 127.0.0.1 --inquiry-port "$port")
set +e
build/default/host/corehost "${args[@]}" "$@"
rc=$?
set -e
echo "test peer recorded its frames in $record"
downloads=$(grep -c "^game 06002a00" "$record" 2>/dev/null || true)
echo "tables downloaded in this run: ${downloads:-0}"
if [ "$rc" -eq 0 ]; then
  if [ "$road" = field ]; then
    echo "run.sh: the field road went through a field and back to the lobby"
  else
    echo "run.sh: the $road road reached the lobby region"
  fi
elif [ "$rc" -ge 10 ] && [ "$rc" -lt 20 ]; then
  echo "run.sh: the $road road stopped at its step $((rc - 10)) (see the step line above)"
fi
exit $rc
