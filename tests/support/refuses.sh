#!/bin/sh
# Passes when a program refuses the arguments after its name as a tool should: with one line on
# standard error and the exit code 2.
program=$1
shift
errors=$("$program" "$@" 2>&1 >/dev/null </dev/null)
code=$?
printf '%s\n' "$errors"
[ "$code" -eq 2 ] || { echo "exit code $code, not 2"; exit 1; }
[ -n "$errors" ] && [ "$(printf '%s\n' "$errors" | wc -l)" -eq 1 ] || { echo "not one line"; exit 1; }
