#!/usr/bin/env bash
# Prints the packages of the named groups of packages.txt.
set -euo pipefail

awk -v wanted=" $* " '
    /^# \[/ { listed = index(wanted, " " substr($2, 2, length($2) - 2) " ") }
    /^[^#]/ && listed' "$(dirname "$0")/../packages.txt"
