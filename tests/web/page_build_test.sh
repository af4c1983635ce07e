#!/bin/bash
# The page built with a hospital's folder of screens (LYTES_WEB_SCREENS),
# for each folder of the table: refused fast with the name of the file or
# folder at fault, or built with only the 22 lines the programs show of each
# local screen in lytes.js. One scratch build tree serves every case.
#
#   page_build_test.sh BUILD-FOLDER
set -u
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
if ! command -v emcmake >/dev/null; then
  echo "SKIP: emscripten is not installed (./setup web installs it)"
  exit 77
fi
# Debian's emcc needs NODE_PATH when the node on PATH is not Debian's own.
if [ -d /usr/share/nodejs ]; then export NODE_PATH=/usr/share/nodejs; fi
tree=$(cd "$1" && pwd)/page-build-test
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

fail_case() {
  echo "FAIL: $case_name: $*"
  failed=1
}

# The module inside lytes.js (a base64 data URL), as bytes: the embedded
# screens lie in it as they are.
module_bytes() {
  grep -o 'data:application/octet-stream;base64,[A-Za-z0-9+/=]\{100,\}' "$tree/site/lytes.js" | head -1 |
    cut -d, -f2 | base64 -d >"$scratch/module.wasm"
  grep -qaF "VOLUME RESUSCITATION" "$scratch/module.wasm" || fail_case "no package screen found in the module"
}

# A folder of local screens in the scratch folder: $1 its name; the files
# are made by the case's own commands.
folder_named() {
  folder="$scratch/$1"
  mkdir -p "$folder"
}
# The package's screen $1 with its first line replaced by $2, as the local
# file $3 (by default of the same name).
local_screen() {
  { echo "$2"; tail -n +2 "$source_dir/screens/$1"; } >"$folder/${3:-$1}"
}

# Configures and builds the page with the folder (and a label, if given);
# the status and output are kept, and the time it took.
build_page() {
  local started
  started=$(date +%s)
  {
    emcmake cmake -S "$source_dir" -B "$tree" -DLYTES_WEB_SCREENS="$folder" -DLYTES_WEB_SCREENS_LABEL="${label:-}" &&
      timeout 300 cmake --build "$tree" --target lytes_web -j4
  } >"$scratch/out" 2>&1
  status=$?
  took=$(($(date +%s) - started))
}

expect_refused() { # what the output must say (a fixed string)
  [ "$status" != 0 ] || { fail_case "was built"; return; }
  grep -qF -- "$1" "$scratch/out" || fail_case "the output does not say «$1»: $(grep -v '^\[' "$scratch/out" | tail -5)"
  [ "$took" -le 120 ] || fail_case "took $took s to be refused"
}

expect_built() {
  [ "$status" = 0 ] || { fail_case "was not built: $(tail -5 "$scratch/out")"; return; }
  module_bytes
}

# The module holds the text (and lytes.js stays the size of a page: about
# 1.1 MB with its five programs).
expect_in_page() {
  grep -qaF -- "$1" "$scratch/module.wasm" || fail_case "the page lacks «$1»"
  [ "$(wc -c <"$tree/site/lytes.js")" -lt 1500000 ] || fail_case "lytes.js is $(wc -c <"$tree/site/lytes.js") bytes"
}
expect_not_in_page() {
  ! grep -qaF -- "$1" "$scratch/module.wasm" || fail_case "the page holds «$1»"
}

echo "outside the folder: line 1" >"$scratch/secret.txt"
for n in $(seq 2 40); do echo "outside the folder: line $n"; done >>"$scratch/secret.txt"

case_name="text after line 22 is not shipped"
folder_named after22
local_screen BVDEF.SCR "LOCAL FIRST LINE OF BVDEF"
for _ in $(seq 100000); do echo "MARKER PAST LINE 22 OF BVDEF"; done >>"$folder/BVDEF.SCR"
build_page
expect_built && expect_in_page "LOCAL FIRST LINE OF BVDEF" && expect_not_in_page "MARKER PAST LINE 22"

case_name="a link to a file inside the folder is followed"
folder_named inside
local_screen BVDEF.SCR "LOCAL BVDEF THROUGH A LINK INSIDE" bvdef-text
ln -s bvdef-text "$folder/bvdef.scr"
build_page
expect_built && expect_in_page "LOCAL BVDEF THROUGH A LINK INSIDE"

case_name="a link leading out of the folder is refused"
folder_named link-out
ln -s "$scratch/secret.txt" "$folder/LowK-RX.SCR"
build_page
expect_refused "the local screen text file '$folder/LowK-RX.SCR' is a link leading out of '$folder': refused"

case_name="a FIFO is refused without waiting on it"
folder_named fifo
mkfifo "$folder/VOLINTRO.SCR"
build_page
expect_refused "the local screen text file '$folder/VOLINTRO.SCR' is not a regular file"

case_name="a file of 2 MiB without 22 lines in its first MiB is refused"
folder_named big
head -c $((2 * 1024 * 1024)) /dev/zero | tr '\0' x >"$folder/LowK-HTN.SCR"
build_page
expect_refused "the screen text file $folder/LowK-HTN.SCR has no 22 lines within its first 1 MiB"

case_name="a folder named with ';' is refused by CMake with a message of its own"
folder_named 'a;b"c'
local_screen BVDEF.SCR "LOCAL BVDEF OF A;B"
build_page
expect_refused "LYTES_WEB_SCREENS: CMake cannot carry a folder name with ';'"

case_name="a folder named with '\"', '\$' and blanks is carried, and the record names it by its last name"
folder_named 'ward "7" $HOME'
local_screen BVDEF.SCR "LOCAL BVDEF OF WARD 7"
build_page
expect_built && expect_in_page "LOCAL BVDEF OF WARD 7" && expect_in_page 'ward "7" $HOME'

case_name="LYTES_WEB_SCREENS_LABEL names the local screens in the record"
label="St Elsewhere screens, 2026"
build_page
expect_built && expect_in_page "St Elsewhere screens, 2026"
label=

[ "$failed" = 0 ] && echo "PASS: every folder of the table"
exit "$failed"
