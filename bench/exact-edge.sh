#!/usr/bin/env bash
# The exact outcome distribution of a deal against the table: for each rule set's chart, the
# mean result per deal that the analysis computes beside the flat-bet result per deal of a long
# continuous-shuffle run of quorvane-sim, and z, their difference in standard errors of the
# run. PASS when |z| <= 3.
#
#   bash bench/exact-edge.sh                        # all 32 rule sets, 10^9 deals each
#   RULES="2sdn 6hdl" DEALS=100000000 bash bench/exact-edge.sh
#   PLAYERS=7 RULES=2sdl bash bench/exact-edge.sh   # player 1 at a full table
#
#   THREADS=1 nice -n 19 taskset -c 1 bash bench/exact-edge.sh   # one core, out of the way
#
# Settings by environment: BUILD_DIR (default build), RULES (default all 32), DEALS per rule
# set (default 1000000000), SESSIONS the deals are split into (default 100), SEED (default
# 2029), PLAYERS at the table (default 1), THREADS to deal on (default one per core). The runs
# are niced. Besides z, each line shows how long the analysis took for the rule set (ms) and
# the run (s). Exit status 1 when any rule set fails.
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
threads=()
if [ -n "${THREADS:-}" ]; then threads=(--threads "$THREADS"); fi

for tool in "$sim" "$exact"; do
  if [ ! -x "$tool" ]; then
    echo "no $tool: build it first (cmake --build $build --target quorvane-sim exact_edge)" >&2
    exit 1
  fi
done

printf "%-6s %14s %12s %14s %8s  %-6s %8s %8s\n" rules "dealt %" "± SE %" "exact %" "z" result \
  "exact ms" "run s"
failed=0
for r in $rules; do
  read -r computed ms < <("$exact" --rules "$r" | awk -v r="$r" '$1 == r { print $2, $5 }')
  started=$SECONDS
  line=$(nice "$sim" run resources/data/chartdata/o2l15xp6w472.sav --data resources/data \
           --rules "$r" --flat --penetration 0 --players "$players" --seed "$seed" \
           --deals $((deals / sessions)) --sessions "$sessions" "${threads[@]}" --json \
           --no-progress | grep '"flat_result_per_deal": {')
  verdict=$(awk -v line="$line" -v e="$computed" -v r="$r" -v ms="$ms" \
                -v s="$((SECONDS - started))" 'BEGIN {
    match(line, /"value": [-0-9.e+]+/); v = substr(line, RSTART + 9, RLENGTH - 9) * 100
    match(line, /"se": [-0-9.e+]+/);    se = substr(line, RSTART + 6, RLENGTH - 6) * 100
    e = e * 100
    z = (v - e) / se
    printf "%-6s %+14.5f %12.5f %+14.5f %+8.2f  %-6s %8.1f %8d\n", r, v, se, e, z,
           (z <= 3 && z >= -3) ? "PASS" : "FAIL", ms, s }')
  echo "$verdict"
  case "$verdict" in *FAIL) failed=1 ;; esac
done
echo "($deals deals per rule set in $sessions sessions, $players player(s), flat bets," \
     "continuous shuffle, seed $seed)"
exit $failed
