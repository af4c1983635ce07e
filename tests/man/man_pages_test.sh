#!/bin/bash
# The manual pages render without a warning and have the sections a reader
# looks for.
set -u
man=$(cd "$1" && pwd)/share/man
if ! command -v groff >/dev/null; then
  echo "SKIP: groff is not installed (Debian: groff-base), so the manual pages cannot be checked"
  exit 77
fi
programs=$(cat "$1/programs.txt") || { echo "FAIL: no list of programs in the build folder"; exit 1; }
failed=0
# A page renders clean, has the sections given, and no unfilled placeholder.
check_page() { # page, its sections
  local page=$1 name
  name=$(basename "$1")
  [ -f "$page" ] || { echo "FAIL: $page is missing"; failed=1; return; }
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || { echo "FAIL: $name: $warnings"; failed=1; }
  for section in "${@:2}"; do
    grep -qx "\.SH \"\?$section\"\?" "$page" || { echo "FAIL: $name has no $section section"; failed=1; }
  done
  ! grep -n '@' "$page" || { echo "FAIL: $name has an unfilled placeholder"; failed=1; }
}
# SEE ALSO names the overview and every other program, in the list's order.
check_see_also() { # page, what it should name
  local page=$1 named
  named=$(sed -n '/^\.SH "\?SEE ALSO"\?$/,/^\.SH/s/^\.BR \([^ ]*\) (\([17]\)),\?$/\1(\2)/p' "$page" | xargs)
  [ "$named" = "$2" ] || { echo "FAIL: $(basename "$page"): SEE ALSO names «$named», not «$2»"; failed=1; }
}
others() { # the page's own program
  for program in $programs; do [ "$program" = "$1" ] || printf ' %s(1)' "$program"; done
}
for program in $programs; do
  check_see_also "$man/man1/$program.1" "lytes(7)$(others "$program")"
done
check_see_also "$man/man7/lytes.7" "$(others lytes | cut -c2-)"
for program in $programs; do
  check_page "$man/man1/$program.1" NAME SYNOPSIS DESCRIPTION CAUTION OPTIONS KEYS FILES ENVIRONMENT "EXIT STATUS" \
    SOURCES "SEE ALSO"
done
check_page "$man/man7/lytes.7" NAME DESCRIPTION CAUTION KEYS RECORD SCREENS SOURCES ENVIRONMENT "SEE ALSO"
[ "$failed" = 0 ] && echo "PASS: the manual pages render clean"
exit "$failed"
