#!/bin/bash
# The manual pages render without a warning and have the sections a reader
# looks for.
set -u
pages=$(cd "$1" && pwd)/share/man/man1
if ! command -v groff >/dev/null; then
  echo "SKIP: groff is not installed (Debian: groff-base), so the manual pages cannot be checked"
  exit 77
fi
programs=$(cat "$1/programs.txt") || { echo "FAIL: no list of programs in the build folder"; exit 1; }
failed=0
for program in $programs; do
  page="$pages/$program.1"
  [ -f "$page" ] || { echo "FAIL: $page is missing"; failed=1; continue; }
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || { echo "FAIL: $program.1: $warnings"; failed=1; }
  for section in NAME SYNOPSIS DESCRIPTION CAUTION OPTIONS KEYS FILES ENVIRONMENT "EXIT STATUS"; do
    grep -qx "\.SH \"\?$section\"\?" "$page" || { echo "FAIL: $program.1 has no $section section"; failed=1; }
  done
  ! grep -n '@' "$page" || { echo "FAIL: $program.1 has an unfilled placeholder"; failed=1; }
done
[ "$failed" = 0 ] && echo "PASS: the manual pages render clean"
exit "$failed"
