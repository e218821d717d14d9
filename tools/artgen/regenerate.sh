#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds artgen and renders every shipped picture and sound into the
# repository's resources/ folder. The output is deterministic: running this
# twice leaves the files byte for byte the same.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
build="${ARTGEN_BUILD_DIR:-${TMPDIR:-/tmp}/artgen-build}"

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target artgen
"$build/artgen" "$repo/resources"
