#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence's SPDX line at the head of every source file that lacks it (after a "#!"
# line): C and C++ sources and headers, CMake files, shell and Python scripts, the bash
# completion and the templates of headers and manual pages, in the comment each takes. Files
# git ignores, and the data (charts, pictures, options files, corpora), are left alone.
# With --check it changes nothing: it names the files that lack the line, and fails if any do.
# Usage: scripts/add-spdx.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
spdx="SPDX-License-Identifier: GPL-3.0-or-later"
check=0
[ "${1:-}" = --check ] && check=1

# The comment that carries the line in a file of this name; nothing for a file that is not a
# source file.
comment_of() {
  case $1 in
    *.cpp | *.cc | *.c | *.h | *.hpp | *.h.in) printf '// %s' "$spdx" ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py | *.bash-completion | .ci/run)
      printf '# %s' "$spdx" ;;
    *.[1-9].in) printf '.\\" %s' "$spdx" ;;
  esac
}

# The files of the checkout (tracked, or new and not ignored), else of the folder.
files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard
  else
    find . -type d \( -name .git -o -name 'build*' \) -prune -o -type f -print | sed 's|^\./||'
  fi
}

lacking=0
while IFS= read -r file; do
  [ -f "$file" ] || continue
  comment=$(comment_of "$file")
  [ -n "$comment" ] || continue
  head -n 3 "$file" | grep -q "SPDX-License-Identifier:" && continue
  lacking=$((lacking + 1))
  if [ "$check" = 1 ]; then
    echo "no SPDX line: $file"
    continue
  fi
  # After a "#!" line, else first; the file keeps its mode.
  if [ -s "$file" ]; then
    LINE="$comment" awk 'NR == 1 && /^#!/ { print; print ENVIRON["LINE"]; next }
                         NR == 1 { print ENVIRON["LINE"] } { print }' "$file" >"$file.spdx"
  else
    printf '%s\n' "$comment" >"$file.spdx"
  fi
  cat "$file.spdx" >"$file"
  rm "$file.spdx"
done < <(files)

if [ "$check" = 1 ]; then
  [ "$lacking" -eq 0 ] || { echo "$lacking files lack it: bash scripts/add-spdx.sh adds it"; exit 1; }
  echo "every source file has its SPDX line"
elif [ "$lacking" -gt 0 ]; then
  echo "added the SPDX line to $lacking files"
fi
