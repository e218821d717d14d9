#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares how this checkout's engine plays with how the engine of another commit plays, over
# thousands of random tables: any rule set, one to seven players, flat bets or a Martingale,
# the shipped charts and charts changed at random (bench/engine-fingerprint.cpp). A change
# meant only to make the engine faster must leave every table alike; the signatures of
# quorvane-sim cover only the shipped charts.
#
#   bash bench/compare-engine.sh COMMIT [TABLES] [DEALS]     # default 3000 tables of 2000 deals
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ]; then
  echo "usage: bash bench/compare-engine.sh COMMIT [TABLES] [DEALS]" >&2
  exit 2
fi
rev=$1
tables="${2:-3000}"
deals="${3:-2000}"
work=$(mktemp -d)
trap 'git worktree remove --force "$work/src-old" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
git worktree add -q --detach "$work/src-old" "$rev"

model_only=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVANE_GUI=OFF -DQUORVANE_TESTS=OFF
            -DQUORVANE_BENCH=OFF -DQUORVANE_TOOLS=OFF -DQUORVANE_SIM=OFF)
for side in old new; do
  src="$PWD"
  [ "$side" = old ] && src="$work/src-old"
  cmake -S "$src" -B "$work/build-$side" "${model_only[@]}" >/dev/null 2>&1
  cmake --build "$work/build-$side" --target quorvane_model >/dev/null
  c++ -std=c++20 -O2 -I"$src" bench/engine-fingerprint.cpp "$work/build-$side/libquorvane_model.a" \
    -o "$work/fingerprint-$side"
  "$work/fingerprint-$side" 0 "$tables" "$deals" "$PWD/resources/data" bench/martingale.sav \
    >"$work/$side.txt"
done

kinds=("the shipped chart" "a few chart cells changed" "a random chart")
if cmp -s "$work/old.txt" "$work/new.txt"; then
  echo "$tables tables of up to $deals deals: this checkout plays every one as $rev does"
  exit 0
fi
echo "tables that play differently from $rev (table, chart):"
paste -d' ' "$work/old.txt" "$work/new.txt" | awk -v k0="${kinds[0]}" -v k1="${kinds[1]}" -v k2="${kinds[2]}" \
  '$3 != $6 { n++; if (n <= 20) print "  " $1 ", " ($2 == 0 ? k0 : $2 == 1 ? k1 : k2) } END { print n " of " NR " differ" }'
exit 1
