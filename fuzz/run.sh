#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan) and runs each for a
# bounded time on a copy of the committed seed corpus. Usage: fuzz/run.sh [SECONDS_PER_TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bash scripts/install-deps.sh
if ! command -v clang++ >/dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q "ok installed"; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVANE_FUZZ=ON -DQUORVANE_SANITIZE=ON -DQUORVANE_GUI=ON -DQUORVANE_TESTS=OFF \
  -DQUORVANE_BENCH=OFF -DQUORVANE_TOOLS=OFF -DQUORVANE_SIM=ON >/dev/null
cmake --build "$build" --target fuzz_options fuzz_chart fuzz_numbers fuzz_options_windows fuzz_report
status=0
export QT_QPA_PLATFORM=offscreen
for target in options chart numbers options_windows report; do
  work=$(mktemp -d)
  cp -r "fuzz/corpus/$target/." "$work/"
  echo "== fuzz_$target for ${seconds}s"
  leaks=1
  dict=()
  [ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict") # words of its format
  [ "$target" = options_windows ] && leaks=0 # Qt keeps some allocations for the program's life
  if ! ASAN_OPTIONS="detect_leaks=$leaks" "$build/fuzz/fuzz_$target" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$build/fuzz_$target-" "$work" 2>"$build/fuzz_$target.log"; then
    echo "FINDING in fuzz_$target: see $build/fuzz_$target.log and $build/fuzz_$target-*"
    status=1
  fi
  grep -E "stat::number_of_executed_units|stat::new_units_added" "$build/fuzz_$target.log" || true
  rm -rf "$work"
done
exit $status
