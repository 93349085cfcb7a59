#!/usr/bin/env bash
# starts_and_stops.sh GAME: the real program, on drivers that need no display, refuses bad input with one line, runs,
# keeps a second copy out of its data folder, and ends cleanly when it is asked to.
set -u
game=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$home XDG_CONFIG_HOME=$home

fail() {
  echo "$*" >&2
  [ -z "${running:-}" ] || kill -KILL "$running"
  exit 1
}

# refuses CULPRIT OPTION...
refuses() {
  local culprit=$1 said
  shift
  said=$(timeout 30 "$game" "$@" 2>&1)
  [[ $? == 2 && $said == *"$culprit"* && $said != *$'\n'* ]] || fail "not refused in one line: $*: $said"
}

refuses --wings --wings
refuses 12by7 --size 12by7
refuses absent.json --settings "$home/absent.json"

"$game" --size 640x360 &
running=$!
for _ in {1..300}; do [ -e "$home/brawlora/backup.db" ] || sleep 0.1; done
sleep 3
refuses "another copy"
kill -TERM "$running"
wait "$running" || fail "the game ended with status $?"
