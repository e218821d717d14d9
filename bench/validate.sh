#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The statistical check of the engine: long flat-betting runs with a continuous shuffle,
# whose result per deal must agree with the expected return that chartgen computes for the
# same chart within three standard errors.
#
#   bash bench/validate.sh                 # 10^8 deals for each of 6sdn 6hdn 2sdl 8hnl
#   RULES="6sdn 4hdl" DEALS=200000000 bash bench/validate.sh
#
# Settings by environment: BUILD_DIR (default build), RULES, DEALS per rule set (default
# 100000000), SESSIONS the deals are split into (default 20), SEED (default 2024).
# Exit status 1 when any rule set fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
sim="$build/quorvane-sim"
chartgen="$build/tools/chartgen/chartgen"
rules="${RULES:-6sdn 6hdn 2sdl 8hnl}"
deals="${DEALS:-100000000}"
sessions="${SESSIONS:-20}"
seed="${SEED:-2024}"

for tool in "$sim" "$chartgen"; do
  if [ ! -x "$tool" ]; then
    echo "no $tool: build it first (cmake --build $build)" >&2
    exit 1
  fi
done

# chartgen prints "6sdn   -0.407": the expected return of flat-betting the chart from a fresh
# shoe, in percent of the bet (three decimals).
returns=$("$chartgen" --check resources/data/chartdata --only "$(echo $rules | tr ' ' ,)")

printf "%-6s %14s %12s %14s %9s  %s\n" rules "per deal %" "± SE %" "expected %" "z" result
failed=0
for r in $rules; do
  expected=$(awk -v r="$r" '$1 == r { print $2 }' <<<"$returns")
  line=$("$sim" run resources/data/chartdata/o2l15xp6w472.sav --data resources/data \
           --rules "$r" --flat --penetration 0 --players 1 --seed "$seed" \
           --deals $((deals / sessions)) --sessions "$sessions" --json --no-progress --no-floor |
         grep '"flat_result_per_deal": {')
  verdict=$(awk -v line="$line" -v e="$expected" -v r="$r" 'BEGIN {
    match(line, /"value": [-0-9.e+]+/); v = substr(line, RSTART + 9, RLENGTH - 9) * 100
    match(line, /"se": [-0-9.e+]+/);    s = substr(line, RSTART + 6, RLENGTH - 6) * 100
    z = (v - e) / s
    printf "%-6s %+14.4f %12.4f %+14.3f %+9.2f  %s\n", r, v, s, e, z,
           (z <= 3 && z >= -3) ? "PASS" : "FAIL" }')
  echo "$verdict"
  case "$verdict" in *FAIL) failed=1 ;; esac
done
echo "($deals deals per rule set, flat bets, continuous shuffle, seed $seed)"
exit $failed
