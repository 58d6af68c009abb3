#!/usr/bin/env bash
# Sets the machine up, checks formatting and layering, and runs every test in both presets.
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh tests
tools/format.sh --check
tools/check-layers.sh

for preset in release sanitize; do
    cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
    # ctest names a skipped test but not why: the test says that on a line of its own.
    grep -h '^Skipped: ' "build/$preset/Testing/Temporary/LastTest.log" || true
done
