#!/usr/bin/env bash
# Times a clean build of the game: the release preset, configured and built from nothing in a temporary folder, with
# the compiler cache turned off, so that no earlier build helps. It prints one "clean_build SECONDS s" line, as bench
# does, with its target. Not part of ./test: it keeps every core busy for minutes.
#
#     tools/bench/clean_build.sh [JOBS]      # 8 jobs unless told otherwise
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

readonly jobs="${1:-8}"
readonly target_seconds=240
folder="$(mktemp -d -t brawlora-clean-build.XXXXXX)"
trap 'rm -rf "$folder"' EXIT

export CCACHE_DISABLE=1
# In milliseconds, with the shell's own arithmetic, so that it needs nothing beyond the build's packages.
start=$(($(date +%s%N) / 1000000))
cmake --preset release -B "$folder" --log-level=WARNING >/dev/null
cmake --build "$folder" -j "$jobs" --target brawlora >/dev/null
elapsed=$(($(date +%s%N) / 1000000 - start))
printf 'clean_build %d.%02d s (target at most %d s with 8 jobs%s)\n' $((elapsed / 1000)) $((elapsed % 1000 / 10)) \
  "$target_seconds" "$( ((elapsed <= target_seconds * 1000)) || echo ', missed')"
