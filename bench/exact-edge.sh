#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The exact outcome distribution of a deal against the table: for each rule set's chart, the
# mean result per deal that the analysis computes beside the flat-bet result per deal of a long
# continuous-shuffle run of quorvane-sim, and z, their difference in standard errors of the
# run. PASS when |z| <= 3.
#
#   bash bench/exact-edge.sh                        # all 32 rule sets, 10^9 deals each
#   RULES="2sdn 6hdl" DEALS=100000000 bash bench/exact-edge.sh
#   PLAYERS=7 RULES=2sdl bash bench/exact-edge.sh   # player 1 at a full table
#   MINUTES=90 THREADS=1 nice -n 19 taskset -c 1 bash bench/exact-edge.sh   # one core, 90 min
#
# The deals of each rule set are split into sessions, dealt in rounds: one session of every
# rule set a round, so that a run stopped by its time limit has dealt every rule set alike.
# Session n deals the same cards whichever run it is part of (quorvane-sim's --first-session),
# and the sessions of a rule set are merged into one report.
#
# Settings by environment: BUILD_DIR (default build), RULES (default all 32), DEALS per rule
# set (default 1000000000), SESSIONS the deals are split into (default 100), SEED (default
# 2029), PLAYERS at the table (default 1), THREADS to deal on (default one per core), MINUTES:
# start no round that would end past this time (default no limit; the deals then dealt are
# shown). The runs are niced. Each line also shows the time the analysis took for the rule set
# (ms) and the time its sessions took (s). Exit status 1 when any rule set fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
sim="$build/quorvane-sim"
exact="$build/bench/exact_edge"
all=""
for d in 2 4 6 8; do for h in s h; do for das in d n; do for ls in n l; do
  all="$all $d$h$das$ls"
done; done; done; done
rules="${RULES:-$all}"
deals="${DEALS:-1000000000}"
sessions="${SESSIONS:-100}"
seed="${SEED:-2029}"
players="${PLAYERS:-1}"
minutes="${MINUTES:-}"
threads=()
if [ -n "${THREADS:-}" ]; then threads=(--threads "$THREADS"); fi

for tool in "$sim" "$exact"; do
  if [ ! -x "$tool" ]; then
    echo "no $tool: build it first (cmake --build $build --target quorvane-sim exact_edge)" >&2
    exit 1
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now() { date +%s.%N; }
declare -A computed ms seconds
for r in $rules; do
  read -r computed[$r] ms[$r] < <("$exact" --rules "$r" | awk -v r="$r" '$1 == r { print $2, $5 }')
  seconds[$r]=0
done

# One session of a rule set: its report, and the time it took added to the rule set's.
deal_session() {
  local r=$1 session=$2 start
  start=$(now)
  nice "$sim" run resources/data/chartdata/o2l15xp6w472.sav --data resources/data \
    --rules "$r" --flat --penetration 0 --players "$players" --seed "$seed" \
    --deals $((deals / sessions)) --sessions 1 --first-session "$session" "${threads[@]}" \
    --json --no-progress --no-floor > "$work/$r.$session.json"
  seconds[$r]=$(awk -v a="${seconds[$r]}" -v b="$start" -v c="$(now)" 'BEGIN { print a + c - b }')
}

started=$(now)
dealt=0
round=0
while [ "$dealt" -lt "$sessions" ]; do
  round_start=$(now)
  for r in $rules; do deal_session "$r" "$dealt"; done
  dealt=$((dealt + 1))
  round=$(awk -v a="$round_start" -v b="$(now)" 'BEGIN { print b - a }')
  echo "round $dealt of $sessions: ${round%.*} s" >&2
  if [ -n "$minutes" ] && awk -v s="$started" -v n="$(now)" -v r="$round" -v m="$minutes" \
       'BEGIN { exit !(n - s + r > 60 * m) }'; then
    break
  fi
done

printf "%-6s %14s %12s %14s %8s  %-6s %8s %8s\n" rules "dealt %" "± SE %" "exact %" "z" result \
  "exact ms" "run s"
failed=0
for r in $rules; do
  line=$("$sim" merge "$work/$r".*.json --json | grep '"flat_result_per_deal": {')
  verdict=$(awk -v line="$line" -v e="${computed[$r]}" -v r="$r" -v ms="${ms[$r]}" \
                -v s="${seconds[$r]}" 'BEGIN {
    match(line, /"value": [-0-9.e+]+/); v = substr(line, RSTART + 9, RLENGTH - 9) * 100
    match(line, /"se": [-0-9.e+]+/);    se = substr(line, RSTART + 6, RLENGTH - 6) * 100
    e = e * 100
    z = (v - e) / se
    printf "%-6s %+14.5f %12.5f %+14.5f %+8.2f  %-6s %8.1f %8.0f\n", r, v, se, e, z,
           (z <= 3 && z >= -3) ? "PASS" : "FAIL", ms, s }')
  echo "$verdict"
  case "$verdict" in *FAIL) failed=1 ;; esac
done
echo "($((dealt * (deals / sessions))) deals per rule set in $dealt sessions of $sessions," \
     "$players player(s), flat bets, continuous shuffle, seed $seed)"
exit $failed
