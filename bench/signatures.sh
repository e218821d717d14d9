#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The fixed-run signatures that guard the engine's behaviour: five runs of 4 sessions of 10^6
# deals, seed 1, over the rule sets, player counts, shuffles and bets that matter most. Note
# them before a change to the engine and compare after; a change that is meant to alter the
# deal says which of them moved and why.
#
#   bash bench/signatures.sh [path/to/quorvane-sim]
set -euo pipefail
cd "$(dirname "$0")/.."
sim="${1:-build/quorvane-sim}"
# The shipped files, whatever the user's data folder holds.
defaults=resources/data/chartdata/o2l15xp6w472.sav
run() {
  local name=$1
  shift
  printf '%-34s %s\n' "$name" \
    "$("$sim" run "$@" --data resources/data --deals 1000000 --sessions 4 --seed 1 --signature --no-progress --no-floor)"
}
run "Martingale, 1 player"           bench/martingale.sav
run "8hnl, 7 players"                "$defaults" --rules 8hnl --players 7
run "2sdl, 3 players, continuous"    "$defaults" --rules 2sdl --players 3 --penetration 0
run "6hdl, 4 players"                "$defaults" --rules 6hdl --players 4
run "4snl, flat bets"                "$defaults" --rules 4snl --flat
