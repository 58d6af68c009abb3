#!/usr/bin/env bash
# Fuzzes the readers of outside input: fuzz.sh [SECONDS [TARGET...]], by default all for 600 s.
# The corpus, the logs and any finding are kept in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
targets=("${@:2}")
((${#targets[@]} > 0)) || targets=(Store Saves Serializers Console)

tools/setup.sh analysis
cmake --preset fuzz --log-level=WARNING
cmake --build --preset fuzz --target "${targets[@]/#/tricast-fuzz-}"

# Starts a target's corpus off: with the shipped files, or with a file for each line of its seeds.
seed() {
    local corpus=build/fuzz/corpus/$1 seeds=tools/fuzz/$1.seeds
    mkdir -p "$corpus"
    if [[ $1 == Store ]]; then
        find assets -name '*.yaml' -size -4k -exec cp --backup=numbered -t "$corpus" '{}' +
    elif [[ -f $seeds ]]; then
        split --lines=1 --filter='tr -d "\n" >"$FILE"' "$seeds" "$corpus/seed-"
    fi
}

# Leaks are looked for once, at the end: after each input that takes longer than the input.
for target in "${targets[@]}"; do
    [[ -d build/fuzz/corpus/$target ]] || seed "$target"
    "build/fuzz/tricast-fuzz-$target" -max_total_time="$seconds" -timeout=20 -max_len=3000 \
        -detect_leaks=0 \
        -artifact_prefix="build/fuzz/finding-$target-" "build/fuzz/corpus/$target" \
        >"build/fuzz/$target.log" 2>&1 &
    jobs+=($!)
done

status=0
for index in "${!targets[@]}"; do
    wait "${jobs[index]}" || status=1
    echo "${targets[index]}: $(tail -n 1 "build/fuzz/${targets[index]}.log")"
done
exit $status
