#!/bin/bash
# The built programs answer --help (or -h), --version and a wrong option without a
# terminal: standard input from /dev/null, output to files.
set -u
BIN=$(cd "$1" && pwd)/bin
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt")
[ -n "$version" ] || { echo "FAIL: no project version in the build's cache"; exit 1; }

fail() { echo "FAIL: $*"; exit 1; }

# Runs a program with arguments; sets status, out and err.
run() {
  "$BIN/$1" "${@:2}" </dev/null >"$scratch/out" 2>"$scratch/err"
  status=$?
  out=$(cat "$scratch/out")
  err=$(cat "$scratch/err")
}

programs=$(cat "$1/programs.txt") || fail "no list of programs in the build folder"
for program in $programs; do
  run "$program" --help
  [ "$status" = 0 ] || fail "$program --help: status $status"
  [ -z "$err" ] || fail "$program --help wrote to standard error: $err"
  [ "$(head -n 1 "$scratch/out")" = "Usage: $program [--help] [--version] [--record FILE]" ] || fail "$program --help: $out"
  grep -q "judgement" "$scratch/out" || fail "$program --help has no description: $out"
  help=$out
  run "$program" -h
  [ "$status" = 0 ] && [ "$out" = "$help" ] || fail "$program -h is not --help: status $status, «$out»"

  run "$program" --version
  [ "$status" = 0 ] && [ -z "$err" ] && [ "$out" = "$program (lytes) $version" ] ||
    fail "$program --version: status $status, «$out», «$err»"

  run "$program" --colour
  [ "$status" = 2 ] && [ -z "$out" ] ||
    fail "$program --colour: status $status, output «$out»"
  [ "$err" = "$program: unknown option '--colour'
Try '$program --help' for more information." ] || fail "$program --colour: «$err»"

  run "$program" patient.txt
  [ "$status" = 2 ] && [ "$(wc -l <"$scratch/err")" = 2 ] || fail "$program patient.txt: status $status, «$err»"
done
echo "PASS: --help, --version and a wrong option, without a terminal"
