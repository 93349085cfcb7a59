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
start=$(date +%s.%N)
cmake --preset release -B "$folder" --log-level=WARNING >/dev/null
cmake --build "$folder" -j "$jobs" --target brawlora >/dev/null
seconds=$(echo "$(date +%s.%N) - $start" | bc)
verdict=$(echo "$seconds <= $target_seconds" | bc)
printf 'clean_build %.2f s (target at most %d s with 8 jobs%s)\n' "$seconds" "$target_seconds" \
  "$([ "$verdict" = 1 ] || echo ', missed')"
