#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a temporary prefix and uses the install as a user on another machine
# would: from another folder, with the source tree out of reach (hidden under an empty tmpfs
# in a mount namespace of its own, where unshare is permitted). Checks that
#   - the install holds the programs, their data, the desktop's files and the packages'
#     documents, and nothing else;
#   - the installed quorvane-sim gives the build's signature;
#   - the installed quorvane starts offscreen, fills a fresh data folder (the betting systems
#     included) and takes a snapshot;
#   - the README's GNU parallel recipe, run as local jobs, merges into the one run's report.
# Usage: scripts/check-install.sh [BUILD_DIR]   (default build/, already built)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$repo/build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
fail() { echo "check-install: FAIL: $*" >&2; exit 1; }
ok() { echo "check-install: $*"; }

cmake --install "$build" --prefix "$prefix" >/dev/null

# What the install holds.
expected='bin/quorvane
bin/quorvane-sim
share/applications/org.quorvane.Quorvane.desktop
share/bash-completion/completions/quorvane-sim
share/man/man6/quorvane-sim.6.gz
share/man/man6/quorvane.6.gz
share/metainfo/org.quorvane.Quorvane.metainfo.xml
share/quorvane/chartdata/o2l15xp6w472.sav'
# Each package's changelog and copyright.
for package in quorvane quorvane-sim quorvane-data; do
  expected+=$'\n'"share/doc/$package/changelog.gz"$'\n'"share/doc/$package/copyright"
done
# The betting systems, in a folder of their own.
for system in flat martingale paroli reverse-martingale 1-3-2-6 dalembert fibonacci-to-21 \
              double-after-two-losses; do
  expected+=$'\n'"share/quorvane/systems/$system.sav"
done
for size in 16 22 24 32 48 64 128 256; do
  expected+=$'\n'"share/icons/hicolor/${size}x${size}/apps/quorvane.png"
done
files="$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)"
missing="$(comm -23 <(sort <<<"$expected") <(cat <<<"$files"))"
[ -z "$missing" ] || fail "the install lacks: $missing"
# Besides the files named above, only the shipped data (resources/data) belongs there.
shipped="$(cd "$repo/resources/data" && find . -type f | sed 's|^\./|share/quorvane/|' | sort)"
extra="$(comm -23 <(cat <<<"$files") <(sort -u <<<"$expected"$'\n'"$shipped"))"
[ -z "$extra" ] || fail "the install holds what it should not: $extra"
ok "the install holds the $(wc -l <<<"$files") files it should"

# A clean user: no data folder of their own, so the shipped data is what counts.
export HOME="$work/home" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
unset XDG_DATA_HOME QUORVANE_DATA_DIR
mkdir -p "$HOME" "$work/elsewhere"
signature() { "$1" run --deals 10000 --seed 1 --signature --no-progress; }
expected_signature="$(signature "$build/quorvane-sim")"

# Runs the installed programs from another folder; prints the signature.
use_install() {
  set -e
  cd "$work/elsewhere"
  if [ "$1" = hidden ] && [ -e "$repo/CMakeLists.txt" ]; then
    echo "the source tree is still in reach" >&2
    exit 1
  fi
  signature "$prefix/bin/quorvane-sim"
  QUORVANE_DATA_DIR="$work/data" timeout 120 "$prefix/bin/quorvane" \
    --snapshot table.png --deals 3 >/dev/null 2>"$work/window.err" ||
    { cat "$work/window.err" >&2; exit 1; }
}
if unshare -m true 2>/dev/null; then
  export -f use_install signature
  export work prefix repo
  installed_signature="$(unshare -m bash -c \
    'mount -t tmpfs none "$repo" && use_install hidden')" || fail "the installed programs failed"
  ok "ran the installed programs with $repo hidden under an empty tmpfs"
else
  echo "check-install: SKIP hiding the source tree: unshare -m is not permitted here (it needs" \
       "root or user namespaces); the installed programs run with it in reach" >&2
  installed_signature="$( (use_install visible) )" || fail "the installed programs failed"
fi
[ "$installed_signature" = "$expected_signature" ] ||
  fail "installed quorvane-sim signature $installed_signature, the build's $expected_signature"
ok "installed quorvane-sim: signature $installed_signature, as the build's"
[ "$(head -c 8 "$work/elsewhere/table.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
  fail "the installed quorvane took no snapshot"
[ -f "$work/data/chartdata/o2l15xp6w472.sav" ] || fail "the data folder was not filled"
[ "$(ls "$work/data/systems" | wc -l)" -eq 8 ] || fail "the data folder lacks the betting systems"
ok "installed quorvane: snapshot of the table taken, data folder filled"

# The README's GNU parallel recipe, with local jobs in place of the two hosts.
cd "$work/elsewhere"
cp "$repo/bench/martingale.sav" my.sav
export PATH="$prefix/bin:$PATH"
seq 0 9 | parallel --will-cite -S 2/: --basefile my.sav --return part-{}.json --cleanup \
  'quorvane-sim run my.sav --deals 2000 --seed 7 --sessions 20 \
     --first-session $(({} * 20)) --threads 1 --json > part-{}.json' 2>parallel.err ||
  { cat parallel.err >&2; fail "a job of GNU parallel failed"; }
quorvane-sim merge part-*.json >merged.txt
quorvane-sim run my.sav --deals 2000 --seed 7 --sessions 200 --no-progress >one.txt 2>/dev/null
diff merged.txt one.txt >&2 || fail "the merged parts differ from the one run"
ok "GNU parallel: 10 jobs merged into the report of the one run ($(sed -n 's/.*signature \([0-9]*\).*/\1/p' one.txt | head -1))"
