#!/bin/bash
# ./setup with each argument list in each environment it meets: root or a
# user, sudo absent, allowing or refusing, packages present or missing, a
# Debian system or not, a terminal or not. Every command that setup runs is
# a stand-in on a PATH of the test's own, which logs its command line, so
# nothing is installed or built; the log shows what setup did, in order.
set -u
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if ! command -v script >/dev/null; then
  echo "SKIP: script (Debian: bsdutils) is not installed, so setup cannot be run in a terminal"
  exit 77
fi

# One stand-in for every command setup runs, told apart by its name.
standin=$scratch/standin
cat >"$standin" <<'STANDIN'
#!/bin/bash
name=$(basename "$0")
echo "$name $*" >>"$LOG"
case "$name" in
  id) echo "$FAKE_UID" ;;
  dpkg-query)
    for package in $FAKE_MISSING; do [ "$package" = "${!#}" ] && exit 1; done
    echo "install ok installed"
    ;;
  sudo)
    if [ "$FAKE_SUDO" = refuses ]; then
      echo "Sorry, user tester may not run sudo on this host." >&2
      exit 1
    fi
    [ "$1" = -v ] || exec "$@"
    ;;
  cpack) mkdir -p "${!#}" && touch "${!#}/lytes_1.0_amd64.deb" ;;
  orla) echo "MENU STARTED" ;;
esac
STANDIN
chmod +x "$standin"

failed=0
case_number=0
# Compares a text with an ERE, its lines joined by tabs (so "." also
# matches a line end), or with "-" for an empty text.
check() { # what, expected, actual
  if [ "$2" = - ]; then
    [ -z "$3" ] && return
  elif printf '%s' "$3" | tr '\n' '\t' | grep -qE -- "$2"; then
    return
  fi
  echo "FAIL: $case_name: $1 is «$3», expected «$2»"
  failed=1
}

# Runs one case: the stand-ins it has, setup with its arguments (in a
# terminal or not), then compares status, output and log.
run_case() {
  local args=$1 uid=$2 sudo=$3 system=$4 missing=$5 terminal=$6 status=$7 out=$8 err=$9 log=${10}
  local dir=$scratch/case$((++case_number))
  mkdir -p "$dir/bin" "$dir/tree/build/bin"
  cp "$source_dir/setup" "$dir/tree/setup"
  ln -s "$standin" "$dir/tree/build/bin/orla"
  for tool in dirname basename grep nproc env cat rm mkdir touch; do
    ln -s "$(command -v "$tool")" "$dir/bin/$tool"
  done
  local commands=(id cmake cpack ctest emcmake)
  [ "$sudo" = none ] || commands+=(sudo)
  [ "$system" = debian ] && commands+=(dpkg-query apt-get) || commands+=(dpkg)
  for name in "${commands[@]}"; do ln -s "$standin" "$dir/bin/$name"; done

  # Words NAME=VALUE among the arguments go into setup's environment.
  local environment=() arguments=() word
  for word in $args; do
    case $word in
      [A-Z_]*=*) environment+=("$word") ;;
      *) arguments+=("$word") ;;
    esac
  done
  local run=(env -i PATH="$dir/bin" LOG="$dir/log" FAKE_UID="$uid" FAKE_SUDO="$sudo" FAKE_MISSING="$missing"
    "${environment[@]}" "$BASH" "$dir/tree/setup" "${arguments[@]}")
  : >"$dir/log"
  local actual
  # Started from the case's own folder, not from the source tree.
  if [ "$terminal" = yes ]; then
    (cd "$dir" && script -qec "$(printf '%q ' "${run[@]}")" /dev/null </dev/null >"$dir/out" 2>"$dir/err")
    actual=$?
  else
    (cd "$dir" && "${run[@]}" </dev/null >"$dir/out" 2>"$dir/err")
    actual=$?
  fi
  check status "^$status\$" "$actual"
  check "standard output" "$out" "$(tr -d '\r' <"$dir/out")"
  check "standard error" "$err" "$(cat "$dir/err")"
  # The commands run, other than the id and dpkg-query look-ups, joined by " ; ".
  check "commands run" "$log" "$(grep -vE '^(id|dpkg-query) ' "$dir/log" | sed 's/ *$//' | paste -sd '\t' | sed 's/\t/ ; /g')"
}

build='cmake -S \. -B build -DBUILD_TESTING=OFF ; cmake --build build -j[0-9]+'
build_tests='cmake -S \. -B build -DBUILD_TESTING=ON ; cmake --build build -j[0-9]+'
apt='env DEBIAN_FRONTEND=noninteractive apt-get'
get='apt-get install -y -q --no-install-recommends'
deb='/[^ ]*/tree/build/package/lytes_1\.0_amd64\.deb'
cpack='cpack --config build/CPackConfig.cmake -G DEB -B build/package'
usage='usage: \./setup \[test . package . web\]'

# name | arguments | uid | sudo | system | missing packages | terminal |
#   status | standard output | standard error | commands run (EREs; "-": empty)
while IFS='|' read -r case_name args uid sudo system missing terminal status out err log; do
  [ -z "$case_name" ] && continue
  run_case "$args" "$uid" "$sudo" "$system" "$missing" "$terminal" "$status" "$out" "$err" "$log"
done <<CASES
--help prints the usage on standard output|--help|1000|none|debian||no|0|^$usage|-|-
two commands are refused|test extra|0|none|debian||no|2|-|^setup: one command at most.$usage|-
an unknown command is refused|tests|0|none|debian||no|2|-|^setup: unknown command "tests"|-
without a terminal it builds and says how to start the menu|   |0|none|debian||no|0|^setup: built; in a terminal, start the menu with: /.*/tree/build/bin/orla\$|-|^$build\$
in a terminal it builds and starts the menu|   |0|none|debian||yes|0|MENU STARTED|-|^$build ; orla\$
as root it installs only the missing build packages, no test tools|   |0|none|debian|cmake libgtest-dev tmux groff-base|no|0|^setup: installing cmake.setup: built|-|^apt-get update -q ; $get cmake ; $build\$
a user installs through sudo, asked once before each step|   |1000|allows|debian|g++ make|no|0|installing g\+\+ make|-|^sudo -v ; sudo $apt update -q ; apt-get update -q ; sudo -v ; sudo $apt install -y -q --no-install-recommends g\+\+ make ; $get g\+\+ make ; $build\$
when sudo refuses, one line names what an administrator must install|   |1000|refuses|debian|g++ libncurses-dev|no|1|installing|^Sorry[^.]*\..setup: sudo refused; an administrator must install: g\+\+ libncurses-dev\$|^sudo -v\$
without sudo, a user is told what to install|   |1000|none|debian|make|no|1|installing|^setup: this needs root and sudo is not installed: run \./setup as root, or an administrator must install: make\$|-
without sudo, a user with every package builds|   |1000|none|debian||no|0|built|-|^$build\$
test adds the test packages, builds the tests and runs them|test|0|none|debian|libgtest-dev tmux|no|0|installing libgtest-dev tmux|-|^apt-get update -q ; $get libgtest-dev tmux ; $build_tests ; ctest --test-dir build --output-on-failure -j[0-9]+\$
package makes the package and installs it again as root|package|0|none|debian|dpkg-dev tmux|no|0|installed $deb; start the menu with: orla\$|-|^apt-get update -q ; $get dpkg-dev ; $build ; $cpack ; apt-get install -y -q --reinstall $deb\$
package installs through sudo|package|1000|allows|debian||no|0|installed|-|^$build ; $cpack ; sudo -v ; sudo $apt install -y -q --reinstall $deb ; apt-get install -y -q --reinstall $deb\$
package names the file when sudo refuses|package|1000|refuses|debian||no|1|-|^Sorry[^.]*\..setup: sudo refused; an administrator must install $deb\$|^$build ; $cpack ; sudo -v\$
off Debian it names the packages and builds|   |0|none|other||no|0|built|^setup: not a Debian system; make sure these are installed: g\+\+ cmake make libncurses-dev\$|^$build\$
web installs what is missing and builds the page only|web|0|none|debian|emscripten chromium|no|0|the page is /.*/tree/build-web/site/index\.html|-|^apt-get update -q ; $get emscripten chromium ; emcmake cmake -S \. -B build-web -DLYTES_WEB_SCREENS= -DLYTES_WEB_SCREENS_LABEL= ; cmake --build build-web -j[0-9]+\$
test says in one line that the page's tests are skipped, and why|test|0|none|debian||no|0|^setup: the browser page's tests are skipped: build-web/site is not built \(\./setup web builds it\)\$|-|ctest
web passes LYTES_WEB_UNITS on only when it is set|web LYTES_WEB_UNITS=metric|0|none|debian||no|0|the page is|-|^emcmake cmake -S \. -B build-web -DLYTES_WEB_SCREENS= -DLYTES_WEB_SCREENS_LABEL= -DLYTES_WEB_UNITS=metric ; cmake
web takes a relative LYTES_WEB_SCREENS from where setup was started, and its label|web LYTES_WEB_SCREENS=screens LYTES_WEB_SCREENS_LABEL=ward7|0|none|debian||no|0|the page is|-|^emcmake cmake -S \. -B build-web -DLYTES_WEB_SCREENS=/[^ ]*/case[0-9]+/screens -DLYTES_WEB_SCREENS_LABEL=ward7 ; cmake --build build-web -j[0-9]+\$
off Debian package installs with dpkg|package|0|none|other||no|0|installed|not a Debian system|^$build ; $cpack ; dpkg -i $deb\$
CASES

[ "$case_number" -gt 0 ] || { echo "FAIL: no case ran"; exit 1; }
[ "$failed" = 0 ] && echo "PASS: setup in every environment of the table"
exit "$failed"
