#!/bin/sh
# Passes when a program answers --help as a tool should: with its usage on standard output and the
# exit code 0.
usage=$("$1" --help 2>/dev/null </dev/null)
code=$?
printf '%s\n' "$usage"
[ "$code" -eq 0 ] || { echo "exit code $code, not 0"; exit 1; }
case $usage in usage:*) ;; *) echo "no usage"; exit 1 ;; esac
