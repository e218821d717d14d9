#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the programs, makes the three Debian packages
#   build/quorvane-sim_<version>_<arch>.deb   the batch simulator (no Qt)
#   build/quorvane-data_<version>_all.deb     the charts, systems, help and pictures
#   build/quorvane_<version>_<arch>.deb       the windows
# and installs them (with sudo when not run as root). NO_INSTALL=1 only makes them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target quorvane quorvane-sim quorvane_man
rm -f "$build"/quorvane*.deb
(cd "$build" && cpack -G DEB >/dev/null)
packages=("$PWD/$build"/quorvane-sim_*.deb "$PWD/$build"/quorvane-data_*.deb
          "$PWD/$build"/quorvane_*.deb)
printf 'Made %s\n' "${packages[@]}"
[ "${NO_INSTALL:-0}" = 1 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq -o Dpkg::Use-Pty=0 "${packages[@]}"
echo "Installed: quorvane (the table, in the desktop's menu), quorvane-sim and their data"
