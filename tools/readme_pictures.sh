#!/usr/bin/env bash
# readme_pictures.sh [PLAYTEST]: takes the README's pictures again, into docs/, from a release build: the main menu of
# a player some way into the game, a hero charging Ki, a versus combo in the Frost Crown and a blast at the ape boss.
set -euo pipefail
cd "$(dirname "$0")/.."
playtest=${1:-build/release/playtest}
[ -x "$playtest" ] || { echo "$playtest is missing: build the release preset first" >&2; exit 1; }

# take PICTURE SCRIPT [OPTION]...: plays the script over a player past the lessons, and keeps its last shot.
take() {
  local picture=$1 script=$2
  shift 2
  local shot
  shot=$(mktemp --suffix .png)
  printf '%s\nshot %s\n' "$script" "$shot" |
    "$playtest" --size 640x360 --set keyTutorialInGame=int:1 --set keyTutorialUpgrade=int:1 \
      --set keyIsPlayedChallenge=int:1 --set keyResetDay=int:4 --set keyPrevDay=int:4 --set keyNamePlayer=text:Mira \
      --set keyIsRemoveAds=int:1 "$@" >/dev/null 2>&1
  mv "$shot" "docs/$picture"
  chmod 644 "docs/$picture"
  echo "docs/$picture"
}

# The fighters on the podium and the challenge's button come in after the menu's first second.
take main_menu.png $'until FormMenu\nwait 4' --set Coins=int:12850
take charging_ki.png $'battle story level=3 hero=0 arena=2\nuntil melee\npress charge\nwait 1.5'
take frost_crown.png $'battle versus level=1 hero=1 enemy=3 arena=1\nuntil melee\nstick 1 0\nwait 0.6\nstick 0 0
tap melee\nwait 0.25\ntap melee\nwait 0.25\ntap melee\nwait 0.3'
take ape_planet.png $'battle ape level=0 hero=2 arena=2\nuntil melee\ntap skill1\nwait 0.35'
