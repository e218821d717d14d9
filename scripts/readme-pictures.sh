#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's pictures with the program itself, offscreen, from a fresh data folder
# whose default options file is the Martingale the program ships: the table window after a
# few deals (docs/table.png) and the Study window after its study (docs/study.png).
# Usage: scripts/readme-pictures.sh   (after a build in build/, or BUILD_DIR)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
data=/tmp/quorvane-readme
rm -rf "$data"
mkdir -p "$data/chartdata" docs
cp resources/data/systems/martingale.sav "$data/chartdata/o2l15xp6w472.sav"
export QUORVANE_DATA_DIR="$data" QT_QPA_PLATFORM=offscreen
"$build/quorvane" --seed 7 --snapshot docs/table.png --deals 6 2>/dev/null
"$build/quorvane" --seed 7 --snapshot docs/study.png --window study 2>/dev/null
rm -rf "$data"
echo "Made docs/table.png and docs/study.png"
