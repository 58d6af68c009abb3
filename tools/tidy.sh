#!/usr/bin/env bash
# Runs clang-tidy over the game and its tools. Arguments go to run-clang-tidy (-j 4, say).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh analysis

# Nearly all the time goes into the headers, so sources are checked a hundred at once. Two files of
# one namespace therefore cannot share a file-local name, kNamespace apart.
cmake --preset release -B build/tidy --log-level=WARNING -DCMAKE_CXX_COMPILER=clang++-19 \
    -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DCMAKE_UNITY_BUILD=ON \
    -DCMAKE_UNITY_BUILD_BATCH_SIZE=100 -DCMAKE_UNITY_BUILD_UNIQUE_ID=kNamespace
run-clang-tidy-19 -quiet -p build/tidy "$@" "^$PWD/(src|tools|build/tidy/(CMakeFiles|tools))/"
