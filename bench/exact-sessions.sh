#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The exact answer of a session against sessions dealt by the table: for each shipped system
# from a $1000 bankroll with a $10 unit, an upper stop limit at $2000 and 1000 deals, dealt from
# a continuous shuffle with the floor (a session ends when its bankroll cannot cover the next
# bet), the bust rate and the chance of reaching the upper limit that quorvane-sim exact
# computes beside the shares of quorvane-sim run's sessions, and z, their difference in
# standard errors of the run. PASS when |z| <= 3 for both. Also the user time and the memory of
# the exact answer.
#
#   bash bench/exact-sessions.sh                          # 10^6 sessions a system
#   SYSTEMS="martingale paroli" SESSIONS=100000 bash bench/exact-sessions.sh
#
# With LOWER set (dollars), sessions go bust at a lower stop limit there instead, the floor off.
#
# Settings by environment: BUILD_DIR (default build), SYSTEMS (default all eight), SESSIONS
# (default 1000000), DEALS (default 1000), LOWER (default none), SEED (default 2029), THREADS
# (default one per core). Exit status 1 when any system fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
sim="$build/quorvane-sim"
systems="${SYSTEMS:-flat martingale reverse-martingale paroli 1-3-2-6 dalembert fibonacci-to-21 double-after-two-losses}"
sessions="${SESSIONS:-1000000}"
deals="${DEALS:-1000}"
lower="${LOWER:-}"
floor=()
[[ -n "$lower" ]] && floor=(--no-floor)
seed="${SEED:-2029}"
threads=()
[[ -n "${THREADS:-}" ]] && threads=(--threads "$THREADS")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The system's options file with the stop limits and a continuous shuffle.
with_stops() {
    python3 - "$1" "$2" "$lower" <<'PY'
import sys
source, target, lower = sys.argv[1], sys.argv[2], sys.argv[3]
s = bytearray(open(source, "rb").read())
def text(offset, value):
    data = value.encode("ascii")[:7]
    s[offset:offset + 8] = data + bytes(8 - len(data))
s[2] = 0                  # continuous shuffle
s[24] = 1; text(25, "2000")  # stop at $2000
if lower:
    s[33] = 1; text(34, lower)   # stop at the lower limit
open(target, "wb").write(s)
PY
}

failed=0
printf "%-24s %10s %10s %8s %10s %10s %8s %7s %8s\n" system "exact bust" "run bust" z \
    "exact up" "run up" z "s" "MB"
for system in $systems; do
    file="$work/$system.sav"
    with_stops "resources/data/systems/$system.sav" "$file"
    /usr/bin/time -f "%U %M" -o "$work/time" "$sim" exact "$file" --deals "$deals" \
        "${floor[@]}" --no-progress --json >"$work/exact.json"
    nice "$sim" run "$file" --deals "$deals" --sessions "$sessions" --seed "$seed" \
        "${floor[@]}" "${threads[@]}" --no-progress >"$work/run.txt" 2>/dev/null
    line=$(python3 - "$work/exact.json" "$work/run.txt" "$work/time" "$system" "$sessions" <<'PY'
import json, math, re, sys
exact = json.load(open(sys.argv[1]))
run = open(sys.argv[2]).read()
seconds, kb = open(sys.argv[3]).read().split()
n = int(sys.argv[5])
def count(label):
    m = re.search(label + r"\s+[\d.]+% ±\s+[\d.]+%\s+(\d+) sessions", run)
    return int(m.group(1)) if m else 0
def z(p, k):
    se = math.sqrt(p * (1 - p) / n) if 0 < p < 1 else 1 / n
    return (k / n - p) / se
bust = count(r"at the floor \(bet not covered\)") + count("at the lower stop limit")
up = count("at the upper stop limit")
zl = z(exact["bustRate"], bust)
zu = z(exact["ends"]["upperStop"], up)
ok = abs(zl) <= 3 and abs(zu) <= 3
print("%-24s %10.6f %10.6f %+8.2f %10.6f %10.6f %+8.2f %7.2f %8.1f %s" % (
    sys.argv[4], exact["bustRate"], bust / n, zl, exact["ends"]["upperStop"], up / n, zu,
    float(seconds), int(kb) / 1024, "PASS" if ok else "FAIL"))
PY
)
    echo "$line"
    [[ "$line" == *FAIL ]] && failed=1
done
exit "$failed"
