#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Figures of the batch simulator on a fixed test: one player, 6 decks dealt to 75%, dealer
# stands on soft 17, doubling after splits, no surrender, a small Martingale
# (bench/martingale.sav, written by bench/make-martingale.py).
#
#   bash bench/sim-figures.sh
#
# It prints deals per second on one and two threads and their ratio, the same test with a
# continuous shuffle beside the shoe, the peak resident memory of a short and of a long
# session, and the instructions a deal. Sessions bet on below zero (--no-floor), so every one
# plays all its deals.
#
# Settings by environment: BUILD_DIR (default build), DEALS per session (default 2000000),
# SESSIONS (default 8), RUNS of each rate (default 5), MEMORY_DEALS of the long session
# (default 100000000; 0 skips the memory figures), CALLGRIND_DEALS (default 200000; 0 skips
# the count).
set -euo pipefail
cd "$(dirname "$0")/.."
sim="${BUILD_DIR:-build}/quorvane-sim"
options=bench/martingale.sav
deals="${DEALS:-2000000}"
sessions="${SESSIONS:-8}"
callgrind_deals="${CALLGRIND_DEALS:-200000}"
runs="${RUNS:-5}"
memory_deals="${MEMORY_DEALS:-100000000}"

if [ ! -x "$sim" ]; then
  echo "no $sim: build it first (cmake --build ${BUILD_DIR:-build} --target quorvane-sim)" >&2
  exit 1
fi

# Deals per second of wall-clock time, and per second of processor time (which does not
# suffer when other programs share the cores). Each rate is measured RUNS times: a shared
# machine slows some runs down, so the best and the median are shown.
#   rate LABEL THREADS [more options of run]   # prints the rates; the best is left in $best
best=0
rate() {
  local label=$1 threads=$2 times all="" line=""
  shift 2
  TIMEFORMAT='%R %U %S'
  for _ in $(seq "$runs"); do
    times=$( { time "$sim" run "$options" --deals "$deals" --sessions "$sessions" --seed 1 \
                 --threads "$threads" --signature --no-progress --no-floor "$@" >/dev/null; } 2>&1 )
    all="$all $times"
  done
  read -r best line < <(awk -v n=$((deals * sessions)) -v label="$label" -v all="$all" 'BEGIN {
    k = split(all, x, " ") / 3
    for (i = 1; i <= k; i++) { wall[i] = x[3 * i - 2]; cpu[i] = x[3 * i - 1] + x[3 * i] }
    for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (wall[j] < wall[i]) {
      w = wall[i]; wall[i] = wall[j]; wall[j] = w; c = cpu[i]; cpu[i] = cpu[j]; cpu[j] = c }
    printf "%.4f %s %6.2f M deals/s best, %6.2f median  (%.0f deals in %.2f s; %.2f M deals per processor-second)\n",
           n / wall[1] / 1e6, label, n / wall[1] / 1e6, n / wall[int((k + 1) / 2)] / 1e6, n, wall[1],
           n / cpu[1] / 1e6 }')
  echo "$line"
}

# peak DEALS: the highest resident memory (kB) of one session of DEALS deals on one thread.
peak() {
  local pid hwm=0 now
  "$sim" run "$options" --deals "$1" --seed 1 --threads 1 --signature --no-progress --no-floor >/dev/null &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    now=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$now" ] && hwm=$now
    sleep 0.2
  done
  wait "$pid"
  echo "$hwm"
}

echo "quorvane-sim on $options, $sessions sessions of $deals deals, $(nproc) cores"
rate "1 thread, shoe:      " 1
one=$best
rate "2 threads, shoe:     " 2
awk -v a="$one" -v b="$best" 'BEGIN { printf "two threads against one: %.2f times (best runs)\n", b / a }'
rate "1 thread, continuous:" 1 --penetration 0
awk -v a="$one" -v b="$best" 'BEGIN {
  printf "continuous shuffle against the shoe: %.2f times the rate (best runs)\n", b / a }'

if [ "$memory_deals" -gt 0 ]; then
  # The short session lasts long enough to be sampled after its start-up.
  short=$(peak $((memory_deals / 10)))
  long=$(peak "$memory_deals")
  echo "peak resident memory: $short kB for $((memory_deals / 10)) deals, $long kB for $memory_deals deals"
fi

if [ "$callgrind_deals" -gt 0 ]; then
  if ! command -v valgrind >/dev/null; then
    echo "valgrind is not installed: no instruction count" >&2
    exit 0
  fi
  # Instructions of a run of N+1 deals less those of a run of 1 deal: the start-up cancels.
  count() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$sim" run "$options" \
      --deals "$1" --seed 1 --threads 1 --signature --no-progress --no-floor 2>&1 >/dev/null |
      awk '/Collected/ { print $NF }'
  }
  base=$(count 1)
  total=$(count $((callgrind_deals + 1)))
  awk -v a="$base" -v b="$total" -v n="$callgrind_deals" 'BEGIN {
    printf "callgrind: %.0f instructions a deal (%d deals, seed 1, one thread)\n", (b - a) / n, n }'
fi
