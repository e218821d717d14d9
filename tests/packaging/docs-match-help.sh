#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages and the bash completion say what the programs' --help says: every command
# and option of quorvane-sim is in its page and completes, every option of quorvane is in its
# page, and the pages format without a warning from groff or mandoc.
# Usage: docs-match-help.sh QUORVANE_SIM QUORVANE MAN_FOLDER COMPLETION
set -euo pipefail
sim=$1 window=$2 man=$3 completion=$4
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The options a --help names, its examples left out.
options_of() { sed '/^Examples:/,$d' | grep -o -- '--[a-z][a-z-]*' | sort -u; }
# The page's text with roff's escaped hyphens made plain.
page_text() { sed 's/\\-/-/g; s/\\%//g' "$man/$1"; }
window_page=$(page_text quorvane.6)
sim_page=$(page_text quorvane-sim.6)

for page in quorvane.6 quorvane-sim.6; do
  warnings=$(LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 "$man/$page" 2>&1)
  [ -z "$warnings" ] || fail "$page does not format cleanly: $warnings"
  warnings=$(mandoc -T lint -W style "$man/$page" 2>&1)
  [ -z "$warnings" ] || fail "mandoc finds in $page: $warnings"
done

for option in $("$window" --help | options_of); do
  grep -qw -- "$option" <<<"$window_page" || fail "quorvane.6 lacks $option"
done

# What completing WORDS... (the last one being typed) offers, sorted, one a line.
complete_words() {
  bash -c 'source "$1"; shift
           COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _quorvane_sim
           printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$completion" quorvane-sim "$@"
}

# A command's line begins with two spaces and its name; its description may go on below.
commands=$("$sim" --help | sed -n '/^Subcommands:/,/^$/p' | sed -n 's/^  \([a-z]\+\).*/\1/p')
[ "$(complete_words '' | grep -v -- '^--')" = "$(sort <<<"$commands")" ] ||
  fail "the commands complete as '$(complete_words '' | xargs)', --help names '$(xargs <<<"$commands")'"
for command in $commands; do
  grep -q "^\.B $command\$" <<<"$sim_page" || fail "quorvane-sim.6 lacks the command $command"
  help=$("$sim" "$command" --help | options_of)
  for option in $help; do
    grep -qw -- "$option" <<<"$sim_page" || fail "quorvane-sim.6 lacks $option of $command"
  done
  offered=$(complete_words "$command" --)
  [ "$offered" = "$help" ] ||
    fail "$command -- completes to '$(xargs <<<"$offered")', its --help names '$(xargs <<<"$help")'"
done

# Rule sets: as the chart files name them.
charts=$(ls "$(dirname "$0")/../../resources/data/chartdata" | sed -n 's/\.dat$//p' | sort)
[ "$(complete_words run --rules '')" = "$charts" ] || fail "--rules does not complete to the 32 chart names"
[ "$(complete_words run --rules 6s | xargs)" = "6sdl 6sdn 6snl 6snn" ] || fail "--rules 6s"
[ "$(complete_words run --ru)" = "--rules" ] || fail "--ru"
# Betting systems by name, beside options files.
[ "$(QUORVANE_DATA_DIR="$(dirname "$0")/../../resources/data" complete_words run mart)" = martingale ] ||
  fail "run mart does not complete to martingale"

[ "$failures" -eq 0 ] && echo "manual pages and completion match --help"
exit $((failures > 0))
