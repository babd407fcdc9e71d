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
# It prints its steps and a short summary; what the run leaves to read
# stays beside the peer's record in build/default: run-<road>.log (the
# game's log), run-<road>-dump.txt (the scene dump at the end),
# run-<road>-assets.txt (the assets substituted or missing) and
# run-<road>.png (the screen at the end, after the last scene's fade).
# The virtual clock starts at the scenario's server time (--epoch), so a
# run does not depend on the wall clock.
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
echo "run.sh: building corehost and the test peer"
cmake --preset default >/dev/null
cmake --build --preset default -j 4 --target corehost testpeer >/dev/null

work=$(mktemp -d /tmp/corerun-XXXXXX)
# What the run leaves to read afterwards stays in the build folder; the
# temporary folder (the ports file, a new player's phone) goes at exit.
out=build/default
record=$out/run-$road-peer-frames.log
log=$out/run-$road.log
dump=$out/run-$road-dump.txt
assets=$out/run-$road-assets.txt
picture=$out/run-$road.png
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

# The test peer playing the servers of the road; its record holds this run only.
echo "run.sh: starting the test peer on $scenario"
: >"$record"
build/default/tools/testpeer/testpeer --scenario "$scenario" --port-file "$work/ports" --record "$record" \
  2>"$work/peer.txt" &
peer_pid=$!
for _ in $(seq 50); do [ -s "$work/ports" ] && break; sleep 0.1; done
port=$(head -n1 "$work/ports" 2>/dev/null || true)
if [ -z "$port" ]; then
  echo "run.sh: the test peer did not start"
  cat "$work/peer.txt"
  exit 20
fi

epoch=$(sed -n 's/^var server_time //p' "$scenario" | head -n1)
args=(--realtime "${phone_args[@]}" --script "$script" --dump
      --writable "$phone" --assets assets --inquiry-host 127.0.0.1 --inquiry-port "$port")
# The caller's own --log, --screenshot or --epoch wins over the road's.
given() { case " $extra " in *" $1 "*) return 0 ;; esac; return 1; }
extra="$*"
given --log || args+=(--log "$log")
given --screenshot || args+=(--screenshot "$picture")
given --epoch || [ -z "$epoch" ] || args+=(--epoch "$epoch")
echo "run.sh: playing the $road road ($script) in real time"
# The host's own lines are shown; the dump and the asset lists go to their files.
set +e
listed=0
build/default/host/corehost "${args[@]}" "$@" | {
  to=
  : >"$dump"
  : >"$assets"
  while IFS= read -r line; do
    case "$line" in
      "--- scene dump"*) to=$dump ;;
      "--- assets substituted ("*|"--- assets missing ("*)
        to=$assets
        n=$(printf '%s' "$line" | tr -cd 0-9); listed=$((listed + ${n:-0})) ;;
      "--- screenshot"*) to=; continue ;;
    esac
    if [ -n "$to" ]; then printf '%s\n' "$line" >>"$to"; else printf '%s\n' "$line"; fi
  done
  echo "$listed" >"$work/listed"
}
rc=${PIPESTATUS[0]}
set -e
downloads=$(grep -c "^game 06002a00" "$record" 2>/dev/null || true)
if [ "$rc" -eq 0 ]; then
  if [ "$road" = field ]; then
    echo "run.sh: the field road went through a field and back to the lobby"
  else
    echo "run.sh: the $road road reached the lobby region"
  fi
elif [ "$rc" -ge 10 ] && [ "$rc" -lt 20 ]; then
  echo "run.sh: the $road road stopped at its step $((rc - 10)) (see the step line above)"
else
  echo "run.sh: corehost ended with exit code $rc"
fi
# What the peer said, when the road did not come through.
[ "$rc" -eq 0 ] || grep -v "scenario done" "$work/peer.txt" || true
echo "  tables downloaded in this run: ${downloads:-0}"
echo "  the game's log:          $log ($(wc -l <"$log" 2>/dev/null || echo 0) lines)"
echo "  the peer's record:       $record ($(wc -l <"$record") frames)"
echo "  the scene dump:          $dump"
echo "  the assets substituted or missing: $assets ($(cat "$work/listed" 2>/dev/null || echo 0))"
[ -s "$picture" ] && echo "  the screen at the end:   $picture"
exit $rc
