#!/usr/bin/env bash
# Runs clang-tidy over the game and its tools, or over the files that a pattern matches.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh analysis
cmake --preset release -B build/tidy --log-level=WARNING -DCMAKE_CXX_COMPILER=clang++-19 \
    -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
run-clang-tidy-19 -quiet -p build/tidy "${1:-$PWD/(src|tools)/}"
