#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Long runs that must keep their memory flat: the batch simulator for 10^9 deals and an
# automatic run in the real window (offscreen) for 10 minutes, sampling resident memory.
#   bench/soak.sh [DEALS] [WINDOW_SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
deals="${1:-1000000000}"
window_seconds="${2:-600}"
data=$(mktemp -d)

# Prints "seconds rss_kB" every 10 s while the process runs, then the first and last samples.
sample() {
  local pid=$1 name=$2 start=$SECONDS log
  log=$(mktemp)
  while kill -0 "$pid" 2>/dev/null; do
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$rss" ] && echo "$((SECONDS - start)) $rss" >>"$log"
    sleep 10
  done
  echo "$name: resident memory (kB) at the start $(head -1 "$log" | cut -d' ' -f2)," \
       "at the end $(tail -1 "$log" | cut -d' ' -f2), highest $(sort -k2 -n "$log" | tail -1 | cut -d' ' -f2)" \
       "over $(tail -1 "$log" | cut -d' ' -f1) s"
  rm -f "$log"
}

echo "== batch simulator, $deals deals"
QUORVANE_DATA_DIR="$data" ./build/quorvane-sim run --deals "$deals" --sessions 1 --threads 1 \
  --seed 1 --no-floor >/dev/null &
sample $! "quorvane-sim"
wait

echo "== automatic run in the window (offscreen), $window_seconds s"
QT_QPA_PLATFORM=offscreen QUORVANE_DATA_DIR="$data" ./build/quorvane --seed 1 \
  --bench-seconds "$window_seconds" &
sample $! "quorvane"
wait
rm -rf "$data"
