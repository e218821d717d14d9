#!/usr/bin/env bash
# Installs what is missing, builds the programs, makes the Debian package
# build/quorvane_<version>_<arch>.deb and installs it (with sudo when not run as root).
# NO_INSTALL=1 only makes the package.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target quorvane quorvane-sim quorvane_man
rm -f "$build"/quorvane_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
package="$(ls "$PWD/$build"/quorvane_*.deb)"
echo "Made $package"
[ "${NO_INSTALL:-0}" = 1 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq -o Dpkg::Use-Pty=0 "$package"
echo "Installed: quorvane (the table, in the desktop's Games menu) and quorvane-sim"
