#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian packages scripts/package.sh made (NO_INSTALL=1 bash scripts/package.sh)
# as a packager and a user meet them, then installs, uses and purges them (as root, or with
# sudo):
#   - lintian finds no error and no warning in the three packages;
#   - quorvane-sim's dependencies hold no Qt, nor does what apt would install with it on a
#     machine with nothing installed;
#   - quorvane-sim and quorvane-data alone are installed and used from another folder: the
#     version, a betting system by name, the build's signature and a report page;
#   - quorvane is installed beside them and takes a snapshot on a virtual display;
#   - all three are purged, leaving none of their programs.
# Usage: scripts/check-packages.sh [BUILD_DIR]   (default build/)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$repo/build}" && pwd)"
fail() { echo "check-packages: FAIL: $*" >&2; exit 1; }
ok() { echo "check-packages: $*"; }
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
# apt-get quietly; what it said is shown when it fails.
apt_get() {
  local log
  log=$(mktemp)
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -y -qq -o Dpkg::Use-Pty=0 "$@" >"$log" 2>&1 ||
    { cat "$log" >&2; return 1; }
}

version=$("$build/quorvane-sim" --version | awk '{print $2}')
sim="$build/quorvane-sim_${version}_$(dpkg --print-architecture).deb"
data="$build/quorvane-data_${version}_all.deb"
window="$build/quorvane_${version}_$(dpkg --print-architecture).deb"
for package in "$sim" "$data" "$window"; do
  [ -f "$package" ] || fail "no $package: run NO_INSTALL=1 bash scripts/package.sh first"
done

# Errors and warnings fail; lintian's notes and information are for a person to weigh.
findings=$(lintian --no-tag-display-limit "$sim" "$data" "$window" 2>&1 |
  grep -E '^[EW]: ' || true)
[ -z "$findings" ] || fail "lintian: $findings"
ok "lintian: no error, no warning"

depends=$(dpkg-deb -f "$sim" Depends)
! grep -qi 'qt' <<<"$depends" || fail "quorvane-sim depends on Qt: $depends"
# What apt would install with quorvane-sim where nothing is installed yet.
brought=$(apt-get install -s -o Dir::State::status=/dev/null "$sim" "$data" 2>/dev/null |
  awk '/^Inst/ {print $2}' | xargs)
[ -n "$brought" ] || fail "apt found no way to install quorvane-sim"
! grep -qi 'qt' <<<"$brought" || fail "installing quorvane-sim brings Qt: $brought"
ok "quorvane-sim depends on: $depends"
ok "on an empty machine it brings $(wc -w <<<"$brought") packages: $brought"

apt_get install "$sim" "$data"
[ ! -e /usr/bin/quorvane ] || fail "quorvane was installed with quorvane-sim"
! ldd /usr/bin/quorvane-sim | grep -qi qt || fail "the installed quorvane-sim loads Qt"
(
  cd "$(mktemp -d)"
  export HOME="$PWD"
  [ "$(command -v quorvane-sim)" = /usr/bin/quorvane-sim ]
  [ "$(quorvane-sim --version)" = "quorvane-sim $version" ]
  quorvane-sim systems | grep -q '^  martingale '
  signature() { "$1" run martingale --deals 100000 --seed 1 --signature --no-progress; }
  [ "$(signature quorvane-sim)" = "$(signature "$build/quorvane-sim")" ]
  quorvane-sim run martingale --deals 2000 --sessions 100 --seed 1 --no-progress \
    --html page.html >/dev/null
  [ "$(grep -c '<svg' page.html)" = 2 ]
) || fail "the installed quorvane-sim, alone, does not work as it should"
ok "quorvane-sim and quorvane-data alone: version, systems by name, signature, report page"

apt_get install "$window"
(
  cd "$(mktemp -d)"
  export HOME="$PWD"
  [ "$(quorvane --version)" = "quorvane $version" ]
  env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 800x600x24" \
    timeout 120 quorvane --snapshot table.png --deals 3 2>/dev/null
  [ "$(head -c 4 table.png | od -An -c | tr -d ' ')" = '211PNG' ]
) || fail "the installed quorvane does not show its table"
ok "quorvane: shows its table"

apt_get purge quorvane quorvane-sim quorvane-data
for file in /usr/bin/quorvane /usr/bin/quorvane-sim /usr/share/quorvane; do
  [ ! -e "$file" ] || fail "$file is left after the purge"
done
ok "purged: nothing of the three packages is left"
